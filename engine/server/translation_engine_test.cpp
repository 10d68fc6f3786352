/*
 * Tests TranslationEngine through its COM interfaces, using the module library from the build's
 * bin folder. Each fixture test reloads the module and creates one engine object. TearDown
 * releases the object and loads the module again. Text owns one BSTR for the duration of a call,
 * and the TranslateText helper runs the engine's TranslateText with null options. The cases cover
 * interfaces and module lock counts, jobs on host objects, and sessions of the synchronous calls.
 * They also cover failures that leave no session or lock behind, calls back in from a sink,
 * dictionary methods with no dictionary server, and registration through the class table.
 */
#include "engine/server/translation_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/server/alternate_words.h"
#include "engine/server/engine_lock.h"
#include "engine/server/exe_module.h"
#include "engine/server/fake_host_objects.h"
#include "engine/server/module_binding.h"
#include "platform/com/apartment.h"
#include "platform/com/class_objects.h"

namespace engine {
namespace {

const std::string kLibrary = std::string(TAVMOR_BIN_DIR) + "/libmireld.so";

// Owns one BSTR. The default is null, which the engine reads as empty text. Its address serves as
// an out parameter, so a string the engine stores is freed here. Copying is deleted to avoid
// freeing the string twice.
struct Text {
  BSTR value = nullptr;
  Text() = default;
  explicit Text(std::u16string_view text) : value(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  ~Text() { SysFreeString(value); }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  // A null value reads as empty, so tests that must tell null from empty compare `value` directly.
  std::u16string Str() const { return value == nullptr ? u"" : std::u16string(value, SysStringLen(value)); }
};

// Used only for failure messages: it keeps the low byte of each UTF-16 unit, so text outside ASCII
// is not shown faithfully.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

class TranslationEngineTest : public ::testing::Test {
 protected:
  // With no outer object, CreateInstance gives `engine_` the one reference that TearDown releases.
  void SetUp() override {
    TranslationModule().Unload();
    TranslationModule().Load(kLibrary);
    ASSERT_EQ(TranslationEngine::CreateInstance(nullptr, IID_IZQSTranslationEngine,
                                                reinterpret_cast<void**>(&engine_)),
              S_OK);
  }
  // The module is loaded again after the object goes, so a test that unloaded or broke it leaves
  // the next test a loaded module.
  void TearDown() override {
    if (engine_ != nullptr) engine_->Release();
    TranslationModule().Unload();
    TranslationModule().Load(kLibrary);
  }

  std::u16string TranslateText(std::u16string_view source) {
    Text options, text(source), result;
    // The result string is copied out before `result` frees it at the end of the scope.
    EXPECT_EQ(engine_->TranslateText(options.value, text.value, &result.value), S_OK);
    return result.Str();
  }

  IZQSTranslationEngine* engine_ = nullptr;
};

TEST_F(TranslationEngineTest, AnswersItsInterfacesAndCountsAsALock) {
  const LONG locks = ExeModule().LockCount();
  IZQSTranslationEngine* second = nullptr;
  ASSERT_EQ(TranslationEngine::CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&second)), S_OK);
  // Each engine object holds one module lock for its life.
  EXPECT_EQ(ExeModule().LockCount(), locks + 1);

  struct Case {
    const IID* iid;
    HRESULT expected;
  };
  const Case cases[] = {
      {&IID_IUnknown, S_OK},           {&IID_IDispatch, S_OK},
      {&IID_IZQSTranslationEngine, S_OK}, {&IID_IZQSDictionaryBrowsing, S_OK},
      {&IID_ISupportErrorInfo, S_OK},  {&IID_IClassFactory, E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    IUnknown* found = nullptr;
    EXPECT_EQ(second->QueryInterface(*c.iid, reinterpret_cast<void**>(&found)), c.expected);
    if (found != nullptr) found->Release();
  }
  ISupportErrorInfo* errorInfo = nullptr;
  ASSERT_EQ(second->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&errorInfo)), S_OK);
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(IID_IZQSTranslationEngine), S_OK);
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(IID_IZQSDictionaryBrowsing), S_FALSE);
  errorInfo->Release();
  second->Release();
  // Releasing the last reference deletes the object, and its destructor takes back the module
  // lock.
  EXPECT_EQ(ExeModule().LockCount(), locks);

  IUnknown* aggregated = nullptr;
  EXPECT_EQ(TranslationEngine::CreateInstance(engine_, IID_IUnknown, reinterpret_cast<void**>(&aggregated)),
            CLASS_E_NOAGGREGATION);
  // CreateInstance clears the out pointer before it refuses the outer object.
  EXPECT_EQ(aggregated, nullptr);
}

