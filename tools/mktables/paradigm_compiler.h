// The paradigm source (readable UTF-8 text) and the three inflection table
// files compiled from it: flex0.dat (endings), armoks.dat (paradigm rows for
// generating Russian forms) and armok.dat (ending-to-paradigm rows for
// analysing Russian words). The analysis rows are derived from the same
// paradigm rows, so the files agree by construction.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mktables {

using Bytes = std::vector<std::uint8_t>;

struct TableFiles {
  Bytes flex0;
  Bytes armoks;
  Bytes armok;
};

// Compiles a whole source. On failure returns false with `error` naming the
// line ("paradigms.txt:12: ...").
bool CompileParadigms(std::string_view source, std::string_view source_name, TableFiles& out, std::string& error);

// The paradigm keys a source defines, as Windows-1251 bytes: the key of every
// row and the code of every analysis row. False with `error` as
// CompileParadigms gives it when the source does not compile.
bool ReadParadigmKeys(std::string_view source, std::string_view source_name, std::set<std::string>& keys,
                      std::string& error);

// UTF-8 to Windows-1251 for the Russian letters and ASCII; false when the text
// holds anything else.
bool Utf8ToCp1251(std::string_view utf8, std::string& out);

}  // namespace mktables
