// mireld-translate: translates documents on the command line through
// libmireld.so, loaded as any host loads it. See Usage() for the options.
#include <sys/stat.h>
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
#include "tools/mireld-translate/text_stream.h"

namespace {

using namespace translate_cli;

constexpr const char* kProgram = "mireld-translate";
// The general dictionary takes the last of the module's eight places.
constexpr std::size_t kMaxUserDictionaries = 7;
// An HTML or RTF document goes to the module whole, and its conversions count
// in int; text has no limit.
constexpr std::size_t kMaxInputBytes = std::size_t{1} << 30;
// Smaller inputs are done before a progress line would help.
constexpr std::size_t kProgressMinBytes = 64 * 1024;

struct Options {
  std::string direction;
  std::vector<std::string> inputs;
  std::optional<std::string> output;
  std::optional<std::string> suffix;
  std::optional<Format> format;
  std::vector<std::string> dictionaries;
  bool lines = false;
};

void Usage(std::ostream& out) {
  out << "usage: mireld-translate [OPTIONS] de-ru|ru-de [FILE...]\n"
         "\n"
         "Translates FILE (standard input when FILE is - or missing) from German to\n"
         "Russian (de-ru) or from Russian to German (ru-de) and writes the translation\n"
         "to standard output. Text is translated paragraph by paragraph as it is read,\n"
         "so input of any size takes little memory and a pipe's translation starts\n"
         "before its end; HTML and RTF documents (at most 1 GiB) are read whole.\n"
         "\n"
         "  -o, --output FILE  write the translation to FILE; FILE is replaced only\n"
         "                     once the whole translation is ready. With several\n"
         "                     FILEs, a folder: each translation goes there under\n"
         "                     its input's name\n"
         "  --suffix SUFFIX    write each translation beside its input (or into the\n"
         "                     folder -o names), SUFFIX put before the extension:\n"
         "                     --suffix .ru makes brief.ru.txt of brief.txt\n"
         "  --format FORMAT    text (UTF-8), utf16 (UTF-16 little-endian), html or rtf;\n"
         "                     by default from FILE's extension (.htm, .html, .xhtml,\n"
         "                     .rtf), else from the first bytes ({\\rtf, UTF-16 with or\n"
         "                     without a byte-order mark, <!DOCTYPE, <html, <?xml, a\n"
         "                     comment or an HTML element), else text. HTML and RTF\n"
         "                     documents keep their markup.\n"
         "  --dict BASE        also use the dictionary that mkdict compiled to BASE\n"
         "                     (BASE + DR.dic and DR.NDI for de-ru, RD for ru-de);\n"
         "                     its words win over the general dictionary's. Up to 7.\n"
         "  --lines            translate each line on its own (lists, one sentence per\n"
         "                     line); text and utf16 only\n"
         "  -h, --help         show this help and exit\n"
         "  --version          show the version and the module in use, and exit\n"
         "\n"
         "Exit status: 0 translated; 1 an input was refused or its translation failed\n"
         "(the reason is on standard error; no output file is written for it, and on\n"
         "standard output the translation stops at the fault); 2 wrong usage.\n";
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

// A text piece is translated once this much waits, or when the input pauses.
constexpr std::size_t kBatchUnits = 32 * 1024;
// A paragraph or line longer than this is cut at a sentence end.
constexpr std::size_t kMaxPieceUnits = 256 * 1024;

bool IsWhiteSpace(std::u16string_view text) { return text.find_first_not_of(u" \t\r\n") == std::u16string_view::npos; }

// A plain text or UTF-16 document translated piece by piece as it is read:
// paragraph by paragraph (the blank lines between them kept), or with
// --lines line by line, each piece written as soon as it is translated.
class TextRun {
 public:
  TextRun(Format format, bool lines) : decoder(format), utf16_(format == Format::Utf16), lines_(lines) {}

  TextDecoder decoder;
  std::u16string pending;  // decoded and not yet translated

  void Start(ModuleHost& host, OutputFile& out) {
    host_ = &host;
    out_ = &out;
  }
  // Translates what `pending` holds whole: the pieces ready, all of it at
  // the end of input, and when the input pauses (`flush`) whatever does
  // not wait for the end of its paragraph.
  bool Pump(bool flush, bool at_end, std::string& error) {
    return lines_ ? PumpLines(at_end, error) : PumpParagraphs(flush, at_end, error);
  }
  bool Finish(std::string& error) {
    // A UTF-16 document keeps its byte-order mark, even when empty.
    if (utf16_ && decoder.bom() && !written_) return Put(u"", error);
    return true;
  }

 private:
  bool PumpLines(bool at_end, std::string& error) {
    std::size_t pos = 0;
    for (std::size_t end; (end = pending.find(u"\r\n", pos)) != std::u16string::npos; pos = end + 2) {
      if (!Translate(std::u16string_view(pending).substr(pos, end - pos), true, error) || !Put(u"\r\n", error)) {
        return false;
      }
    }
    pending.erase(0, pos);
    if (at_end && !pending.empty()) {
      if (!Translate(pending, true, error)) return false;
      pending.clear();
    } else if (pending.size() > kMaxPieceUnits) {
      return CutLong(error);
    }
    return true;
  }

  bool PumpParagraphs(bool flush, bool at_end, std::string& error) {
    if (!started_) {
      // A document of white space alone is kept as it is.
      if (IsWhiteSpace(pending)) {
        const bool ok = !at_end || Put(pending, error);
        if (at_end) pending.clear();
        return ok;
      }
      started_ = true;
    }
    for (;;) {
      if (at_end) {
        // The blank lines at the end give one final line end when the input
        // ended with a line end.
        const std::size_t last = pending.find_last_not_of(u" \t\r\n");
        if (last != std::u16string::npos && !Translate(std::u16string_view(pending).substr(0, last + 1), false, error)) {
          return false;
        }
        pending.clear();
        return !decoder.final_line_end() || Put(u"\r\n", error);
      }
      if (!flush && pending.size() < kBatchUnits) return true;
      // A piece begins with the blank lines before it, as the paragraph
      // does in the whole document: the module reads a paragraph at the very
      // start of its input otherwise.
      const std::size_t end = LastParagraphEnd(pending);
      if (end == std::u16string::npos) {
        if (pending.size() <= kMaxPieceUnits) return true;
        if (!CutLong(error)) return false;
        continue;
      }
      if (!Translate(std::u16string_view(pending).substr(0, end), false, error)) return false;
      pending.erase(0, end);
    }
  }

  bool CutLong(std::string& error) {
    const LongCut cut = LongTextCut(pending);
    if (!Translate(std::u16string_view(pending).substr(0, cut.end), lines_, error) || !Put(u" ", error)) return false;
    pending.erase(0, cut.next);
    return true;
  }

  // One piece through the module; a line loses the line ends the module
  // puts around it, a paragraph those after it (the blank lines after it
  // begin the next piece).
  bool Translate(std::u16string_view text, bool line, std::string& error) {
    if (IsWhiteSpace(text)) return Put(text, error);
    std::string bytes;
    if (!host_->Translate(kFormatUnicodeText, EncodeUtf16Output(PreparedForModule(text), false), bytes, error)) {
      return false;
    }
    const std::u16string translation = FromUtf16LeBytes(bytes);
    const std::size_t first = line ? translation.find_first_not_of(u"\r\n") : 0;
    const std::size_t last = translation.find_last_not_of(u"\r\n");
    if (first == std::u16string::npos || last == std::u16string::npos) return true;
    return Put(std::u16string_view(translation).substr(first, last - first + 1), error);
  }

  // Text in the module's form to the output: LF line ends unless the input
  // had CR LF, UTF-8 or UTF-16 as the input was.
  bool Put(std::u16string_view text, std::string& error) {
    if (write_failed) return false;
    std::u16string kept;
    if (!decoder.crlf() && text.find(u'\r') != std::u16string_view::npos) {
      kept.resize(text.size());
      std::size_t n = 0;
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) kept[n++] = text[i];
      }
      kept.resize(n);
      text = kept;
    }
    const std::string bytes = utf16_ ? EncodeUtf16Output(text, decoder.bom() && !written_) : EncodeUtf8Output(text);
    written_ = true;
    write_failed = !out_->Write(bytes, error);
    return !write_failed;
  }

