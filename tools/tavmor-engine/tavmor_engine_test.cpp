// The host command against the engine servers on a private bus.
#include "tools/tavmor-engine/host_commands.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "testkit/registered_bus.h"

namespace engine::host {
namespace {

// Every program the tests run comes from the directory the build passes in as TAVMOR_BIN_DIR; this
// one is the host command under test.
const std::string kCommand = std::string(TAVMOR_BIN_DIR) + "/tavmor-engine";
// The de-ru engine server, registered on the bus in SetUpTestSuite and again by the switch test's
// own bus.
const std::string kDeRu = std::string(TAVMOR_BIN_DIR) + "/tavmor-engine-de-ru";
// The dictionary server is registered beside the engine, since the dict tests create, fill, browse
// and delete user dictionaries through the bus.
const std::string kDictionaryServer = std::string(TAVMOR_BIN_DIR) + "/tavmor-dictionary-server";

// Every test in this fixture shares one bus, started once per suite, and gets a directory for the
// files it writes.
class HostCommandTest : public ::testing::Test {
 protected:
  // The shared bus registers the de-ru engine and the dictionary server, then writes a service
  // file for ru-de whose program exits at once; the ru-de case in ClearMessagesAndExitStatuses
  // relies on that to get "could not be started".
  static void SetUpTestSuite() {
    bus_ = new testkit::RegisteredBus({kDeRu, kDictionaryServer});
    // The other direction is "registered" with a program that cannot serve.
    bus_->bus().dir().Write("data/dbus-1/services/org.tavmor.Engine.RuDe.service",
                            "[D-BUS Service]\nName=org.tavmor.Engine.RuDe\nExec=/bin/false\n");
  }
  // Deleting the bus here ends it after the last test; the null keeps a later suite from seeing a
  // freed pointer.
  static void TearDownTestSuite() {
    delete bus_;
    bus_ = nullptr;
  }
  // A bus that failed to start stops each test here with its error, instead of every command
  // failing on its own.
  void SetUp() override { ASSERT_EQ(bus_->error(), ""); }

  // Puts the command's path in front of the arguments and runs it, feeding `input` on standard
  // input; the two-minute default is raised to kLongRun only for the tests that send a MiB or
  // more.
  static testkit::ProgramResult Run(std::vector<std::string> args, std::string_view input = {},
                                    std::chrono::milliseconds limit = std::chrono::seconds(120)) {
    args.insert(args.begin(), kCommand);
    return testkit::RunProgram(args, input, limit);
  }
  // A MiB or more through the engine takes minutes in the sanitizer build on a busy machine.
  static constexpr std::chrono::minutes kLongRun{10};
  // Writes `text` to `name` in the fixture's directory and returns its full path, so a test can
  // pass the file as an argument; writing the same name again replaces what a test wrote before.
  std::string File(const std::string& name, const std::string& text) {
    dir_.Write(name, text);
    return dir_.File(name);
  }