TEST_F(TranslationEngineTest, TranslateTextRunsTheJobOnItsOwnSourceAndSink) {
  const std::u16string result = TranslateText(u"Das Haus.");
  EXPECT_EQ(result.rfind(u"<Translation>", 0), 0u) << Narrow(result);
  EXPECT_NE(result.find(u"</Translation>\n"), std::u16string::npos) << Narrow(result);
  // An empty source gives an empty result, and g_currentSession is null afterwards because the
  // session was closed.
  EXPECT_EQ(TranslateText(u""), u"");
  EXPECT_EQ(g_currentSession, nullptr);
}

TEST_F(TranslationEngineTest, TranslateAndScanUseTheHostsObjects) {
  ScriptedSource source({u"Das Haus.", u"Der Mann.", u""});
  RecordingSink sink;
  Text options;
  ASSERT_EQ(engine_->Translate(options.value, &source, &sink), S_OK);
  // Two texts before the empty one give two puts and a single Done(1).
  EXPECT_EQ(sink.puts.size(), 2u);
  EXPECT_EQ(sink.done, std::vector<LONG>{1});

  ScriptedSource scanned({u"a", u"b", std::nullopt});
  RecordingSink scanSink;
  ASSERT_EQ(engine_->ScanSentences(options.value, &scanned, &scanSink), S_OK);
  EXPECT_EQ(scanSink.puts, (std::vector<std::u16string>{u"", u""}));
  EXPECT_EQ(scanSink.done, std::vector<LONG>{1});
}

TEST_F(TranslationEngineTest, FeaturesAndAlternateWordsWorkInsideASession) {
  Text options, features;
  ASSERT_EQ(engine_->Features(options.value, &features.value), S_OK);
  EXPECT_EQ(features.Str().rfind(u"<Features>", 0), 0u) << Narrow(features.Str());

  // An index no translation word carries: the empty answer.
  Text request(u"<t:sourceText>Das Haus.</t:sourceText><Translation>x</Translation><index>7</index>");
  Text alternates;
  ASSERT_EQ(engine_->AlternateWords(options.value, request.value, &alternates.value), S_OK);
  // The session is closed even when the answer is empty.
  EXPECT_EQ(alternates.Str(), u"");
  EXPECT_EQ(g_currentSession, nullptr);
}

TEST_F(TranslationEngineTest, AFailingCallLeavesTheEngineUsable) {
  // The selected word starts beyond the translation: the call fails.
  Text options;
  AlternateWordsRequest written;
  written.sourceText = u"Das Haus.";
  written.translation = u"x";
  written.correspondence.shared.resize(1);
  written.correspondence.sourceWords = {{0, 3, 0, 0}};
  // The translation word is placed at 40 while the translation is one character long.
  written.correspondence.translationWords = {{40, 1, 0, 0}};
  Text request(written.Write());
  Text alternates;
  EXPECT_EQ(engine_->AlternateWords(options.value, request.value, &alternates.value), RPC_E_SERVERFAULT);
  // A failed call leaves the out text null, closes the session and releases the lock. The next
  // translation succeeds.
  EXPECT_EQ(alternates.value, nullptr);
  EXPECT_EQ(g_currentSession, nullptr);
  EXPECT_FALSE(EngineLockHeldByCallingThread());
  EXPECT_NE(TranslateText(u"Das Haus.").find(u"<Translation>"), std::u16string::npos);

  // Without the module no session opens: the synchronous call fails, the
  // job tells its sink why, never an empty success.
  TranslationModule().Unload();
  Text features;
  EXPECT_EQ(engine_->Features(options.value, &features.value), RPC_E_SERVERFAULT);
  // The job reports the failure through the sink, so TranslateText succeeds and returns only the
  // Errors element, without the echoed source that a failure inside the module produces.
  EXPECT_EQ(TranslateText(u"Das Haus."), u"<Errors>" + std::u16string(u"Cannot find needed DLLs") + u"</Errors>\n");
  TranslationModule().Load(kLibrary);
  EXPECT_EQ(engine_->Features(options.value, &features.value), S_OK);
}

