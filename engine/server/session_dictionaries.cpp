/*
 * Maps dictionary names from the host to files and carries out the engine session's dictionary
 * operations through the dictionary library and a dictionary server client. Browsing gets its
 * candidate paths from BuildBrowsePaths. That function sends "System" to the executable's DIC
 * folder, listed technical names to the technical folder and every other name to the user folder.
 * Creating, deleting and updating a user dictionary go through UserDictionaryPath, which refuses
 * names that could leave the folder. DictInfoCache holds each user file's entry count: zero on
 * creation, then adjusted by every change reported while an entry is replaced.
 */
#include "engine/server/session_dictionaries.h"

#include <unistd.h>

#include <algorithm>

#include "engine/common/code_page_codec.h"
#include "engine/common/exceptions.h"
#include "engine/common/files.h"
#include "engine/common/markup_elements.h"
#include "engine/dictionaries/browsing_documents.h"
#include "engine/dictionaries/dictionary_browsing.h"
#include "engine/dictionaries/dictionary_commands.h"
#include "engine/dictionaries/dictionary_server_client.h"
#include "engine/dictionaries/field_value_catalogue.h"
#include "engine/dictionaries/search_parameters.h"
#include "engine/dictionaries/user_dictionary_vocabulary.h"
#include "engine/server/direction_settings.h"
#include "engine/server/engine_session.h"
#include "engine/server/features_document.h"
#include "engine/server/host_interfaces.h"
#include "engine/server/request_options.h"
#include "platform/com/bstr.h"