  // Static, so SetUpTestSuite and every test share the one bus; it is null outside the suite.
  static testkit::RegisteredBus* bus_;
  testkit::TempDir dir_{"tavmor-host"};
};

// The suite's bus is null until SetUpTestSuite creates it.
testkit::RegisteredBus* HostCommandTest::bus_ = nullptr;

// The same text is translated from a named file and from standard input, then line breaks and an
// options file are tried.
TEST_F(HostCommandTest, TranslatesAFileOrTheStandardInput) {
  // The output is checked for plain text: a translated word is present and no <Translation>
  // wrapper is printed.
  const testkit::ProgramResult fromFile = Run({"translate", "de-ru", File("in.txt", "Das Haus ist groß.\n")});
  EXPECT_EQ(fromFile.exit_code, kOk) << fromFile.err;
  EXPECT_NE(fromFile.out.find("Дом"), std::string::npos) << fromFile.out;
  EXPECT_EQ(fromFile.out.find("<Translation>"), std::string::npos) << fromFile.out;

  // The ampersand in the input must not come back escaped as &amp;.
  const testkit::ProgramResult fromInput = Run({"translate", "de-ru"}, "Der Mann liest & schreibt.\n");
  EXPECT_EQ(fromInput.exit_code, kOk) << fromInput.err;
  EXPECT_NE(fromInput.out.find("читает"), std::string::npos) << fromInput.out;
  EXPECT_EQ(fromInput.out.find("&amp;"), std::string::npos) << fromInput.out;

  // Line breaks reach the engine as CR LF, so a sentence after one starts a
  // sentence; the output keeps the input's line breaks.
  struct Case {
    const char* input;
    const char* expected;
  };
  // The same two paragraphs with LF and with CR LF line breaks; both must keep the blank line
  // before the second sentence.
  const Case lineBreaks[] = {
      {"Das ist gut.\n\nDer Mann liest.\n", "\n\nМужчина читает."},
      {"Das ist gut.\r\n\r\nDer Mann liest.\r\n", "\r\n\r\nМужчина читает."},
  };
  for (const Case& c : lineBreaks) {
    const testkit::ProgramResult result = Run({"translate", "de-ru"}, c.input);
    EXPECT_EQ(result.exit_code, kOk) << result.err;
    EXPECT_NE(result.out.find(c.expected), std::string::npos) << result.out;
    // The output holds CR LF exactly when the input did, so LF input gets its line breaks back as
    // LF.
    EXPECT_EQ(result.out.find("\r\n") != std::string::npos, std::string_view(c.input).find('\r') != std::string::npos)
        << result.out;
  }

  // An options file with two items; only a successful run is checked.
  const std::string options = File("options.xml",
                                   "<t:Option Name=\"SourceLanguage\">de</t:Option>\n"
                                   "<t:Option Name=\"UILanguage\">de</t:Option>");
  EXPECT_EQ(Run({"translate", "de-ru", "--options", options}, "Das Haus.").exit_code, kOk);
}

// A page, and a fragment in a file named as a page, keep their markup, as
// mireld-translate keeps it.
TEST_F(HostCommandTest, TranslatesAPageAsMireldTranslateDoes) {
  // A whole page and a bare fragment; both are written to page.html, so the file's name decides
  // that they are treated as pages.
  const std::string cases[] = {
      "<html><body><p>Das Haus ist <b>gro\xC3\x9F</b>.</p>\n<p>Der Mann liest.</p></body></html>\n",
      "<p>Das Haus ist <b>gro\xC3\x9F</b>.</p>\n",
  };
  for (const std::string& page : cases) {
    const std::string file = File("page.html", page);
    // The host's output must match, byte for byte, that of the program that runs the module
    // directly on the same file.
    const testkit::ProgramResult engine = Run({"translate", "de-ru", file});
    const testkit::ProgramResult direct =
        testkit::RunProgram({std::string(TAVMOR_BIN_DIR) + "/mireld-translate", "de-ru", file});
    EXPECT_EQ(engine.exit_code, kOk) << engine.err;
    EXPECT_NE(engine.out.find("<b>"), std::string::npos) << engine.out;
    EXPECT_EQ(engine.out, direct.out);
  }
  // A page cannot be split into paragraphs, so --stream with a page is a usage error.
  const testkit::ProgramResult streamed = Run({"translate", "de-ru", "--stream", File("page.html", cases[1])});
  EXPECT_EQ(streamed.exit_code, kUsage);
  EXPECT_NE(streamed.err.find("a page goes whole"), std::string::npos) << streamed.err;
}

// The engine and mireld-translate host the same module: the same text gives
// the same translation, ellipses, quotes and dashes included.
TEST_F(HostCommandTest, TranslatesAsMireldTranslateDoes) {
  // Ellipses, typographic quotes, dashes and non-breaking spaces, each of which the module has to
  // treat the same through both programs.
  const std::string text =
      "Ich wei\xC3\x9F nicht\xE2\x80\xA6 Vielleicht kommt er morgen.\n"
      "Er sagte: \xE2\x80\x9E" "Das Haus ist alt.\xE2\x80\x9C \xE2\x80\x93 und ging nach Hause.\n\n"
      "\xC2\xBB" "Der Mann liest\xC2\xAB, sagte sie \xE2\x80\x94 und die Frau schreibt\xE2\x80\xA6\n"
      "Das ist \"gut\"... oder nicht?\xC2\xA0Wir kommen um 10\xC2\xA0Uhr.\n";
  const std::string file = File("marks.txt", text);
  const testkit::ProgramResult engine = Run({"translate", "de-ru", file});
  const testkit::ProgramResult direct = testkit::RunProgram({std::string(TAVMOR_BIN_DIR) + "/mireld-translate", "de-ru", file});
  EXPECT_EQ(engine.exit_code, kOk) << engine.err;
  // The direct program is held to exit code 0, the host to kOk.
  EXPECT_EQ(direct.exit_code, 0) << direct.err;
  EXPECT_EQ(engine.out, direct.out);
  // "nicht" must be gone, showing the text was translated and not merely passed through by both.
  EXPECT_EQ(engine.out.find("nicht"), std::string::npos) << engine.out;
}

// The input has three line breaks between the first two paragraphs and a second paragraph of two
// lines.
TEST_F(HostCommandTest, StreamsOneParagraphAtATime) {
  const testkit::ProgramResult result =
      Run({"translate", "de-ru", "--stream"}, "Das Haus.\n\n\nDer Mann liest.\nDas Haus ist groß.\n");
  EXPECT_EQ(result.exit_code, kOk) << result.err;
  const std::size_t house = result.out.find("Дом");
  const std::size_t reads = result.out.find("читает");
  ASSERT_NE(house, std::string::npos) << result.out;
  ASSERT_NE(reads, std::string::npos) << result.out;
  // Paragraphs come out in the order they went in.
  EXPECT_LT(house, reads);
  EXPECT_EQ(result.out.find("das "), std::string::npos) << result.out;  // the paragraph's second line is a sentence
  // Even though the engine is given CR LF, LF input gets no CR back in stream mode.
  EXPECT_EQ(result.out.find('\r'), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\n\n"), std::string::npos) << result.out;  // a blank line between them
}

// Past what one call carries: the whole text is refused before any call,
// and a stream sends a long paragraph in parts and prints all of it.
TEST_F(HostCommandTest, ALongTextIsRefusedWholeAndStreamedInParts) {
  // 20-byte sentences until the text passes 16 MiB: 838861 of them, 16777220 bytes, just over what
  // one message carries.
  std::string huge;
  while (huge.size() <= 16 * 1024 * 1024) huge += "Das Haus ist gross. ";
  // The whole file is refused with kUsage, a message naming the limit and --stream, and nothing
  // printed.
  const testkit::ProgramResult whole = Run({"translate", "de-ru", File("huge.txt", huge)}, {}, kLongRun);
  EXPECT_EQ(whole.exit_code, kUsage) << whole.err;
  EXPECT_NE(whole.err.find("16 MiB"), std::string::npos) << whole.err;
  EXPECT_NE(whole.err.find("--stream"), std::string::npos) << whole.err;
  EXPECT_EQ(whole.out, "");

  // Just over one part, so two go to the engine.
  std::string paragraph;
  // Counts the sentences, so the output can be checked to hold one translation per sentence.
  int sentences = 0;
  // 6-byte sentences until the paragraph passes 1 MiB: 174763 of them, 1048578 bytes. PartEnd then
  // cuts after the last sentence within 1048576 bytes, at 1048572, leaving one "Haus. " for a
  // second part.
  for (; paragraph.size() <= 1024 * 1024; ++sentences) paragraph += "Haus. ";
  const testkit::ProgramResult streamed =
      Run({"translate", "de-ru", "--stream", File("long.txt", "Der Mann liest.\n\n" + paragraph + "\n")}, {}, kLongRun);
  EXPECT_EQ(streamed.exit_code, kOk) << streamed.err;
  std::size_t houses = 0;
  // Counts each occurrence of the translated word; the search restarts one byte past the last
  // match so none is counted twice.
  for (std::size_t at = streamed.out.find("Дом"); at != std::string::npos; at = streamed.out.find("Дом", at + 1)) {
    ++houses;
  }
  // As many translations as sentences means nothing was lost or doubled where the paragraph was
  // cut.
  EXPECT_EQ(houses, static_cast<std::size_t>(sentences));
  // One blank line between the two paragraphs, none inside the long one.
  EXPECT_EQ(streamed.out.find("\n\n"), streamed.out.find('\n')) << streamed.out.substr(0, 200);
  // Two line breaks after the first paragraph and one after the long one make three; a break added
  // between the parts would show here.
  EXPECT_EQ(std::count(streamed.out.begin(), streamed.out.end(), '\n'), 3) << streamed.out.substr(0, 200);
}

// A paragraph with no blank in its first MiB is cut inside its one word;
// the parts are printed joined again, with no blank put between them.
TEST_F(HostCommandTest, AWordCutBetweenPartsIsPrintedWhole) {
  // 10-byte pieces until past 1.5 MiB: 157287 of them, 1572870 bytes with no blank, so PartEnd can
  // only cut at a character boundary, at 1048576.
  std::string word;
  while (word.size() <= 1024 * 1024 + 1024 * 512) word += "qwrtzpdfgh";
  const testkit::ProgramResult streamed =
      Run({"translate", "de-ru", "--stream", File("word.txt", word + " Das Haus.\n")}, {}, kLongRun);
  EXPECT_EQ(streamed.exit_code, kOk) << streamed.err;
  // The output must start with the whole word and its blank, showing the two parts were printed
  // with nothing put between them.
  ASSERT_EQ(streamed.out.rfind(word + " ", 0), 0u) << streamed.out.substr(1024 * 1024 - 100, 200);
  // The sentence after the word must be translated too; the search starts past the word.
  EXPECT_NE(streamed.out.find("дом", word.size()), std::string::npos) << streamed.out.substr(word.size());
}

// Checks the features document and the alternates for one word, including a word index past the
// end.
TEST_F(HostCommandTest, FeaturesAndAlternates) {
  const testkit::ProgramResult features = Run({"features", "de-ru"});
  EXPECT_EQ(features.exit_code, kOk) << features.err;
  // The document begins with the Features element on its own first line.
  EXPECT_EQ(features.out.rfind("<Features><VendorCode>MIREL</VendorCode>\n", 0), 0u) << features.out;
  // Registering turned creating user dictionaries on; the label's ">>>" is
  // escaped once, in a document of elements.
  EXPECT_NE(features.out.find("<SupportCreatingUDs>1</SupportCreatingUDs>\n<SupportDeletingUDs>1</SupportDeletingUDs>"),
            std::string::npos)
      << features.out;
  // ">>>" in the label is escaped once; no "&lt;" anywhere shows the elements themselves are not
  // escaped.
  EXPECT_NE(features.out.find("(e.g. '&gt;&gt;&gt;')</UIName>"), std::string::npos) << features.out;
  EXPECT_EQ(features.out.find("&lt;"), std::string::npos) << features.out;

  // With --word 1 the alternates for that word of the input are printed, one per line.
  const testkit::ProgramResult alternates = Run({"alternates", "de-ru", "--word", "1"}, "Das Haus ist groß.");
  EXPECT_EQ(alternates.exit_code, kOk) << alternates.err;
  EXPECT_EQ(alternates.out.rfind("Дом\n", 0), 0u) << alternates.out;
  // The input has four words, so index 9 is a usage error that names it and prints nothing.
  const testkit::ProgramResult beyond = Run({"alternates", "de-ru", "--word", "9"}, "Das Haus ist groß.");
  EXPECT_EQ(beyond.exit_code, kUsage) << beyond.err;
  EXPECT_NE(beyond.err.find("no word 9"), std::string::npos) << beyond.err;
  EXPECT_EQ(beyond.out, "");
}

// Runs a user dictionary through create, add, browse, info, use in translation and delete, then
// the failures on a missing one.
TEST_F(HostCommandTest, ManagesAUserDictionary) {
  // The process id makes the name unique, so parallel runs of the suite do not meet the same
  // dictionary.
  const std::string name = "host-" + std::to_string(::getpid());
  // Each step here must succeed; the lambda returns only its standard output for comparison.
  auto run = [&](std::vector<std::string> args) {
    const testkit::ProgramResult result = Run(args);
    EXPECT_EQ(result.exit_code, kOk) << result.err;
    return result.out;
  };
  run({"dict", "create", "de-ru", name});
  run({"dict", "add", "de-ru", name, "Flunder", "камбала", "Gender=Feminine"});
  run({"dict", "add", "de-ru", name, "nach Hause", "домой", "POS=Adverb"});
  // A second identical entry fails with kServerFailed and a message carrying the server's code.
  const testkit::ProgramResult twice = Run({"dict", "add", "de-ru", name, "Flunder", "камбала", "Gender=Feminine"});
  EXPECT_EQ(twice.exit_code, kServerFailed);
  EXPECT_NE(twice.err.find("holds that entry already (HRESULT 0x800700B7)"), std::string::npos) << twice.err;
  // A lowercase prefix finds "Flunder"; the entry was added with only a gender, yet it is listed
  // as a Noun.
  EXPECT_EQ(run({"dict", "browse", "de-ru", name, "flu"}), "Flunder = камбала [Noun]\n");
  // Without a filter every entry is listed, one per line.
  EXPECT_EQ(run({"dict", "browse", "de-ru", name}), "Flunder = камбала [Noun]\nnach Hause = домой [Adverb]\n");
  EXPECT_EQ(run({"dict", "browse", "de-ru", name, "Flunder", "--type", "Exact"}), "Flunder = камбала [Noun]\n");
  // The dictionary holds the two headwords just added.
  EXPECT_EQ(run({"dict", "info", "de-ru", name}), name + "\t2 headwords\n");
  // Without a name, info lists the system dictionary.
  EXPECT_EQ(run({"dict", "info", "de-ru"}), "System\t46000\n");

  // The UDs_0 option names the dictionary to use in translation; the entry's translation must
  // appear, capitalized at the sentence's start.
  const std::string options = File("options.xml", "<t:Option Name=\"UDs_0\">" + name + "</t:Option>");
  const testkit::ProgramResult translated = Run({"translate", "de-ru", "--options", options}, "Flunder.");
  EXPECT_NE(translated.out.find("Камбала"), std::string::npos) << translated.out << translated.err;

  const testkit::ProgramResult again = Run({"dict", "create", "de-ru", name});
  EXPECT_EQ(again.exit_code, kServerFailed);
  EXPECT_NE(again.err.find("exists already (HRESULT 0x80070050)"), std::string::npos) << again.err;
  // find and rfind meeting means the code is printed once, not repeated by both host and server.
  EXPECT_EQ(again.err.find("0x80070050"), again.err.rfind("0x80070050")) << "the code once: " << again.err;
  run({"dict", "delete", "de-ru", name});
  const testkit::ProgramResult gone = Run({"dict", "browse", "de-ru", name});
  EXPECT_EQ(gone.out, "") << "a dictionary without a file is skipped";

  // A dictionary that is not there is a failure with its reason, whatever
  // the command, never a quiet success.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"dict", "info", "de-ru", name},
                                              {"dict", "browse", "de-ru", name, "flu"},
                                              {"dict", "add", "de-ru", name, "Haus", "дом"},
                                              {"dict", "delete", "de-ru", name}}) {
    // Each action on the deleted dictionary fails with kNotTranslated, names the dictionary, and
    // prints one line.
    const testkit::ProgramResult missing = Run(args);
    EXPECT_EQ(missing.exit_code, kNotTranslated) << args[1] << ": " << missing.err;
    EXPECT_NE(missing.err.find("has no user dictionary " + name), std::string::npos) << missing.err;
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
  }
}

// A dictionary left as an entry file without its index is damaged, not
// missing: reading and adding say so, create keeps the name, delete clears it.
TEST_F(HostCommandTest, ADictionaryWithoutItsIndexIsReportedDamaged) {
  // A separate name from ManagesAUserDictionary, so the two tests do not share a dictionary.
  const std::string name = "lone-" + std::to_string(::getpid());
  ASSERT_EQ(Run({"dict", "create", "de-ru", name}).exit_code, kOk);
  ASSERT_EQ(Run({"dict", "add", "de-ru", name, "Flunder", "камбала"}).exit_code, kOk);
  // Removing the index file leaves only the entry file behind.
  std::filesystem::remove(bus_->bus().dir().File("data/tavmor/" + name + "_dr.NDI"));
  // Reading and adding must report damage instead of succeeding or claiming the dictionary is
  // missing.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"dict", "info", "de-ru", name},
                                              {"dict", "browse", "de-ru", name, "flu"},
                                              {"dict", "add", "de-ru", name, "Haus", "дом"}}) {
    const testkit::ProgramResult damaged = Run(args);
    EXPECT_NE(damaged.exit_code, kOk) << args[1];
    EXPECT_NE(damaged.err.find("damaged"), std::string::npos) << args[1] << ": " << damaged.err;
  }
  // Create still finds the name taken while the entry file is there.
  const testkit::ProgramResult again = Run({"dict", "create", "de-ru", name});
  EXPECT_NE(again.err.find("exists already"), std::string::npos) << again.err;
  // Delete clears a damaged dictionary, after which the name can be created again and then
  // deleted, leaving nothing behind.
  EXPECT_EQ(Run({"dict", "delete", "de-ru", name}).exit_code, kOk);
  EXPECT_EQ(Run({"dict", "create", "de-ru", name}).exit_code, kOk);
  EXPECT_EQ(Run({"dict", "delete", "de-ru", name}).exit_code, kOk);
}

