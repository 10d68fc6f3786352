// The engine server programs across processes, on a private bus: each test
// is a host in this process talking to a server the bus starts from its
// activation file, or to one the test starts itself when it must see how
// the server ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/client/engine_client.h"
#include "engine/server/alternate_words.h"
#include "engine/common/registry.h"
#include "engine/server/engine_bus_names.h"
#include "engine/transport/call_workers.h"
#include "engine/transport/served_objects.h"
#include "engine/transport/wire_text.h"
#include "platform/com/server_module.h"
#include "testkit/child_process.h"
#include "testkit/registered_bus.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

using client::HostConnection;
using client::HostSink;
using client::HostSource;
using client::RemoteEngine;
using transport::BusCallError;

const std::string kDeRu = std::string(TAVMOR_BIN_DIR) + "/tavmor-engine-de-ru";
const std::string kRuDe = std::string(TAVMOR_BIN_DIR) + "/tavmor-engine-ru-de";
const std::string kHostCommand = std::string(TAVMOR_BIN_DIR) + "/tavmor-engine";
const std::string kDictionaryServer = std::string(TAVMOR_BIN_DIR) + "/tavmor-dictionary-server";
const std::string kDeRuName = "org.tavmor.Engine.DeRu";
const std::string kRuDeName = "org.tavmor.Engine.RuDe";
const std::string kEngineInterface(kTranslationEngineInterface);
const std::string kNone(kNoObjectPath);

HRESULT FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const BusCallError& error) {
    return error.hr();
  }
  return S_OK;
}

// A sink that keeps what it is given and lets a test wait for Done.
struct RecordingSink {
  explicit RecordingSink(HostConnection& host)
      : sink(
            host,
            [this](const std::string& text) {
              std::lock_guard lock(mutex);
              puts.push_back(text);
            },
            [this](int flag) {
              std::lock_guard lock(mutex);
              done.push_back(flag);
              changed.notify_all();
            }) {}
  std::vector<std::string> Puts() {
    std::lock_guard lock(mutex);
    return puts;
  }
  std::vector<int> Done() {
    std::lock_guard lock(mutex);
    return done;
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> puts;
  std::vector<int> done;
  HostSink sink;
};

// Hands out its texts in order; nothing (an error) once they run out.
struct ScriptedSource {
  ScriptedSource(HostConnection& host, std::vector<std::string> script)
      : texts(std::move(script)), source(host, [this]() -> std::optional<std::string> {
          const std::size_t call = calls++;
          if (call >= texts.size()) return std::nullopt;
          return texts[call];
        }) {}
  std::vector<std::string> texts;
  std::atomic<std::size_t> calls{0};
  HostSource source;
};

class EngineServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The common umask, which lets others read what is not made private;
    // the bus and the servers it starts inherit it.
    ::umask(022);
    bus_ = new testkit::RegisteredBus({kDeRu, kRuDe, kDictionaryServer});
  }
  static void TearDownTestSuite() {
    delete bus_;
    bus_ = nullptr;
  }

  void SetUp() override {
    ASSERT_EQ(bus_->error(), "");
    host_.emplace();
  }
  void TearDown() override {
    host_.reset();
    // What the servers the bus started wrote: no sanitizer report.
    const std::string log = bus_->bus().Log();
    EXPECT_EQ(log.find("Sanitizer"), std::string::npos) << log;
    EXPECT_EQ(log.find("runtime error"), std::string::npos) << log;
    if (HasFailure()) std::cerr << "bus log:\n" << log;
  }

  HostConnection& host() { return *host_; }
  const transport::BusLoop& loop() { return host_->loop(); }

  bool NameHasOwner(const std::string& name) {
    bool owned = false;
    transport::RemoteObject(loop(), "org.freedesktop.DBus", "/org/freedesktop/DBus")
            .Call("org.freedesktop.DBus", "NameHasOwner", name) >>
        owned;
    return owned;
  }
  pid_t ProcessOf(const std::string& name) {
    std::uint32_t pid = 0;
    transport::RemoteObject(loop(), "org.freedesktop.DBus", "/org/freedesktop/DBus")
            .Call("org.freedesktop.DBus", "GetConnectionUnixProcessID", name) >>
        pid;
    return static_cast<pid_t>(pid);
  }
  // An object of the test's own on the dictionary server, which keeps it
  // running; a server on its way out (the engines' last object went) sends
  // the request on to the next one.
  sdbus::ObjectPath HoldDictionaryServer() {
    const transport::RemoteObject factory(loop(), "org.tavmor.DictionaryServer",
                                          "/org/tavmor/DictionaryServer/DictionaryServer");
    sdbus::ObjectPath held;
    EXPECT_TRUE(testkit::Eventually([&] {
      try {
        factory.Call("org.tavmor.IClassFactory", "CreateInstance") >> held;
        return true;
      } catch (const BusCallError& error) {
        if (error.hr() != CO_E_SERVER_STOPPING && error.hr() != transport::RPC_E_DISCONNECTED) throw;
        return false;
      }
    }));
    return held;
  }
  // Starts the server itself, once no other owns the name, and waits until
  // it serves.
  std::unique_ptr<testkit::ChildProcess> StartServer() {
    EXPECT_TRUE(testkit::Eventually([&] { return !NameHasOwner(kDeRuName); }));
    auto server = std::make_unique<testkit::ChildProcess>(std::vector<std::string>{kDeRu});
    EXPECT_TRUE(testkit::Eventually([&] { return NameHasOwner(kDeRuName); })) << server->err;
    return server;
  }

  static testkit::RegisteredBus* bus_;
  std::optional<HostConnection> host_;
};

testkit::RegisteredBus* EngineServerTest::bus_ = nullptr;

TEST_F(EngineServerTest, TheBusStartsEachEngineFromItsActivationFile) {
  struct Case {
    const std::string& name;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {kDeRuName, "Das Haus.", "Дом"},
      {kRuDeName, "Дом.", "Haus"},
  };
  for (const Case& c : cases) {
    std::string server;
    {
      const RemoteEngine engine = RemoteEngine::Create(host(), c.name);
      server = engine.server();
      EXPECT_NE(ProcessOf(server), getpid());
      const std::string result = engine.TranslateText("", c.text);
      EXPECT_EQ(result.rfind("<Translation>", 0), 0u) << result;
      EXPECT_NE(result.find(c.expected), std::string::npos) << result;
    }
    // The last object is gone: the server ends and gives its name back.
    EXPECT_TRUE(testkit::Eventually([&] { return !NameHasOwner(server); })) << c.name;
  }
}

