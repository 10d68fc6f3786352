// A small JSON reader for the German lexicon files and the Russian lexicon's
// tables: objects keep their members in file order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace opendict {

struct Json {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;  // a string's value, or a number as written
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;

  // Made where Json is complete: a pair holding a Json cannot be destroyed
  // inside Json's own definition (clang instantiates it there).
  Json();
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // The member named `name`, or null when absent or not an object.
  const Json* Find(std::string_view name) const;
  // A string's value; for an array, its first string (the verb tables write a
  // separable verb's form as [stem, particle]).
  std::string_view Str() const;
};

// Parses a whole document; false with `error` (byte offset and reason) when it
// is not well-formed.
bool ParseJson(std::string_view text, Json& out, std::string& error);

}  // namespace opendict
