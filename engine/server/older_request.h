#pragma once
// The older request format: languages as elements of the request and the
// option list URL-encoded inside "t:Options". Its readers are members of
// TranslationOptions (request_options.h).

#include <string>
#include <string_view>

namespace engine {

// The text of the element; when that is empty and the name has a namespace
// prefix of one letter ("t:sourceLang"), the text of the bare name.
std::u16string GetPrefixedElementText(std::u16string_view text, std::u16string_view elementName);

}  // namespace engine
