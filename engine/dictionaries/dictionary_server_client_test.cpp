/*
 * Checks the dictionary server client in two ways. The first uses a recording object that logs
 * every block it is handed and replays prepared answers. The second runs end to end against an
 * in-process server session over a temporary folder. The recording tests pin down which commands
 * go out, in what order, and that Close follows Open after each kind of failure. The local tests
 * create a user dictionary, add, browse, update and remove entries, and delete it; they also feed
 * a session malformed blocks and check that each is refused with its HRESULT and no file touched.
 * A last table checks dictionary display names.
 */
#include "engine/dictionaries/dictionary_server_client.h"

#include <gtest/gtest.h>

#include <deque>
#include <variant>
#include <filesystem>

#include "engine/common/exceptions.h"
#include "engine/dictionaries/browsing_documents.h"
#include "engine/dictionaries/dictionary_browsing.h"
#include "engine/dictionaries/server/dictionary_server_session.h"
#include "engine/dictionaries/server/user_dictionary_store.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

// What a server object was sent, and what it answers: each GetData takes
// the next prepared answer (an HRESULT fails it).
struct Recording {
  // One block handed to the object. GetData calls are logged too, as the format name with a
  // leading "get " and an empty block.
  struct Sent {
    std::string format;
    std::vector<std::uint8_t> block;
  };
  std::vector<Sent> sent;
  // Answers are taken from the front: a vector is returned and an HRESULT is thrown. Once the
  // queue is empty, every further GetData throws E_UNEXPECTED.
  std::deque<std::variant<std::vector<std::uint8_t>, HRESULT>> answers;
  // Applied only to blocks in the data format, so Open and Close still pass and are logged.
  HRESULT failSetData = S_OK;
};

class RecordingObject final : public DictServerDataObject {
 public:
  explicit RecordingObject(Recording& recording) : recording_(recording) {}
  void SetData(std::string_view format, std::span<const std::uint8_t> block) override {
    // The block is logged before any failure is thrown, so a refused replacement still shows in
    // sent.
    recording_.sent.push_back({std::string(format), {block.begin(), block.end()}});
    if (format == kDictServerDataFormat && FAILED(recording_.failSetData)) {
      throw HResultException(recording_.failSetData);
    }
  }
  std::vector<std::uint8_t> GetData(std::string_view format) override {
    recording_.sent.push_back({"get " + std::string(format), {}});
    if (recording_.answers.empty()) throw HResultException(E_UNEXPECTED);
    auto answer = recording_.answers.front();
    recording_.answers.pop_front();
    if (auto* hr = std::get_if<HRESULT>(&answer)) throw HResultException(*hr);
    return std::get<std::vector<std::uint8_t>>(answer);
  }

 private:
  // Refers to the fixture's Recording, so every object the factory makes writes into the same log.
  Recording& recording_;
};

// A server object of our own server, in this process.
class LocalObject final : public DictServerDataObject {
 public:
  // Turns the session's returned HRESULTs into thrown HResultException, the way
  // DictServerDataObject reports failures.
  explicit LocalObject(const std::string& programDirectory) : session_(programDirectory) {}
  void SetData(std::string_view format, std::span<const std::uint8_t> block) override {
    ThrowIfFailed(session_.SetData(format, block));
  }
  std::vector<std::uint8_t> GetData(std::string_view format) override {
    std::vector<std::uint8_t> block;
    ThrowIfFailed(session_.GetData(format, block));
    return block;
  }

 private:
  dictserver::DictionaryServerSession session_;
};

// Renders a logged block for comparison. A parameter block becomes its command number, a space and
// its text, so Open of /p/a_dr.dic reads "1 /p/a_dr.dic". Any other format becomes its name, and
// an undecodable parameter block becomes "malformed".
std::string Command(const Recording::Sent& sent) {
  if (sent.format != kDictServerParamsFormat) return sent.format;
  const auto block = DecodeCommandBlock(sent.block);
  return block ? std::to_string(block->command) + " " + block->text : "malformed";
}

std::vector<std::string> Commands(const Recording& recording) {
  std::vector<std::string> out;
  for (const auto& sent : recording.sent) out.push_back(Command(sent));
  return out;
}

class ClientTest : public ::testing::Test {
 protected:
  // The factory lambda captures this, so it is cleared before the fixture and its Recording go
  // away.
  void TearDown() override { SetDictionaryServerFactory({}); }
  void Record() {
    SetDictionaryServerFactory([this] { return std::make_unique<RecordingObject>(recording_); });
  }
  Recording recording_;
};