namespace engine {

namespace {

// What the server answers for a dictionary that is not there
// (HRESULT_FROM_WIN32 of ERROR_FILE_NOT_FOUND).
constexpr HRESULT kNoSuchDictionary = static_cast<HRESULT>(0x80070002u);
// HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND): neither XDG_DATA_HOME nor HOME.
constexpr HRESULT kNoUserDataFolder = static_cast<HRESULT>(0x80070003u);

// Narrows the host's name and turns each backslash into a folder separator, so "sub\\deep" becomes
// "sub/deep" below whichever folder the caller prepends.
std::string RelativeName(std::u16string_view name) {
  std::string relative = WideToAnsi(name);
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return relative;
}

// Passes one hit to the host's browsing sink; a refusal is thrown.
void WriteHit(IDictionaryBrowsingSink* sink, const std::u16string& hit) {
  // A null sink is reported as E_NOINTERFACE rather than dereferenced; the BSTR is freed before
  // the result is checked, so a failing PutEntry does not leak it.
  if (sink == nullptr) throw HResultException(E_NOINTERFACE);
  platform::ComPtr<IDictionaryBrowsingSink> held(sink);
  BSTR text = SysAllocStringLen(hit.data(), static_cast<UINT>(hit.size()));
  if (text == nullptr) throw HResultException(E_OUTOFMEMORY);
  const HRESULT hr = held->PutEntry(text);
  SysFreeString(text);
  ThrowIfFailed(hr);
}

// Read-modify-write of the count stored under the file's path, starting from 0 when none is
// stored; a negative change subtracts through unsigned wraparound, e.g. 3 plus -1 gives 2.
void AddToCount(const std::string& path, int change) {
  DictInfoCache cache;
  const DWORD count = cache.ReadDword(path, 0);
  cache.SetDword(path, count + static_cast<DWORD>(change));
}

}  // namespace

std::vector<std::string> BuildBrowsePaths(std::u16string_view name, const std::string& exeDirectory,
                                          const std::string& userFolder,
                                          const std::vector<std::string>& technicalNames) {
  // Compared exactly, so "system" is not the general dictionary; this path is returned without
  // checking that its file exists.
  if (name == kSystemDictionaryName) {
    return {exeDirectory + "/DIC/gen" + std::string(kDirection.dictionaryFileSuffix)};
  }
  // Confinement is checked before the name is looked up or joined to any folder, so
  // "..\\DIC\\secret", "sub/deep" and "" list nothing.
  if (!IsConfinedName(name)) return {};
  const bool technical =
      std::find(technicalNames.begin(), technicalNames.end(), WideToAnsi(name)) != technicalNames.end();
  if (!technical && userFolder.empty()) return {};
  const std::string folder = technical ? exeDirectory + g_technicalDictionariesFolder : userFolder;
  const std::string path = folder + RelativeName(name) + std::string(kDirection.dictionaryFileSuffix);
  // Technical and user dictionaries are listed only when their file is present, so "absent" gives
  // an empty list.
  if (!FileExists(path.c_str())) return {};
  return {path};
}

// Unlike BuildBrowsePaths, the file need not exist, and the caller picks the code for a refused
// name: creation passes E_INVALIDARG, deletion and updates pass the no-such-dictionary code.
std::string UserDictionaryPath(std::u16string_view name, HRESULT refused) {
  if (!IsConfinedName(name)) throw HResultException(refused);
  const std::string folder = GetUserDictionaryFolder();
  if (folder.empty()) throw HResultException(kNoUserDataFolder);
  return folder + RelativeName(name) + std::string(kDirection.dictionaryFileSuffix);
}

DictInfoCache::DictInfoCache() : SubKey_Config(MIRELCache(), "DictionaryInfo") {}

// ---- the session's operations ----

std::u16string EngineSession::GetDictionaryMetaData() {
  return DescribeSearchParameters(options.GetOption(kOptionUILanguage, u""));
}

std::u16string EngineSession::GetFieldValues() { return DescribeFieldValues(options.GetOption(kOptionUILanguage, u"")); }

// Lists only the general dictionary with the fixed value given here; user and technical
// dictionaries are not included.
std::u16string EngineSession::GetDictionaryInfo() {
  DictionaryInfoList list;
  list.Add(std::u16string(kSystemDictionaryName), u"46000");
  return list.Format();
}

std::u16string EngineSession::ExecuteCommand(const std::u16string& request) { return ExecuteDictionaryCommand(request); }

bool EngineSession::BrowseDictionary(const std::u16string& query, IDictionaryBrowsingSink* sink) {
  std::vector<std::string> technical;
  // Only the technical dictionaries' names matter for path building; their labels are dropped.
  for (const auto& [name, label] : GetTechnicalDictionaries(options.GetOption(kOptionUILanguage, u""))) {
    technical.push_back(name);
  }
  const std::string exeDirectory = GetExeDirectory();
  const std::string userFolder = GetUserDictionaryFolder();
  // Both folders are looked up once, before browsing, and captured by reference; the first lambda
  // turns a name into paths, the second forwards one hit to the sink.
  return BrowseDictionaries(
      query, exeDirectory,
      [&](const std::u16string& name) { return BuildBrowsePaths(name, exeDirectory, userFolder, technical); },
      [&](const std::u16string& hit) { WriteHit(sink, hit); });
}

// A user's dictionaries are for the user's eyes alone, whatever the umask.
constexpr mode_t kUserFolderMode = 0700;

void EngineSession::CreateUserDictionary(const std::u16string& name) {
  const std::string path = UserDictionaryPath(name, E_INVALIDARG);
  // Creates every folder up to the last "/" of the path with mode 0700, which for "a\\b" includes
  // the subfolder "a".
  CreateDirectoryTree(path.substr(0, path.rfind('/') + 1), kUserFolderMode);
  {
    // The client lives in its own scope and is gone before the count is recorded; the count is set
    // to 0 only when creation did not throw.
    DictionaryServerClient client;
    client.CreateDictionary(path, CanCreateUserDictionaries());
  }
  DictInfoCache().SetDword(path, 0);
}

void EngineSession::DeleteUserDictionary(const std::u16string& name) {
  const std::string path = UserDictionaryPath(name, kNoSuchDictionary);
  // Folders made here that end up empty are removed again by the guard below when the function
  // exits.
  CreateDirectoryTree(path.substr(0, path.rfind('/') + 1), kUserFolderMode);
  // A name with backslashes lives in folders of its own; emptied, they go.
  struct RemoveEmptyFolders {
    const std::string& path;
    // Runs on every exit, including an exception from DeleteDictionary, and only after client is
    // destroyed, because the guard was declared first.
    ~RemoveEmptyFolders() {
      const std::string root = GetUserDictionaryFolder();
      std::string folder = path.substr(0, path.rfind('/'));
      // Walks upward and stops at the first rmdir that fails, such as on a non-empty folder; the
      // root itself is never removed. With root R and path R + "a/b" + suffix, R + "a" is removed,
      // and then the loop ends at R.
      while (folder.size() > root.size() && folder.rfind(root, 0) == 0 && ::rmdir(folder.c_str()) == 0) {
        folder.erase(folder.rfind('/'));
      }
    }
  } removeEmptyFolders{path};
  DictionaryServerClient client;
  client.DeleteDictionary(path, CanCreateUserDictionaries());
}

std::u16string EngineSession::UpdateUserDictionaryEntry(const std::u16string& oldEntry,
                                                        const std::u16string& newEntry) {
  std::u16string name;
  // Both entries name their dictionary in the same element; with both empty, name stays empty and
  // UserDictionaryPath refuses it with the no-such-dictionary code.
  if (!oldEntry.empty()) name = GetXmlElementText(oldEntry, UserDictionarySchema::kDictionary);
  if (!newEntry.empty()) {
    const std::u16string newName = GetXmlElementText(newEntry, UserDictionarySchema::kDictionary);
    // Removing from one dictionary what the other holds would hit the wrong entry.
    if (!oldEntry.empty() && newName != name) throw HResultException(E_INVALIDARG);
    name = newName;
  }
  const std::string path = UserDictionaryPath(name, kNoSuchDictionary);
  DictionaryServerClient client;
  // Each change in entry count passed to the callback is added to the file's cached count; the
  // function always returns an empty string.
  client.ReplaceEntry(path, oldEntry, newEntry, [&](int change) { AddToCount(path, change); });
  return {};
}

}  // namespace engine
