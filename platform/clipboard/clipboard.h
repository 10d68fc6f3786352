// The clipboard: one per process, shared by every binary that uses the
// platform library. Data are global memory blocks; a block put on the
// clipboard belongs to it from then on and is freed when the clipboard is
// emptied or the format is set again. Opening is per thread: while one thread
// has it open, another cannot open it.
#pragma once

#include "platform/win_types.h"

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_OEMTEXT = 7;
inline constexpr UINT CF_UNICODETEXT = 13;
inline constexpr UINT CF_LOCALE = 16;

extern "C" {

// The number of the format called `name`: the same number for names equal
// without regard to ASCII letter case, numbers from 0xC000 up. 0 for a null
// or empty name.
UINT RegisterClipboardFormatA(LPCSTR name);

// TRUE when this thread now has the clipboard open (also when it already had).
// FALSE when another thread has it open. The window is not used.
BOOL OpenClipboard(HWND owner);
// Frees every entry; only while this thread has the clipboard open.
BOOL EmptyClipboard(void);
// Puts `data` on the clipboard as `format`, replacing (and freeing) what the
// format held. Needs the clipboard open by this thread and a live block (or
// null: the format is announced without data). Returns `data`, or null on
// failure, in which case the caller keeps the block.
HGLOBAL SetClipboardData(UINT format, HGLOBAL data);
// The block of `format`; null when the clipboard is not open by this thread
// or the format has no data. The block stays the clipboard's.
HGLOBAL GetClipboardData(UINT format);
// Whether `format` is on the clipboard (with or without data); needs no open.
BOOL IsClipboardFormatAvailable(UINT format);
// Number of formats on the clipboard; needs no open.
int CountClipboardFormats(void);
BOOL CloseClipboard(void);

}  // extern "C"

namespace platform {

// Test hooks. While set, OpenClipboard fails as if another program held it.
void SetOpenClipboardFails(bool fails);
// Announces `format` without data, as a program that promises data and then
// never renders it: IsClipboardFormatAvailable says yes, GetClipboardData
// gives null. Needs no open.
void AnnounceClipboardFormatWithoutData(UINT format);
// Empties the clipboard, clears the hooks and closes the clipboard, whoever
// has it open (formats stay registered).
void ResetClipboardForTests();

}  // namespace platform
