// quality-score: chrF++ of a file of translations (one a line) against the
// references of a dev file (tab-separated: id, source, references joined by
// " ||| "), and the share of output words left in the source alphabet.
//   quality-score --source de|ru [--at-least FIGURE] TRANSLATIONS DEV.tsv
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "chrf.h"

namespace {

using namespace tavmor::quality;

int Usage() {
  std::cerr << "usage: quality-score --source de|ru [--at-least FIGURE] TRANSLATIONS DEV.tsv\n";
  return 2;
}

bool ReadLines(const char* path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

std::vector<std::string> SplitReferences(const std::string& field) {
  std::vector<std::string> refs;
  const std::string joint = " ||| ";
  std::size_t start = 0;
  for (;;) {
    std::size_t at = field.find(joint, start);
    refs.push_back(field.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + joint.size();
  }
  return refs;
}

}  // namespace

int main(int argc, char** argv) {
  std::string source;
  double at_least = -1;
  std::vector<const char*> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--source" && i + 1 < argc) {
      source = argv[++i];
    } else if (arg == "--at-least" && i + 1 < argc) {
      char* end = nullptr;
      at_least = std::strtod(argv[++i], &end);
      if (*end != '\0') return Usage();
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      files.push_back(argv[i]);
    }
  }
  if ((source != "de" && source != "ru") || files.size() != 2) return Usage();

  std::vector<std::string> hyps, rows;
  if (!ReadLines(files[0], hyps) || !ReadLines(files[1], rows)) {
    std::cerr << "quality-score: cannot read " << (hyps.empty() ? files[0] : files[1]) << "\n";
    return 1;
  }
  if (!rows.empty()) rows.erase(rows.begin());  // the header
  if (hyps.size() != rows.size()) {
    std::cerr << "quality-score: " << hyps.size() << " translations for " << rows.size() << " sentences\n";
    return 1;
  }

  const Alphabet alphabet = source == "de" ? Alphabet::Latin : Alphabet::Cyrillic;
  NgramCounts total;
  WordTally words;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& row = rows[i];
    std::size_t tab1 = row.find('\t');
    std::size_t tab2 = tab1 == std::string::npos ? tab1 : row.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) {
      std::cerr << "quality-score: line " << i + 2 << " of " << files[1] << " has no references\n";
      return 1;
    }
    total += BestOfReferences(hyps[i], SplitReferences(row.substr(tab2 + 1)));
    WordTally t = CountAlphabetWords(hyps[i], alphabet);
    words.words += t.words;
    words.in_alphabet += t.in_alphabet;
  }
  const double score = FScore(total);
  const double share = words.words == 0 ? 0.0 : 100.0 * words.in_alphabet / words.words;
  std::printf("chrF++ %.2f  source alphabet %.1f%% of %lld words  (%zu sentences)\n", score, share,
              static_cast<long long>(words.words), rows.size());
  if (at_least >= 0 && score < at_least) {
    std::fprintf(stderr, "quality-score: chrF++ %.2f is below %.2f\n", score, at_least);
    return 1;
  }
  return 0;
}
