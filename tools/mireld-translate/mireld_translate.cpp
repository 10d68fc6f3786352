// mireld-translate: translates documents on the command line through
// libmireld.so, loaded as any host loads it. See Usage() for the options.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/strings/ascii.h"
#include "tools/install_layout.h"
#include "tools/program_options.h"
#include "tools/mireld-translate/file_io.h"
#include "tools/mireld-translate/html_charset.h"
#include "tools/mireld-translate/input_check.h"
#include "tools/mireld-translate/input_text.h"
#include "tools/mireld-translate/module_host.h"

namespace {

using namespace translate_cli;

constexpr const char* kProgram = "mireld-translate";
// The general dictionary takes the last of the module's eight places.
constexpr std::size_t kMaxUserDictionaries = 7;
// The text conversions count in int.
constexpr std::size_t kMaxInputBytes = std::size_t{1} << 30;
// Smaller inputs are done before a progress line would help.
constexpr std::size_t kProgressMinBytes = 64 * 1024;

struct Options {
  std::string direction;
  std::string input = "-";
  std::optional<std::string> output;
  std::optional<Format> format;
  std::vector<std::string> dictionaries;
  bool lines = false;
};

void Usage(std::ostream& out) {
  out << "usage: mireld-translate [OPTIONS] de-ru|ru-de [FILE]\n"
         "\n"
         "Translates FILE (standard input when FILE is - or missing) from German to\n"
         "Russian (de-ru) or from Russian to German (ru-de) and writes the translation\n"
         "to standard output.\n"
         "\n"
         "  -o, --output FILE  write the translation to FILE; FILE is replaced only\n"
         "                     once the whole translation is ready\n"
         "  --format FORMAT    text (UTF-8), utf16 (UTF-16 little-endian), html or rtf;\n"
         "                     by default from FILE's extension (.htm, .html, .rtf),\n"
         "                     else from the first bytes ({\\rtf, a byte-order mark,\n"
         "                     <!DOCTYPE or <html), else text. HTML and RTF\n"
         "                     documents keep their markup.\n"
         "  --dict BASE        also use the dictionary that mkdict compiled to BASE\n"
         "                     (BASE + DR.dic and DR.NDI for de-ru, RD for ru-de);\n"
         "                     its words win over the general dictionary's. Up to 7.\n"
         "  --lines            translate each line on its own (lists, one sentence per\n"
         "                     line); text and utf16 only\n"
         "  -h, --help         show this help and exit\n"
         "  --version          show the version and the module in use, and exit\n"
         "\n"
         "Exit status: 0 translated; 1 the input was refused or the translation failed\n"
         "(the reason is on standard error, and no output file is written); 2 wrong usage.\n";
}

int UsageError(const std::string& message) {
  tools::PrintUsageSlip(std::cerr, kProgram, message);
  return 2;
}

int Fail(const std::string& message) {
  std::cerr << kProgram << ": " << message << "\n";
  return 1;
}

std::optional<Format> FormatNamed(const std::string& name) {
  if (name == "text") return Format::Text;
  if (name == "utf16") return Format::Utf16;
  if (name == "html") return Format::Html;
  if (name == "rtf") return Format::Rtf;
  return std::nullopt;
}

std::optional<Format> FormatOfExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
  const std::string ext = platform::AsciiLowered(path.substr(dot + 1));
  if (ext == "htm" || ext == "html" || ext == "xhtml") return Format::Html;
  if (ext == "rtf") return Format::Rtf;
  if (ext == "txt" || ext == "text") return Format::Text;
  return std::nullopt;
}

// --- Progress on a terminal ------------------------------------------------

// The module reports the percentage of the current call; with --lines one
// call is one line, placed within the whole by `base` and `span` (in units).
struct Progress {
  bool on = false;
  std::string name;
  double base = 0, span = 1, total = 1;
  int shown = -1;
} g_progress;

void ShowProgress(double done) {
  if (!g_progress.on) return;
  const int percent = std::clamp(static_cast<int>(done * 100 / g_progress.total), 0, 100);
  if (percent == g_progress.shown) return;
  g_progress.shown = percent;
  std::fprintf(stderr, "\r%s: %s: %d%%", kProgram, g_progress.name.c_str(), percent);
  std::fflush(stderr);
}

std::int32_t OnModuleProgress(std::int32_t percent) {
  ShowProgress(g_progress.base + g_progress.span * percent / 100);
  return 0;
}

void EndProgress() {
  if (g_progress.shown >= 0) std::fputs("\r\033[K", stderr);
  g_progress.shown = -1;
}

