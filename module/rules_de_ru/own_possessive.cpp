#include "module/rules_de_ru/own_possessive.h"

#include <string_view>

#include "module/grammar/sentence.h"
#include "module/model/class_codes.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/rules_de_ru/construction_util.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_de_ru/german_rule_util.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace de_ru::words;
using de_ru::First;

namespace {


// Who owns what the possessive names: a person and, in the third person,
// the genders of the owner it can stand for.
struct Owner {
  std::string_view subject;  // the subject pronoun of the 1st and 2nd persons
  Gender thirdGenders[2]{};  // for sein and ihr: genders of a noun subject
  std::string_view thirdPronouns[2];
};

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The owner a possessive word names; false for a word that is none.
bool OwnerOf(Sentence& sn, int w, Owner& o) {
  const TReading* r = First(sn, w);
  if (r == nullptr) return false;
  const std::string_view source = r->SourceText.view();
  const platform::String255 lower = LowerSourceWord(sn, w);
  const std::string_view s = lower.view();
  if (StartsWith(source, kPoliteIhr) && w > 1) {
    o = {kPoliteSie, {}, {}};
    return StartsWith(source, kPoliteIhr);
  }
  if (StartsWith(s, kMein)) o = {kIch, {}, {}};
  else if (StartsWith(s, kDein)) o = {kDu, {}, {}};
  else if (StartsWith(s, kUnser)) o = {kWir, {}, {}};
  else if (StartsWith(s, kEuer) || StartsWith(s, kEurStem)) o = {kIhr, {}, {}};
  else if (StartsWith(s, kSein)) o = {"", {Gender::Masculine, Gender::Neuter}, {kEr, kEs}};
  else if (StartsWith(s, kIhr)) o = {"", {Gender::Feminine, Gender::Plural}, {kSie, kSie}};
  else return false;
  return true;
}

bool HasNominative(const TReadingEntry* e) {
  if (e == nullptr) return false;
  for (int k = 1; k <= e->FeatureCount && k <= kMaxFeaturePairs; ++k)
    if (e->Pair(k).CaseIs(Case::Nominative)) return true;
  return false;
}

// The subject of the clause is the owner: a subject pronoun of its person,
// or for sein and ihr a noun in the nominative of a fitting gender.
bool SubjectOwns(Sentence& sn, int w, const Owner& o) {
  int first = w;
  while (first > 1 && !EndsClause(sn, first - 1, kClauseBoundary)) --first;
  // A copula's predicate names no object of the subject: Das ist sein Auto,
  // mehr als die Summe ihrer Wörter.
  for (int x = first; x < w; ++x) {
    const TReadingEntry* v = WordEntry(sn, x, 1);
    if (SubclassIs(v, WordClass::Verb) && v->Verb() == VerbType::Sein) return false;
  }
  // An imperative's owner is the one addressed: Vergiss deine Schlüssel nicht!
  if (o.subject == kDu || o.subject == kIhr || o.subject == kPoliteSie)
    for (int x = first; x < w; ++x) {
      const TReadingEntry* v = WordEntry(sn, x, 1);
      if (SubclassIs(v, WordClass::Verb) && v->FeatureCount >= 1 && v->Pair(1).PersonIs(Person::Imperative))
        return true;
    }
  // The subject stands before the objects (Gestern hat Tom seine ...).
  for (int x = first; x < w; ++x) {
    const TReadingEntry* e = WordEntry(sn, x, 1);
    if (!SubclassIs(e, WordClass::Noun) || !HasNominative(e)) continue;
    const platform::String255 word = LowerSourceWord(sn, x);
    // Sie as вы has the capital in Russian too.
    const bool polite = !e->Form.empty() && e->Form.view().starts_with(kVyStemCap.view());
    if (!o.subject.empty()) {
      if (o.subject == kPoliteSie) return polite;
      return word == o.subject;
    }
    if (polite) return false;
    if (word == o.thirdPronouns[0] || word == o.thirdPronouns[1]) return true;
    if (word == kIch || word == kDu || word == kWir || word == kIhr) return false;
    return !e->Code32.empty() &&
           (e->SourceNounGender() == o.thirdGenders[0] || e->SourceNounGender() == o.thirdGenders[1]);
  }
  return false;
}

}  // namespace

void OwnPossessive(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    TReading* r = First(sn, w);
    TReadingEntry* e = r != nullptr ? EntryAt(r, 1) : nullptr;
    if (ReadingCountOf(sn, w) != 1 || !(SubclassIs(e, WordClass::Adjective) || SubclassIs(e, WordClass::Article)) ||
        HasNominative(e))
      continue;
    // die Summe ihrer Wörter: the owner of a genitive after a noun is
    // found near that noun, not by the subject.
    if (e->FeatureCount >= 1 && e->Pair(1).CaseIs(Case::Genitive) &&
        SubclassIs(WordEntry(sn, w - 1, 1), WordClass::Noun))
      continue;
    if (!(ClassIs(e, WordClass::PronounAdjective) || ClassIs(e, WordClass::Adverb))) continue;
    Owner o;
    if (!OwnerOf(sn, w, o) || !SubjectOwns(sn, w, o)) continue;
    e->Form = kSvoStem.view();
    e->SetTargetClass(WordClass::PronounAdjective);
    e->InflKey1 = kSvoyKey.view();
  }
}

}  // namespace mireld
