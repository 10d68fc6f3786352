// quality-score: chrF++ of a file of translations (one a line) against the
// references of a dev file (tab-separated: id, source, references joined by
// " ||| "), and the share of output words left in the source alphabet.
//   quality-score --source de|ru [--at-least FIGURE] TRANSLATIONS DEV.tsv
// With --senses, the share of words translated alone whose translation is
// one of the main senses of a table (tab-separated: rank, word, senses
// joined by " | "):
//   quality-score --senses [--at-least PERCENT] TRANSLATIONS SENSES.tsv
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
  std::cerr << "usage: quality-score --source de|ru [--at-least FIGURE] TRANSLATIONS DEV.tsv\n"
               "       quality-score --senses [--at-least PERCENT] TRANSLATIONS SENSES.tsv\n";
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

std::vector<std::string> Split(const std::string& field, const std::string& joint) {
  std::vector<std::string> refs;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = field.find(joint, start);
    refs.push_back(field.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + joint.size();
  }
  return refs;
}

// A word as a dictionary lists it: lower case, ё as е, without the
// punctuation and the German words a lone word's translation may have
// around it: an article, "zu" before an infinitive, "es ist" before the
// predicative a Russian adverb alone becomes.
std::string Headword(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c + 32);
    } else if (c == 0xC3 && (next == 0x84 || next == 0x96 || next == 0x9C)) {  // Ä Ö Ü
      out += static_cast<char>(c);
      out += static_cast<char>(next + 0x20);
      ++i;
    } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А..П
      out += static_cast<char>(0xD0);
      out += static_cast<char>(next + 0x20);
      ++i;
    } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р..Я
      out += static_cast<char>(0xD1);
      out += static_cast<char>(next - 0x20);
      ++i;
    } else if ((c == 0xD0 && next == 0x81) || (c == 0xD1 && next == 0x91)) {  // Ё ё
      out += "\xD0\xB5";
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  const std::string kPunctuation = " \t.,;:!?\"'()[]";
  const std::size_t first = out.find_first_not_of(kPunctuation);
  if (first == std::string::npos) return {};
  out = out.substr(first, out.find_last_not_of(kPunctuation) - first + 1);
  for (const char* frame : {"der ", "die ", "das ", "ein ", "eine ", "zu ", "es ist "}) {
    if (out.rfind(frame, 0) == 0) return out.substr(std::string(frame).size());
  }
  return out;
}

// A German adjective alone may come out with an ending ("Gute" for gut).
bool IsSense(const std::string& got, const std::string& sense) {
  const std::string listed = Headword(sense);
  if (got.empty() || listed.empty()) return false;
  if (got == listed) return true;
  const bool lower_case = sense[0] >= 'a' && sense[0] <= 'z';
  if (!lower_case || got.size() <= listed.size() || got.compare(0, listed.size(), listed) != 0) return false;
  const std::string ending = got.substr(listed.size());
  return ending == "e" || ending == "er" || ending == "es" || ending == "en";
}

int MainSenses(const char* translations, const char* table, double at_least) {
  std::vector<std::string> words, rows;
  if (!ReadLines(translations, words) || !ReadLines(table, rows)) {
    std::cerr << "quality-score: cannot read " << (words.empty() ? translations : table) << "\n";
    return 1;
  }
  if (!rows.empty()) rows.erase(rows.begin());  // the header
  if (words.size() != rows.size()) {
    std::cerr << "quality-score: " << words.size() << " translations for " << rows.size() << " words\n";
    return 1;
  }
  std::size_t right = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::vector<std::string> fields = Split(rows[i], "\t");
    if (fields.size() != 3) {
      std::cerr << "quality-score: line " << i + 2 << " of " << table << " is not rank, word, senses\n";
      return 1;
    }
    const std::string got = Headword(words[i]);
    for (const std::string& sense : Split(fields[2], " | ")) {
      if (IsSense(got, sense)) {
        ++right;
        break;
      }
    }
  }
  const double share = rows.empty() ? 0.0 : 100.0 * static_cast<double>(right) / static_cast<double>(rows.size());
  std::printf("main sense %.1f%% of %zu words\n", share, rows.size());
  if (at_least >= 0 && share < at_least) {
    std::fprintf(stderr, "quality-score: main sense %.1f%% is below %.1f%%\n", share, at_least);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string source;
  bool senses = false;
  double at_least = -1;
  std::vector<const char*> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--senses") {
      senses = true;
    } else if (arg == "--source" && i + 1 < argc) {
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
  if (senses) return files.size() == 2 ? MainSenses(files[0], files[1], at_least) : Usage();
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
    total += BestOfReferences(hyps[i], Split(row.substr(tab2 + 1), " ||| "));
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
