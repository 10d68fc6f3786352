#include "module/interface/translation_run.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "dictfile/btree_index.h"
#include "dictfile/entry_file.h"
#include "dictfile/internal_error.h"
#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/driver/sentence_pipeline.h"
#include "module/driver/text_driver.h"
#include "module/formats/font_choice.h"
#include "module/formats/html_reader.h"
#include "module/formats/plain_text_format.h"
#include "module/formats/rtf_driver.h"
#include "module/formats/utf16_format.h"
#include "module/model/clipboard_streams.h"
#include "module/model/dictionary/user_dictionary.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "platform/clipboard/clipboard.h"

namespace mireld {

namespace {

// File names as the host gives them: at most 259 characters.
constexpr std::size_t kMaxFileName = 259;

// Driver failure and stream results to error codes.
std::uint32_t CodeOfResult(std::uint16_t result) {
  switch (result) {
    case 1: return kErrSourceOpen;
    case 2: return kErrTargetCreate;
    case 4: return kErrAuxStream;
    case 6: return kErrClipboardOpen;
    case 7: return kErrClipboardNoData;
    default: return kErrNoMemory;
  }
}

std::int32_t Low16(std::uint32_t code) { return static_cast<std::int32_t>(code & 0xFFFF); }

bool KindHasDriver(std::uint8_t kind) {
  return kind == kKindText || kind == kKindUnicode || kind == kKindHtml || kind == kKindRtf;
}

void DisposeRunStreams(TStreamObj*& input, TStreamObj*& output) {
  DisposeStream(input);
  DisposeStream(output);
  input = nullptr;
  output = nullptr;
}

void RemoveTempFile(Context& cx) {
  if (!cx.Run.TempPath.empty()) ::unlink(cx.Run.TempPath.c_str());
  cx.Run.TempPath.clear();
}

// A new empty file beside the target, created exclusively so that no other
// file is ever taken over. It gets the permissions of the file it replaces,
// else those of any new file.
bool CreateTempBeside(Context& cx, const std::string& target, const struct stat* replaced) {
  std::size_t slash = target.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  static std::atomic<unsigned> counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%ld.%u.tmp", static_cast<long>(::getpid()), ++counter);
    std::string name = folder + "." + base + suffix;
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      if (replaced != nullptr) {
        (void)::fchown(fd, replaced->st_uid, replaced->st_gid);  // only a privileged caller can
        (void)::fchmod(fd, replaced->st_mode & 07777);
      }
      ::close(fd);
      cx.Run.TempPath = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Where the output goes: a regular file (or a new one) is written beside its
// place and renamed over it at the end, so a failed run leaves the old file
// whole; a device or pipe is written directly. A symbolic link is followed.
std::uint16_t OpenTarget(Context& cx, const char* target, TStreamObj*& out) {
  cx.Run.TargetPath = target;
  struct stat st {};
  if (::stat(target, &st) != 0) {
    if (errno != ENOENT) return 2;
    if (!CreateTempBeside(cx, cx.Run.TargetPath, nullptr)) return 2;
  } else if (S_ISDIR(st.st_mode) || ::access(target, W_OK) != 0) {
    return 2;
  } else if (!S_ISREG(st.st_mode)) {
    out = new TDiskStream(target, kModeCreateExclusive);
    return out->Status != kStreamOk ? 2 : 0;
  } else {
    if (char* resolved = ::realpath(target, nullptr)) {
      cx.Run.TargetPath = resolved;
      std::free(resolved);
    }
    if (!CreateTempBeside(cx, cx.Run.TargetPath, &st)) return 2;
  }
  out = new TDiskStream(cx.Run.TempPath, kModeCreateExclusive);
  return out->Status != kStreamOk ? 2 : 0;
}

std::uint16_t OpenMemStreams(Context& cx, HGLOBAL input, HGLOBAL* outVar, TStreamObj*& in, TStreamObj*& out) {
  in = THandleStream::InitInput(input);
  if (in->Status != kStreamOk) return 3;
  if (cx.NoOutputMode) {
    out = new TNullStream();
  } else {
    out = THandleStream::InitOutput(outVar, in->GetSize());
  }
  return out->Status != kStreamOk ? 3 : 0;
}

std::uint16_t OpenFileStreams(Context& cx, const char* source, const char* target, TStreamObj*& in, TStreamObj*& out) {
  in = cx.OpenSourceStream(source);
  if (in->Status != kStreamOk) return 1;
  if (cx.NoOutputMode) {
    out = new TNullStream();
    return 0;
  }
  return OpenTarget(cx, target, out);
}

std::uint16_t OpenClipboardStreams(Context& cx, std::uint8_t kind, TStreamObj*& in, TStreamObj*& out) {
  in = new TClipboardInStream(LoadedModule().ClipFormats[kind]);
  if (in->Status != kStreamOk) return static_cast<std::uint16_t>(in->ErrorInfo);
  if (cx.NoOutputMode) {
    out = new TNullStream();
  } else {
    const std::uint16_t language = TargetLanguageIds[cx.Options.DirectionArg != 0 ? 1 : 0];
    out = new TClipboardOutStream(LoadedModule().ClipFormats[kind], in->GetSize(), language);
  }
  return out->Status != kStreamOk ? 3 : 0;
}

bool RunFormatDriver(Context& cx, std::uint8_t mode, std::uint8_t kind, HGLOBAL input, HGLOBAL* outVar,
                     const char* source, const char* target) {
  TStreamObj* in = nullptr;
  TStreamObj* out = nullptr;
  std::uint16_t result = 0;
  switch (mode) {
    case kModeMemory: result = OpenMemStreams(cx, input, outVar, in, out); break;
    case kModeFile: result = OpenFileStreams(cx, source, target, in, out); break;
    default: result = OpenClipboardStreams(cx, kind, in, out); break;
  }
  if (result == 0) {
    const ContextOptions& o = cx.Options;
    const bool record = mode == kModeMemory && o.NoOutputArg == 0 && (o.OptionFlags & 1) != 0;
    const bool markers = (o.OptionFlags & 2) != 0;
    switch (kind) {
      case kKindText: result = PlainTextDriver(cx, kind, in, out, o.NoOutputArg, record, markers); break;
      case kKindHtml: result = HtmlDriver(cx, in, out, mode == kModeClipboard); break;
      case kKindRtf: result = RtfDriver(cx, in, out, static_cast<std::uint16_t>(o.OptionFlags & 0xFFFF)); break;
      default: result = UnicodeTextDriver(cx, in, out, mode == kModeFile, record, markers); break;
    }
  }
  if (result != 0) {
    DisposeRunStreams(in, out);
    RemoveTempFile(cx);
    cx.ErrorCode = CodeOfResult(result);
    return false;
  }
  cx.Run.Input = in;
  cx.RunOutStream = out;
  return true;
}

void ClearClipboard() {
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
}

void ReleaseRun(Context& cx, bool cancelled);

bool PrepareTranslation(Context& cx, std::uint8_t mode, std::uint8_t kind, HGLOBAL input, HGLOBAL* outVar,
                        const char* source, const char* target) {
  Dictionaries& dicts = cx.dictionaries;
  Sentence& sn = cx.sentence;
  const ContextOptions& o = cx.Options;
  cx.Format.ShowAlternatives = o.AltOptionArg != 0;
  cx.NoOutputMode = o.NoOutputArg != 0;
  // Cleared before the driver starts: its set-up already reads (the UTF-16
  // byte-order mark, the first buffer), and a failure there must count.
  cx.Format.IOErrorWord = 0;
  cx.Run.Mode = mode;
  cx.Run.Kind = kind;
  if (kind == kKindRtf) ScanFontsOnce();
  if (!RunFormatDriver(cx, mode, kind, input, outVar, source, target)) return false;
  if (!OpenUserDictionary(dicts.UserDict, o.DictPaths, o.UserDictSlot, sn.Source->Direction, cx.ErrorCode)) {
    cx.Format.Reader->Finish(true, cx.RunOutStream);
    ReleaseRun(cx, true);
    RemoveTempFile(cx);
    return false;
  }
  if (mode == kModeClipboard) ClearClipboard();  // the input is already copied
  return true;
}

// Releases everything of the run; with `cancelled` nothing is handed over.
void ReleaseRun(Context& cx, bool cancelled) {
  Dictionaries& dicts = cx.dictionaries;
  DisposeCurWriter(cx, cancelled);
  DisposeStream(cx.Run.Input);
  cx.Run.Input = nullptr;
  cx.Format.InStream = nullptr;
  DisposeStream(cx.RunOutStream);
  cx.RunOutStream = nullptr;
  CloseUserDictionary(dicts.UserDict);
}

// Flushes and hands the result over; returns 0 or the error code of an output
// that could not be read or written in full.
std::int32_t FinishTranslation(Context& cx) {
  if (cx.Format.IOErrorWord == 0) {
    if (cx.Run.Mode == kModeClipboard && !cx.NoOutputMode && CountClipboardFormats() != 0) ClearClipboard();
    cx.Format.CurWriter->Flush();
    if (cx.Format.IOErrorWord == 0) {
      cx.Format.Reader->Finish(false, cx.RunOutStream);
      if (cx.RunOutStream->Status == kStreamOk) cx.RunOutStream->Flush();
      if (cx.RunOutStream->Status != kStreamOk) cx.Format.IOErrorWord = 2;
    }
  }
  const bool failed = cx.Format.IOErrorWord != 0;
  ReleaseRun(cx, failed);
  std::int32_t result = 0;
  if (failed) {
    if (cx.Run.Mode == kModeFile) {
      result = Low16(cx.Format.IOErrorWord == 1 ? kErrSourceOpen : kErrTargetCreate);
    } else {
      result = Low16(kErrNoMemory);
    }
  } else if (!cx.Run.TempPath.empty()) {
    if (std::rename(cx.Run.TempPath.c_str(), cx.Run.TargetPath.c_str()) == 0) {
      cx.Run.TempPath.clear();
    } else {
      result = Low16(kErrTargetCreate);
    }
  }
  RemoveTempFile(cx);
  return result;
}

// An internal error stopped the run: the sentence, the text driver's window,
// the streams and buffers go; the context stays open.
void AbortRun(Context& cx) {
  Sentence& sn = cx.sentence;
  cx.Driver->ReleaseState();
  ClearSentence(sn);
  ReleaseRun(cx, true);
  RemoveTempFile(cx);
}

// The run proper, with its text driver in place; an error stops it.
std::int32_t RunTextDriver(Context& cx, std::uint8_t mode, std::uint8_t kind, HGLOBAL input, HGLOBAL* outVar,
                           const char* source, const char* target) {
  Sentence& sn = cx.sentence;
  try {
    if (!PrepareTranslation(cx, mode, kind, input, outVar, source, target)) return Low16(cx.ErrorCode);
    cx.Driver->TranslateInputText();
    return FinishTranslation(cx);
  } catch (const EntryFileReadError& e) {
    // Read, like index pages, while a word is analysed.
    FreeReadingList(sn, sn.WordReadings);
    AbortRun(cx);
    return kResultDictionaryUnreadable + std::max(e.Slot() - 1, 0);
  } catch (const IndexPageError&) {
    // Index pages are read only while a word is analysed, into the reading
    // list just started for it, which no sentence word holds yet.
    FreeReadingList(sn, sn.WordReadings);
    AbortRun(cx);
    return kResultInternalError;
  } catch (const InternalError&) {
    AbortRun(cx);
    return kResultInternalError;
  } catch (const std::bad_alloc&) {
    AbortRun(cx);
    return Low16(kErrNoMemory);
  } catch (const std::exception&) {
    // Any other fault of the run is reported like an internal error.
    AbortRun(cx);
    return kResultInternalError;
  }
}

std::int32_t TranslateRun(Context& cx, std::uint8_t mode, std::uint32_t format, HGLOBAL input, HGLOBAL* outVar,
                          const char* source, const char* target) {
  if (cx.ContextOpen == 0) return kResultNoContext;
  const std::uint8_t kind = FormatToKind(format);
  if (kind == kKindNone || !KindHasDriver(kind)) return kResultBadFormat;
  if (mode == kModeMemory && cx.Options.NoOutputArg == 0) {
    if (outVar == nullptr) return Low16(kErrNoMemory);  // nowhere to hand the result
    *outVar = nullptr;
  }
  if (mode == kModeFile) {
    // Names are never cut: a cut name would be another file.
    if (source == nullptr || std::strlen(source) > kMaxFileName) return Low16(kErrSourceOpen);
    if (cx.Options.NoOutputArg == 0) {
      if (target == nullptr || std::strlen(target) > kMaxFileName) return Low16(kErrTargetCreate);
      struct stat s {}, t {};
      if (::stat(source, &s) == 0 && ::stat(target, &t) == 0 && s.st_dev == t.st_dev && s.st_ino == t.st_ino) {
        return Low16(kErrTargetCreate);
      }
    }
  }
  cx.Run = RunState{};
  // The text driver lives as long as the run: what it holds goes at the end.
  TextDriver driver(cx);
  TextDriver* const outer = cx.Driver;
  cx.Driver = &driver;
  const std::int32_t result = RunTextDriver(cx, mode, kind, input, outVar, source, target);
  driver.ReleaseState();
  cx.Driver = outer;
  return result;
}

}  // namespace

std::uint8_t FormatToKind(std::uint32_t format) {
  if (format == 1) return kKindText;
  if (format == 13) return kKindUnicode;
  if (LoadedModule().ClipFormats[3] != 0 && format == LoadedModule().ClipFormats[3]) return kKindRtf;
  if (LoadedModule().ClipFormats[8] != 0 && format == LoadedModule().ClipFormats[8]) return kKindHtml;
  return kKindNone;
}

std::int32_t TranslateMemWork(Context& cx, std::uint32_t format, HGLOBAL input, HGLOBAL* output) {
  return TranslateRun(cx, kModeMemory, format, input, output, nullptr, nullptr);
}

std::int32_t TranslateFileWork(Context& cx, std::uint32_t format, const char* source, const char* target) {
  return TranslateRun(cx, kModeFile, format, nullptr, nullptr, source, target);
}

std::int32_t TranslateClipboardWork(Context& cx, std::uint32_t format) {
  return TranslateRun(cx, kModeClipboard, format, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace mireld
