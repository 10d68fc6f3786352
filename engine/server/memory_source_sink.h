#pragma once
// The engine's own source and sink, through which a one-string translation
// runs the same job as a host's: the source hands out texts given to it in
// advance, the sink collects what the job puts and signals an event when the
// job is done. Both count their references (starting at 0) and delete
// themselves at the last release; no failure leaves a method as an
// exception.

#include <atomic>
#include <string>
#include <vector>

#include "engine/server/host_interfaces.h"
#include "platform/threads/threads.h"

namespace engine {

class MemoryTranslationSource final : public ITranslationSource {
 public:
  MemoryTranslationSource() = default;
  MemoryTranslationSource(const MemoryTranslationSource&) = delete;
  MemoryTranslationSource& operator=(const MemoryTranslationSource&) = delete;

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  // Late binding is not offered: the engine's type library does not
  // describe these interfaces.
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

  // Chunks in order, then the empty text for ever; E_FAIL once they are
  // used up when the empty text was given, and for a null pointer.
  HRESULT NextText(BSTR* text) override;

  // A non-empty text becomes the next chunk; the empty (or null) text marks
  // the end of the input.
  void SetText(const std::u16string& text);
  void SetText(const OLECHAR* text);

 private:
  ~MemoryTranslationSource() = default;

  std::atomic<LONG> refCount_{0};
  std::vector<std::u16string> chunks_;
  std::size_t nextIndex_ = 0;
  bool endOfInput_ = false;
};

class MemoryTranslationSink final : public ITranslationSink {
 public:
  // The event stays the creator's: signalled here, never closed.
  explicit MemoryTranslationSink(HANDLE doneEvent);
  MemoryTranslationSink(const MemoryTranslationSink&) = delete;
  MemoryTranslationSink& operator=(const MemoryTranslationSink&) = delete;

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

  // Appends the text up to its first NUL. Should that fail, the event is
  // signalled at once so that no one waits on a sink that lost a result.
  HRESULT PutText(BSTR text) override;
  // Signals the event whatever the flag; E_INVALIDARG without an event.
  HRESULT Done(LONG flag) override;
  // The collected text as a new BSTR; the sink starts empty again.
  virtual HRESULT TakeText(BSTR* text);

 private:
  ~MemoryTranslationSink() = default;

  std::atomic<LONG> refCount_{0};
  std::u16string collected_;
  HANDLE doneEvent_;
};

}  // namespace engine
