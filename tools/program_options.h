// What every program of the system says the same way: its version line, and
// the one line that answers a slip on its command line.
#pragma once

#include <ostream>
#include <string_view>

#include "tavmor_version.h"

namespace tools {

// "PROGRAM (Tavmor) VERSION".
inline void PrintVersion(std::ostream& out, std::string_view program) {
  out << program << " (Tavmor) " << TAVMOR_VERSION << '\n';
}

// "PROGRAM: MESSAGE (see PROGRAM --help)": the whole usage would bury the message.
inline void PrintUsageSlip(std::ostream& err, std::string_view program, std::string_view message) {
  err << program << ": " << message << " (see " << program << " --help)\n";
}

}  // namespace tools
