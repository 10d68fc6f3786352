#include "engine/server/engine_session.h"

#include <algorithm>
#include <cstdio>

#include "engine/common/code_page_codec.h"
#include "engine/common/exceptions.h"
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

SessionDictionaries ListSessionDictionaries(const std::string& exeDirectory, const std::string& userFolder,
                                            const std::vector<std::string>& userDictionaryNames,
                                            const std::vector<std::string>& technicalDictionaryNames) {
  SessionDictionaries list;
  auto add = [&list](const std::string& base, std::string label) {
    list.bases.push_back(base);
    list.labels.push_back(std::move(label));
  };
  std::string base;
  for (std::size_t i = 0; i < userDictionaryNames.size(); ++i) {
    const std::string& name = userDictionaryNames[i];
    if (!userFolder.empty() && ExistingDictionaryBase(userFolder, name, base)) {
      add(base, "the user dictionary \"" + name + "\"");
    } else {
      list.missing.push_back(i);
    }
  }
  for (const std::string& name : technicalDictionaryNames) {
    if (UseComprehensiveDictionary() && name == kComprehensiveDictionary) continue;
    if (ExistingDictionaryBase(exeDirectory + g_technicalDictionariesFolder, name, base)) {
      add(base, "the technical dictionary \"" + name + "\"");
    }
  }
  add(exeDirectory + "/DIC/gen_", "the general dictionary");
  if (UseComprehensiveDictionary()) {
    add(exeDirectory + g_technicalDictionariesFolder + std::string(kComprehensiveDictionary) + "_",
        "the comprehensive dictionary");
  }
  return list;
}

std::vector<std::string> BuildDictionaryBasePaths(const std::string& exeDirectory, const std::string& userFolder,
                                                  const std::vector<std::string>& userDictionaryNames,
                                                  const std::vector<std::string>& technicalDictionaryNames) {
  return ListSessionDictionaries(exeDirectory, userFolder, userDictionaryNames, technicalDictionaryNames).bases;
}

std::string DictionaryFailureMessage(std::int32_t result, const std::vector<std::string>& labels,
                                     bool whileTranslating) {
  if (result < 0x1010 || result > 0x104F) return {};
  const std::size_t n = static_cast<std::size_t>(result & 0xF);
  if (n >= labels.size()) return {};
  const std::string& dictionary = labels[n];
  std::string what;
  switch (result & 0xFFF0) {
    case 0x1010: what = "access to its entry file is refused"; break;
    case 0x1020: what = "its index is missing, damaged or cannot be read"; break;
    case 0x1030:
      what = whileTranslating ? "its entry file could not be read (a disk or file-system error)"
                              : "its entry file is missing or cannot be opened";
      break;
    default: what = "its index is locked by another program; try again"; break;
  }
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(result));
  return (whileTranslating ? "Could not translate with " : "Cannot open ") + dictionary + ": " + what +
         " (module error " + code + ")";
}

EngineSession::EngineSession(const TranslationOptions& callOptions) : options(callOptions) {
  correspondingWord = IsTrueString(options.GetOption(kOptionCorrespondingWord, kOptionCorrespondingWordDefault));
  CollectDictionaryNames();
  OpenContext(false);
}

EngineSession::EngineSession(const TranslationOptions& callOptions, WithoutContext) : options(callOptions) {
  correspondingWord = IsTrueString(options.GetOption(kOptionCorrespondingWord, kOptionCorrespondingWordDefault));
  CollectDictionaryNames();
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
  for (const std::u16string& key : options.GetOptionList(u"UDs_")) {
    userDictionaryRequests.push_back(WideToAnsi(options.GetOption(key, u"")));
  }
}

void EngineSession::OpenContext(bool alternatives) {
  CloseContext();
  SessionDictionaries list =
      ListSessionDictionaries(GetExeDirectory(), GetUserDictionaryFolder(), userDictionaryNames, technicalDictionaryNames);
  dictionaryLabels = list.labels;
  // A refused name is kept empty; messages give it as the options did. An
  // empty option names nothing.
  missingUserDictionaries.clear();
  for (std::size_t i : list.missing) {
    if (i < userDictionaryRequests.size() && !userDictionaryRequests[i].empty()) {
      missingUserDictionaries.push_back(userDictionaryRequests[i]);
    }
  }
  try {
    TranslationModule().InitContext(alternatives, correspondingWord, list.bases);
  } catch (const HResultException& failure) {
    const std::string message = DictionaryFailureMessage(failure.hr(), list.labels, false);
    if (message.empty()) throw;
    throw StringException(message);
  }
  contextOpen = true;
}

void EngineSession::RequireUserDictionaries() const {
  if (missingUserDictionaries.empty()) return;
  const std::vector<std::string>& names = missingUserDictionaries;
  std::string message = names.size() == 1 ? "There is no user dictionary " : "There are no user dictionaries ";
  for (std::size_t i = 0; i < names.size(); ++i) message += (i == 0 ? "\"" : ", \"") + names[i] + "\"";
  throw StringException(message);
}

void EngineSession::CloseContext() {
  if (!contextOpen) return;
  contextOpen = false;
  TranslationModule().CloseContext();
}

}  // namespace engine
