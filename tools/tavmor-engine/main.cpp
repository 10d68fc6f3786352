/*
 * Hands the arguments after the program name and the standard streams to RunHostCommand.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/tavmor-engine/host_commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return engine::host::RunHostCommand(args, std::cin, std::cout, std::cerr);
}