// Each wrong call maps to one exit status and a message part; after the table, help, version and
// two missing-bus cases are checked.
TEST_F(HostCommandTest, ClearMessagesAndExitStatuses) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int status;
    const char* message;
  };
  // The second item is never closed, so the message names item 2.
  const std::string broken = File("broken.xml", "<t:Option Name=\"A\">1</t:Option><t:Option Name=\"B\">2");
  // Bytes that are not valid UTF-8, to be refused before translation.
  const std::string latin1 = File("latin1.txt", "Stra\xDF" "e");
  const Case cases[] = {
      {{}, "", kUsage, "usage:"},
      {{"translate"}, "", kUsage, "de-ru or ru-de"},
      {{"translate", "de-fr"}, "", kUsage, "de-ru or ru-de"},
      {{"speak", "de-ru"}, "", kUsage, "unknown command speak"},
      {{"features", "de-ru", "--stream"}, "", kUsage, "unexpected argument --stream"},
      {{"alternates", "de-ru"}, "x", kUsage, "--word"},
      {{"alternates", "de-ru", "--word", "-1"}, "x", kUsage, "--word"},
      {{"translate", "de-ru", dir_.File("missing.txt")}, "", kUsage, "missing.txt: No such file or directory"},
      {{"translate", "de-ru", "--stream", dir_.File("missing.txt")}, "", kUsage, "missing.txt: No such file or directory"},
      {{"translate", "de-ru", latin1}, "", kUsage, "is not UTF-8 text"},
      {{"translate", "de-ru", "--options", broken}, "x", kBadOptions, "item 2 has no </t:Option>"},
      {{"translate", "de-ru", "--options", dir_.File("none.xml")}, "x", kUsage, "cannot read the options file"},
      {{"translate", "ru-de"}, "Дом.", kServerFailed, "could not be started"},
      {{"dict"}, "", kUsage, "dict needs an action"},
      {{"dict", "copy", "de-ru", "x"}, "", kUsage, "unknown dict action copy"},
      {{"dict", "create", "de-ru"}, "", kUsage, "dict create needs NAME"},
      {{"dict", "add", "de-ru", "x", "Haus"}, "", kUsage, "SOURCE and TRANSLATION"},
      {{"dict", "browse", "de-ru", "x", "--type", "Rough"}, "", kUsage, "--type takes"},
      {{"dict", "create", "de-ru", "../evil"}, "", kUsage, "the name ../evil is no user dictionary name"},
      {{"dict", "delete", "de-ru", "a\\\\b"}, "", kUsage, "the name a\\\\b is no user dictionary name"},
      {{"dict", "add", "de-ru", "x", "Flunder", "камбала", "Animate=Yes"}, "", kUsage,
       "unknown field Animate (the fields: POS, "},
      {{"dict", "add", "de-ru", "x", "Flunder", "камбала", "Source_Inflections=a"}, "", kUsage,
       "unknown field Source_Inflections"},
  };
  // Every case is run with its input, checking the status and that the message holds the given
  // part.
  for (const Case& c : cases) {
    const testkit::ProgramResult result = Run(c.args, c.input);
    EXPECT_EQ(result.exit_code, c.status) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }

  const testkit::ProgramResult help = Run({"--help"});
  EXPECT_EQ(help.exit_code, kOk) << help.err;
  EXPECT_EQ(help.out.rfind("usage: tavmor-engine translate", 0), 0u) << help.out;
  const testkit::ProgramResult version = Run({"--version"});
  EXPECT_EQ(version.exit_code, kOk) << version.err;
  EXPECT_EQ(version.out.rfind("tavmor-engine (Tavmor) ", 0), 0u) << version.out;

  // A slip is one line that points to --help, not the whole usage.
  for (const Case& c : cases) {
    // Missing files, text that is not UTF-8 and an unreadable options file are left out; they are
    // kUsage but are not argument slips.
    if (c.status != kUsage || std::string_view(c.message).ends_with("No such file or directory") ||
        c.message == std::string_view("is not UTF-8 text") || c.message == std::string_view("cannot read the options file")) {
      continue;
    }
    const testkit::ProgramResult result = Run(c.args, c.input);
    // Exactly one line of error output.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find("(see tavmor-engine --help)"), std::string::npos) << result.err;
  }

  // Nothing registered under the name, and no bus at all.
  {
    // Within this block, an empty data directory and a new private bus are expected to leave no
    // engine registered under the name; the message must give the command that registers it.
    testkit::ScopedEnv env("XDG_DATA_HOME", dir_.File("empty"));
    testkit::PrivateBus emptyBus;
    ASSERT_FALSE(emptyBus.address().empty()) << emptyBus.error();
    const testkit::ProgramResult result = Run({"translate", "de-ru"}, "Das Haus.");
    EXPECT_EQ(result.exit_code, kNotRegistered) << result.err;
    EXPECT_NE(result.err.find("tavmor-engine-de-ru --RegServer"), std::string::npos) << result.err;
  }
  // A bus address pointing at a path with nothing listening gives kNoBus.
  testkit::ScopedEnv env("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir_.File("no-bus"));
  const testkit::ProgramResult result = Run({"features", "de-ru"});
  EXPECT_EQ(result.exit_code, kNoBus) << result.err;
  EXPECT_NE(result.err.find("no D-Bus session bus"), std::string::npos) << result.err;
}

