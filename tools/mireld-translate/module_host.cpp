/*
 * Hosts the translation module: Load finds libmireld.so in the first listed folder that holds it,
 * resolves its three entry points and keeps the folder's resolved path. Open then builds one
 * context over the user's dictionary bases followed by the general one, and Translate passes a
 * whole document through TranslateMem in moveable global memory. Open needs the entry points and
 * folder that Load set. Translate reads the bases and direction letters kept by Open to name a
 * dictionary that failed mid-translation. Module result codes become user messages here, and the
 * destructor closes an open context before freeing the library.
 */
#include "tools/mireld-translate/module_host.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clipboard/clipboard.h"
#include "platform/memory/global_memory.h"
#include "platform/module/library.h"

namespace translate_cli {

namespace {

// Formats a module result as four hex digits of its low 16 bits, e.g. 0x1032 gives "0x1032"; the
// mask keeps even a negative code to four digits.
std::string Code(std::int32_t rc) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%04X", static_cast<unsigned>(rc) & 0xFFFFu);
  return buf;
}

// Why InitContext failed, for dictionary `name` with entry file `dic` and
// index `ndi`; the low nibble of the code counts the dictionaries opened before.
std::string DictionaryFault(std::int32_t rc, const std::string& dic, const std::string& ndi) {
  // Only the high bits choose the cause, so 0x1032 matches 0x1030 and reports the .dic file as
  // missing or unopenable.
  switch (rc & 0xFFF0) {
    case 0x1010:
      return "access to " + dic + " is refused";
    case 0x1020:
      return "its index " + ndi + " is missing or cannot be read";
    case 0x1030:
      return dic + " is missing or cannot be opened";
    case 0x1040:
      return "its index " + ndi + " is locked by another program; try again";
    default:
      return "it cannot be opened (error " + Code(rc) + ")";
  }
}

// "mine_" for "mine_DR.dic" and the like: a file of a dictionary given in
// place of its base name.
std::string BaseOfFileName(const std::string& base) {
  // Every suffix is six characters long, so the cut below removes exactly the suffix:
  // "mine_DR.dic" gives "mine_". The size check requires something before the suffix, so "DR.dic"
  // alone gives empty.
  for (const char* suffix : {"DR.dic", "RD.dic", "DR.grd", "RD.grd", "DR.NDI", "RD.NDI"}) {
    if (base.size() > std::strlen(suffix) && base.ends_with(suffix)) return base.substr(0, base.size() - 6);
  }
  return {};
}

std::string TranslateFault(std::int32_t rc) {
  switch (rc) {
    case 0x1005:
      return "not enough memory for the translation";
    case 0x100B:
      return "the module does not take this document format";
    case 0x100C:
      return "the module failed on this input (an internal error); please report it with the input";
    default:
      return "the translation failed (module error " + Code(rc) + ")";
  }
}

}  // namespace

// The context is closed first because CloseContext lives in the library that is freed next.
ModuleHost::~ModuleHost() {
  if (open_) close_();
  if (module_) FreeLibrary(module_);
}

bool ModuleHost::Load(const std::vector<std::string>& folders, std::string& error) {
  std::string tried;
  for (const std::string& folder : folders) {
    const std::string path = folder + "libmireld.so";
    // A folder without the file is only recorded for the final message. A folder whose file exists
    // but fails to load ends the search, and later folders are not tried.
    if (::access(path.c_str(), F_OK) != 0) {
      tried += (tried.empty() ? "" : ", ") + folder;
      continue;
    }
    module_ = LoadLibraryA(path.c_str());
    if (!module_) {
      error = "cannot load " + path + ": " + platform::LastLoadError();
      return false;
    }
    // folder_ gets the canonical path plus "/", so Open can append "DIC/gen_" and table names. If
    // realpath fails, the folder is kept as given.
    char* real = ::realpath(folder.c_str(), nullptr);
    folder_ = real ? std::string(real) + "/" : folder;
    std::free(real);
    init_ = reinterpret_cast<InitContextFn>(GetProcAddress(module_, "InitContext"));
    close_ = reinterpret_cast<CloseContextFn>(GetProcAddress(module_, "CloseContext"));
    translate_ = reinterpret_cast<TranslateMemFn>(GetProcAddress(module_, "TranslateMem"));
    // All three entry points must resolve; on failure module_ stays loaded and is freed by the
    // destructor.
    if (!init_ || !close_ || !translate_) {
      error = path + " is not the translation module (it lacks its exported functions)";
      return false;
    }
    return true;
  }
  error = "cannot find the translation module libmireld.so (looked in " + tried + ")";
  return false;
}

