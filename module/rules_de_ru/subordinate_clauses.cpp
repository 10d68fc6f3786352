#include "module/rules_de_ru/subordinate_clauses.h"

#include <string_view>

#include "module/model/class_codes.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_movement.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;

namespace {

using de_ru::First;

constexpr std::string_view kSubordinators[] = {"dass", "wenn", "weil", "als", "obwohl", "bevor", "nachdem",
                                               "damit", "sobald", "falls", "seitdem", "bis"};
// Words of wish, demand and importance (by their German base) after which
// dass is чтобы.
constexpr auto kMoeg = platform::latin1("mög");
constexpr auto kWuensch = platform::latin1("wünsch");
constexpr auto kNoetig = platform::latin1("nötig");
constexpr std::string_view kWishBases[] = {"woll", kMoeg.view(), kWuensch.view(), "bitt", "verlang", "forder",
                                           "wichtig", "notwendig", kNoetig.view(), "erforderlich", "unbedingt"};

bool IsSubordinator(Sentence& sn, int w) {
  if (!SubclassIs(WordEntry(sn, w, 1), 'c')) return false;
  const platform::String255 s = LowerSourceWord(sn, w);
  for (std::string_view c : kSubordinators)
    if (s == c) return true;
  return false;
}

bool IsSign(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return w > sn.WordCount || SubclassIs(e, "**") || SubclassIs(e, "!!");
}

// A verb with a person, or a past form (person 0 with its number): not an
// infinitive.
bool IsFiniteVerb(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  if (!SubclassIs(e, 'v') && !SubclassIs(e, 'w')) return false;
  if (e->FeatureCount < 1) return false;
  const char person = e->Pair(1).c[0], number = e->Pair(1).c[1];
  return (person >= '1' && person <= '3') || (person == '0' && number >= '1' && number <= '4');
}

// The last word of the subject that opens the clause at word w: a subject
// pronoun, or a noun group in the nominative; 0 when there is none.
int SubjectEnd(Sentence& sn, int w) {
  if (SubjectPronounPerson(sn, w).person != 0) return w;
  int n = w;
  while (n < sn.WordCount && (IsNounGroupWord(sn, n) || SubclassIs(WordEntry(sn, n, 1), 'u'))) ++n;
  const TReadingEntry* e = WordEntry(sn, n, 1);
  if (!SubclassIs(e, 'n') || e->FeatureCount < 1 || e->Pair(1).Case() != '1') return 0;
  return n;
}

// The finite verb that ends the clause opened at word c; 0 for none.
int ClauseFinalVerb(Sentence& sn, int c) {
  int w = c + 1;
  while (w <= sn.WordCount && !IsSign(sn, w) && !SubclassIs(WordEntry(sn, w, 1), 'c')) ++w;
  return w - 1 > c && IsFiniteVerb(sn, w - 1) && IsSign(sn, w) ? w - 1 : 0;
}

bool WishBefore(Sentence& sn, int c) {
  for (int w = c - 1; w >= 1; --w) {
    if (SubclassIs(WordEntry(sn, w, 1), 'c')) return false;
    const TReading* r = First(sn, w);
    platform::String255 base(r->BaseText.view());
    if (!base.empty()) base[1] = LoCaseGerman(base[1]);
    for (std::string_view b : kWishBases)
      if (base == b) return true;
  }
  return false;
}

// The Russian past gender digit of the subject ending at word s.
char SubjectGender(Sentence& sn, int s) {
  const SubjectPerson p = SubjectPronounPerson(sn, s);
  if (p.person != 0) {
    if (p.number == '2') return '2';
    const platform::String255 w = LowerSourceWord(sn, s);
    return w == kSie ? '3' : w == kEs ? '4' : '1';
  }
  const TReadingEntry* e = WordEntry(sn, s, 1);
  if (e->Pair(1).Gender() == '2') return '2';
  const TReadingEntry* t = de_ru::TargetMember(First(sn, s), 1);
  const char g = t != nullptr && t->Code30.size() == 1 ? t->Code30[1] : '1';
  return g == '3' || g == '4' || g == '2' ? g : '1';
}

}  // namespace

void VerbAfterSubjectInClause(Sentence& sn) {
  for (int c = 1; c < sn.WordCount - 2; ++c) {
    if (!IsSubordinator(sn, c)) continue;
    const int subject = SubjectEnd(sn, c + 1);
    const int verb = ClauseFinalVerb(sn, c);
    if (subject == 0 || verb <= subject + 1) continue;
    // не stays just before the verb: что Том не может плавать.
    int after = subject;
    for (int w = subject + 1; w < verb; ++w)
      if (LowerSourceWord(sn, w) == kNicht) after = w;
    MoveWordLeft(sn, static_cast<std::int16_t>(after), static_cast<std::int16_t>(verb));
  }
}

void ObClauseVerbFirst(Sentence& sn) {
  static constexpr auto kLi = platform::cp1251("ли");
  for (int li = 3; li <= sn.WordCount; ++li) {
    const TReadingEntry* e = WordEntry(sn, li, 1);
    if (LowerSourceWord(sn, li) != "ob" || e == nullptr || e->Form.view() != kLi.view()) continue;
    int verb = li - 1;
    if (!IsFiniteVerb(sn, verb)) continue;
    int first = verb;
    if (LowerSourceWord(sn, verb - 1) == kNicht) --first;
    int start = first;
    while (start > 1 && !IsSign(sn, start - 1) && !SubclassIs(WordEntry(sn, start - 1, 1), 'c')) --start;
    if (start == first) continue;
    for (int w = first; w <= li; ++w)
      MoveWordLeft(sn, static_cast<std::int16_t>(start - 1 + w - first), static_cast<std::int16_t>(w));
  }
}

void JeAsChem(Sentence& sn) {
  static constexpr auto kChem = platform::cp1251("чем");
  for (int je = 1; je < sn.WordCount - 3; ++je) {
    if (LowerSourceWord(sn, je) != "je") continue;
    for (int w = je + 2; w < sn.WordCount; ++w) {
      const platform::String255 s = LowerSourceWord(sn, w);
      if (s != "desto" && s != "umso") continue;
      WriteFixedWord(sn, je, kChem.view());
      break;
    }
  }
}

void DassAsChtoby(Sentence& sn) {
  static constexpr auto kChtoby = platform::cp1251("чтобы");
  for (int c = 2; c < sn.WordCount - 2; ++c) {
    if (LowerSourceWord(sn, c) != "dass" || !SubclassIs(WordEntry(sn, c, 1), 'c') || !WishBefore(sn, c)) continue;
    const int subject = SubjectEnd(sn, c + 1);
    if (subject == 0 || !IsFiniteVerb(sn, subject + 1)) continue;
    const char gender = SubjectGender(sn, subject);
    for (TReading* r = First(sn, subject + 1); r != nullptr; r = r->Next) {
      TReadingEntry* e = EntryOf(r, 1);
      if (e != nullptr && e->FeatureCount >= 1) e->Pair(1) = FeaturePair{{'0', gender}};
    }
    WriteFixedWord(sn, c, kChtoby.view());
  }
}

}  // namespace mireld
