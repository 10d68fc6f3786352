#pragma once
// The D-Bus activation file of a server: it tells the session bus which
// program to start when a client first calls the server's bus name. It lies
// in the user's $XDG_DATA_HOME/dbus-1/services/ (~/.local/share when that is
// unset) and is named after the bus name.

#include <string>

#include "platform/com/com_types.h"

namespace engine::transport {

// The folder of the user's activation files.
std::string ActivationFolder();
// "<folder>/<busName>.service".
std::string ActivationFilePath(const std::string& busName);
// The file's text: the bus name and the program, its path quoted for the
// bus's command-line reader when it needs it. With TAVMOR_REGISTRY_DIR set,
// the program is started through env with that setting (made absolute), so
// that it finds the registry store it was registered in.
std::string ActivationFileText(const std::string& busName, const std::string& program);

// Writes the file (and its folders) as a whole, replacing an older one; the
// bus never sees half a file. E_INVALIDARG for a program path the file
// or store folder cannot hold (a line break), otherwise the system error as an HRESULT.
HRESULT WriteActivationFile(const std::string& busName, const std::string& program);
// Removes the file; S_OK when there is none.
HRESULT RemoveActivationFile(const std::string& busName);

}  // namespace engine::transport
