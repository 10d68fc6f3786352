#pragma once
// Counted wide strings: the length in bytes sits in the four bytes before the
// text, and a terminator follows it, so the text may hold NULs. A null BSTR
// is the empty string.

#include "platform/com/com_types.h"

typedef OLECHAR* BSTR;

extern "C" {

// A copy of the zero-terminated text; null for a null text or when memory
// runs out.
BSTR SysAllocString(const OLECHAR* text);
// `length` characters, copied from `text` when it is not null, else zeroed.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);

}  // extern "C"
