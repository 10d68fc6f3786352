/*
 * Recognises a list label that opens a sentence by reading the source text of the first readings
 * of words 1 and 2; a one-letter label must be a letter of the source language.
 */
#include "module/model/sentence_queries.h"

#include <algorithm>

#include "module/model/source_language.h"

namespace mireld {

namespace {

bool IsLabelText(const Sentence& sn, std::string_view t) {
  if (t.size() == 1 && sn.Source->Letters.IsLetter(t[0])) return true;
  return !t.empty() && t.size() <= 3 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsLabelEnd(char c) { return c == ')' || c == ']'; }

}  // namespace

int ListLabelWords(Sentence& sn) {
  if (sn.WordCount < 2) return 0;
  const std::string_view first = FirstReadingOf(sn, 1)->SourceText.view();
  // Label and bracket in one word: "12)" leaves the digits "12" before the closing bracket, so the
  // label takes 1 word.
  if (first.size() >= 2 && IsLabelEnd(first.back()) && IsLabelText(sn, first.substr(0, first.size() - 1))) return 1;
  if (sn.WordCount < 3) return 0;
  const std::string_view second = FirstReadingOf(sn, 2)->SourceText.view();
  // Label and bracket as two words: word 1 "a" and word 2 ")" give 2. A sentence of exactly two
  // words never reaches this check.
  return second.size() == 1 && IsLabelEnd(second[0]) && IsLabelText(sn, first) ? 2 : 0;
}

}  // namespace mireld
