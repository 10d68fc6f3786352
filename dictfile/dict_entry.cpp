/*
 * Lets callers address a component's six code bytes by number: 1 to 6 pick PosLetter, ClassByte
 * and CodeByte3 to CodeByte6, and any other number throws std::out_of_range.
 */
#include "dictfile/dict_entry.h"

#include <new>
#include <stdexcept>

namespace mireld {


namespace {

std::uint8_t* CodeBytePtr(TDictComponent& c, int k) {
  switch (k) {
    case 1: return &c.PosLetter;
    case 2: return &c.ClassByte;
    case 3: return &c.CodeByte3;
    case 4: return &c.CodeByte4;
    case 5: return &c.CodeByte5;
    case 6: return &c.CodeByte6;
  }
  throw std::out_of_range("code byte number");
}

}  // namespace

std::uint8_t& TDictComponent::CodeByte(int k) { return *CodeBytePtr(*this, k); }

std::uint8_t TDictComponent::CodeByte(int k) const {
  return *CodeBytePtr(const_cast<TDictComponent&>(*this), k);
}

}  // namespace mireld
