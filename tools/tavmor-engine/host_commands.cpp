/*
 * Runs the tavmor-engine command line: RunHostCommand parses arguments into an Invocation
 * (translate, features, alternates) or a DictInvocation (dict actions), reads the options and any
 * whole input text, and only then opens a HostConnection in WithEngine, which creates the
 * RemoteEngine for the direction and runs the command. Failures travel as thrown CommandFailure
 * values carrying an exit status; WithEngine and RunHostCommand turn them, and bus errors, into
 * one message line and that status. Line ends become CR LF on the way to the engine and are
 * restored on the way out; streaming feeds paragraphs from a ParagraphReader through callbacks on
 * the connection's thread.
 */
#include "tools/tavmor-engine/host_commands.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <deque>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/client/engine_client.h"
#include "engine/dictionaries/user_dictionary_vocabulary.h"
#include "engine/transport/bus_errors.h"
#include "engine/transport/wire_text.h"
#include "tools/tavmor-engine/markup_text.h"
#include "tools/tavmor-engine/option_list_check.h"
#include "tools/tavmor-engine/paragraph_parts.h"
#include "tools/program_options.h"

namespace engine::host {

namespace {

using client::HostConnection;
using client::RemoteEngine;

// Printed whole only for --help or -h as the sole argument; a parse error prints a one-line slip
// through Usage instead.
constexpr std::string_view kUsageText =
    "usage: tavmor-engine translate de-ru|ru-de [--options FILE] [--stream] [FILE]\n"
    "       tavmor-engine features de-ru|ru-de [--options FILE]\n"
    "       tavmor-engine alternates de-ru|ru-de [--options FILE] --word N [FILE]\n"
    "       tavmor-engine dict create|delete de-ru|ru-de NAME\n"
    "       tavmor-engine dict add de-ru|ru-de NAME SOURCE TRANSLATION [FIELD=VALUE...]\n"
    "       tavmor-engine dict browse de-ru|ru-de NAME [WORD] [--type Exact|Start|All]\n"
    "       tavmor-engine dict info de-ru|ru-de [NAME]\n"
    "       tavmor-engine --help|--version\n"
    "\n"
    "Texts are UTF-8; without FILE the text is read from standard input. An HTML page\n"
    "(<html or <!DOCTYPE html at its start, or a FILE named .html, .htm or .xhtml) is\n"
    "translated as a page: its markup is kept.\n"
    "translate          the whole text through TranslateText, at most 16 MiB (exit 2 past it)\n"
    "translate --stream one paragraph at a time through Translate, each printed as it arrives;\n"
    "                   a paragraph over 1 MiB goes in parts cut after a sentence (else a blank,\n"
    "                   else inside a word, which is printed whole again)\n"
    "features           the engine's Features document\n"
    "alternates         the other translations of word N (from 0) of the text\n"
    "dict create        a new, empty user dictionary NAME (\"System\" is the general one)\n"
    "dict delete        removes the user dictionary NAME\n"
    "dict add           an entry: SOURCE and TRANSLATION (words separated by blanks),\n"
    "                   POS=Noun unless given, further fields such as Gender=Feminine\n"
    "dict browse        the entries of NAME that begin with WORD (--type Start, the\n"
    "                   default), that are WORD (Exact), or all of them (All, the\n"
    "                   default without WORD), one per line: source = translation [POS]\n"
    "dict info          the engine's dictionary sizes; with NAME, its number of\n"
    "                   headwords (source texts), as the README counts dictionaries\n"
    "Translations use a user dictionary when the options file names it\n"
    "(<t:Option Name=\"UDs_0\">NAME</t:Option>).\n"
    "\n"
    "Exit status: 0 done, 1 not translated or no such user dictionary, 2 usage or\n"
    "input, 3 bad options file, 4 no session bus, 5 engine not registered, 6 engine\n"
    "server failed.\n";

// A parsed command line.
struct Invocation {
  // The first argument as given; Parse accepts it only if it names an entry of kCommands.
  std::string command;
  // The direction as given, accepted only when EngineBusName maps it to a bus name.
  std::string pair;
  std::optional<std::string> optionsFile;
  std::optional<std::string> inputFile;
  bool stream = false;
  // Set only for alternates, which Parse requires it for; always a number from 0 up.
  std::optional<int> word;
  // Read before the engine is reached, so that a bad file costs no server.
  std::string options;
  // Stays empty with --stream, whose input is read paragraph by paragraph during the translation.
  std::string text;
};

// A failure that ends the command with a status and a message.
struct CommandFailure {
  // Returned as the process exit status by whichever handler catches the failure.
  int status;
  std::string message;
};

// Reads to the end of the stream with no conversion; an empty stream gives an empty string.
std::string ReadAll(std::istream& in) { return std::string(std::istreambuf_iterator<char>(in), {}); }

CommandFailure Unreadable(const std::string& name, const std::string& what) {
  // Reads errno when built, so it must be created right after the failing operation; ReadFile and
  // TranslateStream clear errno beforehand so that a value left by an earlier call is not
  // reported.
  return CommandFailure{kUsage, "cannot read the " + what + " " + name + ": " + std::strerror(errno)};
}

std::string ReadFile(const std::string& name, const char* what) {
  errno = 0;
  std::ifstream file(name, std::ios::binary);
  if (!file) throw Unreadable(name, what);
  std::string text = ReadAll(file);
  // bad() catches a read error after a successful open; an empty file just yields an empty text.
  if (file.bad()) throw Unreadable(name, what);
  return text;
}

void CheckText(const std::string& text, const std::string& where) {
  // The UTF-8 test comes first, so a text failing both reports only the encoding.
  if (!IsUtf8(text)) throw CommandFailure{kUsage, where + " is not UTF-8 text"};
  if (text.find('\0') != std::string::npos) throw CommandFailure{kUsage, where + " holds a NUL character"};
}

std::string OptionsFor(const Invocation& call) {
  if (!call.optionsFile) {
    // Without a file the options come from the direction alone: "de-ru" gives SourceLanguage de
    // and TranslationLanguage ru. A file's contents are sent as they stand, so the direction
    // argument then adds no language option.
    const std::size_t dash = call.pair.find('-');
    return "<t:Option Name=\"SourceLanguage\">" + call.pair.substr(0, dash) + "</t:Option>\n" +
           "<t:Option Name=\"TranslationLanguage\">" + call.pair.substr(dash + 1) + "</t:Option>";
  }
  std::string text = ReadFile(*call.optionsFile, "options file");
  // The file is checked here, before any connection, and a problem exits with kBadOptions rather
  // than kUsage.
  if (std::optional<std::string> problem = OptionListProblem(text)) {
    throw CommandFailure{kBadOptions, "bad options file " + *call.optionsFile + ": " + *problem};
  }
  return text;
}

// A file named as a page (.html, .htm, .xhtml) is translated as one, as
// mireld-translate takes it, unless the options name a format.
bool IsPageFile(const Invocation& call) {
  if (!call.inputFile) return false;
  const std::size_t dot = call.inputFile->rfind('.');
  if (dot == std::string::npos) return false;
  // Only the text after the last dot is compared, lowered for ASCII letters: "Page.HTML" gives
  // html and is a page.
  std::string extension = call.inputFile->substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return extension == "html" || extension == "htm" || extension == "xhtml";
}

std::string WithPageFormat(const Invocation& call, std::string options) {
  // Options that already name a TranslationFormat win over the file name, and that case is let
  // through even with --stream.
  if (!IsPageFile(call) || options.find("\"TranslationFormat\"") != std::string::npos) return options;
  if (call.stream) {
    throw CommandFailure{kUsage, "--stream translates text a paragraph at a time; a page goes whole (leave out --stream)"};
  }
  return options + "\n<t:Option Name=\"TranslationFormat\">html</t:Option>";
}

std::string InputFor(const Invocation& call, std::istream& in) {
  std::string text = call.inputFile ? ReadFile(*call.inputFile, "input file") : ReadAll(in);
  CheckText(text, call.inputFile ? *call.inputFile : std::string("the standard input"));
  // As sent: each lone LF becomes CR LF.
  std::size_t sent = text.size();
  // Counts the size the text will have after WithCrLf, so the limit is checked on what is sent:
  // "a\nb\r\n" has 5 bytes and one lone LF, so 6 are sent.
  for (std::size_t i = 0; i < text.size(); ++i) sent += text[i] == '\n' && (i == 0 || text[i - 1] != '\r') ? 1 : 0;
  if (sent > transport::kLongestWireText) {
    throw CommandFailure{kUsage, "the text is longer than the 16 MiB one call carries; translate it with --stream"};
  }
  return text;
}

std::string Describe(const transport::BusCallError& error) {
  char code[16];
  // The code is formatted as eight hex digits so it can be searched for in the error's own message
  // below.
  std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(error.hr()));
  std::string what;
  switch (static_cast<unsigned>(error.hr())) {
    case 0x80010108u: what = "the server went away"; break;
    case 0x80010105u: what = "the server failed inside the call"; break;
    case 0x80080005u: what = "the server could not be started"; break;
    case 0x8007000Eu: what = "out of memory, or the text is too large"; break;
    case 0x80070057u: what = "the call was not accepted"; break;
    case 0x80070002u: what = "no such user dictionary"; break;
    case 0x80070003u: what = "the engine has no user data folder (neither XDG_DATA_HOME nor HOME is set)"; break;
    case 0x80070005u: what = "access denied"; break;
    case 0x80070050u: what = "the dictionary exists already"; break;
    case 0x80070490u: what = "no such entry"; break;
    case 0x800700B7u: what = "the dictionary holds that entry already"; break;
    case 0x80070070u: what = "the disk is full (or the disk quota is used up); nothing was changed"; break;
    case 0x80070570u: what = "the user dictionary is damaged (a file of it is missing or not a dictionary)"; break;
    case 0x8001011Fu: what = "a server did not answer in time"; break;
    default: what = error.what(); break;
  }
  // A bus error without a message of its own is the code alone.
  if (what.empty() || what.find(code) != std::string::npos) return "HRESULT " + std::string(code);
  // The server's own words: the file and the cause.
  const std::string detail = transport::BusCallDetail(error);
  // Detail equal to the text already chosen is left out; otherwise the result reads like "access
  // denied: DETAIL (HRESULT 0x80070005)".
  if (!detail.empty() && detail != what) what += ": " + detail;
  return what + " (HRESULT " + code + ")";
}

// The text of the result's Translation element; a message for its Errors
// element is handed back through `problem`.
std::string TranslationOf(const std::string& result, std::optional<std::string>& problem) {
  // problem is left untouched when there is no Errors element, so callers pass it in empty; a
  // missing Translation element gives an empty translation.
  if (std::optional<std::string> errors = ElementText(result, "Errors")) problem = DecodeReferences(*errors);
  return DecodeReferences(ElementText(result, "Translation").value_or(""));
}

// The engine takes line breaks as CR LF, the way its hosts have always
// sent them; a lone LF would glue the words around it together.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only an LF without a CR before it gains one: "a\nb\r\nc" becomes "a\r\nb\r\nc", and an
    // existing CR LF is not doubled.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// A translation with the line breaks of its input: LF unless the input had
// CR LF.
std::string WithLineBreaksOf(std::string text, std::string_view input) {
  // Input with any CR LF keeps the translation's line ends as they are; otherwise each CR LF pair
  // is compacted in place to LF, e.g. "x\r\ny" to "x\ny", and a lone CR stays.
  if (input.find("\r\n") != std::string_view::npos) return text;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    text[kept++] = text[i];
  }
  text.resize(kept);
  return text;
}