TEST_F(EngineServerTest, AllSixMethodsWithTheHostsOwnSourceAndSink) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  EXPECT_EQ(engine.Features("").rfind("<Features>", 0), 0u);

  const std::string translation = engine.TranslateText("", "Das Haus ist groß.");
  EXPECT_NE(translation.find("Дом"), std::string::npos) << translation;
  EXPECT_EQ(engine.TranslateText("", ""), "");

  {
    ScriptedSource source(host(), {"Das Haus.", "Der Mann liest.", ""});
    RecordingSink sink(host());
    engine.Translate("", source.source.path(), sink.sink.path());
    // Translate returns only after the sink was told.
    EXPECT_EQ(sink.Done(), std::vector<int>{1});
    const std::vector<std::string> puts = sink.Puts();
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_NE(puts[0].find("Дом"), std::string::npos) << puts[0];
    EXPECT_NE(puts[1].find("читает"), std::string::npos) << puts[1];
  }
  {
    // Scanning reads on past an empty text and ends at the source's error.
    ScriptedSource source(host(), {"a", "", "b"});
    RecordingSink sink(host());
    engine.ScanSentences("", source.source.path(), sink.sink.path());
    EXPECT_EQ(sink.Puts(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(sink.Done(), std::vector<int>{1});
  }
  {
    // No source: the job ends at once and tells the sink.
    RecordingSink sink(host());
    engine.Translate("", kNone, sink.sink.path());
    EXPECT_EQ(sink.Puts(), std::vector<std::string>{});
    EXPECT_EQ(sink.Done(), std::vector<int>{1});
  }

  // The other translations of the first word, from the correspondence the
  // engine wrote.
  const std::string options = "<t:Option Name=\"CorrespondingWord\">1</t:Option>";
  const std::string current = engine.TranslateText(options, "Das Haus ist groß.");
  ASSERT_NE(current.find("<Correspondance>"), std::string::npos) << current;
  const std::string request =
      "<t:sourceText>Das Haus ist groß.</t:sourceText>\n" + current + "<index>1</index>\n";
  const std::string alternates = engine.AlternateWords(options, request);
  EXPECT_EQ(alternates.rfind("<A>", 0), 0u) << alternates;
  EXPECT_NE(alternates.find("Дом"), std::string::npos) << alternates;

  EXPECT_EQ(engine.SetAlternateWord(options, request, "здание"), "");
}

// A browsing sink that keeps the entries and lets a test wait for Done.
struct BrowsingRecorder {
  explicit BrowsingRecorder(HostConnection& host, std::function<void()> onPut = {})
      : onPut(std::move(onPut)),
        sink(
            host,
            [this](const std::string& entry) {
              if (this->onPut) this->onPut();
              std::lock_guard lock(mutex);
              entries.push_back(entry);
            },
            [this](int flag) {
              std::lock_guard lock(mutex);
              done.push_back(flag);
            }) {}
  std::function<void()> onPut;
  std::mutex mutex;
  std::vector<std::string> entries;
  std::vector<int> done;
  client::HostBrowsingSink sink;
};

std::string Query(const std::string& type, const std::string& text, const std::string& dictionary) {
  return "<SearchWhere>Source</SearchWhere><SearchType>" + type + "</SearchType><POS>*</POS><Text>" + text +
         "</Text><Dictionary><D>" + dictionary + "</D></Dictionary>";
}

std::string Entry(const std::string& source, const std::string& translation, const std::string& dictionary) {
  return "<Source>" + source + "</Source><Translation>" + translation +
         "</Translation><POS>Noun</POS><Gender>Feminine</Gender><Dictionary>" + dictionary + "</Dictionary>";
}

std::string UserDictionaryOption(const std::string& name) {
  return "<t:Option Name=\"UDs_0\">" + name + "</t:Option>";
}

TEST_F(EngineServerTest, AUserDictionaryMadeThroughTheEngineIsUsedByTranslateText) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  const std::string name = "e2e-" + std::to_string(::getpid());
  // In the user's data folder: the bus and the servers it starts have the
  // private bus's XDG_DATA_HOME.
  const std::string file = bus_->bus().dir().File("data/tavmor/" + name + "_dr.dic");
  const std::string options = UserDictionaryOption(name);
  engine.CreateUserDictionary("", name);
  EXPECT_EQ(FailureOf([&] { engine.CreateUserDictionary("", name); }), static_cast<HRESULT>(0x80070050u))
      << "never over an existing dictionary";
  ASSERT_TRUE(std::filesystem::exists(file));

  // A word no other dictionary knows (the sentence's first word is written
  // with a capital).
  EXPECT_EQ(engine.TranslateText(options, "Flunder.").find("амбал"), std::string::npos);
  const std::string flunder = Entry("Flunder", "камбала", name);
  EXPECT_EQ(engine.UpdateUserDictionaryEntry("", "", flunder), "");
  EXPECT_NE(engine.TranslateText(options, "Flunder.").find("Камбала"), std::string::npos)
      << engine.TranslateText(options, "Flunder.");
  EXPECT_EQ(engine.TranslateText("", "Flunder.").find("амбал"), std::string::npos) << "only when named";

  // Browsing finds it in every mode.
  for (const auto& [type, text] : std::vector<std::pair<std::string, std::string>>{
           {"Exact", "Flunder"}, {"Start", "flu"}, {"All", ""}}) {
    BrowsingRecorder recorder(host());
    engine.BrowseDictionary("", Query(type, text, name), recorder.sink.path());
    ASSERT_EQ(recorder.entries.size(), 1u) << type;
    EXPECT_NE(recorder.entries[0].find("&lt;Source&gt;Flunder&lt;/Source&gt;"), std::string::npos) << type;
    EXPECT_NE(recorder.entries[0].find("&lt;Dictionary&gt;" + name + "&lt;/Dictionary&gt;"), std::string::npos);
    EXPECT_EQ(recorder.done, std::vector<int>{1}) << type;
  }

  // Update, then remove the entry.
  const std::string plaice = Entry("Flunder", "треска", name);
  engine.UpdateUserDictionaryEntry("", flunder, plaice);
  EXPECT_NE(engine.TranslateText(options, "Flunder.").find("Треска"), std::string::npos);
  engine.UpdateUserDictionaryEntry("", plaice, "");
  {
    BrowsingRecorder recorder(host());
    engine.BrowseDictionary("", Query("All", "", name), recorder.sink.path());
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(recorder.done, std::vector<int>{1});
  }
  EXPECT_EQ(FailureOf([&] { engine.UpdateUserDictionaryEntry("", plaice, ""); }), static_cast<HRESULT>(0x80070490u))
      << "an entry that is not there";

  engine.DeleteUserDictionary("", name);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(FailureOf([&] { engine.DeleteUserDictionary("", name); }), static_cast<HRESULT>(0x80070002u));
  // Names that would leave the folder.
  EXPECT_EQ(FailureOf([&] { engine.CreateUserDictionary("", "..\\DIC\\x"); }), E_INVALIDARG);
  EXPECT_EQ(FailureOf([&] { engine.UpdateUserDictionaryEntry("", "", Entry("a", "b", "..\\x")); }),
            static_cast<HRESULT>(0x80070002u));

  // The documents that need no server.
  EXPECT_NE(engine.GetDictionaryInfo("").find("<Name>System</Name>"), std::string::npos);
  EXPECT_NE(engine.GetDictionaryMetaData("").find("SearchType"), std::string::npos);
  EXPECT_FALSE(engine.GetFieldValues("").empty());
  EXPECT_EQ(engine.ExecuteCommand("", "<Command>none</Command>"), "");
}

// A noun added through the engine takes the case the sentence needs, as a
// noun of the general dictionaries does: the dictionary server finds its stem
// and paradigm in the Russian lexicon beside it.
TEST_F(EngineServerTest, AUserDictionaryNounInflects) {
  if (!std::filesystem::exists(std::string(TAVMOR_BIN_DIR) + "/lexicon/words.dawg")) {
    GTEST_SKIP() << "no Russian lexicon (scripts/opendata)";
  }
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  const std::string name = "cases-" + std::to_string(::getpid());
  engine.CreateUserDictionary("", name);
  engine.UpdateUserDictionaryEntry("", "", Entry("Stint", "корюшка", name));
  const std::string options = UserDictionaryOption(name);
  struct Case {
    const char* sentence;
    const char* form;
  };
  const Case cases[] = {
      {"Ein Stint arbeitet.", "Корюшка"},
      {"Ich sehe einen Stint.", "корюшку"},
      {"Ich spiele mit dem Stint.", "с корюшкой"},
      {"Ich gehe zu dem Stint.", "к корюшке"},
      {"Das Haus von dem Stint.", "от корюшки"},
  };
  for (const Case& c : cases) {
    const std::string translation = engine.TranslateText(options, c.sentence);
    EXPECT_NE(translation.find(c.form), std::string::npos) << c.sentence << " -> " << translation;
  }
  // It reads back as it was given.
  BrowsingRecorder recorder(host());
  engine.BrowseDictionary("", Query("All", "", name), recorder.sink.path());
  ASSERT_EQ(recorder.entries.size(), 1u);
  EXPECT_NE(recorder.entries[0].find("&lt;Translation&gt;корюшка&lt;/Translation&gt;"), std::string::npos)
      << recorder.entries[0];

  // A noun whose forms are not known is refused, and nothing is stored.
  EXPECT_EQ(FailureOf([&] { engine.UpdateUserDictionaryEntry("", "", Entry("Wort", "бздынь", name)); }),
            E_INVALIDARG);
  engine.DeleteUserDictionary("", name);
}

// A user's noun that the German lexicon lacks takes its German gender (the
// compound's last part's, else its suffix's), not its Russian word's, so
// the German articles agree with it and the Russian word takes the case
// the sentence needs; as a translation it is written with the articles of
// that gender.
TEST_F(EngineServerTest, AUserNounTakesTheCaseTheSentenceNeedsInEachGender) {
  if (!std::filesystem::exists(std::string(TAVMOR_BIN_DIR) + "/lexicon/words.dawg") ||
      !std::filesystem::exists(std::string(TAVMOR_BIN_DIR) + "/lexicon/german/words.json")) {
    GTEST_SKIP() << "no Russian or German lexicon (scripts/opendata)";
  }
  struct Word {
    const char* german;
    const char* russian;
    const char* gender;  // the Russian word's
  };
  struct Case {
    const char* sentence;
    const char* found;  // the form the case needs
  };
  struct Direction {
    const std::string& engineName;
    bool germanSource;
    std::vector<Case> cases;
  };
  // Der Stint (корюшка), die Zährte (мужчина), das Rotauge (плотва: Auge).
  const Word words[] = {
      {"Stint", "корюшка", "Feminine"}, {"Zährte", "мужчина", "Masculine"}, {"Rotauge", "плотва", "Feminine"}};
  const Direction directions[] = {
      {kDeRuName,
       true,
       {
           {"Der Stint schwimmt.", "Корюшка"},
           {"Ich sehe den Stint.", "корюшку"},
           {"Ich gehe zu dem Stint.", "к корюшке"},
           {"Das Buch des Stints.", "корюшки"},
           {"Die Zährte schwimmt.", "Мужчина"},
           {"Ich sehe die Zährte.", "мужчину"},
           {"Ich gehe zu der Zährte.", "к мужчине"},
           {"Das Buch der Zährte.", "мужчины"},
           {"Das Rotauge schwimmt.", "Плотва"},
           {"Ich sehe das Rotauge.", "плотву"},
           {"Ich gehe zu dem Rotauge.", "к плотве"},
           {"Das Buch des Rotauges.", "плотвы"},
       }},
      {kRuDeName,
       false,
       {
           {"Корюшка плавает.", "Stint"},
           {"Я вижу корюшку.", "einen Stint"},
           {"Я играю с корюшкой.", "mit dem Stint"},
           {"Книга корюшки.", "des Stints"},
           {"Мужчина плавает.", "Zährte"},
           {"Я вижу мужчину.", "eine Zährte"},
           {"Я играю с мужчиной.", "mit der Zährte"},
           {"Книга мужчины.", "der Zährte"},
           {"Плотва плавает.", "Rotauge"},
           {"Я вижу плотву.", "ein Rotauge"},
           {"Я играю с плотвой.", "mit dem Rotauge"},
           {"Книга плотвы.", "des Rotauges"},
       }},
  };
  for (const Direction& d : directions) {
    SCOPED_TRACE(d.engineName);
    const RemoteEngine engine = RemoteEngine::Create(host(), d.engineName);
    const std::string name = "genders-" + std::to_string(::getpid());
    engine.CreateUserDictionary("", name);
    for (const Word& w : words) {
      const std::string source = d.germanSource ? w.german : w.russian;
      const std::string translation = d.germanSource ? w.russian : w.german;
      engine.UpdateUserDictionaryEntry("", "", "<Source>" + source + "</Source><Translation>" + translation +
                                                   "</Translation><POS>Noun</POS><Gender>" + w.gender +
                                                   "</Gender><Dictionary>" + name + "</Dictionary>");
    }
    const std::string options = UserDictionaryOption(name);
    for (const Case& c : d.cases) {
      const std::string translation = engine.TranslateText(options, c.sentence);
      EXPECT_NE(translation.find(c.found), std::string::npos) << c.sentence << " -> " << translation;
    }
    engine.DeleteUserDictionary("", name);
  }
}

