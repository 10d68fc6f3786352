// Dictionaries a test writes as readable source and compiles with the built
// mkdict, for entries the sample dictionaries lack.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace mireld::testkit {

// Writes `source` to <dir>/<name>.txt and compiles it into <dir>/<name>_.dic
// and .NDI for the direction ("DR" or "RD"). Empty when that worked, else
// what went wrong: a fixture mkdict refuses must fail its tests with the
// reason, never skip them.
inline std::string CompileFixtureDictionary(const std::string& dir, const std::string& name, std::string_view source,
                                            std::string_view direction) {
  const std::string base = dir + "/" + name;
  std::ofstream(base + ".txt") << source;
  const std::string cmd = std::string(TAVMOR_BIN_DIR) + "/mkdict --direction " + std::string(direction) + " " + base +
                          ".txt " + base + "_ >/dev/null 2>" + base + ".err";
  const int rc = std::system(cmd.c_str());
  if (rc == 0) return {};
  std::ifstream err(base + ".err");
  std::string said((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  return "mkdict refused " + name + ".txt (status " + std::to_string(rc) + "): " + said;
}

}  // namespace mireld::testkit