bool EndsWithLineEnd(std::string_view text) { return !text.empty() && (text.back() == '\n' || text.back() == '\r'); }

// A translation ends with a line end when its input did, as mireld-translate's do.
void PrintTranslation(std::ostream& out, const std::string& text, bool finalLineEnd, bool crlf) {
  out << text;
  // A line end is added only when the input ended with one and the translation lost it; an empty
  // translation prints nothing, not even the line end.
  if (finalLineEnd && !text.empty() && !EndsWithLineEnd(text)) out << (crlf ? "\r\n" : "\n");
}

void PrintLine(std::ostream& out, const std::string& text) {
  out << text;
  // An empty text prints nothing; any other gets one LF unless it already ends with one.
  if (!text.empty() && text.back() != '\n') out << '\n';
}

// One paragraph of the input at a time, with the line ends and blank lines
// before it, as the whole text would hand them to the module: a paragraph's
// indentation and the number of blank lines above it are read there, so the
// paragraphs translate and print as the whole text does. Empty when the input
// is used up (blank lines at its end are dropped, as the whole text's are).
class ParagraphReader {
 public:
  explicit ParagraphReader(std::istream& in) : in_(in) {}

  // Trace for "A\nB\n\nC\n": the first call gives "A\r\nB" and holds the blank line; the second
  // starts with "\r\n" for the line end after B, adds the held blank line and its "\r\n", then C,
  // giving "\r\n\r\nC"; the third finds no paragraph and returns empty. Lines of only blanks and
  // tabs count as blank.
  std::string Next() {
    std::string text = started_ ? "\r\n" : "";
    std::string line;
    bool inParagraph = false;
    while (NextLine(line)) {
      const bool blank = line.find_first_not_of(" \t") == std::string::npos;
      if (blank && inParagraph) {
        // The blank line that ends a paragraph is kept for the next call, where it belongs to the
        // lines before the next paragraph.
        held_ = std::move(line);
        break;
      }
      if (inParagraph) text += "\r\n";
      text += line;
      if (blank) text += "\r\n";
      inParagraph = !blank;
    }
    // Blank lines read without a paragraph after them are discarded here, which drops the blank
    // lines at the end of the input.
    if (!inParagraph) return std::string();
    started_ = true;
    return text;
  }