// The German word of a user's entry is found in its inflected forms, as a
// word of the general dictionaries is, and browsing shows it as it was given.
TEST_F(EngineServerTest, TheGermanWordOfAUserEntryIsFoundInItsForms) {
  if (!std::filesystem::exists(std::string(TAVMOR_BIN_DIR) + "/lexicon/words.dawg")) {
    GTEST_SKIP() << "no Russian lexicon (scripts/opendata)";
  }
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  const std::string name = "forms-" + std::to_string(::getpid());
  engine.CreateUserDictionary("", name);
  struct Word {
    const char* german;
    const char* russian;
    const char* pos;
  };
  const Word words[] = {{"Stint", "корюшка", "Noun"}, {"flunsen", "читать книгу", "Verb"}, {"glamsig", "очень красивый", "Adjective"}};
  for (const Word& w : words) {
    engine.UpdateUserDictionaryEntry("", "", "<Source>" + std::string(w.german) + "</Source><Translation>" + w.russian +
                                                 "</Translation><POS>" + w.pos + "</POS><Dictionary>" + name +
                                                 "</Dictionary>");
  }
  const std::string options = UserDictionaryOption(name);
  struct Case {
    const char* sentence;
    const char* found;  // part of the translation
    const char* left;   // what a word left untranslated would show
  };
  const Case cases[] = {
      // A noun in the plural and the genitive.
      {"Ein Stint schwimmt.", "орюшк", "Stint"},
      {"Die Stinte schwimmen.", "орюшки", "Stint"},
      {"Die Stints schwimmen.", "орюшки", "Stint"},
      {"Das Haus des Stints.", "орюшк", "Stint"},
      // A verb in its persons, its past and its participle (the Russian
      // sides of the verb and the adjective are phrases, which stay as
      // given: the paradigms of the test's runtime have no rows the
      // lexicon's verbs and adjectives fit).
      {"Ich flunse.", "книг", "flun"},
      {"Er flunst.", "книг", "flun"},
      {"Wir flunsen.", "книг", "flun"},
      {"Er flunste.", "книг", "flun"},
      {"Er hat geflunst.", "книг", "flun"},
      // An adjective with its endings.
      {"Ein glamsiges Haus.", "расив", "glamsig"},
      {"Die glamsigen Häuser.", "расив", "glamsig"},
  };
  for (const Case& c : cases) {
    const std::string translation = engine.TranslateText(options, c.sentence);
    EXPECT_NE(translation.find(c.found), std::string::npos) << c.sentence << " -> " << translation;
    EXPECT_EQ(translation.find(c.left), std::string::npos) << c.sentence << " -> " << translation;
  }
  BrowsingRecorder recorder(host());
  engine.BrowseDictionary("", Query("All", "", name), recorder.sink.path());
  ASSERT_EQ(recorder.entries.size(), 3u);
  for (const Word& w : words) {
    const std::string source = "&lt;Source&gt;" + std::string(w.german) + "&lt;/Source&gt;";
    EXPECT_EQ(std::count_if(recorder.entries.begin(), recorder.entries.end(),
                            [&](const std::string& entry) { return entry.find(source) != std::string::npos; }),
              1)
        << w.german;
  }
  engine.DeleteUserDictionary("", name);
}

// The page in a TranslateText answer: the Translation element, unescaped.
std::string PageOf(const std::string& answer) {
  const std::size_t start = answer.find("<Translation>");
  const std::size_t end = answer.find("</Translation>");
  if (start == std::string::npos || end == std::string::npos) return {};
  std::string text = answer.substr(start + 13, end - start - 13);
  const std::pair<std::string, std::string> references[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [reference, character] : references) {
    for (std::size_t at = text.find(reference); at != std::string::npos; at = text.find(reference, at + 1)) {
      text.replace(at, reference.size(), character);
    }
  }
  return text;
}

// A page goes through the engine as a page, as mireld-translate reads one:
// its markup stays as it is and only its text is translated, whether the
// request names the format or the text shows it.
TEST_F(EngineServerTest, AnHtmlPageIsTranslatedAsAPage) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  const std::string named = "<t:Option Name=\"TranslationFormat\">html</t:Option>";
  struct Case {
    const char* what;
    std::string options;
    std::string text;
    std::vector<std::string> kept;  // in the translated page, in this order
  };
  const Case cases[] = {
      {"a page", "", "<html><body><p class=\"Haus\">Das Haus ist <b>gro\xC3\x9F</b>.</p></body></html>",
       {"<p class=\"Haus\">", "\xD0\x94\xD0\xBE\xD0\xBC", "<b>", "</b>", "</p>"}},
      {"a page with a doctype, in capitals", "", "<!DOCTYPE HTML><HTML><BODY><P>Das Haus.</P></BODY></HTML>",
       {"<P>", "\xD0\x94\xD0\xBE\xD0\xBC", "</P>"}},
      {"XHTML", "", "<?xml version=\"1.0\"?>\r\n<html><body><p>Das Haus.</p></body></html>",
       {"<p>", "\xD0\x94\xD0\xBE\xD0\xBC", "</p>"}},
      {"a fragment the request names a page", named, "<p>Das <i>Haus</i>.</p>",
       {"<p>", "<i>", "</i>", "</p>"}},
      {"a page that declares another character set: the text is Unicode by now", "",
       "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"></head>"
       "<body><p>Das Haus.</p></body></html>",
       {"charset=utf-8", "<p>", "\xD0\x94\xD0\xBE\xD0\xBC", "</p>"}},
  };
  for (const Case& c : cases) {
    const std::string page = PageOf(engine.TranslateText(c.options, c.text));
    std::size_t at = 0;
    for (const std::string& part : c.kept) {
      at = page.find(part, at);
      ASSERT_NE(at, std::string::npos) << c.what << ": no " << part << " in " << page;
    }
    EXPECT_EQ(page.find("Haus"), page.find("Haus\"")) << c.what << ": " << page;
  }
  // Text is text: markup-like words in it are translated as words.
  EXPECT_NE(PageOf(engine.TranslateText("", "Das Haus <b>")).find("\xD0\x94\xD0\xBE\xD0\xBC"), std::string::npos);
  // A format the engine does not translate is refused in words, the text
  // given back unchanged.
  const std::string rtf = engine.TranslateText("<t:Option Name=\"TranslationFormat\">rtf</t:Option>", "{\\rtf1 Das Haus}");
  EXPECT_NE(rtf.find("<Errors>"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("the format rtf is not one of them"), std::string::npos) << rtf;
  EXPECT_EQ(PageOf(rtf), "{\\rtf1 Das Haus}");
}