 public:
  bool write_failed = false;  // the error is the output's, not the translation's

 private:
  bool utf16_;
  bool lines_;
  bool started_ = false;  // the text has begun
  bool written_ = false;
  ModuleHost* host_ = nullptr;
  OutputFile* out_ = nullptr;
};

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

// One input to one output. Text is translated while it is read; an HTML or
// RTF document, which the module takes whole, is read to its end first.
class Translation {
 public:
  Translation(const Options& o, const std::string& input, const std::optional<std::string>& output)
      : o_(o), input_(input), output_(output.value_or("-")), name_(input == "-" ? "standard input" : input) {
    choice_.named = o.format ? o.format : FormatOfExtension(input);
    choice_.by_output = output ? FormatOfExtension(*output) : std::nullopt;
  }

  int Run() {
    std::string error;
    auto size = [&](std::optional<std::uint64_t> known) {
      size_ = known;
      if (known && *known > kMaxInputBytes && choice_.named && IsDocument(*choice_.named)) failure_ = TooLarge(name_);
      return !failure_;
    };
    auto take = [&](std::string_view chunk) { return Take(chunk); };
    if (!ReadChunks(input_, size, take, error)) return Fail("cannot read " + name_ + ": " + error);
    if (failure_) return status_ == 2 ? UsageError(*failure_) : Fail(*failure_);
    if (!decided_ && !Decide(true)) return status_ == 2 ? UsageError(*failure_) : Fail(*failure_);
    const int status = text_ ? FinishText() : TranslateDocument();
    EndProgress();
    return status;
  }

