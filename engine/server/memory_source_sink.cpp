/*
 * Implements the in-memory source and sink as minimal COM objects. A shared helper answers
 * IUnknown, IDispatch and each object's own interface; reference counts are atomic and the last
 * Release deletes the object. The source hands out BSTR copies of its queued chunks, then either
 * empty texts or E_FAIL, depending on whether an end mark was given. The sink appends each put
 * text, returns the whole collection once through TakeText, and signals its event on Done or on a
 * failed append.
 */
#include "engine/server/memory_source_sink.h"

#include <new>

namespace engine {

namespace {

// IUnknown is answered with the first interface, IDispatch.
template <class Object, class Interface>
HRESULT QueryOwnInterface(Object* self, REFIID iid, const IID& ownIid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  // Both IIDs return the same IDispatch base pointer, so comparing IUnknown pointers identifies
  // the object.
  if (iid == IID_IUnknown || iid == IID_IDispatch) {
    *object = static_cast<IDispatch*>(self);
  } else if (iid == ownIid) {
    *object = static_cast<Interface*>(self);
  } else {
    return E_NOINTERFACE;
  }
  // The reference belongs to the pointer handed out; the caller must Release it.
  self->AddRef();
  return S_OK;
}

std::u16string_view UpToFirstNul(BSTR text) {
  if (text == nullptr) return {};
  std::u16string_view all(text, SysStringLen(text));
  // When there is no NUL, find returns npos and substr keeps the whole string; for {'y','\0','z'}
  // only "y" is kept.
  return all.substr(0, all.find(u'\0'));
}

}  // namespace

// ---- source ----

HRESULT MemoryTranslationSource::QueryInterface(REFIID iid, void** object) {
  return QueryOwnInterface<MemoryTranslationSource, ITranslationSource>(this, iid, IID_ITranslationSource, object);
}

// The count starts at 0, so a creator must AddRef before the object can be used or released.
ULONG MemoryTranslationSource::AddRef() { return static_cast<ULONG>(++refCount_); }

ULONG MemoryTranslationSource::Release() {
  LONG count = --refCount_;
  if (count == 0) delete this;
  return static_cast<ULONG>(count);
}

HRESULT MemoryTranslationSource::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT MemoryTranslationSource::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT MemoryTranslationSource::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT MemoryTranslationSource::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

HRESULT MemoryTranslationSource::NextText(BSTR* text) {
  // A null out-pointer gets E_FAIL here, not E_POINTER.
  if (text == nullptr) return E_FAIL;
  if (nextIndex_ < chunks_.size()) {
    const std::u16string& chunk = chunks_[nextIndex_];
    BSTR copy = SysAllocStringLen(chunk.data(), static_cast<UINT>(chunk.size()));
    // The index advances only after the copy succeeds, so a failed allocation offers the same
    // chunk again.
    if (copy == nullptr) return E_FAIL;
    *text = copy;
    ++nextIndex_;
    return S_OK;
  }
  // The end mark is checked only once the chunks are used up, so chunks added after the mark still
  // come out first.
  if (endOfInput_) return E_FAIL;
  // Every call makes a fresh empty BSTR, which the caller must free.
  BSTR empty = SysAllocStringLen(nullptr, 0);
  if (empty == nullptr) return E_FAIL;
  *text = empty;
  return S_OK;
}

void MemoryTranslationSource::SetText(const std::u16string& text) {
  // An empty text is never queued; it only sets the end mark.
  if (text.empty()) {
    endOfInput_ = true;
  } else {
    chunks_.push_back(text);
  }
}

void MemoryTranslationSource::SetText(const OLECHAR* text) { SetText(text == nullptr ? std::u16string() : std::u16string(text)); }

// ---- sink ----

MemoryTranslationSink::MemoryTranslationSink(HANDLE doneEvent) : doneEvent_(doneEvent) {}

HRESULT MemoryTranslationSink::QueryInterface(REFIID iid, void** object) {
  return QueryOwnInterface<MemoryTranslationSink, ITranslationSink>(this, iid, IID_ITranslationSink, object);
}

ULONG MemoryTranslationSink::AddRef() { return static_cast<ULONG>(++refCount_); }

ULONG MemoryTranslationSink::Release() {
  LONG count = --refCount_;
  if (count == 0) delete this;
  return static_cast<ULONG>(count);
}

HRESULT MemoryTranslationSink::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT MemoryTranslationSink::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT MemoryTranslationSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT MemoryTranslationSink::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

HRESULT MemoryTranslationSink::PutText(BSTR text) {
  try {
    // Catching everything keeps exceptions such as bad_alloc from leaving through the COM call.
    collected_.append(UpToFirstNul(text));
    return S_OK;
  } catch (...) {
    if (doneEvent_ != nullptr) SetEvent(doneEvent_);
    return E_FAIL;
  }
}

// The flag is ignored; success and failure signal alike.
HRESULT MemoryTranslationSink::Done(LONG) {
  if (doneEvent_ == nullptr) return E_INVALIDARG;
  SetEvent(doneEvent_);
  return S_OK;
}

HRESULT MemoryTranslationSink::TakeText(BSTR* text) {
  if (text == nullptr) return E_FAIL;
  BSTR copy = SysAllocStringLen(collected_.data(), static_cast<UINT>(collected_.size()));
  if (copy == nullptr) return E_FAIL;
  *text = copy;
  // The text is cleared only after the copy succeeds, so a failed TakeText keeps what was
  // collected.
  collected_.clear();
  return S_OK;
}

}  // namespace engine