// A user's German word inflects as the German lexicon inflects it, as a
// source word (an umlaut plural, a strong verb's past and participle, a
// reflexive verb) and as a translation (the plural, the case and the
// gender the lexicon gives the noun).
TEST_F(EngineServerTest, AUserEntrysGermanWordInflectsAsTheLexiconInflectsIt) {
  if (!std::filesystem::exists(std::string(TAVMOR_BIN_DIR) + "/lexicon/words.dawg") ||
      !std::filesystem::exists(std::string(TAVMOR_BIN_DIR) + "/lexicon/german/words.json")) {
    GTEST_SKIP() << "no Russian or German lexicon (scripts/opendata)";
  }
  struct Word {
    const char* source;
    const char* translation;
    const char* pos;
    const char* gender;  // the Russian word's
  };
  struct Case {
    const char* sentence;
    const char* found;  // part of the translation
    const char* left;   // what a word left untranslated, or a wrong form, would show
  };
  struct Direction {
    const std::string& engineName;
    std::vector<Word> words;
    std::vector<Case> cases;
  };
  const Direction directions[] = {
      {kDeRuName,
       {{"Apfel", "груша", "Noun", "Feminine"},
        {"Koch", "мужчина", "Noun", "Masculine"},
        // The Russian sides of verbs are phrases, which stay as given: the
        // paradigms of the test's runtime have no rows the lexicon's verbs fit.
        {"schwimmen", "читать книгу", "Verb", ""},
        {"sich freuen", "читать газету", "Verb", ""},
        {"anrufen", "звонить домой", "Verb", ""},
        {"ansehen", "читать журнал", "Verb", ""}},
       {
           // Nouns: the umlaut plural, and the other cases.
           {"Die Äpfel sind rot.", "руши", "pfel"},
           {"Ich esse einen Apfel.", "грушу", "Apfel"},
           {"Die Köche arbeiten.", "ужчины", "Köch"},
           {"Der Hund des Kochs.", "мужчины", "Koch"},
           // A strong verb: its present, past and participle.
           {"Er schwimmt.", "книг", "schw"},
           {"Er schwamm.", "книг", "schw"},
           {"Wir schwammen.", "книг", "schw"},
           {"Er ist geschwommen.", "книг", "schw"},
           // A reflexive verb given with sich.
           {"Ich freue mich.", "газет", "freu"},
           {"Er freute sich.", "газет", "freu"},
           // A separable verb, whole and split; its base verb without the
           // particle keeps the general dictionary's translation.
           {"Ich will dich anrufen.", "домой", "anruf"},
           {"Er ruft mich an.", "домой", "ruft"},
           {"Er hat mich angerufen.", "домой", "gerufen"},
           {"Er rief mich an.", "домой", "rief"},
           {"Er sieht mich an.", "журнал", "sieht"},
           {"Er sah mich an.", "журнал", "sah"},
           {"Er sieht mich.", "вид", "журнал"},
           {"Er sah mich.", "вид", "журнал"},
       }},
      {kRuDeName,
       {{"груша", "Apfel", "Noun", "Feminine"},
        {"мужчина", "Koch", "Noun", "Masculine"},
        // A word the German lexicon lacks, in its Russian word's gender.
        {"дом", "Stint", "Noun", "Masculine"}},
       {
           // The lexicon's gender (der Apfel, though груша is feminine), the
           // umlaut plural, the genitive.
           {"Я вижу грушу.", "einen Apfel", "eine Apfel"},
           {"Груши лежат.", "Äpfel", "Apfele"},
           {"Я вижу груши.", "Äpfel", "Apfele"},
           {"Дом груши.", "des Apfels", "Äpfel"},
           {"Мужчины работают.", "Köche", "Koche"},
           {"Дом мужчины.", "des Kochs", "Koch "},
           // By its ending: the plural in -e, the genitive in -s.
           {"Дома стоят.", "Stinte", "Stint "},
           {"Машина дома.", "des Stints", "Stinte"},
       }},
  };
  // One dictionary server, with the lexicons it reads at its start, serves
  // all the table's changes: each change would otherwise start one, which
  // goes with its last object.
  struct HeldServer {
    const transport::BusLoop& loop;
    sdbus::ObjectPath path;
    ~HeldServer() {
      if (!path.empty()) {
        transport::RemoteObject(loop, "org.tavmor.DictionaryServer", path).Call("org.tavmor.IUnknown", "Release");
      }
    }
  } held{loop(), HoldDictionaryServer()};
  ASSERT_FALSE(held.path.empty());
  const pid_t dictionaryServer = ProcessOf("org.tavmor.DictionaryServer");
  for (const Direction& d : directions) {
    SCOPED_TRACE(d.engineName);
    const RemoteEngine engine = RemoteEngine::Create(host(), d.engineName);
    const std::string name = "lexicon-" + std::to_string(::getpid());
    engine.CreateUserDictionary("", name);
    for (const Word& w : d.words) {
      const std::string gender = *w.gender == '\0' ? "" : "<Gender>" + std::string(w.gender) + "</Gender>";
      engine.UpdateUserDictionaryEntry("", "", "<Source>" + std::string(w.source) + "</Source><Translation>" +
                                                   w.translation + "</Translation><POS>" + w.pos + "</POS>" + gender +
                                                   "<Dictionary>" + name + "</Dictionary>");
    }
    const std::string options = UserDictionaryOption(name);
    for (const Case& c : d.cases) {
      const std::string translation = engine.TranslateText(options, c.sentence);
      EXPECT_NE(translation.find(c.found), std::string::npos) << c.sentence << " -> " << translation;
      EXPECT_EQ(translation.find(c.left), std::string::npos) << c.sentence << " -> " << translation;
    }
    // Browsing shows each entry as it was given, found by its source words.
    for (const Word& w : d.words) {
      BrowsingRecorder recorder(host());
      engine.BrowseDictionary("", Query("Start", w.source, name), recorder.sink.path());
      const std::string source = "&lt;Source&gt;" + std::string(w.source) + "&lt;/Source&gt;";
      const std::string translation = "&lt;Translation&gt;" + std::string(w.translation) + "&lt;/Translation&gt;";
      ASSERT_EQ(recorder.entries.size(), 1u) << w.source;
      EXPECT_NE(recorder.entries[0].find(source), std::string::npos) << recorder.entries[0];
      EXPECT_NE(recorder.entries[0].find(translation), std::string::npos) << recorder.entries[0];
    }
    engine.DeleteUserDictionary("", name);
  }
  EXPECT_EQ(ProcessOf("org.tavmor.DictionaryServer"), dictionaryServer);
}

// A name with backslashes names folders below the user dictionaries; a
// delete, done or refused, leaves none of them behind.
TEST_F(EngineServerTest, DeletingANestedNameLeavesNoFoldersBehind) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  const std::string top = "nest-" + std::to_string(::getpid());
  const std::string folder = bus_->bus().dir().File("data/tavmor/" + top);
  engine.CreateUserDictionary("", top + "\\inner\\mine");
  ASSERT_TRUE(std::filesystem::exists(folder + "/inner/mine_dr.dic"));
  engine.DeleteUserDictionary("", top + "\\inner\\mine");
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_EQ(FailureOf([&] { engine.DeleteUserDictionary("", top + "\\gone\\never"); }),
            static_cast<HRESULT>(0x80070002u));
  EXPECT_FALSE(std::filesystem::exists(folder));
}

// Under the umask 022 the folders and files of a user dictionary, made and
// changed through the engine, are the user's alone.
TEST_F(EngineServerTest, UserDictionariesAreTheUsersAloneWhateverTheUmask) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  const std::string top = "private-" + std::to_string(::getpid());
  const std::string name = top + "\\inner\\mine";
  engine.CreateUserDictionary("", name);
  engine.UpdateUserDictionaryEntry("", "", Entry("Flunder", "камбала", name));
  const std::string data = bus_->bus().dir().File("data/tavmor");
  for (const std::string& path : {data, data + "/" + top, data + "/" + top + "/inner",
                                  data + "/" + top + "/inner/mine_dr.dic", data + "/" + top + "/inner/mine_dr.NDI"}) {
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0) << path;
    EXPECT_EQ(st.st_mode & 077, 0u) << path << " has mode " << std::oct << (st.st_mode & 0777);
  }
  engine.DeleteUserDictionary("", name);
}

// A user dictionary the options name that is damaged or not there fails the
// translation with a message naming it, over the bus and from the shell;
// never an empty or a quiet success.
TEST_F(EngineServerTest, ANamedUserDictionaryThatIsDamagedOrMissingIsNamedInTheError) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  const std::string folder = bus_->bus().dir().File("data/tavmor/");
  const struct {
    const char* what;
    std::string contents;  // every file of the dictionary gets it
    bool create;
  } cases[] = {
      {"emptied", "", true},
      {"random bytes", [] {
         std::string bytes(5000, '\0');
         std::uint32_t x = 12345;
         for (char& c : bytes) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
         return bytes;
       }(),
       true},
      {"not there", "", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "hurt-" + std::to_string(::getpid()) + "-" + std::to_string(++n);
    if (c.create) {
      engine.CreateUserDictionary("", name);
      int damaged = 0;
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(name + "_", 0) != 0) continue;
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << c.contents;
        ++damaged;
      }
      ASSERT_GE(damaged, 2) << "the entry file and its index";
    }
    const std::string result = engine.TranslateText(UserDictionaryOption(name), "Das Haus.");
    EXPECT_NE(result.find("<Errors>"), std::string::npos) << result;
    EXPECT_NE(result.find(name), std::string::npos) << result;
    EXPECT_EQ(result.find("<Translation>"), std::string::npos) << result;

    // The same through a job of the host's own source and sink, which fails
    // before it reads a text.
    ScriptedSource source(host(), {"Das Haus.", ""});
    RecordingSink sink(host());
    engine.Translate(UserDictionaryOption(name), source.source.path(), sink.sink.path());
    ASSERT_TRUE(testkit::Eventually([&] { return !sink.Done().empty(); }));
    EXPECT_EQ(sink.Done(), std::vector<int>{0});
    EXPECT_EQ(source.calls.load(), 0u);
    ASSERT_EQ(sink.Puts().size(), 1u);
    EXPECT_NE(sink.Puts()[0].find(name), std::string::npos) << sink.Puts()[0];

    testkit::TempDir dir("hurt-options");
    dir.Write("options.xml", UserDictionaryOption(name));
    const testkit::ProgramResult shell =
        testkit::RunProgram({kHostCommand, "translate", "de-ru", "--options", dir.File("options.xml")}, "Das Haus.");
    EXPECT_EQ(shell.exit_code, 1) << shell.err;
    EXPECT_NE(shell.err.find(name), std::string::npos) << shell.err;
    if (c.create) engine.DeleteUserDictionary("", name);
  }
  // The engine is still well.
  EXPECT_NE(engine.TranslateText("", "Das Haus.").find("Дом"), std::string::npos);
}

// A user dictionary whose entry file the system fails to read (one that
// reads as the server's own memory from address 0: EIO at once) fails the
// text with its name; the source comes back as it was, and the engine
// translates again once the dictionary is gone.
TEST_F(EngineServerTest, AUserDictionaryTheSystemCannotReadIsNamedInTheError) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  const std::string name = "eio-" + std::to_string(::getpid());
  const std::string entries = bus_->bus().dir().File("data/tavmor/" + name + "_dr.dic");
  engine.CreateUserDictionary("", name);
  // An entry the text looks up, so that its record is read.
  engine.UpdateUserDictionaryEntry("", "", Entry("Haus", "хата", name));
  ASSERT_TRUE(std::filesystem::remove(entries));
  std::filesystem::create_symlink("/proc/self/mem", entries);
  const std::string result = engine.TranslateText(UserDictionaryOption(name), "Das Haus.");
  EXPECT_NE(result.find("<Errors>Could not translate with the user dictionary \"" + name +
                        "\": its entry file could not be read"),
            std::string::npos)
      << result;
  EXPECT_NE(result.find("<Translation>Das Haus.</Translation>"), std::string::npos) << result;
  std::filesystem::remove(entries);
  std::filesystem::remove(bus_->bus().dir().File("data/tavmor/" + name + "_dr.NDI"));
  EXPECT_NE(engine.TranslateText("", "Das Haus.").find("Дом"), std::string::npos);
}

TEST_F(EngineServerTest, TheGeneralDictionaryIsBrowsedAsSystem) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  BrowsingRecorder recorder(host());
  engine.BrowseDictionary("", Query("Exact", "Haus", "System"), recorder.sink.path());
  ASSERT_FALSE(recorder.entries.empty());
  EXPECT_NE(recorder.entries[0].find("&lt;Dictionary&gt;System&lt;/Dictionary&gt;"), std::string::npos);
  EXPECT_EQ(recorder.done, std::vector<int>{1});
}