// With no factory the constructor itself throws; FAIL is reached only if it returned.
TEST_F(ClientTest, NoServerIsAFailure) {
  SetDictionaryServerFactory({});
  try {
    DictionaryServerClient client;
    FAIL() << "a client without a server";
  } catch (const HResultException& error) {
    EXPECT_EQ(error.hr(), REGDB_E_CLASSNOTREG);
  }
}

// Disallowed calls send nothing, and allowed ones send one command each: 5 for create and 6 for
// delete. A 256-byte path, one past the 255 a command text may hold, throws instead of being cut.
TEST_F(ClientTest, CreateAndDeleteSendOneCommandOnlyWhenAllowed) {
  Record();
  DictionaryServerClient client;
  client.CreateDictionary("/p/a_dr.dic", false);
  client.DeleteDictionary("/p/a_dr.dic", false);
  EXPECT_TRUE(recording_.sent.empty());
  client.CreateDictionary("/p/a_dr.dic", true);
  client.DeleteDictionary("/p/a_dr.dic", true);
  EXPECT_EQ(Commands(recording_), (std::vector<std::string>{"5 /p/a_dr.dic", "6 /p/a_dr.dic"}));
  // Never cut.
  EXPECT_THROW(client.CreateDictionary(std::string(256, 'p'), true), HResultException);
}

TEST_F(ClientTest, ReplaceEntryWithNothingSendsZeroRecordsBetweenOpenAndClose) {
  Record();
  DictionaryServerClient client;
  // Starts at 7, so reading 0 afterwards proves the callback ran.
  int change = 7;
  client.ReplaceEntry("/p/a_dr.dic", u"", u"", [&](int c) { change = c; });
  EXPECT_EQ(Commands(recording_),
            (std::vector<std::string>{"1 /p/a_dr.dic", std::string(kDictServerDataFormat), "2 /p/a_dr.dic"}));
  const auto block = DecodeReplacementBlock(recording_.sent[1].block);
  ASSERT_TRUE(block.has_value());
  EXPECT_TRUE(block->oldEntry.Empty());
  EXPECT_TRUE(block->newEntry.Empty());
  EXPECT_EQ(change, 0);
}

TEST_F(ClientTest, ARefusedReplacementStillClosesAndFails) {
  Record();
  // Refuses only the data block, so Open and Close still go through and are logged.
  recording_.failSetData = E_ACCESSDENIED;
  DictionaryServerClient client;
  bool counted = false;
  try {
    client.ReplaceEntry("/p/a_dr.dic", u"", u"<Source>a</Source><Translation>b</Translation>",
                        [&](int) { counted = true; });
    FAIL() << "the refusal must reach the caller";
  } catch (const HResultException& error) {
    EXPECT_EQ(error.hr(), E_ACCESSDENIED);
  }
  EXPECT_FALSE(counted) << "the count changes only with the server's consent";
  EXPECT_EQ(Commands(recording_).back(), "2 /p/a_dr.dic");
}

TEST_F(ClientTest, SearchBatchesInOrderUntilTheLast) {
  Record();
  RecordPair pair;
  pair.source.bytes[3] = 1;
  pair.source.bytes[4] = 'x';
  // The middle batch is empty and not last, so the loop must keep fetching. That makes three
  // GetData calls and two hits.
  recording_.answers = {EncodeSearchBatch(std::span(&pair, 1), false), EncodeSearchBatch({}, false),
                        EncodeSearchBatch(std::span(&pair, 1), true)};
  DictionaryServerClient client;
  SearchParams query;
  query.text = u"Über";
  int hits = 0;
  EXPECT_TRUE(client.Search("/p/a_dr.dic", query, [&](auto&, auto&) { ++hits; }, kGermanToRussian));
  EXPECT_EQ(hits, 2);
  // The word in the source side's code page: Ü is 0xDC in 1252.
  EXPECT_EQ(Commands(recording_),
            (std::vector<std::string>{"1 /p/a_dr.dic", "3 \xDC" "ber", "get ZQMIRELDIC Data", "get ZQMIRELDIC Data",
                                      "get ZQMIRELDIC Data", "2 /p/a_dr.dic"}));
}

