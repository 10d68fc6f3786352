// mkdict: compiles a readable dictionary source into an entry file and its
// index, named as the module looks for them:
//
//   mkdict --direction DR|RD SOURCE BASE   writes BASE + "DR.dic" and BASE + "DR.NDI"
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/mkdict/dict_encoder.h"
#include "tools/mkdict/dict_source.h"
#include "tools/mkdict/index_builder.h"

namespace {

int Usage() {
  std::cerr << "usage: mkdict --direction DR|RD SOURCE BASE\n"
               "  writes BASE + DR.dic (or .grd) and BASE + DR.NDI (RD for Russian to German)\n";
  return 2;
}

// The module names grammar dictionaries ".grd": base longer than five
// characters whose four characters before the last one are "gram".
std::string EntryFileName(const std::string& base, const std::string& letters) {
  std::string ext = ".dic";
  if (base.size() > 5) {
    std::string four = base.substr(base.size() - 5, 4);
    for (char& c : four) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (four == "gram") ext = ".grd";
  }
  return base + letters + ext;
}

// Written beside the target and renamed, so a failed run leaves no half file.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) return false;
  }
  return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 4 || args[0] != "--direction" || (args[1] != "DR" && args[1] != "RD")) return Usage();
  const std::string& letters = args[1];
  const std::string& source = args[2];
  const std::string& base = args[3];
  auto direction = letters == "DR" ? mkdict::Direction::GermanToRussian : mkdict::Direction::RussianToGerman;

  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::cerr << "mkdict: cannot read " << source << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();

  try {
    auto records = mkdict::ParseSource(text.str(), source);
    mkdict::EncodedDictionary dict = mkdict::EncodeDictionary(records, direction, source);
    std::vector<mkdict::IndexKey> keys;
    keys.reserve(dict.keys.size());
    for (const auto& k : dict.keys) keys.push_back({k.key, k.offset});
    std::vector<std::uint8_t> index = mkdict::BuildIndex(std::move(keys), mkdict::IndexFormat::Ndi);

    std::string dic_name = EntryFileName(base, letters);
    std::string ndi_name = base + letters + ".NDI";
    if (!WriteFile(dic_name, dict.entries) || !WriteFile(ndi_name, index)) {
      std::cerr << "mkdict: cannot write " << dic_name << " or " << ndi_name << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "mkdict: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