  // A line read so far ended with CR LF.
  bool crlf() const { return crlf_; }
  // The last line read ended with a line end.
  bool finalLineEnd() const { return finalLineEnd_; }

 private:
  bool NextLine(std::string& line) {
    // A held line comes back before anything new is read, and it leaves finalLineEnd_ alone since
    // it was set when that line was read.
    if (held_) {
      line = std::move(*held_);
      held_.reset();
    } else if (!std::getline(in_, line)) {
      return false;
    } else {
      // getline sets eof only when the last line had no line end, so this is true after a line
      // that ended with LF.
      finalLineEnd_ = !in_.eof();
    }
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
      // Once set, crlf_ stays true, so one CR LF line anywhere so far makes the output use CR LF.
      crlf_ = true;
    }
    return true;
  }

  std::istream& in_;
  std::optional<std::string> held_;  // the blank line that ended the last paragraph
  bool started_ = false;
  bool crlf_ = false;
  bool finalLineEnd_ = false;
};

// ---- the commands ----

int Translate(const Invocation& call, const RemoteEngine& engine, HostConnection&, std::istream&, std::ostream& out,
              std::ostream& err) {
  const std::string& text = call.text;
  std::optional<std::string> problem;
  // The translation is printed even when the result also carries an Errors element; the failure is
  // reported after it.
  const std::string result = engine.TranslateText(call.options, WithCrLf(text));
  PrintTranslation(out, WithLineBreaksOf(TranslationOf(result, problem), text), EndsWithLineEnd(text),
                   text.find("\r\n") != std::string::npos);
  if (problem) {
    err << "tavmor-engine: the engine could not translate the text: " << *problem << '\n';
    return kNotTranslated;
  }
  // An empty result is a failure only when the input has something besides blanks and line ends; a
  // blank input translating to nothing succeeds.
  if (result.empty() && text.find_first_not_of(" \t\r\n") != std::string::npos) {
    err << "tavmor-engine: the engine gave no translation\n";
    return kNotTranslated;
  }
  return kOk;
}