// The dictionary server itself refuses what it cannot take, over the bus,
// and serves an object only to the connection that made it.
TEST_F(EngineServerTest, TheDictionaryServerRefusesBadBlocksOverTheBus) {
  const transport::RemoteObject factory(loop(), "org.tavmor.DictionaryServer",
                                        "/org/tavmor/DictionaryServer/DictionaryServer");
  // A server that is ending (the engines' last object went) sends us on to
  // the next one.
  std::optional<sdbus::MethodReply> created;
  ASSERT_TRUE(testkit::Eventually([&] {
    try {
      created = factory.Call(std::string(kClassFactoryInterface), "CreateInstance");
      return true;
    } catch (const BusCallError& error) {
      if (error.hr() != CO_E_SERVER_STOPPING && error.hr() != transport::RPC_E_DISCONNECTED) throw;
      return false;
    }
  }));
  sdbus::MethodReply& reply = *created;
  sdbus::ObjectPath path;
  reply >> path;
  const transport::RemoteObject object(loop(), reply.getSender(), path);
  const std::string data = "org.tavmor.IDataObject";
  auto command = [](std::int32_t number, const std::string& text) {
    std::vector<std::uint8_t> block(272, 0);
    block[0] = static_cast<std::uint8_t>(number);
    std::copy(text.begin(), text.end(), block.begin() + 16);
    return block;
  };
  struct Case {
    const char* what;
    std::string format;
    std::vector<std::uint8_t> block;
    HRESULT expected;
  };
  const std::string outside = "/etc/tavmor_dr.dic";
  std::vector<std::uint8_t> replacement(1500, 0);
  replacement[8] = 4;
  const Case cases[] = {
      {"a short block", "ZQMIRELDIC Params", std::vector<std::uint8_t>(12, 0), E_INVALIDARG},
      {"a path outside the folders", "ZQMIRELDIC Params", command(5, outside), E_ACCESSDENIED},
      {"a replacement with count 0", "ZQMIRELDIC Data", std::vector<std::uint8_t>(1500, 0), E_INVALIDARG},
      {"a replacement before Open", "ZQMIRELDIC Data", replacement, E_UNEXPECTED},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FailureOf([&] { object.Call(data, "SetData", c.format, c.block); }), c.expected) << c.what;
  }
  EXPECT_FALSE(std::filesystem::exists(outside));

  HostConnection stranger;
  const transport::RemoteObject theirs(stranger.loop(), reply.getSender(), path);
  EXPECT_EQ(FailureOf([&] { theirs.Call(data, "GetData", std::string("ZQMIRELDIC Data")); }), E_ACCESSDENIED);
  object.Call(std::string(kUnknownInterface), "Release");
}

// While a browse holds the engine, a translation waits for it.
// Browsing needs no module context: a host's browsing sink that is slow to
// take its hits holds up no other host's translation.
TEST_F(EngineServerTest, ABrowseHoldsUpNoTranslation) {
  const RemoteEngine browser = RemoteEngine::Create(host(), kDeRuName);
  HostConnection otherHost;
  const RemoteEngine translator = RemoteEngine::Create(otherHost, kDeRuName);
  std::atomic<bool> translated{false};
  std::atomic<bool> translatedDuringBrowse{false};
  std::thread translation;
  bool started = false;
  BrowsingRecorder recorder(host(), [&] {
    if (started) return;
    started = true;
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    translation = std::thread([&, done] {
      translator.TranslateText("", "Das Haus.");
      translated = true;
      done->set_value();
    });
    // The sink holds on to its first hit until the translation is done.
    translatedDuringBrowse = finished.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  });
  browser.BrowseDictionary("", Query("Start", "h", "System"), recorder.sink.path());
  ASSERT_TRUE(started);
  translation.join();
  EXPECT_TRUE(translatedDuringBrowse);
  EXPECT_TRUE(translated);
  EXPECT_EQ(recorder.done, std::vector<int>{1});
}

// A job holds the engine only while it translates: a host whose source is
// slow to give its text holds up no other host.
TEST_F(EngineServerTest, AHostsSlowSourceHoldsUpNoOtherHost) {
  HostConnection otherHost;
  const RemoteEngine first = RemoteEngine::Create(host(), kDeRuName);

  // The first host's job waits until its source gives its text.
  std::promise<void> jobRunning, letGo;
  std::shared_future<void> released = letGo.get_future().share();
  std::atomic<int> calls{0};
  HostSource slowSource(host(), [&]() -> std::optional<std::string> {
    if (calls++ == 0) {
      jobRunning.set_value();
      released.wait();
      return "Das Haus.";
    }
    return std::string();
  });
  std::atomic<int> order{0};
  std::atomic<int> firstDoneAt{0}, secondDoneAt{0};
  std::vector<std::string> firstPuts;
  std::vector<int> firstDone;
  HostSink firstSink(
      host(), [&](const std::string& text) { firstPuts.push_back(text); },
      [&](int flag) {
        firstDone.push_back(flag);
        firstDoneAt = ++order;
      });
  std::thread firstCall([&] { first.Translate("", slowSource.path(), firstSink.path()); });
  jobRunning.get_future().wait();

  // Meanwhile the server makes objects for others and answers their calls.
  const RemoteEngine second = RemoteEngine::Create(otherHost, kDeRuName);
  auto secondCall = std::async(std::launch::async, [&] {
    std::string result = second.TranslateText("", "Der Mann liest.");
    secondDoneAt = ++order;
    return result;
  });
  EXPECT_EQ(secondCall.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  letGo.set_value();
  firstCall.join();
  const std::string secondResult = secondCall.get();

  EXPECT_EQ(firstDone, std::vector<int>{1});
  ASSERT_EQ(firstPuts.size(), 1u);
  EXPECT_NE(firstPuts[0].find("Дом"), std::string::npos);
  EXPECT_NE(secondResult.find("читает"), std::string::npos) << secondResult;
  EXPECT_EQ(secondResult.find("Дом"), std::string::npos) << secondResult;
  EXPECT_LT(secondDoneAt.load(), firstDoneAt.load());
}


TEST_F(EngineServerTest, AHostKilledMidJobLeavesTheServerUsableUntilItsLastObjectGoes) {
  std::unique_ptr<testkit::ChildProcess> server = StartServer();
  std::optional<RemoteEngine> engine = RemoteEngine::Create(host(), kDeRuName);
  ASSERT_EQ(ProcessOf(engine->server()), server->pid());

  // Another host streams paragraphs and is killed while the job waits for
  // its next one.
  testkit::ChildProcess otherHost({kHostCommand, "translate", "de-ru", "--stream"});
  otherHost.Write("Das Haus.\n\n");
  ASSERT_TRUE(otherHost.ReadUntil("Дом")) << otherHost.out << otherHost.err;
  EXPECT_EQ(otherHost.Kill(SIGKILL), 128 + SIGKILL);

  EXPECT_NE(engine->TranslateText("", "Der Mann liest.").find("читает"), std::string::npos);
  EXPECT_EQ(server->Wait(std::chrono::milliseconds(0)), -1);  // still serving

  engine.reset();  // released: no object is left
  EXPECT_EQ(server->Wait(), 0) << server->err;
  EXPECT_EQ(server->err, "");
}

// A call sent without waiting for it: its answer (the text, or the name of
// the error) arrives in answer().
class CallInFlight {
 public:
  template <class... Args>
  CallInFlight(HostConnection& host, const std::string& server, const std::string& path, const std::string& method,
               const Args&... args)
      : proxy_(sdbus::createProxy(host.connection(), server, path)) {
    sdbus::MethodCall call = proxy_->createMethodCall(kEngineInterface, method);
    ((void)(call << args), ...);
    proxy_->callMethod(
        call,
        [this](sdbus::MethodReply& reply, const sdbus::Error* error) {
          std::string text;
          if (error == nullptr) reply >> text;
          answer_.set_value(error == nullptr ? text : "error " + error->getName());
        },
        UINT64_MAX);
    host.loop().Wake();
  }
  std::future<std::string> answer() { return answer_.get_future(); }

 private:
  std::unique_ptr<sdbus::IProxy> proxy_;
  std::promise<std::string> answer_;
};

// A call that waits for the engine while its object is released, or while
// its host leaves the bus, is answered or dropped; nothing of the object is
// used after it has gone.
TEST_F(EngineServerTest, ACallPendingWhenItsObjectGoesIsAnsweredOrDropped) {
  std::unique_ptr<testkit::ChildProcess> server = StartServer();
  // Another host's job holds the engine until its source gives its text.
  HostConnection blockerHost;
  std::optional<RemoteEngine> blocker = RemoteEngine::Create(blockerHost, kDeRuName);
  std::promise<void> jobRunning, letGo;
  std::shared_future<void> released = letGo.get_future().share();
  std::atomic<int> calls{0};
  HostSource slowSource(blockerHost, [&]() -> std::optional<std::string> {
    if (calls++ == 0) {
      jobRunning.set_value();
      released.wait();
      return "Das Haus.";
    }
    return std::string();
  });
  std::thread job([&] { blocker->Translate("", slowSource.path(), kNone); });
  jobRunning.get_future().wait();

  // Released after its call was sent: the call still gets its answer.
  RemoteEngine releasing = RemoteEngine::Create(host(), kDeRuName);
  CallInFlight answered(host(), releasing.server(), releasing.path(), "TranslateText", std::string(),
                        std::string("Der Mann liest."));
  std::future<std::string> answer = answered.answer();
  releasing.Release();

  // A host that leaves the bus with its calls waiting.
  {
    HostConnection leaving;
    sdbus::ObjectPath path;
    transport::RemoteObject(leaving.loop(), kDeRuName, std::string(kEngineClassPath))
            .Call(std::string(kClassFactoryInterface), "CreateInstance") >>
        path;
    CallInFlight first(leaving, kDeRuName, path, "TranslateText", std::string(), std::string("Das Haus."));
    CallInFlight second(leaving, kDeRuName, path, "Features", std::string());
    // Both calls must have reached the server before the host goes.
    transport::RemoteObject(leaving.loop(), kDeRuName, path).Call("org.freedesktop.DBus.Peer", "Ping");
  }

  letGo.set_value();
  job.join();
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  EXPECT_NE(answer.get().find("читает"), std::string::npos);

  // The server serves on, and ends cleanly with its last object.
  EXPECT_NE(blocker->TranslateText("", "Das Haus.").find("Дом"), std::string::npos);
  blocker.reset();
  EXPECT_EQ(server->Wait(), 0) << server->err;
  EXPECT_EQ(server->err.find("Sanitizer"), std::string::npos) << server->err;
}

int ThreadsOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  }
  return 0;
}

