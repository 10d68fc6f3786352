#pragma once
// The folders the program keeps temporary and per-user files in, without a
// trailing "/". Each is created when missing; empty when that fails.

#include <string>

namespace engine {

// $TMPDIR, else $tmp, else $temp (the first one set and not empty), else
// /tmp.
std::string GetTempDirectory();
// The temporary folder + "/" + the program's base name (not created).
std::string GetAppTempFolder();
// Data shared by programs: the first folder of $XDG_DATA_DIRS, else
// /usr/local/share.
std::string GetCommonFilesFolder();
// The user's application data: $XDG_DATA_HOME, else ~/.local/share.
std::string GetAppDataFolder();
// The user's own Tavmor data, user dictionaries among them:
// "$XDG_DATA_HOME/tavmor/", else "~/.local/share/tavmor/", ending in "/" and
// not created (a dictionary server must not make folders for a mere look);
// empty when neither variable names an absolute folder.
std::string GetUserDataFolder();
// The system's own configuration folder, /etc.
std::string GetWindowsFolder();

}  // namespace engine
