// mkrules: the readable rule lexicon -> the image built into the module, and
// the check of its words against the dictionaries.
//   mkrules compile SOURCE WING FOLDER
//   mkrules check SOURCE GEN_DR GEN_RD PARADIGMS [STAMP]
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/mkrules/rule_source.h"
#include "tools/program_options.h"

namespace {

void Usage(std::ostream& out) {
  out << "usage: mkrules compile SOURCE WING FOLDER\n"
         "       mkrules check SOURCE GEN_DR GEN_RD PARADIGMS [STAMP]\n"
         "\n"
         "compile: compiles the rule lexicon SOURCE (UTF-8 text, format in\n"
         "data/rules/README.md) of WING (de_ru or ru_de) into\n"
         "FOLDER/module/grammar/rule_names_WING.h, the names of its lists and tables,\n"
         "and FOLDER/module/grammar/rule_image_WING.cpp, its image; a file whose\n"
         "text would not change is left alone.\n"
         "check: refuses every listed word that no headword of its class carries in\n"
         "the readable dictionary sources GEN_DR (German words) and GEN_RD (Russian\n"
         "words), and every paradigm key of a ru-key column whose rows are not those\n"
         "the dictionary gives its word (PARADIGMS: the paradigm source of GEN_RD);\n"
         "writes STAMP when all are right.\n"
         "\n"
         "  -h, --help  show this help and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "Exit status: 0 written or found; 1 a fault in SOURCE, a word not found (each\n"
         "on standard error) or a file that cannot be read or written; 2 wrong usage.\n";
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "mkrules: cannot read " << path << "\n";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

bool WriteIfChanged(const std::string& path, const std::string& text) {
  std::string old;
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::ostringstream s;
    s << in.rdbuf();
    if (s.str() == text) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) std::cerr << "mkrules: cannot write " << path << "\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    Usage(std::cout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    tools::PrintVersion(std::cout, "mkrules");
    return 0;
  }
  const std::string mode = argc > 1 ? argv[1] : "";
  const bool compile = mode == "compile" && argc == 5;
  const bool check = mode == "check" && (argc == 6 || argc == 7);
  if (!compile && !check) {
    tools::PrintUsageSlip(std::cerr, "mkrules", "give compile SOURCE WING FOLDER or check SOURCE GEN_DR GEN_RD PARADIGMS");
    return 2;
  }
  std::string text;
  if (!ReadFile(argv[2], text)) return 1;
  mkrules::RuleSource source;
  std::string error;
  if (!mkrules::ParseRuleSource(text, argv[2], source, error)) {
    std::cerr << "mkrules: " << error << "\n";
    return 1;
  }
  if (compile) {
    std::vector<std::uint8_t> image;
    if (!mkrules::BuildImage(source, image, error)) {
      std::cerr << "mkrules: " << error << "\n";
      return 1;
    }
    const std::string wing = argv[3], dir = std::string(argv[4]) + "/module/grammar/";
    const bool ok = WriteIfChanged(dir + "rule_names_" + wing + ".h", mkrules::GeneratedHeader(source, wing)) &&
                    WriteIfChanged(dir + "rule_image_" + wing + ".cpp", mkrules::GeneratedImageSource(image, wing));
    return ok ? 0 : 1;
  }
  std::string german, russian, paradigms;
  if (!ReadFile(argv[3], german) || !ReadFile(argv[4], russian) || !ReadFile(argv[5], paradigms)) return 1;
  std::vector<std::string> faults =
      mkrules::CheckWords(source, mkrules::ReadHeadwords(german), mkrules::ReadHeadwords(russian));
  for (std::string& f : mkrules::CheckKeys(source, mkrules::ReadHeadwordKeys(russian), mkrules::ReadParadigmRows(paradigms)))
    faults.push_back(std::move(f));
  for (const std::string& f : faults) std::cerr << "mkrules: " << f << "\n";
  if (!faults.empty()) return 1;
  if (argc == 7) {
    std::ofstream stamp(argv[6], std::ios::trunc);
    stamp << "checked\n";
  }
  return 0;
}