bool ModuleHost::Open(std::string_view letters, const std::vector<std::string>& user, MireldProgressCallback progress,
                      std::string& error) {
  // The general dictionary goes last, so its index equals user.size(); the error mapping below and
  // Translate both rely on this.
  std::vector<std::string> bases = user;
  bases.push_back(folder_ + "DIC/gen_");
  bases_ = bases;
  letters_ = letters;
  std::string list;
  // The module takes one buffer of zero-terminated bases closed by an extra zero, e.g. user {"a"}
  // gives "a\0<folder>DIC/gen_\0\0".
  for (const std::string& base : bases) {
    list += base;
    list.push_back('\0');
  }
  list.push_back('\0');
  // Any letters other than "DR" select direction 1.
  const std::uint8_t direction = letters == "DR" ? 0 : 1;
  // The module itself waits a moment for an index another program writes.
  const std::int32_t rc = init_(direction, list.c_str(), 0, 0, 0, kOptionReportTables, progress, 0);
  // Missing tables still leave a usable context, so the warning is kept and Open succeeds.
  if (rc == kResultTablesMissing) {
    warning_ = "inflection tables missing or damaged (" + folder_ + "flex0.dat, " + folder_ +
               (letters == "DR" ? "armoks.dat" : "armok.dat") + "); the translation is word by word";
  }
  if (rc == 0 || rc == kResultTablesMissing) {
    open_ = true;
    return true;
  }
  // The low nibble of a dictionary error indexes the base that failed. A code outside
  // 0x1010–0x104F, or an index past the list, gets the generic message.
  const std::size_t failed = static_cast<std::size_t>(rc & 0xF);
  if (rc < 0x1010 || rc > 0x104F || failed >= bases.size()) {
    error = "cannot open the dictionaries (error " + Code(rc) + ")";
    return false;
  }
  const std::string& base = bases[failed];
  const std::string dic = base + std::string(letters) + ".dic";
  const std::string ndi = base + std::string(letters) + ".NDI";
  if (failed == user.size()) {
    error = "cannot open the general dictionary: " + DictionaryFault(rc, dic, ndi) +
            " (it belongs beside the module; is the installation complete?)";
  } else if (const std::string stem = BaseOfFileName(base); !stem.empty()) {
    error = "cannot open the dictionary " + base + ": --dict takes the base name the files share, " + stem;
  } else {
    error = "cannot open the dictionary " + base + ": " + DictionaryFault(rc, dic, ndi) +
            " (compile it with: mkdict --direction " + std::string(letters == "DR" ? "de-ru" : "ru-de") +
            " SOURCE " + base + ")";
  }
  return false;
}

bool ModuleHost::Translate(std::uint32_t format, std::string_view input, std::string& output, std::string& error,
                           std::string* release) {
  // Two zero bytes end every format's input: a zero code unit for UTF-16.
  HGLOBAL in = GlobalAlloc(GMEM_MOVEABLE, input.size() + 2);
  if (!in) {
    error = TranslateFault(0x1005);
    return false;
  }
  auto* p = static_cast<char*>(GlobalLock(in));
  std::memcpy(p, input.data(), input.size());
  p[input.size()] = p[input.size() + 1] = '\0';
  GlobalUnlock(in);
  // Swapping with an empty string drops the caller's buffer and its capacity once the module's
  // copy exists. `input` views that buffer, so it must not be read after this.
  if (release) std::string().swap(*release);

  HGLOBAL out = nullptr;
  const std::int32_t rc = translate_(format, in, &out);
  // The input block is freed right after the call, whatever the result.
  GlobalFree(in);
  if (rc != 0 || !out) {
    if (out) GlobalFree(out);
    error = rc != 0 ? TranslateFault(rc) : "the module gave no translation";
    // A 0x103x code with an index inside bases_ names the dictionary whose .dic read failed. For
    // example, 0x1031 with two bases names bases_[1], the general dictionary.
    if ((rc & 0xFFF0) == 0x1030 && static_cast<std::size_t>(rc & 0xF) < bases_.size()) {
      const std::size_t failed = static_cast<std::size_t>(rc & 0xF);
      const std::string& base = bases_[failed];
      error = std::string(failed + 1 == bases_.size() ? "the general dictionary " : "the dictionary ") + base +
              " could not be read: reading " + base + letters_ + ".dic failed (a disk or file-system error); " +
              "nothing was translated";
    }
    return false;
  }
  const auto* bytes = static_cast<const char*>(GlobalLock(out));
  const std::size_t size = GlobalSize(out);
  // The output is cut at its terminator: by two-byte units up to the first zero unit for UTF-16,
  // else up to the first zero byte. With no terminator, the whole GlobalSize block is kept, minus
  // an odd last byte for UTF-16.
  std::size_t end = 0;
  if (format == kFormatUnicodeText) {
    while (end + 1 < size && (bytes[end] != '\0' || bytes[end + 1] != '\0')) end += 2;
  } else {
    while (end < size && bytes[end] != '\0') ++end;
  }
  output.assign(bytes, end);
  GlobalUnlock(out);
  GlobalFree(out);
  return true;
}

std::uint32_t RtfFormat() { return RegisterClipboardFormatA("Rich Text Format"); }
std::uint32_t HtmlFormat() { return RegisterClipboardFormatA("HTML Format"); }

}  // namespace translate_cli
