// A private bus with server programs registered on it: their registry keys
// in a folder of their own, their activation files where the bus reads
// them, so the bus starts a program on its first call. The bus and the
// programs it starts see the same registry folder as the registration.
// Header-only.
#pragma once

#include <string>
#include <vector>

#include "testkit/child_process.h"
#include "testkit/private_bus.h"

namespace testkit {

class RegisteredBus {
 public:
  // Each program is run with --RegServer. error() says what went wrong,
  // empty when all is ready.
  explicit RegisteredBus(const std::vector<std::string>& programs)
      : registryDir_("tavmor-registry"), registry_("TAVMOR_REGISTRY_DIR", registryDir_.path()) {
    if (bus_.address().empty()) {
      error_ = bus_.error();
      return;
    }
    for (const std::string& program : programs) {
      const ProgramResult result = RunProgram({program, "--RegServer"});
      if (result.exit_code != 0) error_ += program + ": " + result.err;
    }
  }

  const std::string& error() const { return error_; }
  PrivateBus& bus() { return bus_; }
  // The folder of the registry store the programs use.
  const std::string& registryFolder() const { return registryDir_.path(); }

 private:
  // Set before the bus starts, so that the programs it starts inherit it.
  TempDir registryDir_;
  ScopedEnv registry_;
  PrivateBus bus_;
  std::string error_;
};

}  // namespace testkit