 private:
  static bool IsDocument(Format f) { return f == Format::Html || f == Format::Rtf; }

  bool Stop(std::string message, int status = 1) {
    failure_ = std::move(message);
    status_ = status;
    return false;
  }

  bool Take(std::string_view chunk) {
    read_ += chunk.size();
    if (!decided_) {
      head_.append(chunk);
      // A short read from a pipe that holds a whole line need not wait for more.
      const bool pause = chunk.size() < kReadChunkBytes && head_.find('\n') != std::string::npos;
      if (head_.size() < kFirstBytes && !pause) return true;
      return Decide(false);
    }
    if (text_) {
      if (Refusal r = text_->decoder.Feed(chunk, text_->pending)) return Stop(name_ + ": " + *r);
      std::string error;
      if (!text_->Pump(chunk.size() < kReadChunkBytes, false, error)) return Stop(TextFault(error));
      ShowProgress(static_cast<double>(read_));
      return true;
    }
    if (chunk.size() > kMaxInputBytes - document_.size()) return Stop(TooLarge(name_));
    document_.append(chunk);
    faulty_ = !check_->Feed(chunk);
    return !faulty_;
  }

  // The format, from what has been read so far; then text goes on to the
  // module as it comes, a document is gathered.
  bool Decide(bool at_end) {
    decided_ = true;
    format_ = choice_.Of(head_);
    if (o_.lines && IsDocument(format_)) {
      return Stop("--lines works on text and utf16 documents, not on html or rtf", 2);
    }
    if (IsDocument(format_)) {
      if (size_ && *size_ > kMaxInputBytes) return Stop(TooLarge(name_));
      check_.emplace(format_);
      faulty_ = !check_->Feed(head_);
      document_ = std::move(head_);
      return !faulty_;
    }
    text_.emplace(format_, o_.lines);
    // Refuse before anything is loaded or written.
    if (Refusal r = text_->decoder.Feed(head_, text_->pending)) return Stop(name_ + ": " + *r);
    if (at_end) {
      if (Refusal r = text_->decoder.Finish(text_->pending)) return Stop(name_ + ": " + *r);
    }
    std::string().swap(head_);
    if (!Open(static_cast<double>(size_.value_or(0)), nullptr)) return false;
    text_->Start(host_, out_);
    std::string error;
    if (!text_->Pump(true, at_end, error)) return Stop(TextFault(error));
    ShowProgress(static_cast<double>(read_));
    return true;
  }

  // Loads the module, opens its context and the output.
  bool Open(double progress_total, MireldProgressCallback progress) {
    std::string error;
    if (!host_.Load(tools::ModuleFolders(), error)) return Stop(error);
    g_progress.on = ::isatty(STDERR_FILENO) && progress_total >= kProgressMinBytes;
    g_progress.name = name_;
    g_progress.total = progress_total;
    g_progress.span = progress_total;
    const std::string letters = o_.direction == "de-ru" ? "DR" : "RD";
    if (!host_.Open(letters, o_.dictionaries, g_progress.on ? progress : nullptr, error)) return Stop(error);
    if (!host_.warning().empty()) std::cerr << kProgram << ": warning: " << host_.warning() << "\n";
    if (!out_.Open(output_, error)) return Stop("cannot write " + OutputName() + ": " + error);
    return true;
  }

  std::string OutputName() const { return output_ == "-" ? "standard output" : output_; }