int TranslateStream(const Invocation& call, const RemoteEngine& engine, HostConnection& host, std::istream& in,
                    std::ostream& out, std::ostream& err) {
  // The file is opened, not read whole, because the reader pulls from it while the engine
  // translates.
  std::ifstream file;
  if (call.inputFile) {
    errno = 0;
    file.open(*call.inputFile, std::ios::binary);
    if (!file) throw Unreadable(*call.inputFile, "input file");
  }
  ParagraphReader reader(call.inputFile ? file : in);
  const std::string where = call.inputFile ? *call.inputFile : std::string("the standard input");

  // Both run on the connection's thread while Translate waits here.
  std::optional<CommandFailure> inputFailure;
  int paragraphs = 0;
  int failedParagraphs = 0;
  int done = -1;
  // The rest of a paragraph too long for one text, and for each text handed
  // out how it joins the text before it: a new paragraph, the next words
  // after a blank, or the rest of a word cut where no blank was.
  enum class Join { kParagraph, kAfterBlank, kInWord };
  std::string rest;
  std::deque<Join> joins;
  bool partEndedBlank = true;
  bool lineOpen = false;
  bool endsBlank = true;
  // Hands the engine the next part: a new paragraph when the previous one is used up, otherwise
  // the next cut of the long one. At the end of the input Next gives an empty string, so an empty
  // part is returned and no join is queued.
  client::HostSource source(host, [&]() -> std::optional<std::string> {
    const bool goesOn = !rest.empty();
    if (!goesOn) {
      rest = reader.Next();
      // Bad input stops the source by returning nullopt; the failure is kept and thrown only after
      // Translate has returned, since this runs on the connection's thread. A NUL is reported as
      // not UTF-8 text as well.
      if (!IsUtf8(rest) || rest.find('\0') != std::string::npos) {
        inputFailure = CommandFailure{kUsage, where + " is not UTF-8 text"};
        return std::nullopt;
      }
    }
    const std::size_t end = PartEnd(rest, kLongestStreamPart);
    std::string part = rest.substr(0, end);
    rest.erase(0, end);
    // One join per non-empty part, taken front first by the sink, one per result, so the two stay
    // paired only while results come back in the order the parts went out.
    if (!part.empty()) joins.push_back(!goesOn ? Join::kParagraph : partEndedBlank ? Join::kAfterBlank : Join::kInWord);
    // Decides whether the next cut of this paragraph continues after a blank or inside a word.
    partEndedBlank = part.empty() || part.back() == ' ' || part.back() == '\t' || part.back() == '\r' ||
                     part.back() == '\n';
    return part;
  });
  client::HostSink sink(
      host,
      [&](const std::string& result) {
        // Without a queued join the result is taken as a new paragraph.
        const Join join = joins.empty() ? Join::kParagraph : joins.front();
        if (!joins.empty()) joins.pop_front();
        std::optional<std::string> problem;
        // The output uses CR LF as soon as any input line read so far had one, otherwise LF.
        const std::string text = WithLineBreaksOf(TranslationOf(result, problem), reader.crlf() ? "\r\n" : "");
        // A paragraph brings the line ends before it; a part of one, none,
        // and the blank it was cut after only where it was cut after one
        // (the module drops the blanks that end a text).
        if (join == Join::kAfterBlank) {
          // The module drops a part's trailing blank, so one space is put back unless the output
          // already ends in a blank or the text starts with a space; for kInWord nothing is
          // inserted, so the two halves of the word join.
          if (!endsBlank && !text.empty() && text.front() != ' ') out << ' ';
        } else if (join == Join::kParagraph) {
          // Counts paragraphs from 1, the number the failure message below shows.
          ++paragraphs;
        }
        out << text;
        if (!text.empty()) {
          endsBlank = text.back() == ' ' || text.back() == '\n';
          lineOpen = text.back() != '\n';
        }
        // Flushed after each result so each paragraph appears as soon as it is translated.
        out.flush();
        if (problem) {
          ++failedParagraphs;
          err << "tavmor-engine: paragraph " << paragraphs << " was not translated: " << *problem << '\n';
        }
      },
      [&](int flag) { done = flag; });
  // Blocks until the engine is done; the source and sink callbacks run meanwhile.
  engine.Translate(call.options, source.path(), sink.path());
  // Closes the last output line only if the input's last line had a line end, using CR LF if any
  // input line did.
  if (lineOpen && reader.finalLineEnd()) out << (reader.crlf() ? "\r\n" : "\n");
  // Thrown after the output is closed off; WithEngine reports it with kUsage.
  if (inputFailure) throw *inputFailure;
  // done stays -1 unless the end callback fires, and any flag other than 1 counts as not finished.
  if (done != 1) {
    err << "tavmor-engine: the engine could not finish the translation\n";
    return kNotTranslated;
  }
  return failedParagraphs > 0 ? kNotTranslated : kOk;
}

