// The character set of an HTML page as the module reads it. The module honours
// only a <meta http-equiv="Content-Type" content="...; charset=X"> declaration
// and reads an undeclared page as Windows-1251, so a UTF-8 page without one
// (or with only the newer <meta charset="X">) would come out garbled. The host
// therefore declares the page's character set in the form the module reads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace translate_cli {

struct HtmlCharset {
  bool declared_for_module = false;  // an http-equiv Content-Type declaration with a charset
  std::string name;                  // the declared name in lower case; empty when none
};

// The first http-equiv declaration; without one, the first <meta charset>.
// Comments are skipped.
HtmlCharset FindHtmlCharset(std::string_view page);

bool IsUtf8CharsetName(std::string_view name);

// Where a declaration goes so that it comes before any text: after the
// <head> tag, else after the <html> tag, else after a leading <!DOCTYPE>,
// else at the start.
std::size_t DeclarationPlace(std::string_view page);

// The declaration the module reads, for the charset `name`.
std::string CharsetDeclaration(std::string_view name);

// A page ready for the module, and what its output needs afterwards.
struct HtmlPage {
  std::string bytes;
  std::string charset;  // as the module will read it
  // Where a declaration of our own went that the module leaves in its output
  // (a fragment without <head> and <body>); npos when none.
  std::size_t own_declaration = std::string::npos;
};

// Refuses a binary page and one read as UTF-8 that is not; declares the
// character set where the module would not find it. Strips a byte-order mark.
std::optional<std::string> PrepareHtmlPage(std::string bytes, HtmlPage& page);

// The module's output as the user gets it: without a declaration of our own
// in a fragment. Refuses a page whose declared character set the module
// cannot read (it ends the output early with a message).
std::optional<std::string> FinishHtmlPage(const HtmlPage& page, std::string& output);

}  // namespace translate_cli
