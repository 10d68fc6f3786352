#pragma once
// Creating a component object on a thread of its own in the multithreaded
// apartment and handing its IDispatch back to the caller.

#include <string>

#include "platform/com/com.h"

namespace engine {

// Waits (servicing the caller's messages) for a worker thread to create the
// object, then takes it over. A failed creation throws HResultException with
// the result of the hand-over (E_INVALIDARG), not the creation's own.
platform::ComPtr<IDispatch> CreateObjectFromCLSID(const CLSID& clsid);
// The class id of a registered ProgID, or the braced text of a class id;
// text that names none throws HResultException with the lookup's result.
platform::ComPtr<IDispatch> CreateObjectFromProgID(const std::u16string& progId);
platform::ComPtr<IDispatch> CreateObjectFromCLSIDString(const std::u16string& clsid);

}  // namespace engine
