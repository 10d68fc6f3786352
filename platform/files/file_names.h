// File names on Linux for a module written for a case-insensitive file system,
// and the directories the module and programs find their data in.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The path of an existing file whose last component equals that of `path`
// without regard to ASCII letter case (gen_DR.dic finds gen_dr.dic). An exact
// match wins; among several case variants the smallest name in byte order is
// taken. Returns `path` unchanged when nothing matches or the folder cannot be
// read. The folder part must match exactly.
std::string ResolveFileNameCase(std::string_view path);

// The running program's directory, from /proc/self/exe, ending in "/".
// Empty when it cannot be found.
std::string ExecutableDirectory();

// The full file name of the executable or shared library that contains
// `address` (a function or variable of it). Empty when none does.
std::string ModuleFileNameOf(const void* address);

// The directory of ModuleFileNameOf(address), ending in "/"; empty when none.
std::string ModuleDirectoryOf(const void* address);

}  // namespace platform