// --- Translation by format -------------------------------------------------

bool TranslateText(ModuleHost& host, std::u16string_view text, std::u16string& out, std::string& error) {
  if (text.find_first_not_of(u" \t\r\n") == std::u16string_view::npos) {
    out = text;
    return true;
  }
  std::string bytes;
  if (!host.Translate(kFormatUnicodeText, EncodeUtf16Output(text, false), bytes, error)) return false;
  out = FromUtf16LeBytes(bytes);
  return true;
}

// Each line through the module on its own, so no line joins the next.
bool TranslateLines(ModuleHost& host, std::u16string_view text, std::u16string& out, std::string& error) {
  out.clear();
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(u"\r\n", pos);
    if (end == std::u16string_view::npos) end = text.size();
    g_progress.base = static_cast<double>(pos);
    g_progress.span = static_cast<double>(end - pos);
    std::u16string line;
    if (!TranslateText(host, text.substr(pos, end - pos), line, error)) return false;
    const std::size_t first = line.find_first_not_of(u"\r\n");
    const std::size_t last = line.find_last_not_of(u"\r\n");
    if (first != std::u16string::npos) out.append(line, first, last - first + 1);
    if (end < text.size()) out += u"\r\n";
    pos = end + 2;
  }
  return true;
}

std::string TooLarge(const std::string& name) {
  return name + ": too large (more than " + std::to_string(kMaxInputBytes) +
         " bytes); translate it in parts of at most 1 GiB";
}

// The format given, else the input's or the output's extension, else what
// the first bytes show.
struct FormatChoice {
  std::optional<Format> named;  // by option or extension
  std::optional<Format> by_output;
  Format Of(std::string_view head) const {
    if (named) return *named;
    if (auto f = FormatOfFirstBytes(head)) return *f;
    return by_output.value_or(Format::Text);
  }
};

// Reads the input, stopping at the first byte over the limit (`refusal`
// says so) or at the first fault its format cannot have (`faulty`: the bytes
// read end soon after the fault, for the format's reader to name it).
bool ReadInput(const Options& o, const std::string& name, const FormatChoice& choice, std::string& bytes,
               Format& format, std::optional<std::string>& refusal, bool& faulty, std::string& error) {
  std::optional<InputCheck> check;
  auto start_check = [&] {
    format = choice.Of(bytes);
    check.emplace(format);
    faulty = !check->Feed(bytes);
  };
  auto size = [&](std::optional<std::uint64_t> known) {
    if (known && *known > kMaxInputBytes) refusal = TooLarge(name);
    return !refusal;
  };
  auto take = [&](std::string_view chunk) {
    if (chunk.size() > kMaxInputBytes - bytes.size()) {
      refusal = TooLarge(name);
      return false;
    }
    bytes.append(chunk);
    if (!check) {
      if (bytes.size() >= kFirstBytes) start_check();
    } else {
      faulty = !check->Feed(chunk);
    }
    return !faulty;
  };
  if (!ReadChunks(o.input, size, take, error)) return false;
  if (!check && !refusal) start_check();
  if (faulty) bytes.resize(check->ReaderLength(bytes.size()));
  return true;
}