TEST_F(ClientTest, SearchFailuresAndRefusedHits) {
  struct Case {
    const char* what;
    std::deque<std::variant<std::vector<std::uint8_t>, HRESULT>> answers;
    bool hitThrows;
    bool complete;
  };
  RecordPair pair;
  const std::vector<std::uint8_t> one = EncodeSearchBatch(std::span(&pair, 1), true);
  std::vector<std::uint8_t> lying = one;
  lying[8] = 2;  // two entries announced, one there
  // A failed fetch, and a batch whose count byte claims two entries where one is encoded, both
  // make Search return false. A hit callback that throws ends the search, yet Search still returns
  // true. Close is the last command in every case.
  const Case cases[] = {
      {"GetData fails at once", {E_FAIL}, false, false},
      {"a batch shorter than its count", {lying}, false, false},
      {"the sink refuses a hit", {one}, true, true},
  };
  for (const Case& c : cases) {
    // A fresh Recording and factory per case, so neither answers nor log carry over.
    recording_ = {};
    recording_.answers = c.answers;
    Record();
    DictionaryServerClient client;
    const bool complete = client.Search("/p/a_dr.dic", SearchParams{}, [&](auto&, auto&) {
      if (c.hitThrows) throw HResultException(E_FAIL);
    });
    EXPECT_EQ(complete, c.complete) << c.what;
    EXPECT_EQ(Commands(recording_).back(), "2 /p/a_dr.dic") << c.what;
  }
}

TEST_F(ClientTest, QueryValue) {
  Record();
  // The first answer is a parameter block whose value field holds 42. The second fails the read,
  // so the second call yields -1.
  recording_.answers = {*EncodeCommandBlock({0, 42, ""}), E_FAIL};
  DictionaryServerClient client;
  EXPECT_EQ(client.QueryValue("/p/a_dr.dic"), 42);
  EXPECT_EQ(client.QueryValue("/p/a_dr.dic"), -1);
  EXPECT_EQ(Commands(recording_).back(), "2 /p/a_dr.dic") << "closed after a failure too";
}

// The whole road in one process: the client, our server's protocol and the
// module's files.
class LocalServerTest : public ::testing::Test {
 protected:
  // Creates the user and system dictionary folders the server session works under. It then points
  // the factory at a LocalObject rooted at the temporary folder, with a trailing slash.
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    std::filesystem::create_directories(dir_.File("User Dictionaries"));
    std::filesystem::create_directories(dir_.File("DIC"));
    root_ = dir_.path() + "/";
    SetDictionaryServerFactory([this] { return std::make_unique<LocalObject>(root_); });
  }
  void TearDown() override { SetDictionaryServerFactory({}); }

  // Builds a browse request naming two dictionaries. The resolver maps only mine to its file and
  // gives absent no paths, so the expectation that the search is complete shows that an unresolved
  // name is no failure. Each hit's markup is collected in order.
  std::vector<std::u16string> Browse(const std::u16string& type, const std::u16string& text,
                                     const std::u16string& pos = u"*") {
    const std::u16string query = u"<SearchType>" + type + u"</SearchType><POS>" + pos + u"</POS><Text>" + text +
                                 u"</Text><Dictionary><D>mine</D><D>absent</D></Dictionary>";
    std::vector<std::u16string> hits;
    const bool complete = BrowseDictionaries(
        query, dir_.path(),
        [&](const std::u16string& name) -> std::vector<std::string> {
          if (name != u"mine") return {};
          return {dir_.path() + "/User Dictionaries/mine_dr.dic"};
        },
        [&](const std::u16string& hit) { hits.push_back(hit); }, kGermanToRussian);
    EXPECT_TRUE(complete);
    return hits;
  }

  testkit::TempDir dir_{"tavmor-dictclient"};
  std::string root_;
};

