// mkdict: compiles a readable dictionary source into an entry file and its
// index, named as the module looks for them:
//
//   mkdict [--paradigms FILE] [--lexicon DIR] --direction de-ru|ru-de SOURCE BASE
//     writes BASE + "DR.dic" and BASE + "DR.NDI" (RD for ru-de)
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/install_layout.h"
#include "tools/program_options.h"
#include "tools/mkdict/dict_encoder.h"
#include "tools/mkdict/derived_keys.h"
#include "tools/mkdict/dict_source.h"
#include "tools/mkdict/index_builder.h"
#include "tools/mkdict/inflection_keys.h"
#include "tools/mktables/paradigm_compiler.h"

namespace {

void Usage(std::ostream& out) {
  out << "usage: mkdict [--paradigms FILE] [--lexicon DIR] --direction de-ru|ru-de SOURCE BASE\n"
         "\n"
         "Compiles the dictionary source SOURCE (UTF-8 text, format in data/README.md,\n"
         "installed as /usr/share/doc/tavmor/dictionary-source.md)\n"
         "into BASE + DR.dic (.grd for a grammar dictionary) and BASE + DR.NDI for\n"
         "German to Russian (de-ru, also written DR), or BASE + RD.dic and\n"
         "BASE + RD.NDI for Russian to German (ru-de, also RD).\n"
         "\n"
         "A Russian word written with only its part of speech (камбала [n], читать [v])\n"
         "is taken as its citation form: mkdict finds its stem, paradigm keys and class\n"
         "codes in the Russian lexicon (one it cannot inflect stays as written, with a\n"
         "warning). A word given with a key (A=) whose citation form the lexicon does\n"
         "not know, though it knows the word, is refused.\n"
         "\n"
         "  --paradigms FILE  the paradigm source whose keys the Russian words' A= and\n"
         "                    B= codes must name; by default the paradigms.txt that\n"
         "                    lies beside the module\n"
         "  --lexicon DIR     the Russian lexicon of the open data (OpenCorpora, the\n"
         "                    dicts folder of the az package); by default the copy\n"
         "                    that lies beside the module (lexicon/)\n"
         "  -h, --help        show this help and exit\n"
         "  --version         show the version and exit\n"
         "\n"
         "Exit status: 0 written; 1 a source, paradigm or output file fault (named on\n"
         "standard error, nothing written); 2 wrong usage.\n";
}

// Wrong usage exits with 2, distinct from the 1 used for file and source faults.
int UsageError(const std::string& message) {
  tools::PrintUsageSlip(std::cerr, "mkdict", message);
  return 2;
}

// The file letters of a direction as the other tools name it, or as the
// module's file names spell it.
std::optional<std::string> DirectionLetters(const std::string& given) {
  if (given == "de-ru" || given == "DR") return "DR";
  if (given == "ru-de" || given == "RD") return "RD";
  return std::nullopt;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  text = s.str();
  // The read counts as done when the stream is still good or reached end of file; otherwise the
  // caller prints errno.
  return static_cast<bool>(in) || in.eof();
}

// The paradigm source given, else the one beside the module.
std::optional<std::string> ParadigmSource(const std::optional<std::string>& given) {
  if (given) return given;
  // The first folder holding a readable paradigms.txt wins; the folder string is joined to the
  // file name with no separator added.
  for (const std::string& folder : tools::ModuleFolders()) {
    const std::string path = folder + "paradigms.txt";
    if (::access(path.c_str(), R_OK) == 0) return path;
  }
  return std::nullopt;
}

// The lexicon given, else the one beside the module (installed with the
// package; in the build tree, the open data's copy the build made).
std::optional<std::string> LexiconFolder(const std::optional<std::string>& given) {
  if (given) return given;
  for (const std::string& folder : tools::ModuleFolders()) {
    const std::string dir = folder + "lexicon";
    // A folder counts as a lexicon only if its words.dawg is readable; the returned path has no
    // trailing separator.
    if (::access((dir + "/words.dawg").c_str(), R_OK) == 0) return dir;
  }
  return std::nullopt;
}

// The module names grammar dictionaries ".grd": base longer than five
// characters whose four characters before the last one are "gram".
std::string EntryFileName(const std::string& base, const std::string& letters) {
  std::string ext = ".dic";
  // E.g. base "mygram1": the four characters before the final "1" are "gram", giving
  // mygram1DR.grd. ASCII capitals are lowered first, so "MyGRAM1" matches too, while a
  // five-character base such as "gram1" never does.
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
  std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  f.close();  // the last bytes reach the disk here, and may not fit
  // The file is renamed over the target only if the stream is still good after close; otherwise
  // the temporary file is removed.
  if (f && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
  // errno is saved around remove, so the caller's strerror reports the write or rename failure and
  // not the removal.
  const int err = errno;
  std::remove(tmp.c_str());
  errno = err;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<std::string> letters_arg, paradigms_arg, lexicon_arg;
  std::vector<std::string> files;
  // Arguments are read in order, so --help or --version returns at once unless an earlier argument
  // already failed; a repeated option keeps its last value.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-h" || a == "--help") {
      Usage(std::cout);
      return 0;
    }
    if (a == "--version") {
      tools::PrintVersion(std::cout, "mkdict");
      return 0;
    }
    if (a == "--direction" || a == "--paradigms" || a == "--lexicon") {
      // An option's value is the next argument as it stands, even one starting with "-".
      if (i + 1 >= args.size()) return UsageError(a + " needs a value");
      (a == "--direction" ? letters_arg : a == "--paradigms" ? paradigms_arg : lexicon_arg) = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      return UsageError("unknown option " + a);
    } else {
      files.push_back(a);
    }
  }
  if (!letters_arg) return UsageError("name the direction: --direction de-ru or --direction ru-de");
  const std::optional<std::string> direction_letters = DirectionLetters(*letters_arg);
  if (!direction_letters) {
    return UsageError("unknown direction '" + *letters_arg + "' (de-ru or ru-de; DR and RD also do)");
  }
  // Exactly two plain arguments are required: the source first, then the base.
  if (files.size() != 2) return UsageError("give the SOURCE file and the BASE of the files to write");
  const std::string& letters = *direction_letters;
  const std::string& source = files[0];
  const std::string& base = files[1];
  // Anything other than DR here is RD, since DirectionLetters returns only those two.
  auto direction = letters == "DR" ? mkdict::Direction::GermanToRussian : mkdict::Direction::RussianToGerman;

