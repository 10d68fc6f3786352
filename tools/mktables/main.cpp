// mktables: the paradigm source -> flex0.dat, armoks.dat, armok.dat.
//   mktables <source> <output folder>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/mktables/paradigm_compiler.h"

namespace {

bool WriteFile(const std::string& path, const mktables::Bytes& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: mktables <paradigm source> <output folder>\n";
    return 2;
  }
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
    std::cerr << error << "\n";
    return 1;
  }
  const std::string dir = std::string(argv[2]) + "/";
  if (!WriteFile(dir + "flex0.dat", files.flex0) || !WriteFile(dir + "armoks.dat", files.armoks) ||
      !WriteFile(dir + "armok.dat", files.armok)) {
    std::cerr << "mktables: cannot write the tables into " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
