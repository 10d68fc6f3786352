// A private bus with server programs registered on it: their registry keys
// in a folder of the bus's own, their activation files where the bus reads
// them, so the bus starts a program on its first call. Header-only.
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
  explicit RegisteredBus(const std::vector<std::string>& programs) {
    if (bus_.address().empty()) {
      error_ = bus_.error();
      return;
    }
    registry_.Set("TAVMOR_REGISTRY_DIR", bus_.dir().File("registry"));
    for (const std::string& program : programs) {
      const ProgramResult result = RunProgram({program, "--RegServer"});
      if (result.exit_code != 0) error_ += program + ": " + result.err;
    }
  }

  const std::string& error() const { return error_; }
  PrivateBus& bus() { return bus_; }

 private:
  PrivateBus bus_;
  ScopedEnv registry_;
  std::string error_;
};

}  // namespace testkit