// A job holds the engine only while it translates, so a host that calls the
// engine from its sink is served, not refused or stalled.
TEST_F(TranslationEngineTest, ACallBackInFromTheJobsSinkIsServed) {
  ScriptedSource source({u"Das Haus.", u""});
  RecordingSink sink;
  HRESULT inner = E_FAIL;
  // Features is called from inside the sink's put. The job holds the engine lock only while it
  // translates, so this call gets S_OK rather than RPC_E_CALL_REJECTED.
  sink.onPut = [&] {
    Text options, features;
    inner = engine_->Features(options.value, &features.value);
  };
  Text options;
  ASSERT_EQ(engine_->Translate(options.value, &source, &sink), S_OK);
  EXPECT_EQ(inner, S_OK);
  EXPECT_EQ(sink.done, std::vector<LONG>{1});
}

TEST_F(TranslationEngineTest, SetAlternateWordChangesNothing) {
  Text options, current(u"<Translation>x</Translation>"), alternative(u"y");
  Text result(u"left");
  // The string is freed, but `value` still holds its non-null pointer. The method must overwrite
  // it with null, and the destructor then frees null.
  SysFreeString(result.value);
  EXPECT_EQ(engine_->SetAlternateWord(options.value, current.value, alternative.value, &result.value), S_OK);
  EXPECT_EQ(result.value, nullptr);
  // A null out pointer is refused before anything else.
  EXPECT_EQ(engine_->SetAlternateWord(nullptr, nullptr, nullptr, nullptr), E_POINTER);
}

struct RecordingBrowsingSink : FakeHostObject<IDictionaryBrowsingSink> {
  explicit RecordingBrowsingSink(bool offers = true) : FakeHostObject(IID_IDictionaryBrowsingSink, offers) {}
  HRESULT PutEntry(BSTR entry) override {
    // The BSTR is copied with its stored length, so embedded nulls are kept.
    entries.emplace_back(entry, SysStringLen(entry));
    return S_OK;
  }
  HRESULT Done(LONG flag) override {
    done.push_back(flag);
    return S_OK;
  }
  std::vector<std::u16string> entries;
  std::vector<LONG> done;
};

