// The module's internal error: a caller broke an invariant of the sentence model
// (a word or entry position out of range, a reading that is not in its word's
// list). It stops the translation; the exported functions catch it and report a
// failure, so nothing is ever read from or written to a slot that is not there.
#pragma once

#include <stdexcept>
#include <string>

namespace mireld {

class InternalError : public std::logic_error {
 public:
  explicit InternalError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace mireld
