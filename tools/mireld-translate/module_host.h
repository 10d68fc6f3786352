// libmireld.so as this program hosts it: loaded with dlopen from its installed
// place, one context with the user's dictionaries before the general one,
// documents passed whole through TranslateMem.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "module/mireld.h"

namespace translate_cli {

class ModuleHost {
 public:
  ModuleHost() = default;
  ~ModuleHost();
  ModuleHost(const ModuleHost&) = delete;
  ModuleHost& operator=(const ModuleHost&) = delete;

  // Loads libmireld.so from the first folder (ending in "/") that holds it.
  bool Load(const std::vector<std::string>& folders, std::string& error);
  // The folder the module was loaded from; its tables and DIC/ lie there.
  const std::string& folder() const { return folder_; }

  // Opens the context for a direction ("DR" German to Russian, "RD" Russian
  // to German) with the dictionary bases `user` (at most seven) before the
  // general dictionary. The error names the dictionary that failed.
  bool Open(std::string_view letters, const std::vector<std::string>& user, MireldProgressCallback progress,
            std::string& error);
  // What the user should know about the open context; empty when all is well.
  const std::string& warning() const { return warning_; }

  // One document through TranslateMem. For format 13 `input` is UTF-16LE
  // and so is `output` (up to its zero unit); otherwise bytes up to the
  // first zero byte. A dictionary that could not be read is named in the
  // error. `release`, when given, is the string `input` views: it is freed
  // once the module has its copy, so the document is not held twice.
  bool Translate(std::uint32_t format, std::string_view input, std::string& output, std::string& error,
                 std::string* release = nullptr);

 private:
  HMODULE module_ = nullptr;
  std::string folder_;
  std::string warning_;
  std::vector<std::string> bases_;  // of the open context, the general dictionary last
  std::string letters_;
  InitContextFn init_ = nullptr;
  CloseContextFn close_ = nullptr;
  TranslateMemFn translate_ = nullptr;
  bool open_ = false;
};

// The registered clipboard format numbers of RTF and HTML documents, shared
// with the module through the platform library.
std::uint32_t RtfFormat();
std::uint32_t HtmlFormat();

}  // namespace translate_cli