  std::string TextFault(const std::string& error) const {
    return text_->write_failed ? "cannot write " + OutputName() + ": " + error : name_ + ": " + error;
  }

  int FinishText() {
    std::string error;
    if (Refusal r = text_->decoder.Finish(text_->pending)) return Fail(name_ + ": " + *r);
    if (!text_->Pump(true, true, error) || !text_->Finish(error)) return Fail(TextFault(error));
    if (!out_.Commit(error)) return Fail("cannot write " + OutputName() + ": " + error);
    return 0;
  }

  int TranslateDocument() {
    if (faulty_) document_.resize(check_->ReaderLength(document_.size()));
    HtmlPage page;
    Refusal refusal;
    if (format_ == Format::Html) {
      refusal = PrepareHtmlPage(std::move(document_), page);
    } else {
      StripUtf8Bom(document_);
      if (!(refusal = RefuseBinaryBytes(document_)) && document_.rfind("{\\rtf", 0) != 0) {
        refusal = "not an RTF document (an RTF document begins with {\\rtf)";
      }
    }
    if (!refusal && faulty_) refusal = "binary or undecodable input; only text documents can be translated";
    if (refusal) return Fail(name_ + ": " + *refusal);
    std::string& document = format_ == Format::Html ? page.bytes : document_;
    if (!Open(static_cast<double>(document.size()), OnModuleProgress)) return Fail(*failure_);

    std::string output, error;
    const bool ok = host_.Translate(format_ == Format::Html ? HtmlFormat() : RtfFormat(), document, output, error,
                                    &document);
    EndProgress();
    if (!ok) return Fail(name_ + ": " + error);
    if (format_ == Format::Html) {
      if (Refusal r = FinishHtmlPage(page, output)) return Fail(name_ + ": " + *r);
    }
    if (!out_.Write(output, error) || !out_.Commit(error)) {
      return Fail("cannot write " + OutputName() + ": " + error);
    }
    return 0;
  }

  const Options& o_;
  std::string input_, output_, name_;
  FormatChoice choice_;
  std::optional<std::uint64_t> size_;
  std::uint64_t read_ = 0;
  bool decided_ = false;
  Format format_ = Format::Text;
  std::string head_;
  std::optional<TextRun> text_;
  std::string document_;
  std::optional<InputCheck> check_;
  bool faulty_ = false;
  std::optional<std::string> failure_;
  int status_ = 1;
  ModuleHost host_;
  OutputFile out_;
};

// The output of each input: the one named by -o, else standard output; with
// several inputs a file in the folder -o names, or beside the input with
// --suffix.
std::optional<std::string> OutputFor(const Options& o, const std::string& input) {
  if (o.inputs.size() <= 1 && !o.suffix) return o.output;
  const std::string base = input.substr(input.rfind('/') + 1);
  if (o.suffix) {
    const std::string folder = o.output ? *o.output + "/" : input.substr(0, input.rfind('/') + 1);
    const std::size_t dot = base.rfind('.');
    if (dot == std::string::npos || dot == 0) return folder + base + *o.suffix;
    return folder + base.substr(0, dot) + *o.suffix + base.substr(dot);
  }
  return *o.output + "/" + base;
}

int Run(const Options& o) {
  int status = 0;
  for (const std::string& input : o.inputs) {
    Translation one(o, input, OutputFor(o, input));
    const int s = one.Run();
    if (s == 2) return 2;
    status = std::max(status, s);
  }
  return status;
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
    } else if (is("--suffix")) {
      if (!value("--suffix", v) || v.empty() || v.find('/') != std::string::npos) {
        return UsageError("--suffix needs a suffix for the output names, such as .ru");
      }
      o.suffix = v;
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
  o.inputs.assign(positional.begin() + 1, positional.end());
  if (o.inputs.empty()) o.inputs.push_back("-");
  if (o.inputs.size() > 1 || o.suffix) {
    if (std::find(o.inputs.begin(), o.inputs.end(), "-") != o.inputs.end()) {
      return UsageError("standard input is one input alone, without --suffix");
    }
    struct stat st {};
    const bool folder = o.output && ::stat(o.output->c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (o.output && !folder) return UsageError("with several inputs or --suffix, -o names a folder: " + *o.output);
    if (!o.output && !o.suffix) return UsageError("several input files need -o FOLDER or --suffix SUFFIX");
  }
  if (o.dictionaries.size() > kMaxUserDictionaries) return UsageError("at most 7 dictionaries with --dict");
  return Run(o);
}
