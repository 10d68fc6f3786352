// What a dictionary search may ask for: where to look, the kinds of match,
// the parts of speech and the fields of an entry, labelled in the
// user-interface language of the request.
#pragma once

#include <string>

#include "engine/dictionaries/browsing_documents.h"
#include "engine/server/direction_settings.h"

namespace engine {

// One label in the languages that have texts of their own; every other
// user-interface language shows the English one. UTF-8, which is what the
// ANSI code page widens from here.
struct LocalizedLabel {
  const char* english;
  const char* chinese;
  const char* dutch;
  const char* french;
  const char* german;
  const char* italian;
  const char* portuguese;
  const char* spanish;
};

// The id of a request's "UILanguage" text: a two-letter code exactly, else
// English.
int UiLanguageOfRequest(const std::u16string& code);

// The label for the current user-interface language.
const char* PickLabel(const LocalizedLabel& label);

// The description in the current user-interface language.
DictionaryMetaData MakeDictionaryMetaData(const DirectionSettings& direction = kDirection);

// The "DictionaryMetaData" document in the language whose two-letter code is
// `uiLanguage`; the process-wide language is back as it was on return.
std::u16string DescribeSearchParameters(const std::u16string& uiLanguage,
                                        const DirectionSettings& direction = kDirection);

}  // namespace engine