// Without a dictionary server (none is set up in this process) every
// operation that needs one fails, and the engine stays usable.
TEST_F(TranslationEngineTest, DictionaryMethodsWithoutADictionaryServer) {
  IZQSDictionaryBrowsing* browsing = nullptr;
  ASSERT_EQ(engine_->QueryInterface(IID_IZQSDictionaryBrowsing, reinterpret_cast<void**>(&browsing)), S_OK);
  Text options, mine(u"mine"), outside(u"..\\DIC\\gen"), empty;

  // The engine's own code reaches the caller: DictionaryCall passes on the failing code of an
  // HResultException. The translation that follows shows the engine lock was left.
  EXPECT_EQ(browsing->CreateUserDictionary(options.value, mine.value), REGDB_E_CLASSNOTREG);
  EXPECT_NE(TranslateText(u"Das Haus.").find(u"Дом"), std::u16string::npos) << "the lock was left";
  EXPECT_EQ(browsing->CreateUserDictionary(options.value, outside.value), E_INVALIDARG);
  EXPECT_EQ(browsing->DeleteUserDictionary(options.value, outside.value), static_cast<HRESULT>(0x80070002u));

  struct Update {
    std::u16string oldEntry, newEntry;
    HRESULT expected;
  };
  const Update updates[] = {
      // No dictionary named: as for a missing one.
      {u"", u"", static_cast<HRESULT>(0x80070002u)},
      // Removing from one dictionary what another holds.
      {u"<Source>a</Source><Dictionary>one</Dictionary>", u"<Source>b</Source><Dictionary>two</Dictionary>",
       E_INVALIDARG},
      {u"", u"<Source>a</Source><Dictionary>mine</Dictionary>", REGDB_E_CLASSNOTREG},
  };
  for (const Update& u : updates) {
    Text oldEntry(u.oldEntry), newEntry(u.newEntry), result;
    EXPECT_EQ(browsing->UpdateUserDictionaryEntry(options.value, oldEntry.value, newEntry.value, &result.value),
              u.expected);
    // Every failed update leaves the result null.
    EXPECT_EQ(result.value, nullptr);
  }

  // A browse that cannot reach the server tells the sink it failed.
  Text query(u"<SearchType>Exact</SearchType><POS>*</POS><Text>haus</Text><Dictionary><D>System</D></Dictionary>");
  RecordingBrowsingSink sink;
  // BrowseDictionary reports failure only through its sink: the call succeeds and the sink hears
  // Done(0).
  EXPECT_EQ(browsing->BrowseDictionary(options.value, query.value, &sink), S_OK);
  EXPECT_TRUE(sink.entries.empty());
  EXPECT_EQ(sink.done, std::vector<LONG>{0});
  RecordingBrowsingSink deaf(false);
  EXPECT_EQ(browsing->BrowseDictionary(options.value, query.value, &deaf), S_OK);
  EXPECT_TRUE(deaf.done.empty()) << "a sink without the interface hears nothing";

  // What needs no server.
  Text info, meta, fields, command(u"<Command>none</Command>"), reply;
  // These calls need no dictionary server and succeed. An unknown command gets an empty reply.
  EXPECT_EQ(browsing->GetDictionaryInfo(options.value, &info.value), S_OK);
  EXPECT_NE(info.Str().find(u"<Name>System</Name>"), std::u16string::npos) << Narrow(info.Str());
  EXPECT_NE(info.Str().find(u"46000"), std::u16string::npos);
  EXPECT_EQ(browsing->GetDictionaryMetaData(options.value, &meta.value), S_OK);
  EXPECT_NE(meta.Str().find(u"<SearchType>"), std::u16string::npos);
  EXPECT_EQ(browsing->GetFieldValues(options.value, &fields.value), S_OK);
  EXPECT_FALSE(fields.Str().empty());
  EXPECT_EQ(browsing->ExecuteCommand(options.value, command.value, &reply.value), S_OK);
  EXPECT_EQ(reply.Str(), u"");
  EXPECT_EQ(browsing->GetDictionaryInfo(options.value, nullptr), E_POINTER);
  browsing->Release();
}

TEST(TranslationEngineFactoryTest, CreatesObjectsThroughTheClassTable) {
  auto* factory = new TranslationEngineFactory;
  factory->AddRef();
  // Any success code counts, since S_FALSE means COM was already initialized on this thread.
  ASSERT_GE(CoInitializeEx(nullptr, COINIT_MULTITHREADED), 0);
  DWORD cookie = 0;
  const CLSID clsid = TranslationEngineClsid();
  ASSERT_EQ(CoRegisterClassObject(clsid, factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
  IZQSTranslationEngine* engine = nullptr;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IZQSTranslationEngine,
                             reinterpret_cast<void**>(&engine)),
            S_OK);
  // The count is taken after the engine exists, so it already includes that object's own lock.
  const LONG locks = ExeModule().LockCount();
  EXPECT_EQ(factory->LockServer(TRUE), S_OK);
  EXPECT_EQ(ExeModule().LockCount(), locks + 1);
  EXPECT_EQ(factory->LockServer(FALSE), S_OK);
  engine->Release();
  EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
  factory->Release();
  CoUninitialize();
}

}  // namespace
}  // namespace engine