int Features(const Invocation& call, const RemoteEngine& engine, HostConnection&, std::istream&, std::ostream& out,
             std::ostream&) {
  PrintLine(out, engine.Features(call.options));
  return kOk;
}

int Alternates(const Invocation& call, const RemoteEngine& engine, HostConnection&, std::istream&, std::ostream& out,
               std::ostream& err) {
  // The correspondence of the words is what the request is made of.
  const std::string options = "<t:Option Name=\"CorrespondingWord\">1</t:Option>\n" + call.options;
  const std::string text = WithCrLf(call.text);
  const std::string result = engine.TranslateText(options, text);
  std::optional<std::string> problem;
  // Only the Errors element matters here; the translation text itself is not used.
  TranslationOf(result, problem);
  if (problem || result.empty()) {
    err << "tavmor-engine: the engine could not translate the text" << (problem ? ": " + *problem : "") << '\n';
    return kNotTranslated;
  }
  // The request joins the escaped source text, the whole translation result and the word index,
  // e.g. index 3 for --word 3.
  const std::string request = "<t:sourceText>" + EscapeText(text) + "</t:sourceText>\n" + result + "<index>" +
                              std::to_string(*call.word) + "</index>\n";
  const std::string alternates = engine.AlternateWords(options, request);
  const std::vector<std::string> words = ElementTexts(alternates, "A");
  // The answer starts with the word itself whenever the translation has it.
  if (words.empty()) {
    err << "tavmor-engine: the translation has no word " << *call.word << " (words count from 0)\n";
    return kUsage;
  }
  for (const std::string& word : words) out << DecodeReferences(word) << '\n';
  return kOk;
}

using CommandFunction = int (*)(const Invocation&, const RemoteEngine&, HostConnection&, std::istream&,
                                std::ostream&, std::ostream&);

// The flags gate what Parse accepts: an input FILE, --stream and --word.
struct Command {
  std::string_view name;
  bool takesInput;
  bool takesStream;
  bool takesWord;
  CommandFunction run;
};

// translate has no function here; RunHostCommand chooses Translate or TranslateStream by the
// --stream flag.
const Command kCommands[] = {
    {"translate", true, true, false, nullptr},
    {"features", false, false, false, Features},
    {"alternates", true, false, true, Alternates},
};

Invocation Parse(const std::vector<std::string>& args, const Command*& command) {
  if (args.empty()) throw CommandFailure{kUsage, ""};
  Invocation call;
  call.command = args[0];
  command = nullptr;
  // Names in kCommands are distinct, so at most one matches.
  for (const Command& candidate : kCommands) {
    if (candidate.name == call.command) command = &candidate;
  }
  if (command == nullptr) throw CommandFailure{kUsage, "unknown command " + call.command};
  if (args.size() < 2 || client::EngineBusName(args[1]).empty()) {
    throw CommandFailure{kUsage, "name the direction: de-ru or ru-de"};
  }
  call.pair = args[1];
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option word without its value, or one the command does not take, falls to the last branch
    // as an unexpected argument.
    if (arg == "--options" && i + 1 < args.size()) {
      call.optionsFile = args[++i];
    } else if (arg == "--stream" && command->takesStream) {
      call.stream = true;
    } else if (arg == "--word" && command->takesWord && i + 1 < args.size()) {
      const std::string& number = args[++i];
      int value = -1;
      // Only a whole unsigned decimal is accepted: "3" passes, while "3a" fails the end check and
      // "-1" fails value < 0.
      const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
      if (ec != std::errc() || end != number.data() + number.size() || value < 0) {
        throw CommandFailure{kUsage, "--word takes a word number from 0"};
      }
      call.word = value;
    } else if (!arg.empty() && arg[0] != '-' && command->takesInput && !call.inputFile) {
      call.inputFile = arg;
    } else {
      throw CommandFailure{kUsage, "unexpected argument " + arg};
    }
  }
  if (command->takesWord && !call.word) throw CommandFailure{kUsage, "alternates needs --word N"};
  return call;
}


// ---- dictionaries ----

struct DictInvocation {
  std::string action;
  std::string pair;
  std::string name;
  std::vector<std::string> words;
  // FIELD=VALUE pairs split at the first '=', in the order given.
  std::vector<std::pair<std::string, std::string>> fields;
  // Empty unless --type was given; Dictionary then picks All or Start.
  std::string type;
};