// A client that sends far more calls than it waits for gets each answered:
// a few at a time by a few threads, those past its share refused with
// E_OUTOFMEMORY; other clients are served meanwhile.
TEST_F(EngineServerTest, PipelinedCallsRunOnAFewThreadsAndPastTheShareAreRefused) {
  std::unique_ptr<testkit::ChildProcess> server = StartServer();
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  const int threadsBefore = ThreadsOf(server->pid());
  std::atomic<bool> done{false};
  std::atomic<int> mostThreads{0};
  std::thread watch([&] {
    while (!done.load()) {
      mostThreads = std::max(mostThreads.load(), ThreadsOf(server->pid()));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  // More than the bus lets one connection have waiting (128 on the test
  // bus, which refuses the rest with LimitsExceeded).
  constexpr int kCalls = 200;
  std::vector<std::unique_ptr<CallInFlight>> calls;
  std::vector<std::future<std::string>> answers;
  for (int i = 0; i < kCalls; ++i) {
    calls.push_back(std::make_unique<CallInFlight>(host(), engine.server(), engine.path(), "TranslateText",
                                                   std::string(), std::string("Der Mann liest.")));
    answers.push_back(calls.back()->answer());
  }
  // Another client is not held back by them.
  HostConnection otherHost;
  EXPECT_NE(RemoteEngine::Create(otherHost, kDeRuName).TranslateText("", "Das Haus.").find("Дом"),
            std::string::npos);

  int translated = 0, refused = 0;
  for (std::future<std::string>& answer : answers) {
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(120)), std::future_status::ready);
    const std::string text = answer.get();
    if (text.find("читает") != std::string::npos) {
      ++translated;
    } else {
      EXPECT_TRUE(text == "error org.tavmor.Error.HRESULT_8007000E" ||
                  text == "error org.freedesktop.DBus.Error.LimitsExceeded")
          << text;
      ++refused;
    }
  }
  done = true;
  watch.join();
  EXPECT_EQ(translated + refused, kCalls);
  EXPECT_GE(translated, 64);
  // Each call in the engine has a job thread and a module thread besides
  // the worker that serves it.
  EXPECT_LE(mostThreads.load(), threadsBefore + 3 * static_cast<int>(transport::CallWorkers::DefaultSize()) + 2)
      << "threads before: " << threadsBefore;
  std::cerr << "threads before " << threadsBefore << ", at most " << mostThreads.load() << "; translated "
            << translated << ", refused " << refused << "\n";
  EXPECT_NE(engine.TranslateText("", "Das Haus.").find("Дом"), std::string::npos);
}

// A dictionary server that stops answering: the change waiting for it fails
// after the engine's wait, with words that say so, and other clients'
// translations go on meanwhile.
TEST_F(EngineServerTest, AStoppedDictionaryServerHoldsUpNoTranslation) {
  Registry key(HKEY_LOCAL_MACHINE, "Software\\Brunhalt\\Configuration\\tavmor-engine-de-ru");
  ASSERT_EQ(key.SetDword("DictionaryServerCallTimeout", 10000), ERROR_SUCCESS);
  struct Restore {
    Registry& key;
    ~Restore() { key.DeleteValue("DictionaryServerCallTimeout"); }
  } restore{key};
  const RemoteEngine changer = RemoteEngine::Create(host(), kDeRuName);
  const std::string name = "stopped-" + std::to_string(::getpid());
  changer.CreateUserDictionary("", name);
  const sdbus::ObjectPath held = HoldDictionaryServer();
  const pid_t dictionaryServer = ProcessOf("org.tavmor.DictionaryServer");
  ASSERT_GT(dictionaryServer, 0);
  ASSERT_EQ(::kill(dictionaryServer, SIGSTOP), 0);
  struct Resume {
    pid_t pid;
    ~Resume() { ::kill(pid, SIGCONT); }
  } resume{dictionaryServer};

  // Sees the engine's calls on the bus, so that the translation below
  // starts once the change is waiting for the stopped server.
  testkit::ChildProcess monitor(
      {"/usr/bin/dbus-monitor", "--session", "type='method_call',sender='" + changer.server() + "'"});
  ASSERT_TRUE(monitor.started());
  ASSERT_TRUE(monitor.ReadUntil("member=NameLost")) << monitor.err;  // it watches from here on
  auto change = std::async(std::launch::async, [&] {
    try {
      changer.UpdateUserDictionaryEntry("", "", Entry("Flunder", "камбала", name));
    } catch (const BusCallError& error) {
      return std::make_pair(error.hr(), std::string(error.what()));
    }
    return std::make_pair(S_OK, std::string());
  });
  ASSERT_TRUE(monitor.ReadUntil("interface=org.tavmor.", std::chrono::seconds(60))) << monitor.out;

  HostConnection otherHost;
  const RemoteEngine other = RemoteEngine::Create(otherHost, kDeRuName);
  const auto start = std::chrono::steady_clock::now();
  auto translation = std::async(std::launch::async, [&] { return other.TranslateText("", "Das Haus."); });
  ASSERT_EQ(translation.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  EXPECT_NE(translation.get().find("Дом"), std::string::npos);
  EXPECT_FALSE(other.Features("").empty());
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  std::cerr << "with the dictionary server stopped, a one-sentence translation took " << waited.count() << " ms\n";
  // Served while the change still waited for the server.
  EXPECT_EQ(change.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

  ASSERT_EQ(change.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  const auto [hr, message] = change.get();
  EXPECT_EQ(hr, transport::RPC_E_TIMEOUT);
  EXPECT_NE(message.find("dictionary server did not answer"), std::string::npos) << message;

  ::kill(dictionaryServer, SIGCONT);
  changer.DeleteUserDictionary("", name);
  transport::RemoteObject(loop(), "org.tavmor.DictionaryServer", held).Call("org.tavmor.IUnknown", "Release");
}

// A dictionary server that stalls while an engine waits for it: the engine
// gives up after its wait and says whether the change may still be made,
// and the object the server made for it is released once the server goes on,
// so that the server ends with its last object while the engine stays.
TEST_F(EngineServerTest, TheObjectOfACallTheEngineGaveUpOnIsReleased) {
  // A short wait for the stalled call only: starting the server takes
  // longer in a sanitizer build.
  Registry key(HKEY_LOCAL_MACHINE, "Software\\Brunhalt\\Configuration\\tavmor-engine-de-ru");
  struct Restore {
    Registry& key;
    ~Restore() { key.DeleteValue("DictionaryServerCallTimeout"); }
  } restore{key};
  const std::string dictionaryServer = "org.tavmor.DictionaryServer";
  const RemoteEngine changer = RemoteEngine::Create(host(), kDeRuName);
  const std::string name = "late-" + std::to_string(::getpid());
  changer.CreateUserDictionary("", name);
  const std::string index = bus_->bus().dir().File("data/tavmor/" + name + "_dr.NDI");
  ASSERT_TRUE(std::filesystem::exists(index));

  struct Case {
    const char* stall;
    const char* message;
    bool unchanged;  // known to be left as it was
  };
  const Case cases[] = {
      // Stopped before it makes the object: nothing reaches it.
      {"stopped", "nothing was asked of it, so nothing was changed", true},
      // Waiting for the index another program holds (up to 2 s), after the
      // object is made and the dictionary opened: the change is made when
      // the index comes free in time.
      {"index locked", "whether the change was made is not known", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stall);
    const sdbus::ObjectPath held = HoldDictionaryServer();
    const pid_t server = ProcessOf(dictionaryServer);
    ASSERT_GT(server, 0);
    const int lock = ::open(index.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    struct Resume {
      pid_t pid;
      int fd;
      ~Resume() {
        ::kill(pid, SIGCONT);
        ::close(fd);
      }
    } resume{server, lock};
    if (std::string(c.stall) == "stopped") {
      ASSERT_EQ(::kill(server, SIGSTOP), 0);
    } else {
      ASSERT_EQ(::flock(lock, LOCK_SH), 0);
    }

    HRESULT hr = S_OK;
    std::string message;
    ASSERT_EQ(key.SetDword("DictionaryServerCallTimeout", 1000), ERROR_SUCCESS);
    try {
      changer.UpdateUserDictionaryEntry("", "", Entry("Flunder", "камбала", name));
    } catch (const BusCallError& error) {
      hr = error.hr();
      message = error.what();
    }
    key.DeleteValue("DictionaryServerCallTimeout");
    EXPECT_EQ(hr, transport::RPC_E_TIMEOUT);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;

    ::kill(server, SIGCONT);
    ::flock(lock, LOCK_UN);
    transport::RemoteObject(loop(), dictionaryServer, held).Call("org.tavmor.IUnknown", "Release");
    EXPECT_TRUE(testkit::Eventually([&] { return !NameHasOwner(dictionaryServer); }))
        << "the dictionary server still holds an object for the engine";
    if (c.unchanged) {
      BrowsingRecorder recorder(host());
      changer.BrowseDictionary("", Query("All", "", name), recorder.sink.path());
      EXPECT_TRUE(recorder.entries.empty());
    }
  }
  changer.DeleteUserDictionary("", name);
}

// The CPU time of a running process so far, all its threads, to the
// nanosecond the kernel counts (not in whole clock ticks).
double CpuSeconds(pid_t pid) {
  clockid_t clock{};
  timespec used{};
  if (::clock_getcpuclockid(pid, &clock) != 0 || ::clock_gettime(clock, &used) != 0) return 0;
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// Clients that queue their share of large calls and leave the bus have them
// dropped: a later client's one-sentence call is not held behind them, and
// the server, once released, ends without running them.
TEST_F(EngineServerTest, TheCallsOfClientsThatLeftTheBusAreDropped) {
  std::unique_ptr<testkit::ChildProcess> server = StartServer();
  std::string large;
  while (large.size() < 100000) large += "Der Mann liest das Buch im Garten. ";
  // Its object keeps the server running; what one of the large calls costs.
  std::optional<RemoteEngine> engine = RemoteEngine::Create(host(), kDeRuName);
  const double beforeOne = CpuSeconds(server->pid());
  engine->TranslateText("", large);
  const double one = CpuSeconds(server->pid()) - beforeOne;
  double before = 0;
  {
    std::vector<std::unique_ptr<HostConnection>> hosts;
    std::vector<std::unique_ptr<CallInFlight>> calls;
    for (int client = 0; client < 4; ++client) {
      hosts.push_back(std::make_unique<HostConnection>());
      // Its object is never released: it goes when its host leaves.
      sdbus::ObjectPath path;
      transport::RemoteObject(hosts.back()->loop(), kDeRuName, std::string(kEngineClassPath))
              .Call("org.tavmor.IClassFactory", "CreateInstance") >>
          path;
      for (std::size_t i = 0; i < transport::ObjectServer::kPendingCallsPerClient; ++i) {
        calls.push_back(
            std::make_unique<CallInFlight>(*hosts.back(), kDeRuName, path, "TranslateText", std::string(), large));
      }
      // Once the bus answers this, it has passed the calls on to the server.
      transport::RemoteObject(hosts.back()->loop(), "org.freedesktop.DBus", "/org/freedesktop/DBus")
          .Call("org.freedesktop.DBus", "GetId");
    }
    // The hosts leave without waiting for the answers.
    calls.clear();
    hosts.clear();
    before = CpuSeconds(server->pid());
  }
  const auto start = std::chrono::steady_clock::now();
  std::string answer;
  ASSERT_EQ(FailureOf([&] { answer = engine->TranslateText("", "Das Haus."); }), S_OK);
  EXPECT_NE(answer.find("Дом"), std::string::npos) << answer;
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  // Released, the server lets the calls that run finish and ends: what it
  // spent until then is all it spent on the calls of the clients that left.
  engine.reset();
  ASSERT_EQ(server->Wait(std::chrono::minutes(5)), 0) << server->err;
  const double spent = server->CpuSeconds() - before;
  std::cerr << "after 4 x 64 large calls left, a one-sentence call waited " << waited.count()
            << " ms; the server spent " << spent << " s of CPU on them after they left, one costs " << one
            << " s\n";
  // At most the calls running when their clients left (one a client), not
  // the rest of the 256.
  EXPECT_LT(spent, 10 * one);
}

// Waits until the bus has passed on every call `host` sent before: its
// answer to a call of its own comes after them.
void SyncWithBus(HostConnection& host) {
  transport::RemoteObject(host.loop(), "org.freedesktop.DBus", "/org/freedesktop/DBus")
      .Call("org.freedesktop.DBus", "GetId");
}

// One client's backlog of large calls and a long job of another take turns
// with a third client's one-sentence call: it is answered before either of
// them ends. The server is held still while the backlog and the call are
// queued, so that how soon the test gets to send them does not matter.
TEST_F(EngineServerTest, ClientsTakeTurnsTextByText) {
  std::string large;
  while (large.size() < 30000) large += "Der Mann liest das Buch im Garten. ";
  HostConnection backlogHost, jobHost, quickHost;
  const RemoteEngine backlog = RemoteEngine::Create(backlogHost, kDeRuName);
  const RemoteEngine job = RemoteEngine::Create(jobHost, kDeRuName);
  const RemoteEngine quick = RemoteEngine::Create(quickHost, kDeRuName);
  const pid_t server = ProcessOf(quick.server());
  ASSERT_GT(server, 0);

  // A job that goes on until the quick call is answered, and ends at
  // kParagraphs if that call waits for it.
  constexpr int kParagraphs = 1000;
  std::promise<void> jobUnderWay;
  std::atomic<bool> quickAnswered{false};
  std::atomic<int> handedOut{0};
  HostSource source(jobHost, [&]() -> std::optional<std::string> {
    if (handedOut == kParagraphs || quickAnswered) return std::string();
    if (++handedOut == 3) jobUnderWay.set_value();
    return "Die Frau und das Kind wohnen in der Stadt. Mein Freund kauft ein neues Auto.";
  });
  RecordingSink sink(jobHost);
  auto jobCall = std::async(std::launch::async, [&] { job.Translate("", source.path(), sink.sink.path()); });
  jobUnderWay.get_future().wait();

  constexpr int kBacklog = 6;
  std::vector<std::unique_ptr<CallInFlight>> calls;
  std::vector<std::future<std::string>> answers;
  std::optional<CallInFlight> quickCall;
  {
    ASSERT_EQ(::kill(server, SIGSTOP), 0);
    struct Resume {
      pid_t pid;
      ~Resume() { ::kill(pid, SIGCONT); }
    } resume{server};
    for (int i = 0; i < kBacklog; ++i) {
      calls.push_back(std::make_unique<CallInFlight>(backlogHost, backlog.server(), backlog.path(), "TranslateText",
                                                     std::string(), large));
      answers.push_back(calls.back()->answer());
    }
    SyncWithBus(backlogHost);
    quickCall.emplace(quickHost, quick.server(), quick.path(), "TranslateText", std::string(), std::string("Das Haus."));
    SyncWithBus(quickHost);
  }

  const std::string answer = quickCall->answer().get();
  quickAnswered = true;
  EXPECT_NE(answer.find("Дом"), std::string::npos) << answer;
  const int backlogLeft = static_cast<int>(std::count_if(answers.begin(), answers.end(), [](auto& a) {
    return a.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  }));
  const int jobAt = handedOut.load();
  std::cerr << "one sentence beside a backlog and a job: " << backlogLeft << " of " << kBacklog
            << " backlog calls still to come; the job was at paragraph " << jobAt << "\n";
  EXPECT_GT(backlogLeft, 0);
  EXPECT_LT(jobAt, kParagraphs);

  jobCall.get();
  EXPECT_EQ(sink.Done(), std::vector<int>{1});
  EXPECT_EQ(sink.Puts().size(), static_cast<std::size_t>(handedOut.load()));
  for (std::future<std::string>& a : answers) {
    ASSERT_EQ(a.wait_for(std::chrono::seconds(300)), std::future_status::ready);
    EXPECT_NE(a.get().find("читает"), std::string::npos);
  }
}

// A host whose source stops answering keeps the engine only for the
// configured wait: the job then fails and the next client is served.
TEST_F(EngineServerTest, AHostThatStopsAnsweringIsLetGoAfterTheWait) {
  Registry key(HKEY_LOCAL_MACHINE, "Software\\Brunhalt\\Configuration\\tavmor-engine-de-ru");
  ASSERT_EQ(key.SetDword("HostCallTimeout", 300), ERROR_SUCCESS);
  struct Restore {
    Registry& key;
    ~Restore() { key.DeleteValue("HostCallTimeout"); }
  } restore{key};

  HostConnection hangingHost;
  const RemoteEngine hanging = RemoteEngine::Create(hangingHost, kDeRuName);
  // A source that takes NextText and never answers it; its host's
  // connection stays free meanwhile.
  std::promise<void> asked;
  std::vector<sdbus::Result<std::string>> unanswered;
  const std::string sourcePath = hangingHost.NewObjectPath("silent");
  std::unique_ptr<sdbus::IObject> silent = sdbus::createObject(hangingHost.connection(), sourcePath);
  silent->registerMethod("NextText")
      .onInterface(std::string(kTranslationSourceInterface))
      .withOutputParamNames("text")
      .implementedAs([&](sdbus::Result<std::string>&& result) {
        if (unanswered.empty()) asked.set_value();
        unanswered.push_back(std::move(result));
      });
  silent->finishRegistration();
  RecordingSink sink(hangingHost);
  auto job = std::async(std::launch::async,
                        [&] { return FailureOf([&] { hanging.Translate("", sourcePath, sink.sink.path()); }); });
  asked.get_future().wait();

  const RemoteEngine other = RemoteEngine::Create(host(), kDeRuName);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NE(other.TranslateText("", "Das Haus.").find("Дом"), std::string::npos);
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  std::cerr << "the second client waited " << waited.count() << " ms\n";

  ASSERT_EQ(job.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  // The job's failure reaches the host through its sink, as every job's.
  EXPECT_EQ(job.get(), S_OK);
  EXPECT_EQ(sink.Done(), std::vector<int>{0});
}

// A text longer than one call carries is never dropped in silence: the job
// stops there and the sink hears why, whether the host's library or the
// server refuses the text.
TEST_F(EngineServerTest, ASourceTextTooLongForTheBusFailsTheJobAndSaysSo) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  const std::string tooLong(17 * 1000 * 1000, 'a');
  const std::vector<std::string> script = {"Das Haus.", tooLong, "Der Mann liest.", ""};

  // A raw source object, so that the whole text reaches the server.
  std::atomic<std::size_t> rawCalls{0};
  const std::string rawPath = host().NewObjectPath("raw");
  std::unique_ptr<sdbus::IObject> raw = sdbus::createObject(host().connection(), rawPath);
  raw->registerMethod("NextText")
      .onInterface(std::string(kTranslationSourceInterface))
      .withOutputParamNames("text")
      .implementedAs([&]() -> std::string { return script[std::min<std::size_t>(rawCalls++, script.size() - 1)]; });
  raw->finishRegistration();
  ScriptedSource library(host(), script);

  struct Case {
    const char* name;
    std::string path;
    std::function<std::size_t()> calls;
  };
  const Case cases[] = {
      {"refused by the host library", library.source.path(), [&] { return library.calls.load(); }},
      {"refused by the server", rawPath, [&] { return rawCalls.load(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingSink sink(host());
    engine.Translate("", c.path, sink.sink.path());
    EXPECT_EQ(sink.Done(), std::vector<int>{0});
    const std::vector<std::string> puts = sink.Puts();
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_NE(puts[0].find("Дом"), std::string::npos) << puts[0];
    EXPECT_EQ(puts[1].rfind("<Errors>", 0), 0u) << puts[1];
    EXPECT_NE(puts[1].find("16 MiB"), std::string::npos) << puts[1];
    // Nothing after the lost text was read.
    EXPECT_EQ(c.calls(), 2u);
  }
  // The engine serves on.
  EXPECT_NE(engine.TranslateText("", "Das Haus.").find("Дом"), std::string::npos);
}

// Texts holding characters the bus library refuses travel, each such
// character as U+FFFD, to the engine and back, and from a host's source.
TEST_F(EngineServerTest, NoncharactersTravelAsReplacementCharacters) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  for (const std::string text : {"Haus \xEF\xBF\xBE.", "\xEF\xB7\x90 Haus.", "Haus \xF4\x8F\xBF\xBF."}) {
    std::string translation;
    ASSERT_EQ(FailureOf([&] { translation = engine.TranslateText("", text); }), S_OK) << text;
    EXPECT_NE(translation.find("\xEF\xBF\xBD"), std::string::npos) << translation;
    EXPECT_NE(translation.find("ом"), std::string::npos) << translation;
  }
  ScriptedSource source(host(), {"Das Haus \xEF\xBF\xBF.", ""});
  RecordingSink sink(host());
  engine.Translate("", source.source.path(), sink.sink.path());
  EXPECT_EQ(sink.Done(), std::vector<int>{1});
  ASSERT_EQ(sink.Puts().size(), 1u);
  EXPECT_NE(sink.Puts()[0].find("\xEF\xBF\xBD"), std::string::npos) << sink.Puts()[0];
}

TEST_F(EngineServerTest, TheServerKilledMidCallGivesTheHostAnErrorAtOnce) {
  std::unique_ptr<testkit::ChildProcess> server = StartServer();
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  std::promise<void> jobRunning;
  std::atomic<int> calls{0};
  HostSource source(host(), [&]() -> std::optional<std::string> {
    if (calls++ == 0) jobRunning.set_value();
    return "Das Haus.";  // endless input: the job only ends with its server
  });
  RecordingSink sink(host());
  auto call = std::async(std::launch::async, [&] {
    return FailureOf([&] { engine.Translate("", source.path(), sink.sink.path()); });
  });
  jobRunning.get_future().wait();
  EXPECT_EQ(server->Kill(SIGKILL), 128 + SIGKILL);
  ASSERT_EQ(call.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(call.get(), transport::RPC_E_DISCONNECTED);
  EXPECT_EQ(FailureOf([&] { engine.TranslateText("", "x"); }), transport::RPC_E_DISCONNECTED);

  // The next host gets a new server.
  const RemoteEngine next = RemoteEngine::Create(host(), kDeRuName);
  EXPECT_NE(next.TranslateText("", "Das Haus.").find("Дом"), std::string::npos);
}

TEST_F(EngineServerTest, AFailingCallLeavesTheEngineUsable) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  // The selected word starts far beyond its translation.
  AlternateWordsRequest written;
  written.sourceText = u"Das Haus.";
  written.translation = u"x";
  written.correspondence.shared.resize(1);
  written.correspondence.sourceWords = {{0, 3, 0, 0}};
  written.correspondence.translationWords = {{40, 1, 0, 0}};
  const std::string request = transport::ToWire(written.Write());
  EXPECT_EQ(FailureOf([&] { engine.AlternateWords("", request); }), static_cast<HRESULT>(0x80010105u));
  EXPECT_NE(engine.TranslateText("", "Das Haus.").find("Дом"), std::string::npos);
  EXPECT_EQ(engine.Features("").rfind("<Features>", 0), 0u);
}

TEST_F(EngineServerTest, BadInputFromAHostGivesAnErrorAndLosesNothing) {
  const RemoteEngine engine = RemoteEngine::Create(host(), kDeRuName);
  const transport::RemoteObject object(loop(), engine.server(), engine.path());

  // Options the engine cannot read are ignored; a call of the wrong shape
  // is refused.
  EXPECT_NE(engine.TranslateText("<t:Option Name=\"UDs_0\">x", "Das Haus.").find("Дом"), std::string::npos);
  EXPECT_EQ(FailureOf([&] { object.Call(kEngineInterface, "TranslateText", std::string("only one")); }),
            E_INVALIDARG);

  // A sink that is not there: refused before the source gives anything.
  ScriptedSource source(host(), {"Das Haus.", ""});
  EXPECT_EQ(FailureOf([&] { engine.Translate("", source.source.path(), "/no/such/sink"); }), E_NOINTERFACE);
  EXPECT_EQ(FailureOf([&] { engine.Translate("", "/no/such/source", kNone); }), E_NOINTERFACE);
  EXPECT_EQ(source.calls.load(), 0u);

  // A text too large for one call: refused before sending, and by the
  // server from a host that sends it anyway.
  const std::string huge(transport::kLongestWireText + 1, 'a');
  EXPECT_EQ(FailureOf([&] { engine.TranslateText("", huge); }), E_OUTOFMEMORY);
  EXPECT_EQ(FailureOf([&] { object.Call(kEngineInterface, "TranslateText", std::string(), huge); }), E_OUTOFMEMORY);

  // Another host may not use this host's object.
  HostConnection stranger;
  EXPECT_EQ(FailureOf([&] {
              transport::RemoteObject(stranger.loop(), engine.server(), engine.path())
                  .Call(kEngineInterface, "Features", std::string());
            }),
            E_ACCESSDENIED);

  // After all of it the engine still translates.
  EXPECT_NE(engine.TranslateText("", "Das Haus.").find("Дом"), std::string::npos);
}


// The engine and mireld-translate host the same module: a document with
// ellipses, quotes, dashes, no-break spaces, paragraphs of several lines and
// runs of blank lines (at the start, holding blanks, at the end) gives the
// same translation through the engine, whole or a paragraph at a time, as
// through mireld-translate, in both directions.
TEST_F(EngineServerTest, TheEngineTranslatesAsMireldTranslateDoes) {
  const struct {
    const char* pair;
    std::string document;
  } cases[] = {
      {"de-ru",
       "Ich weiß nicht… Vielleicht kommt er morgen.\n"
       "Er sagte: „Das Haus ist alt.“ – und ging nach Hause.\n\n"
       "BEZEICHNUNG\n       Der Mann liest – das Buch ist gut…\n\n\n"
       "»Der Mann liest«, sagte sie — und die Frau schreibt…\n"
       "Das ist \"gut\"... oder nicht?\u00A0Wir kommen um 10\u00A0Uhr.\n"
       "Ja…… Er kommt……… morgen.\n"},
      {"ru-de",
       "Я не знаю… Может быть, он придёт завтра.\n"
       "«Дом старый», — сказала она.\n\n"
       "ОБЗОР\n       Он сказал: „Хорошо“ – и ушёл…\n\n"
       "Это «хорошо»... или нет?\u00A0Мы придём в 10\u00A0часов.\n"
       "Да…… Он придёт завтра……\n"},
      {"de-ru",
       "\n\nTITEL\n\n   Der Mann liest.\n   Die Frau schreibt.\n  \t\n\n"
       "BESCHREIBUNG\n       Das Haus ist alt.\n\n\n\n"},
      {"de-ru", "Das Haus ist alt.\r\n\r\n  Der Mann liest.\r\nDie Frau schreibt."},
  };
  testkit::TempDir dir("engine-as-direct");
  ASSERT_FALSE(dir.path().empty());
  int n = 0;
  for (const auto& c : cases) {
    const std::string name = std::to_string(++n) + ".txt";
    dir.Write(name, c.document);
    const std::string file = dir.File(name);
    const testkit::ProgramResult direct =
        testkit::RunProgram({std::string(TAVMOR_BIN_DIR) + "/mireld-translate", c.pair, file});
    ASSERT_EQ(direct.exit_code, 0) << direct.err;
    const testkit::ProgramResult whole = testkit::RunProgram({kHostCommand, "translate", c.pair, file});
    EXPECT_EQ(whole.exit_code, 0) << whole.err;
    EXPECT_EQ(whole.out, direct.out) << "case " << n;
    const testkit::ProgramResult streamed =
        testkit::RunProgram({kHostCommand, "translate", c.pair, "--stream", file});
    EXPECT_EQ(streamed.exit_code, 0) << streamed.err;
    EXPECT_EQ(streamed.out, direct.out) << "case " << n;
    // Each ellipsis comes back as the character.
    auto ellipses = [](const std::string& text) {
      std::size_t count = 0;
      for (std::size_t at = text.find("…"); at != std::string::npos; at = text.find("…", at + 1)) ++count;
      return count;
    };
    EXPECT_EQ(ellipses(direct.out), ellipses(c.document)) << direct.out;
  }
}

}  // namespace
}  // namespace engine