// With creation turned off the engine answers a create as done and makes
// nothing: the host finds that out and says why.
TEST(HostCommandSwitchTest, ACreateTheEngineDidNotDoFailsWithItsReason) {
  // Its own bus rather than the fixture's, since it changes a registry value that the other tests
  // would see.
  testkit::RegisteredBus bus({kDeRu, kDictionaryServer});
  ASSERT_EQ(bus.error(), "");
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Brunhalt\\TranslateCorvamund Server", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // A DWORD of 0 written under SupportsCreatingUserDictionaries turns creation off for the engine.
  const DWORD off = 0;
  ASSERT_EQ(RegSetValueExA(key, "SupportsCreatingUserDictionaries", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&off),
                           sizeof off),
            ERROR_SUCCESS);
  RegCloseKey(key);
  // The command is run directly, not through the fixture's Run, which is not available to a plain
  // TEST.
  const testkit::ProgramResult result = testkit::RunProgram({kCommand, "dict", "create", "de-ru", "off"});
  EXPECT_EQ(result.exit_code, kNotTranslated) << result.err;
  EXPECT_NE(result.err.find("made no user dictionary off: creating and deleting user dictionaries is turned off"),
            std::string::npos)
      << result.err;
  // The engine answered as done, but no .dic file may exist for the name.
  EXPECT_FALSE(std::filesystem::exists(bus.bus().dir().File("data/tavmor/off_dr.dic")));
}

}  // namespace
}  // namespace engine::host
