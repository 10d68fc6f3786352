// The codes each coded field of a user-dictionary entry may hold, with the
// label a host shows for each, in the user-interface language of the request.
#pragma once

#include <string>

#include "engine/dictionaries/browsing_documents.h"

namespace engine {

// The catalogue in the current user-interface language.
FieldValueTable MakeFieldValueTable();

// The "FieldUINames" document in the language whose two-letter code is
// `uiLanguage`; the process-wide language is back as it was on return.
std::u16string DescribeFieldValues(const std::u16string& uiLanguage);

}  // namespace engine
