#pragma once
// The state of one engine call: a copy of its options, the dictionaries they
// name, and the translation module's single context, opened for the life of
// the session. Sessions with a context are made and deleted only under the
// engine lock (engine_lock.h), so there is never more than one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/server/request_options.h"

struct IDictionaryBrowsingSink;

namespace engine {

struct AlternateWordsRequest;

// Appended to the program's directory.
extern const std::string g_technicalDictionariesFolder;  // "/Technical Dictionaries/"

// The user's own folder of user dictionaries ($XDG_DATA_HOME/tavmor/), so
// that every user keeps theirs and an installed engine's folder stays as the
// package made it; empty when the user has no data folder.
std::string GetUserDictionaryFolder();
// Off in both builds.
constexpr bool UseComprehensiveDictionary() { return false; }
std::u16string UIntToWString(std::uint32_t value);
std::string DicFileExtension();

// The base paths handed to the module, each ending in "_": the user
// dictionaries (in `userFolder`, ending in "/"), then the technical ones,
// whose "<base>_dr.dic" (this direction's suffix) exists, in the order given;
// then the general dictionary "<exeDirectory>/DIC/gen_", always. A name that
// could leave its folder, or whose base path the module would cut, is
// skipped like a missing file.
std::vector<std::string> BuildDictionaryBasePaths(const std::string& exeDirectory, const std::string& userFolder,
                                                  const std::vector<std::string>& userDictionaryNames,
                                                  const std::vector<std::string>& technicalDictionaryNames);

// The dictionaries a session hands to the module, and how a message names
// each: labels[i] names bases[i] ("the user dictionary \"mine\"", "the
// general dictionary"). `missing` holds the positions in the user
// dictionary names of those that have no file here or were refused.
struct SessionDictionaries {
  std::vector<std::string> bases;
  std::vector<std::string> labels;
  std::vector<std::size_t> missing;
};
SessionDictionaries ListSessionDictionaries(const std::string& exeDirectory, const std::string& userFolder,
                                            const std::vector<std::string>& userDictionaryNames,
                                            const std::vector<std::string>& technicalDictionaryNames);

// What a module result that names dictionary n+1 (0x1010..0x104F, its low
// nibble n) says about it, in plain words with the code; empty for any other
// result or an n beyond `labels`. `whileTranslating`: the code came from a
// translation (the dictionary was open and could not be read), not from
// opening the context.
std::string DictionaryFailureMessage(std::int32_t result, const std::vector<std::string>& labels,
                                     bool whileTranslating);

class EngineSession {
 public:
  // Opens the module's context; a failure to open it leaves as the
  // module binding's exception, with nothing of the session left.
  explicit EngineSession(const TranslationOptions& callOptions);
  // For work that needs no module context (the changes of user
  // dictionaries): the options and dictionary names only, and no lock.
  enum WithoutContext { kWithoutContext };
  EngineSession(const TranslationOptions& callOptions, WithoutContext);
  ~EngineSession();
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;

  void CollectDictionaryNames();
  // `alternatives` asks the module for alternative translations. The
  // context an earlier session left open is used when it was opened for the
  // same flags and the same dictionary files, else replaced. A dictionary
  // the module cannot open fails it with a StringException that names the
  // dictionary.
  void OpenContext(bool alternatives);
  // Closes the module's context (a session's end leaves it open).
  void CloseContext();
  // Throws StringException naming the user dictionaries the options name
  // that are not there: a translation without their words would pass for
  // one made with them.
  void RequireUserDictionaries() const;
  // The result markup of one text; `broken` is set after the fifth failed
  // text of the session (defined with the translation of one text).
  std::u16string Translate(const std::u16string& text, bool& broken);
  // The other translations of one word of an earlier translation (defined
  // with alternate words); reopens the context with alternatives on.
  std::u16string AlternateWords(const AlternateWordsRequest& request);
  // The Features document for the session's options (defined with it).
  std::u16string Features();

  // Dictionary browsing and user-dictionary maintenance (defined with them),
  // labelled in the language of the options' "UILanguage".
  std::u16string GetDictionaryMetaData();
  std::u16string GetFieldValues();
  std::u16string GetDictionaryInfo();
  std::u16string ExecuteCommand(const std::u16string& request);
  // Writes each hit into the sink; false when a call of the dictionary server
  // failed on the way (the hits found stay with the host).
  bool BrowseDictionary(const std::u16string& query, IDictionaryBrowsingSink* sink);
  void CreateUserDictionary(const std::u16string& name);
  void DeleteUserDictionary(const std::u16string& name);
  // Always the empty text.
  std::u16string UpdateUserDictionaryEntry(const std::u16string& oldEntry, const std::u16string& newEntry);

  TranslationOptions options;
  bool correspondingWord = false;
  // In the system's ANSI code page; an entry that did not convert without
  // loss is kept empty, so that it is skipped like a missing file.
  std::vector<std::string> technicalDictionaryNames;
  std::vector<std::string> userDictionaryNames;
  // The user dictionary names as the options give them, for messages.
  std::vector<std::string> userDictionaryRequests;
  // How messages name the dictionaries of the open context, and the named
  // user dictionaries that were not there to open.
  std::vector<std::string> dictionaryLabels;
  std::vector<std::string> missingUserDictionaries;
  std::int32_t failureCount = 0;
  bool contextOpen = false;
};

}  // namespace engine