TEST_F(LocalServerTest, CreateAddBrowseUpdateDelete) {
  const std::string path = dir_.path() + "/User Dictionaries/mine_dr.dic";
  {
    DictionaryServerClient client;
    client.CreateDictionary(path, true);
  }
  const std::u16string kater =
      u"<Source>Kater</Source><Translation>кот</Translation><POS>Noun</POS><Gender>Masculine</Gender>"
      u"<Noun_AnimateObject>1</Noun_AnimateObject><Dictionary>mine</Dictionary>";
  const std::u16string phrase =
      u"<Source>kalter Kaffee</Source><Translation>старьё</Translation><POS>Noun</POS><Dictionary>mine</Dictionary>";
  // A headword that starts with an umlaut lies outside a to z.
  const std::u16string oel =
      u"<Source>\u00D6l</Source><Translation>масло</Translation><POS>Noun</POS><Gender>Neuter</Gender>"
      u"<Dictionary>mine</Dictionary>";
  // Each add reports +1, so three adds sum to 3, and the server's value for the dictionary then
  // reads the same 3.
  int count = 0;
  // A new client per add, destroyed at the end of each iteration, so each replacement runs its own
  // Open and Close.
  for (const std::u16string& entry : {kater, phrase, oel}) {
    DictionaryServerClient client;
    client.ReplaceEntry(path, u"", entry, [&](int c) { count += c; }, kGermanToRussian);
  }
  EXPECT_EQ(count, 3);
  {
    DictionaryServerClient client;
    EXPECT_EQ(client.QueryValue(path), 3);
  }

  // Exact: the capitalised entry is found by the lower-cased word.
  std::vector<std::u16string> hits = Browse(u"Exact", u"KATER");
  ASSERT_EQ(hits.size(), 1u);
  // A hit is markup whose inner entry is escaped, so its tags appear as &lt;...&gt;, inside an
  // element that begins with <F>.
  EXPECT_NE(hits[0].find(u"&lt;Source&gt;Kater&lt;/Source&gt;"), std::u16string::npos) << std::string(hits[0].begin(), hits[0].end());
  EXPECT_NE(hits[0].find(u"&lt;Gender&gt;Masculine&lt;/Gender&gt;"), std::u16string::npos);
  EXPECT_NE(hits[0].find(u"&lt;Dictionary&gt;mine&lt;/Dictionary&gt;"), std::u16string::npos);
  EXPECT_TRUE(hits[0].starts_with(u"<F>"));
  // A prefix alone is no exact match, and a POS of Verb excludes the noun. Start with ka matches
  // both Kater and kalter Kaffee, and All with empty text returns all three entries. Lower-case ö
  // finds the entry whose headword begins with Ö.
  EXPECT_TRUE(Browse(u"Exact", u"kat").empty());
  EXPECT_TRUE(Browse(u"Exact", u"kater", u"Verb").empty());
  EXPECT_EQ(Browse(u"Start", u"ka").size(), 2u);
  EXPECT_EQ(Browse(u"All", u"").size(), 3u);
  EXPECT_EQ(Browse(u"Exact", u"\u00F6l").size(), 1u);

  // Update the noun, then remove it.
  const std::u16string katze =
      u"<Source>Katze</Source><Translation>кошка</Translation><POS>Noun</POS><Gender>Feminine</Gender>"
      u"<Dictionary>mine</Dictionary>";
  {
    DictionaryServerClient client;
    // With both entries set, the replacement removes Kater and adds Katze. The next call, with an
    // empty new entry, only removes, which leaves two entries.
    client.ReplaceEntry(path, kater, katze, {}, kGermanToRussian);
  }
  EXPECT_TRUE(Browse(u"Exact", u"kater").empty());
  EXPECT_EQ(Browse(u"Exact", u"katze").size(), 1u);
  {
    DictionaryServerClient client;
    client.ReplaceEntry(path, katze, u"", {}, kGermanToRussian);
  }
  EXPECT_EQ(Browse(u"All", u"").size(), 2u);
  {
    DictionaryServerClient client;
    client.DeleteDictionary(path, true);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Bad blocks are refused and no file changes.
TEST_F(LocalServerTest, BadBlocksAreRefusedWithoutTouchingAFile) {
  const std::string path = dir_.path() + "/User Dictionaries/mine_dr.dic";
  {
    DictionaryServerClient client;
    client.CreateDictionary(path, true);
  }
  // Concatenates every path under the folder with each regular file's contents, so any created,
  // removed or changed file alters the string.
  auto snapshot = [&] {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.path())) {
      all += entry.path().string() + "\n";
      if (entry.is_regular_file()) all += testkit::TempDir::ReadFile(entry.path().string());
    }
    return all;
  };
  const std::string before = snapshot();

  // Opens the dictionary created above. The cases that need it send their block only once a
  // dictionary is open.
  std::vector<std::uint8_t> open = *EncodeCommandBlock({1, 0, path});
  std::vector<std::uint8_t> good = EncodeReplacementBlock({});
  std::vector<std::uint8_t> wrongCount = good;
  // Byte 8, which the search test also treats as the entry count, is changed so the count
  // disagrees with the encoded records.
  wrongCount[8] = 3;
  ReplacementBlock longWord;
  longWord.newEntry.source.bytes[3] = 1;
  // 30 bytes, one past the 29 the case name allows.
  std::fill_n(longWord.newEntry.source.Word(0).begin(), 30, 'w');
  longWord.newEntry.translation.bytes[3] = 1;
  longWord.newEntry.translation.bytes[4] = 'x';
  struct Case {
    const char* what;
    std::string format;
    std::vector<std::uint8_t> block;
    bool openFirst;
    HRESULT expected;
  };
  const Case cases[] = {
      {"short command", std::string(kDictServerParamsFormat), std::vector<std::uint8_t>(100, 0), false, E_INVALIDARG},
      {"no command 4", std::string(kDictServerParamsFormat), *EncodeCommandBlock({4, 0, path}), false, E_INVALIDARG},
      {"a path outside the folders", std::string(kDictServerParamsFormat),
       *EncodeCommandBlock({5, 0, "/tmp/evil_dr.dic"}), false, E_ACCESSDENIED},
      {"a path leaving the folder", std::string(kDictServerParamsFormat),
       *EncodeCommandBlock({6, 0, dir_.path() + "/User Dictionaries/../DIC/gen_dr.dic"}), false, E_ACCESSDENIED},
      {"creating over a dictionary", std::string(kDictServerParamsFormat), *EncodeCommandBlock({5, 0, path}), false,
       dictserver::kDictionaryExists},
      {"a short replacement", std::string(kDictServerDataFormat), std::vector<std::uint8_t>(1499, 0), true,
       E_INVALIDARG},
      {"a wrong count", std::string(kDictServerDataFormat), wrongCount, true, E_INVALIDARG},
      {"a word over 29 bytes", std::string(kDictServerDataFormat), EncodeReplacementBlock(longWord), true,
       E_INVALIDARG},
      {"a replacement before Open", std::string(kDictServerDataFormat), good, false, E_UNEXPECTED},
      {"an unknown format", "text/plain", good, false, dictserver::kUnknownFormat},
  };
  // A fresh session per case, so an Open in one case leaves no dictionary open for the next.
  for (const Case& c : cases) {
    dictserver::DictionaryServerSession session(root_);
    if (c.openFirst) {
      ASSERT_EQ(session.SetData(kDictServerParamsFormat, open), S_OK) << c.what;
    }
    EXPECT_EQ(session.SetData(c.format, c.block), c.expected) << c.what;
    EXPECT_EQ(snapshot(), before) << c.what;
  }
  dictserver::DictionaryServerSession session(root_);
  std::vector<std::uint8_t> batch;
  // Reading data before any search, and opening a dictionary file that does not exist, are each
  // refused with their own code.
  EXPECT_EQ(session.GetData(kDictServerDataFormat, batch), E_UNEXPECTED) << "no search";
  EXPECT_EQ(session.SetData(kDictServerParamsFormat, *EncodeCommandBlock({1, 0, dir_.path() + "/User Dictionaries/none_dr.dic"})),
            dictserver::kDictionaryMissing);
}

