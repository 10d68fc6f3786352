// Conversion between 8-bit code pages and UTF-16 under the Windows names.
// Conversions replace what they cannot convert and never fail on content:
// bytes that are not valid in the page become U+FFFD, characters the page
// cannot hold become the default character ("?" unless one is given).
// They fail (result 0) only for an unknown code page or bad arguments
// (last error ERROR_INVALID_PARAMETER) or an output buffer that is too small
// (ERROR_INSUFFICIENT_BUFFER).
#pragma once

#include "platform/win_types.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_OEMCP = 1;
inline constexpr UINT CP_MACCP = 2;
inline constexpr UINT CP_THREAD_ACP = 3;
inline constexpr UINT CP_UTF7 = 65000;
inline constexpr UINT CP_UTF8 = 65001;

extern "C" {

// The ANSI code page of this system: UTF-8.
UINT GetACP(void);

// Converts `byteCount` bytes (-1: up to and including the terminating NUL) into
// at most `wideCount` UTF-16 units. With `wideCount` 0 nothing is written and
// the number of units needed is returned. `flags` is accepted and ignored.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* bytes, int byteCount, char16_t* wide,
                        int wideCount);

// Converts `wideCount` units (-1: up to and including the terminating NUL) into
// at most `byteCount` bytes; with `byteCount` 0 returns the bytes needed.
// `defaultChar` (may be null) is the substitute for characters the page
// cannot hold; `usedDefaultChar` (may be null) reports whether one was used.
// Both are ignored for UTF-7 and UTF-8, which hold every character.
int WideCharToMultiByte(UINT codePage, DWORD flags, const char16_t* wide, int wideCount, char* bytes,
                        int byteCount, const char* defaultChar, BOOL* usedDefaultChar);

}  // extern "C"
