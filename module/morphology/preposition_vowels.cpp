/*
 * Puts the vowel into Russian prepositions once the sentence's forms are written.
 * PrepositionVowels lists every blank-separated word of each word's first reading, and for each
 * word and the one after it asks PrepositionBeforeWord, which lowers both and lets LowerFormOf
 * pick the form. A longer form is spliced into the member's form text with its written capital,
 * and later words of that form are moved along so the next pair still reads the right text.
 */
#include "module/morphology/preposition_vowels.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "module/model/letters.h"
#include "module/model/sentence_queries.h"
#include "platform/strings/literals.h"

namespace mireld {

namespace {

using platform::cp1251;

constexpr auto kO = cp1251("о");
constexpr auto kOb = cp1251("об");
constexpr auto kObo = cp1251("обо");
constexpr auto kV = cp1251("в");
constexpr auto kVo = cp1251("во");
constexpr auto kS = cp1251("с");
constexpr auto kSo = cp1251("со");
constexpr auto kK = cp1251("к");
constexpr auto kKo = cp1251("ко");
constexpr auto kNad = cp1251("над");
constexpr auto kNado = cp1251("надо");
constexpr auto kPod = cp1251("под");
constexpr auto kPodo = cp1251("подо");
constexpr auto kPered = cp1251("перед");
constexpr auto kPeredo = cp1251("передо");
// Closed-class words after which the vowel goes in.
constexpr auto kMne = cp1251("мне");
constexpr auto kMnoj = cp1251("мной");
constexpr auto kMnoju = cp1251("мною");
constexpr auto kVsyom = cp1251("всём");
constexpr auto kVsex = cp1251("всех");
constexpr auto kMnogom = cp1251("многом");
constexpr auto kMnogix = cp1251("многих");
constexpr auto kMnogimi = cp1251("многими");
constexpr auto kIx = cp1251("их");
constexpr auto kVowels = cp1251("аеёиоуыэюя");
constexpr auto kVowelsAfterOb = cp1251("аоуэи");
constexpr auto kSibilantsBeforeSo = cp1251("сзшжщ");
constexpr auto kVF = cp1251("вф");
constexpr auto kSigns = cp1251("ьъ");

// Lowers byte by byte with LoCaseCyr, so the tests below only ever compare lower case.
std::string LowerWord(std::string_view w) {
  std::string s(w);
  for (char& c : s) c = LoCaseCyr(c);
  return s;
}

bool In(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

// A consonant here is a lower-case Cyrillic byte of Windows-1251 (0xE0 and up) that is neither a
// vowel nor ъ or ь; digits, Latin letters and capitals never count, so callers pass lowered text.
bool IsConsonant(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0xE0 && !In(kVowels.view(), c) && !In(kSigns.view(), c);
}

// next opens with a letter of set and a consonant after it.
bool OpensWithBeforeConsonant(std::string_view next, std::string_view set) {
  return next.size() >= 2 && In(set, next[0]) && IsConsonant(next[1]);
}

template <std::size_t N>
bool Listed(std::string_view w, const std::array<std::string_view, N>& words) {
  return std::find(words.begin(), words.end(), w) != words.end();
}

constexpr std::array kBeforeObo = {kMne.view(), kVsyom.view(), kVsex.view()};
constexpr std::array kBeforeVo = {kMne.view(), kMnogom.view(), kMnogix.view()};
constexpr std::array kBeforeSo = {kMnoj.view(), kMnoju.view(), kMnogimi.view()};

// Expects both words lowered and returns either preposition itself or one of the constant forms.
// Example: в before вторник: в is in вф and т is a consonant, so во; before воскресенье the second
// letter о is a vowel, so в stays. An empty next always keeps the preposition.
std::string_view LowerFormOf(std::string_view preposition, std::string_view next) {
  if (next.empty()) return preposition;
  if (preposition == kO.view()) {
    if (Listed(next, kBeforeObo)) return kObo.view();
    // их opens with и yet keeps plain о.
    return In(kVowelsAfterOb.view(), next[0]) && next != kIx.view() ? kOb.view() : preposition;
  }
  if (preposition == kV.view()) {
    const bool vo = OpensWithBeforeConsonant(next, kVF.view()) || Listed(next, kBeforeVo);
    return vo ? kVo.view() : preposition;
  }
  if (preposition == kS.view()) {
    const bool so = OpensWithBeforeConsonant(next, kSibilantsBeforeSo.view()) ||
                    next.starts_with(cp1251("вс").view()) || next.starts_with(cp1251("вт").view()) ||
                    Listed(next, kBeforeSo);
    return so ? kSo.view() : preposition;
  }
  if (preposition == kK.view()) {
    const bool ko = next == kMne.view() || next.starts_with(cp1251("вс").view()) ||
                    next.starts_with(cp1251("вт").view()) || next.starts_with(cp1251("дн").view()) ||
                    next.starts_with(cp1251("мн").view());
    return ko ? kKo.view() : preposition;
  }
  // The two-syllable prepositions change only before мной or мною; a preposition matched by
  // nothing above falls through unchanged.
  if (next == kMnoj.view() || next == kMnoju.view()) {
    if (preposition == kNad.view()) return kNado.view();
    if (preposition == kPod.view()) return kPodo.view();
    if (preposition == kPered.view()) return kPeredo.view();
  }
  return preposition;
}

// One written word of the sentence: the member whose form holds it and
// where in the form it stands.
struct WrittenWord {
  TReadingEntry* entry;
  std::size_t at;
  std::size_t size;
};

// Only the first reading of each word is read. A form is split at blanks, a run of blanks giving
// no word, and a form that is * or empty adds none.
std::vector<WrittenWord> WrittenWords(Sentence& sn) {
  std::vector<WrittenWord> words;
  words.reserve(static_cast<std::size_t>(sn.WordCount) * 2);
  for (int w = 1; w <= sn.WordCount; ++w) {
    TReading* r = FirstReadingOf(sn, w);
    if (r == nullptr) continue;
    for (int k = 1; k <= r->EntryTotal; ++k) {
      TReadingEntry* e = EntryAt(r, k);
      if (e == nullptr) continue;
      const std::string_view f = e->Form.view();
      if (f == "*") continue;
      for (std::size_t at = 0; at < f.size();) {
        const std::size_t blank = f.find(' ', at);
        const std::size_t end = blank == std::string_view::npos ? f.size() : blank;
        if (end > at) words.push_back({e, at, end - at});
        at = end + 1;
      }
    }
  }
  return words;
}

std::string_view TextOf(const WrittenWord& w) { return w.entry->Form.view().substr(w.at, w.size); }

}  // namespace

std::string_view PrepositionBeforeWord(std::string_view preposition, std::string_view next) {
  const std::string p = LowerWord(preposition);
  // LowerFormOf hands back either p, a local that dies on return, or a constant; comparing with p
  // sends the caller's own view back instead.
  const std::string_view form = LowerFormOf(p, LowerWord(next));
  // The same preposition: as written, with its capital.
  return form == p ? preposition : form;
}

void PrepositionVowels(Sentence& sn) {
  std::vector<WrittenWord> words = WrittenWords(sn);
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    // None of the prepositions is longer than перед.
    if (words[i].size > kPered.view().size()) continue;
    const std::string preposition(TextOf(words[i]));
    const std::string_view form = PrepositionBeforeWord(preposition, TextOf(words[i + 1]));
    // Every form LowerFormOf picks other than the preposition is longer, so an equal size means
    // nothing changed.
    if (form.size() == preposition.size()) continue;
    std::string text(words[i].entry->Form.view());
    std::string replaced(form);
    // A capital preposition passes its own first byte on: В before вторник becomes Во.
    if (LoCaseCyr(preposition[0]) != preposition[0]) replaced[0] = static_cast<char>(preposition[0]);
    text.replace(words[i].at, words[i].size, replaced);
    // A form that would not fit stays as it is.
    if (text.size() > FormString::kCapacity) continue;
    words[i].entry->Form = text;
    // Later words of the same form moved along.
    const std::size_t grown = replaced.size() - preposition.size();
    for (std::size_t j = i + 1; j < words.size() && words[j].entry == words[i].entry; ++j) words[j].at += grown;
  }
}

}  // namespace mireld
