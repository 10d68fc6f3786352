#include "engine/server/engine_session.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "engine/common/code_page_codec.h"
#include "engine/common/exceptions.h"
#include "engine/common/files.h"
#include "engine/common/special_folders.h"
#include "engine/server/dictionary_file_names.h"
#include "engine/server/direction_settings.h"
#include "engine/server/engine_lock.h"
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

// What a context is opened for: the flags and the dictionaries.
std::string ContextRequest(bool alternatives, bool correspondence, const std::vector<std::string>& bases) {
  std::string request = {alternatives ? 'a' : '-', correspondence ? 'c' : '-'};
  for (const std::string& base : bases) request += '\n' + base;
  return request;
}

// The state of the dictionaries' files (a change made by the dictionary
// server renames new files in, one made in place changes time and size), so
// that an open context is used again only where opening it anew would give
// the same.
std::string FileStamps(const std::vector<std::string>& bases) {
  std::string stamps;
  const std::string entries(kDirection.dictionaryFileSuffix);
  const std::string index = entries.substr(0, entries.size() - 4) + ".NDI";
  for (const std::string& base : bases) {
    for (const std::string* suffix : {&entries, &index}) {
      const std::string path = DictionaryFileName(base.substr(0, base.size() - 1) + *suffix);
      struct stat st{};
      if (::stat(path.c_str(), &st) != 0) {
        stamps += " -";
        continue;
      }
      stamps += ' ' + std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino) + ':' + std::to_string(st.st_size) +
                ':' + std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec);
    }
  }
  return stamps;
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

// The module's context stays open for the next session (OpenContext).
EngineSession::~EngineSession() = default;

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
  contextOpen = false;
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
  // The module has one context: the one left open by an earlier session is
  // used as it is when it was opened for the same (opening one costs about
  // a millisecond, as much as translating a paragraph), else replaced.
  TranslationModuleLib& module = TranslationModule();
  const std::string request = ContextRequest(alternatives, correspondingWord, list.bases);
  // The files were looked at already in this turn of the engine: a change
  // from outside just now is one just after the call.
  const std::uint64_t turn = HeldEngineTurn();
  if (turn != 0 && turn == module.openContextTurn && !module.openContextKey.empty() &&
      module.openContextKey.starts_with(request) && module.openContextKey.size() > request.size() &&
      module.openContextKey[request.size()] == '\t') {
    contextOpen = true;
    return;
  }
  const std::string key = request + '\t' + FileStamps(list.bases);
  if (!module.openContextKey.empty() && module.openContextKey == key) {
    module.openContextTurn = turn;
    contextOpen = true;
    return;
  }
  if (!module.openContextKey.empty()) module.CloseContext();
  try {
    module.InitContext(alternatives, correspondingWord, list.bases);
  } catch (const HResultException& failure) {
    const std::string message = DictionaryFailureMessage(failure.hr(), list.labels, false);
    if (message.empty()) throw;
    throw StringException(message);
  }
  module.openContextKey = key;
  module.openContextTurn = turn;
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