  std::string text;
  if (!ReadFile(source, text)) {
    std::cerr << "mkdict: cannot read " << source << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  std::set<std::string> keys;
  std::string paradigm_text;
  // A missing paradigm source is only a warning: keys then stays empty and CheckInflectionKeys is
  // skipped below.
  const std::optional<std::string> paradigms = ParadigmSource(paradigms_arg);
  if (paradigms) {
    std::string error;
    if (!ReadFile(*paradigms, paradigm_text)) {
      std::cerr << "mkdict: cannot read the paradigm source " << *paradigms << ": " << std::strerror(errno) << "\n";
      return 1;
    }
    if (!mktables::ReadParadigmKeys(paradigm_text, *paradigms, keys, error)) {
      std::cerr << "mkdict: " << error << "\n";
      return 1;
    }
  } else {
    std::cerr << "mkdict: warning: no paradigm source found, so the inflection keys are not checked "
                 "(give --paradigms FILE)\n";
  }

  const std::optional<std::string> lexicon_dir = LexiconFolder(lexicon_arg);
  // Both stay default-constructed unless a lexicon folder is found. The table is loaded from the
  // paradigm text already read for the keys, and only when a paradigm source exists.
  opendict::AzLexicon lexicon;
  opendict::ParadigmTable table;
  if (lexicon_dir) {
    std::string error;
    if (!lexicon.Load(*lexicon_dir, error)) {
      std::cerr << "mkdict: cannot read the Russian lexicon in " << *lexicon_dir << ": " << error << "\n";
      return 1;
    }
    if (paradigms && !table.LoadSource(paradigm_text, error)) {
      std::cerr << "mkdict: " << *paradigms << ": " << error << "\n";
      return 1;
    }
  }

  try {
    // SourceError and IndexBuildError both derive from std::runtime_error, so the catch below
    // reports a fault in parsing, deriving, checking, encoding or indexing with exit 1.
    auto records = mkdict::ParseSource(text, source);
    std::vector<std::string> warnings;
    // Deriving needs both the lexicon and the paradigm table. With either one missing, the empty
    // lexicon still runs the derivation, so each word that would have been looked up yields a
    // warning.
    if (lexicon_dir && paradigms) {
      mkdict::DeriveRussianWords(records, direction, lexicon, table, *paradigms, source, warnings);
    } else {
      // Without the lexicon nothing is derived or checked: say so for the
      // words that would have been.
      const mkdict::EmptyLexicon none;
      const opendict::ParadigmTable empty;
      mkdict::DeriveRussianWords(records, direction, none, empty, "", source, warnings);
      for (auto& w : warnings) w += " (no Russian lexicon to find its keys in: --lexicon DIR)";
    }
    for (const auto& w : warnings) std::cerr << "mkdict: warning: " << w << "\n";
    // Runs after derivation, so it checks the records as derivation left them.
    if (paradigms) mkdict::CheckInflectionKeys(records, direction, keys, *paradigms, source);
    mkdict::EncodedDictionary dict = mkdict::EncodeDictionary(records, direction, source);
    std::vector<mkdict::IndexKey> index_keys;
    index_keys.reserve(dict.keys.size());
    for (const auto& k : dict.keys) index_keys.push_back({k.key, k.offset});
    // Each encoded key keeps its record offset. BuildIndex sorts the keys and drops repeated
    // pairs, so the encoder's key order does not matter.
    std::vector<std::uint8_t> index = mkdict::BuildIndex(std::move(index_keys), mkdict::IndexFormat::Ndi);

    std::string dic_name = EntryFileName(base, letters);
    std::string ndi_name = base + letters + ".NDI";
    // The entry file is written first; if that fails, writing the index is not attempted.
    if (!WriteFile(dic_name, dict.entries) || !WriteFile(ndi_name, index)) {
      std::cerr << "mkdict: cannot write " << dic_name << " or " << ndi_name << ": " << std::strerror(errno) << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "mkdict: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
