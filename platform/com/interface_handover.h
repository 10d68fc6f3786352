#pragma once
// Handing an interface from the thread that made it to another thread. With
// no proxies, the stream just carries a reference to the object.

#include "platform/com/unknown.h"

extern "C" {

// A stream holding a reference to `object` asked for `iid`.
HRESULT CoMarshalInterThreadInterfaceInStream(REFIID iid, IUnknown* object, IStream** stream);
// The interface `iid` of the object in a stream made above; the stream is
// released in every case. E_INVALIDARG for a null stream or one that was
// not made by CoMarshalInterThreadInterfaceInStream.
HRESULT CoGetInterfaceAndReleaseStream(IStream* stream, REFIID iid, void** object);

}  // extern "C"