// A name the engines take for a user dictionary (their own test, so that a
// refusal can say why): parts split at "\\", none empty, "." or "..", none
// with a control character or one of /:*?"<>|.
bool IsDictionaryName(std::string_view name) {
  std::size_t start = 0;
  // Running i up to name.size() treats the end of the name as a final separator: "Work\Names"
  // checks Work and Names, while "Work\" ends in an empty part and an empty name is one empty
  // part, so both fail.
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '\\') {
      const std::string_view part = name.substr(start, i - start);
      if (part.empty() || part == "." || part == "..") return false;
      start = i + 1;
    } else if (static_cast<unsigned char>(name[i]) < 0x20 || name[i] == 0x7F ||
               std::string_view("/:*?\"<>|").find(name[i]) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// The fields of an entry a user may give, for the direction `pair`: the
// engine's own, less the three the command line gives in its places.
std::vector<std::string> EntryFields(const std::string& pair) {
  std::vector<std::string> fields;
  // Each engine field counts except Source, Translation and Dictionary, which come from fixed
  // places on the command line.
  for (std::u16string_view field : engine::UserDictionarySchema::kEntryFields) {
    if (field == engine::UserDictionarySchema::kSource || field == engine::UserDictionarySchema::kTranslation ||
        field == engine::UserDictionarySchema::kDictionary) {
      continue;
    }
    fields.emplace_back(field.begin(), field.end());  // ASCII names
  }
  // One inflections field is added by direction: Translation_Inflections for de-ru,
  // Source_Inflections otherwise.
  const std::u16string_view inflections = pair == "de-ru" ? engine::UserDictionarySchema::kTranslation_Inflections
                                                          : engine::UserDictionarySchema::kSource_Inflections;
  fields.emplace_back(inflections.begin(), inflections.end());
  return fields;
}

bool IsEntryField(const std::string& field, const std::string& pair) {
  const std::vector<std::string> fields = EntryFields(pair);
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}

std::string EntryFieldList(const std::string& pair) {
  std::string list;
  for (const std::string& field : EntryFields(pair)) list += (list.empty() ? "" : ", ") + field;
  return list;
}

DictInvocation ParseDict(const std::vector<std::string>& args) {
  DictInvocation call;
  if (args.size() < 2) throw CommandFailure{kUsage, "dict needs an action: create, delete, add, browse or info"};
  call.action = args[1];
  if (args.size() < 3 || client::EngineBusName(args[2]).empty()) {
    throw CommandFailure{kUsage, "name the direction: de-ru or ru-de"};
  }
  call.pair = args[2];
  // The first non-dash argument becomes NAME; for add the next two become SOURCE and TRANSLATION,
  // and only then do arguments holding '=' become fields. "dict add de-ru Mine Haus дом
  // Gender=Neuter" gives name Mine, words Haus and дом, and one field.
  for (std::size_t i = 3; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Every argument after the direction is checked as UTF-8 without NUL before it is used.
    CheckText(arg, "an argument");
    if (arg == "--type" && call.action == "browse" && i + 1 < args.size()) {
      call.type = args[++i];
      if (call.type != "Exact" && call.type != "Start" && call.type != "All") {
        throw CommandFailure{kUsage, "--type takes Exact, Start or All"};
      }
    } else if (call.name.empty() && !arg.empty() && arg[0] != '-') {
      call.name = arg;
    } else if (call.action == "add" && call.words.size() == 2 && arg.find('=') != std::string::npos) {
      call.fields.emplace_back(arg.substr(0, arg.find('=')), arg.substr(arg.find('=') + 1));
    } else if (!arg.empty() && arg[0] != '-' &&
               ((call.action == "add" && call.words.size() < 2) || (call.action == "browse" && call.words.empty()))) {
      call.words.push_back(arg);
    } else {
      throw CommandFailure{kUsage, "unexpected argument " + arg};
    }
  }
  // The action is checked only after the loop, so a stray argument can be reported before an
  // unknown action.
  const bool known = call.action == "create" || call.action == "delete" || call.action == "add" ||
                     call.action == "browse" || call.action == "info";
  if (!known) throw CommandFailure{kUsage, "unknown dict action " + call.action};
  if (call.name.empty() && call.action != "info") throw CommandFailure{kUsage, "dict " + call.action + " needs NAME"};
  if (call.action == "add" && call.words.size() < 2) {
    throw CommandFailure{kUsage, "dict add needs SOURCE and TRANSLATION"};
  }
  if (!call.name.empty() && !IsDictionaryName(call.name)) {
    throw CommandFailure{kUsage, "the name " + call.name + " is no user dictionary name: a NAME or FOLDER\\NAME "
                                 "without /, :, *, ?, \", <, >, |, control characters or . and .. as a part"};
  }
  // Fields are checked against the direction's list before any connection; an unknown one lists
  // the accepted names.
  for (const auto& [field, value] : call.fields) {
    if (!IsEntryField(field, call.pair)) {
      throw CommandFailure{kUsage, "unknown field " + field + " (the fields: " + EntryFieldList(call.pair) + ")"};
    }
  }
  return call;
}

std::string Element(const std::string& name, const std::string& value) {
  // Only the value is escaped; the element name is used as given.
  return "<" + name + ">" + EscapeText(value) + "</" + name + ">";
}

// Every entry the browse gives, its markup decoded once.
std::vector<std::string> BrowseEntries(const RemoteEngine& engine, HostConnection& host, const std::string& name,
                                       const std::string& type, const std::string& word, bool& complete) {
  std::vector<std::string> entries;
  int done = -1;
  // Each hit's F element is decoded once, and the entry markup inside it is then read with
  // ElementText by the caller.
  client::HostBrowsingSink sink(
      host,
      [&](const std::string& hit) { entries.push_back(DecodeReferences(ElementText(hit, "F").value_or(""))); },
      [&](int flag) { done = flag; });
  const std::string query = Element("SearchWhere", "Source") + Element("SearchType", type) + Element("POS", "*") +
                            Element("Text", word) + "<Dictionary>" + Element("D", name) + "</Dictionary>";
  engine.BrowseDictionary("", query, sink.path());
  // done stays -1 unless the end callback fires, so complete is false when the engine never
  // signals the end.
  complete = done == 1;
  return entries;
}

// Whether the engine sees the user dictionary `name`: its Features document
// lists the user dictionaries of the folder the name lies in, as the engine
// finds them (the bus may have started it with another environment than
// this shell's).
bool EngineHasUserDictionary(const RemoteEngine& engine, const std::string& name) {
  const std::size_t cut = name.rfind('\\');
  // The folder is the part before the last backslash, e.g. Work for "Work\Names"; a name without
  // one asks with a single blank as folder. The listed names are compared with the full name.
  const std::string folder = cut == std::string::npos ? " " : name.substr(0, cut);
  const std::string options = "<t:Option Name=\"UDFolders_0\">" + EscapeText(folder) + "</t:Option>";
  // Each item's text is escaped once.
  for (const std::string& listed : ElementTexts(engine.Features(options), "UD")) {
    if (DecodeReferences(listed) == name) return true;
  }
  return false;
}

constexpr std::string_view kSystemDictionary = "System";

// A browse the engine could not finish: the server tells no more.
std::string UnreadDictionary(const std::string& name) {
  return "the dictionary " + name +
         " could not be read to the end (it is damaged, or the dictionary server failed; "
         "tavmor-engine dict delete removes a damaged one)";
}

void RequireUserDictionary(const RemoteEngine& engine, const DictInvocation& call) {
  if (EngineHasUserDictionary(engine, call.name)) return;
  throw CommandFailure{kNotTranslated, "the " + call.pair + " engine has no user dictionary " + call.name +
                                           " (make one with: tavmor-engine dict create " + call.pair + " " +
                                           call.name + "; SupportsUserDictionaries=0 in the registry store's "
                                           "machine.reg hides them all)"};
}

// The engine answers a create or delete that its switch turns off as done
// without doing it: only the result tells.
void RequireSwitchOn(const RemoteEngine& engine, const DictInvocation& call, bool shouldExist) {
  // After create the dictionary must be listed and after delete it must not be; otherwise the
  // failure is reported with kNotTranslated.
  if (EngineHasUserDictionary(engine, call.name) == shouldExist) return;
  throw CommandFailure{kNotTranslated, "the " + call.pair + " engine " +
                                           (shouldExist ? "made no user dictionary " : "removed nothing of ") +
                                           call.name + ": creating and deleting user dictionaries is turned off "
                                           "(SupportsCreatingUserDictionaries=0 in the registry store's machine.reg)"};
}

int Dictionary(const DictInvocation& call, const RemoteEngine& engine, HostConnection& host, std::ostream& out,
               std::ostream& err) {
  const bool general = call.name == kSystemDictionary;
  // The existence check is skipped for create, for info without NAME, and for browse or info of
  // System.
  if (call.action != "create" && !call.name.empty() && !(general && (call.action == "browse" || call.action == "info"))) {
    RequireUserDictionary(engine, call);
  }
  if (call.action == "create") {
    engine.CreateUserDictionary("", call.name);
    RequireSwitchOn(engine, call, true);
  } else if (call.action == "delete") {
    engine.DeleteUserDictionary("", call.name);
    RequireSwitchOn(engine, call, false);
  } else if (call.action == "add") {
    // The entry is Source, Translation, then the given fields in order, POS Noun when none was
    // given, and Dictionary last.
    std::string entry = Element("Source", call.words[0]) + Element("Translation", call.words[1]);
    bool posGiven = false;
    for (const auto& [field, value] : call.fields) {
      posGiven = posGiven || field == "POS";
      entry += Element(field, value);
    }
    if (!posGiven) entry += Element("POS", "Noun");
    entry += Element("Dictionary", call.name);
    engine.UpdateUserDictionaryEntry("", "", entry);
  } else if (call.action == "browse") {
    const std::string word = call.words.empty() ? std::string() : call.words[0];
    // An explicit --type wins; otherwise All without WORD and Start with one.
    const std::string type = !call.type.empty() ? call.type : word.empty() ? "All" : "Start";
    bool complete = false;
    for (const std::string& entry : BrowseEntries(engine, host, call.name, type, word, complete)) {
      out << ElementText(entry, "Source").value_or("") << " = " << ElementText(entry, "Translation").value_or("")
          << " [" << ElementText(entry, "POS").value_or("") << "]\n";
    }
    // The entries read are printed before the failure, which then exits with kServerFailed.
    if (!complete) {
      err << "tavmor-engine: " << UnreadDictionary(call.name) << "\n";
      return kServerFailed;
    }
  } else {
    if (call.name.empty()) {
      const std::string info = engine.GetDictionaryInfo("");
      // One line per DI item: its decoded Name, a tab and its Size.
      for (const std::string& item : ElementTexts(info, "DI")) {
        out << DecodeReferences(ElementText(item, "Name").value_or("")) << '\t'
            << ElementText(item, "Size").value_or("") << '\n';
      }
    } else {
      bool complete = false;
      // Headwords, as the general dictionaries are counted: an entry's source
      // text, however many translations it has.
      std::set<std::string> headwords;
      // Several entries with the same source text count once: two translations of Haus make one
      // headword.
      for (const std::string& entry : BrowseEntries(engine, host, call.name, "All", "", complete)) {
        headwords.insert(ElementText(entry, "Source").value_or(""));
      }
      // A count of what could be read would pass for the dictionary's size.
      if (!complete) {
        err << "tavmor-engine: cannot count the headwords: " << UnreadDictionary(call.name) << "\n";
        return kServerFailed;
      }
      // Prints the singular "headword" only for a count of exactly 1.
      out << call.name << '\t' << headwords.size() << (headwords.size() == 1 ? " headword\n" : " headwords\n");
    }
  }
  return kOk;
}

}  // namespace

