// Character classes of UTF-16 code units over the whole Basic Multilingual
// Plane, independent of any locale, and the mirror-image partners that
// bidirectional text needs for brackets and similar characters.
//
// The classes are those of the Unicode 3.0 character data (with the printable
// ASCII symbols and the Latin-1 signs counted as punctuation); the mirror
// pairs are those of the Unicode 3.2 mirroring data. Every test looks only at
// the low 16 bits of its argument.
#pragma once

namespace engine {

bool UniIsAlpha(int ch);
bool UniIsAlnum(int ch);
bool UniIsPunct(int ch);
bool UniIsSpace(int ch);
bool UniIsCntrl(int ch);
bool UniIsDigit(int ch);

// True when `ch` has a mirror partner; the partner then goes to `*partner`
// unless it is null. Without a partner `*partner` is left alone.
bool UniMirrorChar(int ch, char16_t* partner);

}  // namespace engine
