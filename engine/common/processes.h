#pragma once
// Starting another program.
//
// The program is started directly with its arguments as separate strings:
// no shell and no command line is involved, so no argument text can change
// which program runs or what else runs.

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

struct ProcessInformation {
  pid_t processId = 0;
};

// Starts the program (surrounding double quotes stripped) with the
// arguments, in the program's own folder and with this process's
// environment. True when it started; the caller then waits for it
// (waitpid) so that it does not linger once it ends.
bool StartProcess(const std::string& program, const std::vector<std::string>& arguments,
                  ProcessInformation* out);
// Sets *started to true, then StartProcess.
bool LaunchProgram(const std::string& program, const std::vector<std::string>& arguments, ProcessInformation* out,
                   bool* started);

}  // namespace engine