namespace {

// Reaches the engine of `pair` and runs `work` on it; the failures on the way
// become messages and exit statuses.
template <class Work>
int WithEngine(const std::string& pair, std::ostream& out, std::ostream& err, Work work) {
  try {
    // Connecting inside the try lets a missing bus become kNoBus, and a CommandFailure thrown by
    // the command keeps its own status.
    HostConnection host;
    const RemoteEngine engine = RemoteEngine::Create(host, client::EngineBusName(pair));
    const int status = work(engine, host);
    // Flushed only on the success path; the catch branches write to err.
    out.flush();
    return status;
  } catch (const CommandFailure& failure) {
    err << "tavmor-engine: " << failure.message << '\n';
    return failure.status;
  } catch (const transport::NoBusError& error) {
    err << "tavmor-engine: " << error.what() << " (is DBUS_SESSION_BUS_ADDRESS set?)\n";
    return kNoBus;
  } catch (const transport::BusCallError& error) {
    // An unregistered engine or dictionary server gets its own status and a hint on how to
    // register it; every other bus error becomes kServerFailed with the text from Describe.
    if (error.hr() == REGDB_E_CLASSNOTREG) {
      err << "tavmor-engine: no " << pair << " engine (or no dictionary server) is registered on the session bus; "
          << "register it with tavmor-engine-" << pair << " --RegServer (tavmor-dictionary-server --RegServer)\n";
      return kNotRegistered;
    }
    err << "tavmor-engine: the " << pair << " engine failed: " << Describe(error) << '\n';
    return kServerFailed;
  }
}

// One line: the message, and where the whole usage is.
int Usage(const CommandFailure& failure, std::ostream& err) {
  // A failure with an empty message, as for no arguments at all, shows the general usage line
  // instead.
  tools::PrintUsageSlip(err, "tavmor-engine",
                        failure.message.empty() ? "usage: tavmor-engine translate|features|alternates|dict ..."
                                                : failure.message);
  return failure.status;
}

}  // namespace

int RunHostCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  // --help, -h and --version count only as the sole argument; elsewhere they fail to parse.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsageText;
    return kOk;
  }
  if (args.size() == 1 && args[0] == "--version") {
    tools::PrintVersion(out, "tavmor-engine");
    return kOk;
  }
  if (!args.empty() && args[0] == "dict") {
    DictInvocation call;
    try {
      // A dict parse error is reported before any connection is made.
      call = ParseDict(args);
    } catch (const CommandFailure& failure) {
      return Usage(failure, err);
    }
    return WithEngine(call.pair, out, err, [&](const RemoteEngine& engine, HostConnection& host) {
      return Dictionary(call, engine, host, out, err);
    });
  }

  Invocation call;
  const Command* command = nullptr;
  try {
    call = Parse(args, command);
  } catch (const CommandFailure& failure) {
    return Usage(failure, err);
  }
  CommandFunction run = command->run;
  // Resolved after parsing because translate's table entry has no function.
  if (run == nullptr) run = call.stream ? TranslateStream : Translate;

  try {
    // The page format is added only for translate; features and alternates use the options as
    // OptionsFor gives them.
    call.options = call.command == "translate" ? WithPageFormat(call, OptionsFor(call)) : OptionsFor(call);
    // With --stream the text is left unread here; TranslateStream reads it while translating.
    if (command->takesInput && !call.stream) call.text = InputFor(call, in);
  } catch (const CommandFailure& failure) {
    err << "tavmor-engine: " << failure.message << '\n';
    return failure.status;
  }
  return WithEngine(call.pair, out, err, [&](const RemoteEngine& engine, HostConnection& host) {
    return run(call, engine, host, in, out, err);
  });
}

}  // namespace engine::host