int Run(const Options& o) {
  const std::string name = o.input == "-" ? "standard input" : o.input;
  FormatChoice choice;
  choice.named = o.format ? o.format : FormatOfExtension(o.input);
  choice.by_output = o.output ? FormatOfExtension(*o.output) : std::nullopt;
  std::string bytes, error;
  Format format = Format::Text;
  std::optional<std::string> too_large;
  bool faulty = false;
  if (!ReadInput(o, name, choice, bytes, format, too_large, faulty, error)) {
    return Fail("cannot read " + name + ": " + error);
  }
  if (too_large) return Fail(*too_large);

  if (o.lines && format != Format::Text && format != Format::Utf16) {
    return UsageError("--lines works on text and utf16 documents, not on html or rtf");
  }

  // Refuse before anything is loaded or written.
  TextDocument doc;
  HtmlPage page;
  Refusal refusal;
  switch (format) {
    case Format::Text:
      refusal = ReadUtf8Text(std::move(bytes), doc);
      break;
    case Format::Utf16:
      refusal = ReadUtf16Text(bytes, doc);
      break;
    case Format::Html:
      refusal = PrepareHtmlPage(std::move(bytes), page);
      break;
    case Format::Rtf:
      StripUtf8Bom(bytes);
      if ((refusal = RefuseBinaryBytes(bytes))) break;
      if (bytes.rfind("{\\rtf", 0) != 0) refusal = "not an RTF document (an RTF document begins with {\\rtf)";
      break;
  }
  if (!refusal && faulty) refusal = "binary or undecodable input; only text documents can be translated";
  if (refusal) return Fail(name + ": " + *refusal);
  const bool text = format == Format::Text || format == Format::Utf16;
  const std::string& document = format == Format::Html ? page.bytes : bytes;  // html and rtf

  ModuleHost host;
  if (!host.Load(tools::ModuleFolders(), error)) return Fail(error);
  const std::size_t input_size = text ? doc.text.size() * 2 : document.size();
  g_progress.on = ::isatty(STDERR_FILENO) && input_size >= kProgressMinBytes;
  g_progress.name = name;
  g_progress.total = static_cast<double>(text ? doc.text.size() : document.size());
  g_progress.span = g_progress.total;
  const std::string letters = o.direction == "de-ru" ? "DR" : "RD";
  if (!host.Open(letters, o.dictionaries, g_progress.on ? OnModuleProgress : nullptr, error)) return Fail(error);
  if (!host.warning().empty()) std::cerr << kProgram << ": warning: " << host.warning() << "\n";

  std::string output;
  bool ok = true;
  if (text) {
    std::u16string translation;
    ok = o.lines ? TranslateLines(host, doc.text, translation, error)
                 : TranslateText(host, doc.text, translation, error);
    translation = ToInputLineEnds(translation, doc);
    output = format == Format::Text ? EncodeUtf8Output(translation) : EncodeUtf16Output(translation, doc.bom);
  } else {
    ok = host.Translate(format == Format::Html ? HtmlFormat() : RtfFormat(), document, output, error);
  }
  EndProgress();
  if (!ok) return Fail(name + ": " + error);
  if (format == Format::Html) {
    if (Refusal r = FinishHtmlPage(page, output)) return Fail(name + ": " + *r);
  }

  if (!o.output || *o.output == "-") {
    if (!WriteStandardOutput(output, error)) return Fail("cannot write standard output: " + error);
  } else if (!WriteOutputFile(*o.output, output, error)) {
    return Fail("cannot write " + *o.output + ": " + error);
  }
  return 0;
}

int Version() {
  std::cout << kProgram << " (Tavmor) " << TAVMOR_VERSION << "\n";
  ModuleHost host;
  std::string error;
  if (host.Load(tools::ModuleFolders(), error)) {
    std::cout << "module: " << host.folder() << "libmireld.so\n";
    return 0;
  }
  std::cout << "module: " << error << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::vector<std::string> positional;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const std::string& option, std::string& out) {
      const std::string eq = option + "=";
      if (arg.rfind(eq, 0) == 0) {
        out = arg.substr(eq.size());
        return true;
      }
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    auto is = [&](const std::string& option) { return arg == option || arg.rfind(option + "=", 0) == 0; };
    std::string v;
    if (options_end || arg == "-" || arg.empty() || arg[0] != '-') {
      positional.push_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg == "-h" || arg == "--help") {
      Usage(std::cout);
      return 0;
    } else if (arg == "--version") {
      return Version();
    } else if (arg == "-o" || is("--output")) {
      if (!value(arg == "-o" ? "-o" : "--output", v) || v.empty()) return UsageError(arg + " needs a file name");
      o.output = v;
    } else if (is("--format")) {
      if (!value("--format", v)) return UsageError("--format needs one of text, utf16, html, rtf");
      o.format = FormatNamed(v);
      if (!o.format) return UsageError("unknown format '" + v + "' (text, utf16, html or rtf)");
    } else if (is("--dict")) {
      if (!value("--dict", v) || v.empty()) return UsageError("--dict needs a dictionary base name");
      o.dictionaries.push_back(v);
    } else if (arg == "--lines") {
      o.lines = true;
    } else {
      return UsageError("unknown option '" + arg + "'");
    }
  }
  if (positional.empty()) return UsageError("missing the direction, de-ru or ru-de");
  o.direction = positional[0];
  if (o.direction != "de-ru" && o.direction != "ru-de") {
    return UsageError("unknown direction '" + o.direction + "' (de-ru or ru-de)");
  }
  if (positional.size() > 2) return UsageError("one input file at a time");
  if (positional.size() == 2) o.input = positional[1];
  if (o.dictionaries.size() > kMaxUserDictionaries) return UsageError("at most 7 dictionaries with --dict");
  return Run(o);
}
