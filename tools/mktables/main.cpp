// mktables: the paradigm source -> flex0.dat, armoks.dat, armok.dat.
//   mktables <source> <output folder>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/mktables/paradigm_compiler.h"
#include "tools/program_options.h"

namespace {

// Printed only for -h or --help, to standard output; the exit statuses it lists are the values
// main returns below.
void Usage(std::ostream& out) {
  out << "usage: mktables SOURCE FOLDER\n"
         "\n"
         "Compiles the paradigm source SOURCE (UTF-8 text, format in data/README.md)\n"
         "into the Russian inflection tables flex0.dat, armoks.dat (German to Russian)\n"
         "and armok.dat (Russian to German) in FOLDER, where the module finds them\n"
         "when FOLDER is its own.\n"
         "\n"
         "  -h, --help  show this help and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "Exit status: 0 written; 1 a fault in SOURCE (its line on standard error) or\n"
         "a file that cannot be read or written; 2 wrong usage.\n";
}

// Truncates any existing file at path and writes the bytes unchanged; the stream state after the
// write reports both a path that cannot be opened and a failed write as false.
bool WriteFile(const std::string& path, const mktables::Bytes& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  // Help and version are honoured only as the sole argument; beside other arguments they count as
  // unknown options in the loop below, giving exit status 2.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    Usage(std::cout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    tools::PrintVersion(std::cout, "mktables");
    return 0;
  }
  // Any argument starting with '-' and longer than one character is rejected, so a lone "-" still
  // passes as a path.
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-' && argv[i][1] != '\0') {
      tools::PrintUsageSlip(std::cerr, "mktables", std::string("unknown option ") + argv[i]);
      return 2;
    }
  }
  if (argc != 3) {
    tools::PrintUsageSlip(std::cerr, "mktables", "give the paradigm SOURCE and the output FOLDER");
    return 2;
  }
  // Read whole in binary mode so CompileParadigms sees the bytes as written; its tokenizer treats
  // a '\r' as blank.
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "mktables: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();

  mktables::TableFiles files;
  std::string error;
  if (!mktables::CompileParadigms(text.str(), argv[1], files, error)) {
    std::cerr << "mktables: " << error << "\n";
    return 1;
  }
  // The three files are written in order and the first failure skips the rest, so earlier ones may
  // already be on disk when status 1 is returned.
  const std::string dir = std::string(argv[2]) + "/";
  if (!WriteFile(dir + "flex0.dat", files.flex0) || !WriteFile(dir + "armoks.dat", files.armoks) ||
      !WriteFile(dir + "armok.dat", files.armok)) {
    std::cerr << "mktables: cannot write the tables into " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
