/*
 * Tests the in-memory source and sink directly: scripted SetText sequences against the expected
 * NextText results, put and take with embedded NULs and null texts, Done's event, and the
 * interfaces and reference counts each object answers. Every object gets one AddRef after creation
 * and is released at the end, so the delete at count zero runs.
 */
#include "engine/server/memory_source_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/common/threads.h"

namespace engine {
namespace {

struct BstrHolder {
  BSTR text = nullptr;
  // SysFreeString accepts null, so a holder that never received a string is fine.
  ~BstrHolder() { SysFreeString(text); }
  std::u16string Value() const { return std::u16string(text, SysStringLen(text)); }
};

struct NextResult {
  HRESULT hr;
  std::u16string text;
};

// A zero timeout polls the event's state without blocking.
bool Signalled(const Event& event) { return WaitForSingleObject(event.Handle(), 0) == WAIT_OBJECT_0; }

TEST(MemoryTranslationSourceTest, HandsOutChunksThenEmptyOrFailure) {
  struct Case {
    std::vector<std::u16string> given;
    std::vector<NextResult> expected;
  };
  // For {"a","b",""}, the chunks come out in order and the third call fails because of the end
  // mark. With nothing given, the empty text comes back with S_OK on every call.
  const Case cases[] = {
      {{u"abc"}, {{S_OK, u"abc"}, {S_OK, u""}, {S_OK, u""}}},
      {{u""}, {{E_FAIL, u""}, {E_FAIL, u""}}},
      {{u"a", u"b", u""}, {{S_OK, u"a"}, {S_OK, u"b"}, {E_FAIL, u""}}},
      // The end mark holds wherever it was given; later chunks still come.
      {{u"", u"a"}, {{S_OK, u"a"}, {E_FAIL, u""}}},
      {{}, {{S_OK, u""}}},
  };
  for (const Case& c : cases) {
    auto* source = new MemoryTranslationSource;
    source->AddRef();
    for (const std::u16string& text : c.given) source->SetText(text);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      BstrHolder out;
      EXPECT_EQ(source->NextText(&out.text), c.expected[i].hr) << "call " << i;
      if (c.expected[i].hr == S_OK) {
        EXPECT_EQ(out.Value(), c.expected[i].text) << "call " << i;
      } else {
        // On failure the out-parameter is not written, so it stays at the holder's null.
        EXPECT_EQ(out.text, nullptr) << "call " << i;
      }
    }
    source->Release();
  }
}

TEST(MemoryTranslationSourceTest, NullResultPointerAndNullText) {
  auto* source = new MemoryTranslationSource;
  source->AddRef();
  source->SetText(static_cast<const OLECHAR*>(nullptr));
  EXPECT_EQ(source->NextText(nullptr), E_FAIL);
  BstrHolder out;
  EXPECT_EQ(source->NextText(&out.text), E_FAIL);  // the null text ended the input
  source->Release();
}

TEST(MemoryTranslationSinkTest, CollectsUntilTaken) {
  Event done;
  auto* sink = new MemoryTranslationSink(done.Handle());
  sink->AddRef();
  BSTR x = SysAllocString(u"x");
  // The embedded NUL cuts "y\0z" to "y", and the null put succeeds and adds nothing, so the sink
  // holds "xy".
  const OLECHAR withNul[] = {u'y', u'\0', u'z'};
  BSTR y = SysAllocStringLen(withNul, 3);
  EXPECT_EQ(sink->PutText(x), S_OK);
  EXPECT_EQ(sink->PutText(y), S_OK);
  EXPECT_EQ(sink->PutText(nullptr), S_OK);
  SysFreeString(x);
  SysFreeString(y);
  BstrHolder first, second;
  EXPECT_EQ(sink->TakeText(&first.text), S_OK);
  EXPECT_EQ(first.Value(), u"xy");
  EXPECT_EQ(sink->TakeText(&second.text), S_OK);
  // The first take cleared the sink, so the second gets an empty string.
  EXPECT_EQ(second.Value(), u"");
  EXPECT_EQ(sink->TakeText(nullptr), E_FAIL);
  // Neither PutText nor TakeText signals the event.
  EXPECT_FALSE(Signalled(done));
  sink->Release();
}

TEST(MemoryTranslationSinkTest, DoneSignalsWhateverTheFlag) {
  for (LONG flag : {0, 1}) {
    Event done;
    auto* sink = new MemoryTranslationSink(done.Handle());
    sink->AddRef();
    EXPECT_EQ(sink->Done(flag), S_OK);
    EXPECT_TRUE(Signalled(done)) << flag;
    EXPECT_EQ(sink->Done(flag), S_OK);  // may come again
    EXPECT_TRUE(Signalled(done)) << flag;
    sink->Release();
  }
  // A sink with no event still counts references, but Done refuses.
  auto* orphan = new MemoryTranslationSink(nullptr);
  orphan->AddRef();
  EXPECT_EQ(orphan->Done(1), E_INVALIDARG);
  orphan->Release();
}

TEST(MemoryTranslationObjectsTest, AnswerTheirInterfacesAndCountReferences) {
  auto* source = new MemoryTranslationSource;
  auto* sink = new MemoryTranslationSink(nullptr);
  struct Case {
    IUnknown* object;
    IID iid;
    HRESULT expected;
  };
  const Case cases[] = {
      {source, IID_IUnknown, S_OK},           {source, IID_IDispatch, S_OK},
      {source, IID_ITranslationSource, S_OK}, {source, IID_ITranslationSink, E_NOINTERFACE},
      {sink, IID_IUnknown, S_OK},             {sink, IID_IDispatch, S_OK},
      {sink, IID_ITranslationSink, S_OK},     {sink, IID_ITranslationSource, E_NOINTERFACE},
      {sink, IID_IDictionaryBrowsingSink, E_NOINTERFACE},
  };
  source->AddRef();
  sink->AddRef();
  for (const Case& c : cases) {
    // Starting with a non-null value shows that a refused query writes null.
    void* found = reinterpret_cast<void*>(1);
    EXPECT_EQ(c.object->QueryInterface(c.iid, &found), c.expected);
    if (c.expected == S_OK) {
      ASSERT_NE(found, nullptr);
      // The test's own reference plus the query's reference make 2, so this Release returns 1.
      EXPECT_EQ(static_cast<IUnknown*>(found)->Release(), 1u);
    } else {
      EXPECT_EQ(found, nullptr);
    }
  }
  EXPECT_EQ(source->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
  // The IUnknown of either object is its IDispatch.
  void* unknown = nullptr;
  void* dispatch = nullptr;
  // These two queries raise the sink to 3 references; the releases below then count 2, 1 and
  // finally 0.
  sink->QueryInterface(IID_IUnknown, &unknown);
  sink->QueryInterface(IID_IDispatch, &dispatch);
  EXPECT_EQ(unknown, dispatch);
  sink->Release();
  EXPECT_EQ(sink->Release(), 1u);
  EXPECT_EQ(source->Release(), 0u);
  EXPECT_EQ(sink->Release(), 0u);
}

}  // namespace
}  // namespace engine
