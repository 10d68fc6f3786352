// Technical-dictionary codes of subject domains for remote translation
// servers, looked up by the domain's display name.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The code of the domain named `displayName` in the table of the pair; a name
// the table lacks, or a pair without a table, gives the name lower-cased
// (A to Z only). Names are compared exactly.
std::u16string SubjectDomainCode(std::u16string_view sourceLanguage, std::u16string_view targetLanguage,
                                 std::u16string_view displayName);

}  // namespace engine