// With XDG_DATA_HOME set, a dictionary in the user's own folder under it is named like one in User
// Dictionaries. Otherwise a name drops the known folder and the _dr.dic ending and uses
// backslashes: /e/User Dictionaries/sub/mine_dr.dic becomes sub\mine. A path under no known folder
// keeps its whole path, so /other/x_dr.dic becomes \other\x, and gen in DIC is System.
TEST(DictionaryDisplayNameTest, Table) {
  struct Case {
    std::string path;
    std::u16string name;
  };
  const Case cases[] = {
      {"/e/DIC/gen_dr.dic", u"System"},
      {"/e/User Dictionaries/mine_dr.dic", u"mine"},
      {"/e/User Dictionaries/sub/mine_dr.dic", u"sub\\mine"},
      {"/e/Technical Dictionaries/chem_dr.dic", u"chem"},
      {"/other/x_dr.dic", u"\\other\\x"},
      // The user's own folder.
      {"/home/u/data/tavmor/mine_dr.dic", u"mine"},
      {"/home/u/data/tavmor/sub/mine_dr.dic", u"sub\\mine"},
  };
  testkit::ScopedEnv env("XDG_DATA_HOME", "/home/u/data");
  for (const Case& c : cases) EXPECT_EQ(DictionaryDisplayName(c.path, "/e", kGermanToRussian), c.name) << c.path;
}

}  // namespace
}  // namespace engine
