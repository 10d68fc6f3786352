#include "engine/server/engine_session.h"

#include <algorithm>

#include "engine/common/code_page_codec.h"
#include "engine/common/files.h"
#include "engine/common/special_folders.h"
#include "engine/server/direction_settings.h"
#include "engine/server/module_binding.h"

namespace engine {

const std::string g_technicalDictionariesFolder = "/Technical Dictionaries/";

namespace {

// The module keeps at most this many bytes of a base path.
constexpr std::size_t kModuleBasePathLimit = 255;

constexpr std::string_view kComprehensiveDictionary = "comprehensive";

// The base path "<folder><name>_" of a dictionary whose file exists, or
// nothing. Host names separate subfolders with "\".
bool ExistingDictionaryBase(const std::string& folder, const std::string& name, std::string& base) {
  if (!IsConfinedName(AnsiToWide(name))) return false;
  std::string relative = name;
  std::replace(relative.begin(), relative.end(), '\\', '/');
  std::string path = folder + relative;
  if (path.size() + 1 > kModuleBasePathLimit) return false;
  std::string file = path + std::string(kDirection.dictionaryFileSuffix);
  if (!FileExists(file.c_str())) return false;
  base = path + "_";
  return true;
}

}  // namespace

std::string GetUserDictionaryFolder() { return GetUserDataFolder(); }

std::u16string UIntToWString(std::uint32_t value) {
  std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

std::string DicFileExtension() { return ".dic"; }

std::vector<std::string> BuildDictionaryBasePaths(const std::string& exeDirectory, const std::string& userFolder,
                                                  const std::vector<std::string>& userDictionaryNames,
                                                  const std::vector<std::string>& technicalDictionaryNames) {
  std::vector<std::string> bases;
  std::string base;
  for (const std::string& name : userDictionaryNames) {
    if (!userFolder.empty() && ExistingDictionaryBase(userFolder, name, base)) bases.push_back(base);
  }
  for (const std::string& name : technicalDictionaryNames) {
    if (UseComprehensiveDictionary() && name == kComprehensiveDictionary) continue;
    if (ExistingDictionaryBase(exeDirectory + g_technicalDictionariesFolder, name, base)) bases.push_back(base);
  }
  bases.push_back(exeDirectory + "/DIC/gen_");
  if (UseComprehensiveDictionary()) {
    bases.push_back(exeDirectory + g_technicalDictionariesFolder + std::string(kComprehensiveDictionary) + "_");
  }
  return bases;
}

EngineSession::EngineSession(const TranslationOptions& callOptions) : options(callOptions) {
  correspondingWord = IsTrueString(options.GetOption(kOptionCorrespondingWord, kOptionCorrespondingWordDefault));
  CollectDictionaryNames();
  OpenContext(false);
}

EngineSession::~EngineSession() {
  try {
    CloseContext();
  } catch (...) {
    // Only a missing module gets here; the context is marked closed already.
  }
}

void EngineSession::CollectDictionaryNames() {
  auto collect = [this](std::u16string_view prefix, std::vector<std::string>& names) {
    for (const std::u16string& key : options.GetOptionList(prefix)) {
      std::u16string value = options.GetOption(key, u"");
      names.push_back(IsConfinedName(value) ? WideToAnsi(value) : std::string());
    }
  };
  collect(u"UDs_", userDictionaryNames);
  collect(u"TDs_", technicalDictionaryNames);
}

void EngineSession::OpenContext(bool alternatives) {
  CloseContext();
  std::vector<std::string> bases =
      BuildDictionaryBasePaths(GetExeDirectory(), GetUserDictionaryFolder(), userDictionaryNames, technicalDictionaryNames);
  TranslationModule().InitContext(alternatives, correspondingWord, bases);
  contextOpen = true;
}

void EngineSession::CloseContext() {
  if (!contextOpen) return;
  contextOpen = false;
  TranslationModule().CloseContext();
}

}  // namespace engine
