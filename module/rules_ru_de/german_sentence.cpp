#include "module/rules_ru_de/german_sentence.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "module/grammar/rule_names_ru_de.h"
#include "module/grammar/sentence.h"
#include "module/model/word_movement.h"
#include "module/model/reading_queries.h"
#include "module/model/word_forms.h"
#include "module/model/word_insertion.h"
#include "module/morphology/german_verb_forms.h"
#include "module/morphology/sentence_searches.h"
#include "module/rules_ru_de/german_bare_infinitive.h"
#include "module/rules_ru_de/function_words.h"
#include "module/rules_ru_de/german_articles.h"
#include "module/rules_ru_de/german_possessor_names.h"
#include "module/rules_ru_de/german_predicative_order.h"
#include "module/rules_ru_de/german_predicate_nouns.h"
#include "module/rules_ru_de/german_pronoun_gender.h"
#include "module/rules_ru_de/german_contractions.h"
#include "module/rules_ru_de/german_prepositions.h"
#include "module/rules_ru_de/german_adjective_stems.h"
#include "module/rules_ru_de/german_time_phrases.h"
#include "module/rules_ru_de/german_units.h"
#include "module/rules_ru_de/german_clause_order.h"
#include "module/rules_ru_de/german_clause_plan.h"
#include "module/rules_ru_de/german_instruction_infinitive.h"
#include "module/rules_ru_de/german_past_passive.h"
#include "module/rules_ru_de/russian_having_short_forms.h"
#include "module/rules_ru_de/german_question_order.h"
#include "module/rules_ru_de/german_generation_support.h"
#include "module/rules_ru_de/german_target_clause.h"
#include "module/rules_ru_de/german_future_being.h"
#include "module/rules_ru_de/german_addressee.h"
#include "module/rules_ru_de/german_gerund_phrase.h"
#include "module/rules_ru_de/german_pronoun_order.h"
#include "module/rules_ru_de/german_separable_prefix.h"
#include "module/rules_ru_de/german_participle_clause.h"
#include "module/rules_ru_de/german_place_names.h"
#include "module/rules_ru_de/german_such_a.h"
#include "module/rules_ru_de/german_what_is.h"
#include "module/rules_ru_de/german_whether_clause.h"
#include "module/rules_ru_de/russian_comparison.h"
#include "module/rules_ru_de/russian_verb_rules.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace rules_ru::words;

namespace {

using namespace german_generation;

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string_view LastSource(Sentence& sn) { return SourceOf(sn, sn.WordCount); }

bool SemIsCyrillicO(Sentence& sn, int w) {
  const TReading* r = FirstReadingOf(sn, w);
  return r != nullptr && r->SemCode.view() == kO.view();
}

// The class byte of the subject's member: its gender, or a pronoun's person.
Gender Code30Of(Sentence& sn, int w, int e) {
  const TReadingEntry* m = WordEntry(sn, w, e);
  // The personal pronouns carry their gender; the copula needs their person.
  if (m != nullptr && CodeIs(m->ClassCode, WordClass::Noun)) {
    const platform::String255 f = NormalizeGermanForm(sn, w, m->Form.view());
    if (f == kIch) return Gender::FirstPersonSingular;
    if (f == kDu) return Gender::SecondPersonSingular;
    if (f == kWir) return Gender::FirstPersonPlural;
    if (f == kIhr) return Gender::SecondPersonPlural;
  }
  return m == nullptr || m->Code30.empty() ? Gender::Masculine : m->NounGender();
}

std::string_view CopulaForm(Gender code) {
  switch (code) {
    case Gender::Plural:
    case Gender::FirstPersonPlural: return kSind;
    case Gender::FirstPersonSingular: return kBin;
    case Gender::SecondPersonSingular: return kBist;
    case Gender::SecondPersonPlural: return kSeid;
    default: return kIst;  // a gender of the singular, and anything unknown
  }
}

// The word after b becomes the copula.
void SetCopulaWord(Sentence& sn, int b, Gender code) {
  TReading* r = FirstReadingOf(sn, b + 1);
  TReadingEntry* m = r == nullptr ? nullptr : EntryOf(r, 1);
  if (m == nullptr) return;
  m->Form = CopulaForm(code);
  m->SetSourceClass(WordClass::Verb);
  m->SetTargetClass(WordClass::Verb);
  r->SetMark(WordMark::Settled);
}

void StripLeadingArticle(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* m = EntryOf(r, 1);
    if (m == nullptr) continue;
    platform::String255 form = NormalizeGermanForm(sn, w, m->Form.view());
    const std::string_view article = DefiniteArticleOf(form.view());
    if (!article.empty()) StoreGermanForm(sn, w, 1, r, form.view().substr(article.size() + 1));
  }
}

void StripAdjectiveEnding(Sentence& sn, int w) {
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* m = EntryOf(r, 1);
    // Synthesis wrote a predicative adjective bare: leer, sicher keep their -er.
    if (m == nullptr || r->WordCode == kPredicativeAdjective) continue;
    platform::String255 form = NormalizeGermanForm(sn, w, m->Form.view());
    std::string_view f = form.view();
    if (f.ends_with('e')) {
      f.remove_suffix(1);
    } else if (f.size() >= 2) {
      std::string_view tail = f.substr(f.size() - 2);
      if (tail == kEndingEn || tail == kEndingEr || tail == kEndingEs) f.remove_suffix(2);
    }
    StoreGermanForm(sn, w, 1, r, f);
  }
}

// No verb member anywhere before word w.
bool NoVerbBefore(Sentence& sn, int w) {
  SentenceCursor at{static_cast<std::int16_t>(w), 1};
  while (at.Prev(sn)) {
    if (WordClassIs(sn, at.word, at.entry, WordClass::Verb) ||
        WordClassIs(sn, at.word, at.entry, WordClass::ReflexiveVerb) ||
        WordClassIs(sn, at.word, at.entry, WordClass::Gerund))
      return false;
  }
  return true;
}

// The predicate without a verb ends at w, or right after the adverbs and
// class-less members from w on.
bool PredicateEndsAt(Sentence& sn, int w) {
  if (w > sn.WordCount) return true;
  SentenceCursor at{static_cast<std::int16_t>(w), 1};
  while (WordClassIs(sn, at.word, at.entry, WordClass::Adverb) || SubIsZero(sn, at.word, at.entry))
    if (!at.Next(sn)) return true;
  return EndsClause(sn, at.word, at.entry, kVerblessPredicateEnd);
}

// The first word after a genitive attribute starting at w (собака Кена,
// потеря времени): adjectives and nouns in the genitive, and unknown words,
// which are mostly names.
int AfterGenitiveAttribute(Sentence& sn, int w) {
  while (w <= sn.WordCount) {
    const TReading* r = FirstReadingOf(sn, w);
    if (r == nullptr) break;
    const bool unknown = r->WordSpan == 0 && SourceOf(sn, w) != "," && SourceOf(sn, w).size() > 1;
    const bool genitive = (WordClassIs(sn, w, 1, WordClass::Noun) || WordClassIs(sn, w, 1, WordClass::Adjective)) &&
                          CaseAt(sn, w, 1) == Case::Genitive;
    if (!unknown && !genitive) break;
    ++w;
  }
  return w;
}

void MoveEntryToFront(TReading* r, int n) {
  if (n < 2 || n > r->EntryTotal) return;
  TReadingEntry* last = EntryOf(r, n);
  FormString form = last->Form;
  Code2 cls = last->ClassCode;
  for (int j = n; j > 1; --j) {
    EntryOf(r, j)->Form = EntryOf(r, j - 1)->Form;
    EntryOf(r, j)->ClassCode = EntryOf(r, j - 1)->ClassCode;
  }
  EntryOf(r, 1)->Form = form;
  EntryOf(r, 1)->ClassCode = cls;
}

void InsertSubjectPronoun(Sentence& sn) {
  if (LastSource(sn) == "?" || !WordClassIs(sn, 1, 1, WordClass::Verb)) return;
  const Person d1 = PersonAt(sn, 1, 1);
  const Number d2 = NumberAt(sn, 1, 1);
  bool insert = false;
  if (d1 == Person::First && d2 == Number::Singular) insert = !FindRussianSubjectPronoun(sn, kPronounYa, 1);
  if (d1 == Person::First && d2 == Number::Plural) insert = !FindRussianSubjectPronoun(sn, kPronounMy, 1);
  if (!insert || !InsertPlaceholderWord(sn, 1)) return;
  TReading* r = FirstReadingOf(sn, 1);
  TReadingEntry* m = EntryOf(r, 1);
  r->SourceText = "";
  m->SetTargetClass(WordClass::Noun);
  m->SetSourceClass(WordClass::Noun);
  const bool singular = d2 == Number::Singular;
  m->Form = singular ? kIchCap : kWirCap;
  m->SetNounGender(singular ? Gender::FirstPersonSingular : Gender::FirstPersonPlural);
  m->Code32 = m->Code30;
}

// The pronoun that a past verb's gender or number says (пришёл: er, пришла:
// sie, пришли: sie, было: es); empty for another verb.
std::string_view PronounOfPastVerb(Sentence& sn, int v) {
  const TReadingEntry* e = WordEntry(sn, v, 1);
  if (!SubclassIs(e, WordClass::Verb) && !SubclassIs(e, WordClass::ReflexiveVerb)) return {};
  const FeaturePair p = e->Pair(1);
  if (!p.PersonIs(Person::None)) return {};
  switch (p.AsGender()) {
    case Gender::Masculine: return kEr;
    case Gender::Feminine:
    case Gender::Plural: return kSie;
    case Gender::Neuter: return kEs;
    default: return {};
  }
}

// The pronoun man, which rules put in as a subject.
bool IsMan(Sentence& sn, int w) {
  const TReadingEntry* e = WordEntry(sn, w, 1);
  return e != nullptr && PlainFormMayBeOfSize(e->Form.view(), kMan.size()) &&
         NormalizeGermanForm(sn, w, e->Form.view()) == kMan;
}

// A word of the first clause that is or may be its subject: a noun, or an
// adjective standing for one (все, каждый), that any reading puts in the
// nominative, a pronoun such as man, an unknown word (mostly a name).
bool MayBeSubject(Sentence& sn, int w) {
  const TReading* first = FirstReadingOf(sn, w);
  if (first == nullptr) return false;
  if (first->WordSpan == 0 && SourceOf(sn, w).size() > 1) return true;
  // себя has no nominative (плохо себя чувствовала: sich).
  if (SourceOf(sn, w) == kSebya.view()) return false;
  if (IsGermanPersonalPronoun(sn, w) || IsMan(sn, w))
    return true;
  for (const TReading* r = first; r != nullptr; r = r->Next) {
    const TReadingEntry* e = EntryAt(const_cast<TReading*>(r), 1);
    if (!SubclassIs(e, WordClass::Noun) && !SubclassIs(e, WordClass::Adjective) &&
        !SubclassIs(e, WordClass::PronounAdjective))
      continue;
    if (e->FeatureCount == 0 && SubclassIs(e, WordClass::Noun)) return true;
    for (int j = 1; j <= e->FeatureCount && j <= kMaxFeaturePairs; ++j)
      if (e->Pair(j).AsCase() == Case::Nominative) return true;
  }
  return false;
}

// The placeholder word at `at` becomes a German subject pronoun the
// Russian leaves unsaid: a nominative noun with no source text.
void WritePlaceholderPronoun(Sentence& sn, int at, std::string_view pronoun, Gender gender) {
  TReading* r = FirstReadingOf(sn, at);
  TReadingEntry* m = EntryOf(r, 1);
  r->SourceText = "";
  m->SetSourceClass(WordClass::Noun);
  m->SetTargetClass(WordClass::Noun);
  m->Form = pronoun;
  m->SetNounGender(gender);
  m->Code32 = m->Code30;
  m->FeatureCount = 1;
  m->Pair(1).Set(Case::Nominative, gender);
}

// A sentence whose first clause has a past verb and no subject: German
// needs one, the pronoun the verb's gender says, put before the verb (and a
// не before it) for the clause order to place (Пришёл домой и сразу лёг спать
// → Er ist nach Hause gekommen ...; Было холодно → Es war kalt; В комнате было
// темно → Im Zimmer war es dunkel). Not in a question, nor a clause a
// conjunction opens; a dative person takes no es (Мне было холодно → Mir war
// kalt).
void SubjectPronounForPastVerb(Sentence& sn) {
  if (LastSource(sn) == "?" || WordClassIs(sn, 1, 1, WordClass::Subordinator) ||
      WordClassIs(sn, 1, 1, WordClass::Conjunction))
    return;
  int verb = 0;
  bool dative = false, object = false;
  for (int w = 1; w < sn.WordCount && !EndsClause(sn, w, kPunctuationEnd); ++w) {
    if (WordClassIs(sn, w, 1, WordClass::Conjunction) || WordClassIs(sn, w, 1, WordClass::Subordinator)) break;
    if (MayBeSubject(sn, w)) return;
    dative = dative || (WordClassIs(sn, w, 1, WordClass::Noun) && CaseAt(sn, w, 1) == Case::Dative);
    object = object ||
             (WordClassIs(sn, w, 1, WordClass::Noun) && (w == 1 || !WordClassIs(sn, w - 1, 1, WordClass::Preposition)));
    if (verb == 0 && SubIsVerb(sn, w, 1)) verb = w;
  }
  const std::string_view pronoun = verb == 0 ? std::string_view() : PronounOfPastVerb(sn, verb);
  // A plural verb and a noun without preposition: the noun may be the
  // subject in the accusative's form (сообщили спасатели), or the object of
  // a verb that says what was done, not by whom (Жителей предупредили): no
  // sie.
  if (pronoun == kSie && object && WordEntry(sn, verb, 1)->Pair(1).AsGender() == Gender::Plural) return;
  const bool negated = verb > 1 && GetRussianSourceWord(sn, verb - 1) == kNe.view();
  // Не было + the genitive says what there was not: no es (es gab keine).
  if (pronoun.empty() || (pronoun == kEs && (dative || negated))) return;
  const int at = negated ? verb - 1 : verb;
  if (!InsertPlaceholderWord(sn, at)) return;
  WritePlaceholderPronoun(sn, at, pronoun, WordEntry(sn, verb + 1, 1)->Pair(1).AsGender());
}

// A form of быть or стать at w that an impersonal predicate takes: the
// neuter past or the third person singular (было, будет, стало, станет).
bool ImpersonalLinkingVerb(Sentence& sn, int w) {
  if (!SubIsVerb(sn, w, 1)) return false;
  // The features first: they cost less than the form.
  const FeaturePair p = WordEntry(sn, w, 1)->Pair(1);
  return ((p.PersonIs(Person::None) && p.AsGender() == Gender::Neuter) ||
          (p.PersonIs(Person::Third) && NumberAt(sn, w, 1) == Number::Singular)) &&
         LinkingVerbFormAt(sn, w);
}

// The linking verb of an impersonal predicate in the clause from `first` to
// `end` (Было поздно; если будет холодно; стало хуже): the words after it
// are adverbs, the last one a word of state in -о or of the rule lexicon's
// predicative_words; no word of the clause may be its subject, nor a
// person's dative (Мне было холодно). 0 when the clause is another.
int ImpersonalPredicateVerb(Sentence& sn, int first, int end) {
  int verb = first;
  while (verb < end && !ImpersonalLinkingVerb(sn, verb)) ++verb;
  if (verb + 1 >= end) return 0;
  const platform::String255 state = GetRussianSourceWord(sn, end - 1);
  const bool inO = !state.empty() && state.view().back() == kO.view().front();
  if (!inO && !ru_de::lexicon::kPredicativeWords.Contains(state.view())) return 0;
  for (int w = verb + 1; w < end; ++w)
    if (EntryCountOf(sn, w) != 1 || !WordClassIs(sn, w, 1, WordClass::Adverb)) return 0;
  for (int w = first; w < verb; ++w)
    if (MayBeSubject(sn, w) || (WordClassIs(sn, w, 1, WordClass::Noun) && CaseAt(sn, w, 1) == Case::Dative)) return 0;
  return verb;
}

// An impersonal predicate takes es as its subject, in every clause (Хотя
// было поздно → Obwohl es spät war; Если будет холодно → Wenn es kalt wird;
// Завтра будет жарко → Morgen wird es heiß; ..., было уже светло → ..., war
// es schon hell): right after the conjunction that opens a subordinate
// clause, else before the verb (and its не) for the clause order to place.
void EsForImpersonalPredicate(Sentence& sn) {
  // Most sentences hold no such verb: one walk turns them away before the
  // clauses are cut.
  bool linking = false;
  for (int w = 1; w < sn.WordCount && !linking; ++w) linking = ImpersonalLinkingVerb(sn, w);
  if (!linking) return;
  for (int start = 1; start < sn.WordCount; ++start) {
    if (start > 1 && SourceOf(sn, start - 1) != ",") continue;
    const bool opener = WordClassIs(sn, start, 1, WordClass::Subordinator) ||
                        WordClassIs(sn, start, 1, WordClass::Conjunction) ||
                        ClassIs(WordEntry(sn, start, 1), WordClass::Subordinator);
    const int first = opener ? start + 1 : start;
    int end = first;
    while (end < sn.WordCount && !EndsClause(sn, end, kPunctuationEnd)) ++end;
    const int verb = ImpersonalPredicateVerb(sn, first, end);
    if (verb == 0) continue;
    const bool subordinate = opener && !WordClassIs(sn, start, 1, WordClass::Conjunction);
    const bool negated = verb > first && SourceOf(sn, verb - 1) == kNe.view();
    const int at = subordinate ? first : (negated ? verb - 1 : verb);
    if (!InsertPlaceholderWord(sn, at)) return;
    WritePlaceholderPronoun(sn, at, kEs, Gender::Neuter);
  }
}

// The gender (or the plural) of a main clause's subject before `end`: the
// nearest personal pronoun or noun in the nominative before it (Она сказала;
// Министр заявил; Вернувшись домой, я понял), Blank when none.
Gender GenderOfSubjectBefore(Sentence& sn, int end) {
  for (int w = end - 1; w >= 1; --w) {
    if (!WordClassIs(sn, w, 1, WordClass::Noun) || IsMan(sn, w)) continue;
    const bool pronoun = IsGermanPersonalPronoun(sn, w);
    if (!pronoun && CaseAt(sn, w, 1) != Case::Nominative) continue;
    return pronoun ? Code30Of(sn, w, 1) : GenderAt(sn, w, 1);
  }
  return Gender::Blank;
}

struct ClausePronoun {
  std::string_view form;
  Gender gender = Gender::Blank;
};

// The pronoun a subordinate clause's verb at v takes where Russian leaves
// its subject out: a past verb's by its gender, a first or second person's
// by its person, a third person's the main clause subject's (before the
// comma) where its number agrees; no es, which may be impersonal.
ClausePronoun PronounForClauseVerb(Sentence& sn, int v, int comma) {
  const Gender main = GenderOfSubjectBefore(sn, comma);
  const std::string_view past = PronounOfPastVerb(sn, v);
  if (!past.empty()) {
    // A past verb has no person: wir of a main subject мы says it (Мы рады,
    // что приехали → dass wir angekommen sind), its German form being the
    // third person plural's; ich, du, ihr of я, ты, вы (Я понял, что
    // потерял ключи → dass ich ... verloren habe).
    // A composed form (hat vergessen) takes the pronoun's person after
    // (FitComposedFormToPronoun).
    const bool plural = GenderAt(sn, v, 1) == Gender::Plural;
    // After thanks the one thanked did it: Благодарим, что выбрали нас →
    // Wir danken, dass Sie uns gewählt haben.
    if (plural && ThanksBeforeComma(sn, comma)) return {kPoliteSie, Gender::Plural};
    if (plural && main == Gender::FirstPersonPlural) return {kWir, main};
    if (plural && main == Gender::SecondPersonPlural) return {kIhr, main};
    if (!plural && main == Gender::FirstPersonSingular) return {kIch, main};
    if (!plural && main == Gender::SecondPersonSingular) return {kDu, main};
    // A plural with no plural subject before says what is done, not who
    // does it (..., что его отменили); es may be impersonal.
    if (IsPersonByte(main) || past == kEs || (plural && main != Gender::Plural)) return {};
    return {past, GenderAt(sn, v, 1)};
  }
  const Person person = PersonAt(sn, v, 1);
  const bool singular = NumberAt(sn, v, 1) == Number::Singular;
  if (person == Person::First)
    return singular ? ClausePronoun{kIch, Gender::FirstPersonSingular} : ClausePronoun{kWir, Gender::FirstPersonPlural};
  if (person == Person::Second)
    return singular ? ClausePronoun{kDu, Gender::SecondPersonSingular} : ClausePronoun{kIhr, Gender::SecondPersonPlural};
  if (person != Person::Third) return {};
  if (!singular) return main == Gender::Plural ? ClausePronoun{kSie, main} : ClausePronoun{};
  if (main == Gender::Masculine) return {kEr, main};
  if (main == Gender::Feminine) return {kSie, main};
  return {};
}

// A composed past form at v that synthesis wrote for the third person
// (hat verloren, haben verspätet sich) takes the auxiliary and reflexive
// of the pronoun put before it (habe verloren, haben verspätet uns).
void FitComposedFormToPronoun(Sentence& sn, int v, std::string_view pronoun) {
  TReading* r = FirstReadingOf(sn, v);
  const std::string_view form = r == nullptr ? std::string_view() : EntryOf(r, 1)->Form.view();
  const std::size_t blank = form.find(' ');
  if (blank == std::string_view::npos) return;
  for (const PersonOfComposedForm& p : kPersonsOfComposedForms) {
    if (p.pronoun != pronoun) continue;
    for (const auto& [third, own] : p.auxiliaries) {
      if (form.substr(0, blank) != third) continue;
      platform::String255 out(own);
      const std::string_view rest = form.substr(blank);
      const std::size_t last = rest.rfind(' ');
      if (rest.substr(last + 1) == kSich) {
        out += rest.substr(0, last + 1);
        out += p.reflexive;
      } else {
        out += rest;
      }
      StoreGermanForm(sn, v, 1, r, out.view());
      return;
    }
  }
}

// The finite verb of the clause from `first` to its end, where no word of it
// may be its subject; 0 otherwise.
int VerbWithoutSubject(Sentence& sn, int first) {
  int verb = 0;
  for (int w = first; w < sn.WordCount && !EndsClause(sn, w, kPunctuationEnd); ++w) {
    if (MayBeSubject(sn, w)) return 0;
    if (verb == 0 && SubIsVerb(sn, w, 1) && !WordClassIs(sn, w, 1, WordClass::ShortAdjective) &&
        !WordEntry(sn, w, 1)->Pair(1).Personless())
      verb = w;
  }
  return verb;
}

// A subordinate clause after a comma (что, если, потому что ...) whose
// finite verb has no subject in the clause takes a pronoun right after its
// conjunction (Она сказала, что придёт → Sie hat gesagt, dass sie kommen
// wird; Я думаю, что приду → dass ich komme; Он ответил, что устал → dass er
// müde ist). Not where a word of the clause may be its subject, nor for an
// impersonal verb (es of a neuter subject is left alone).
void SubjectPronounInSubordinateClause(Sentence& sn) {
  for (int c = 2; c + 1 < sn.WordCount; ++c) {
    // A conjunction of two words (потому что, так как) is a subordinator in
    // German only.
    if (SourceOf(sn, c - 1) != "," ||
        !(WordClassIs(sn, c, 1, WordClass::Subordinator) || ClassIs(WordEntry(sn, c, 1), WordClass::Subordinator)))
      continue;
    const int verb = VerbWithoutSubject(sn, c + 1);
    const ClausePronoun pronoun = verb == 0 ? ClausePronoun{} : PronounForClauseVerb(sn, verb, c - 1);
    if (pronoun.form.empty() || !InsertPlaceholderWord(sn, c + 1)) continue;
    WritePlaceholderPronoun(sn, c + 1, pronoun.form, pronoun.gender);
    FitComposedFormToPronoun(sn, verb + 1, pronoun.form);
  }
}

// The main clause after a sentence's opening subordinate clause (Если ...,
// Когда ..., je ...) whose finite verb has no subject takes the pronoun of
// its person, or of the opening clause's subject, before the verb (and its
// не) for the clause order to place (Чем больше я читаю, тем меньше понимаю →
// ..., desto weniger verstehe ich; Если ты придёшь, увидишь → ..., wirst du
// sehen); the opening clause too, after its subordinator. Not where a word
// of the clause may be its subject, nor for es.
void SubjectPronounAfterOpeningClause(Sentence& sn) {
  if (LastSource(sn) == "?" || !WordClassIs(sn, 1, 1, WordClass::Subordinator)) return;
  int comma = 2;
  while (comma < sn.WordCount && SourceOf(sn, comma) != ",") ++comma;
  const int first = comma + 1;
  if (first >= sn.WordCount || WordClassIs(sn, first, 1, WordClass::Conjunction) ||
      WordClassIs(sn, first, 1, WordClass::Subordinator) || OpensSubordinateClause(sn, first))
    return;
  const int verb = VerbWithoutSubject(sn, first);
  const ClausePronoun pronoun = verb == 0 ? ClausePronoun{} : PronounForClauseVerb(sn, verb, comma);
  if (!pronoun.form.empty()) {
    const int at = verb > first && SourceOf(sn, verb - 1) == kNe.view() ? verb - 1 : verb;
    if (!InsertPlaceholderWord(sn, at)) return;
    WritePlaceholderPronoun(sn, at, pronoun.form, pronoun.gender);
  }
  // The opening clause itself, by its verb's person, right after its
  // subordinator (Если хочешь, ... → Wenn du willst, ...).
  const int own = VerbWithoutSubject(sn, 2);
  const ClausePronoun opening = own == 0 ? ClausePronoun{} : PronounForClauseVerb(sn, own, 1);
  // je keeps its comparative: Je mehr du arbeitest.
  const TReadingEntry* je = WordEntry(sn, 1, 1);
  const int at = je->Form.view() == kJe && IsComparativeWord(sn, 2) ? 3 : 2;
  if (opening.form.empty() || at > own || !InsertPlaceholderWord(sn, at)) return;
  WritePlaceholderPronoun(sn, at, opening.form, opening.gender);
}

// The words between the comma before `start` and the comma or sentence
// start before it hold a verb or open with a subordinator (Если ты готов,
// whose copula comes later): the comma ends a clause, not a word put between
// commas (Я, конечно, знаю).
bool ClauseBeforeComma(Sentence& sn, int start) {
  int w = start - 2;
  for (; w >= 1 && SourceOf(sn, w) != ","; --w)
    if (SubIsVerb(sn, w, 1)) return true;
  return WordClassIs(sn, w + 1, 1, WordClass::Subordinator);
}

// The words before the comma before `start` open the sentence and hold no
// verb and no personal pronoun: an address or a greeting (Дорогой друг,
// пишу тебе → Lieber Freund, ich schreibe dir; Уважаемые коллеги,
// благодарим вас), never the subject of a first or second person after it.
bool AddressBeforeComma(Sentence& sn, int start) {
  for (int w = start - 2; w >= 1; --w)
    if (SourceOf(sn, w) == "," || SubIsVerb(sn, w, 1) || IsGermanPersonalPronoun(sn, w)) return false;
  return start > 2;
}

// A personal pronoun or man in the clause from `first` to its end, or давай
// (lass uns): the verb has its subject.
bool ClauseHasSubjectPronoun(Sentence& sn, int first) {
  for (int w = first; w < sn.WordCount && !EndsClause(sn, w, kPunctuationEnd); ++w) {
    const platform::String255& source = GetRussianSourceWord(sn, w);
    if (IsGermanPersonalPronoun(sn, w) || IsMan(sn, w) || source == kDavaj.view() || source == kDavajte.view())
      return true;
  }
  return false;
}

// A clause whose finite verb is in the first person or the second singular
// and has no subject takes the pronoun of its person, which Russian leaves
// out and German cannot (Если хочешь, пойдём → Wenn du willst, gehen wir; Вечером
// иду в театр → Abends gehe ich ins Theater; ..., поэтому иду спать → ...,
// deshalb gehe ich schlafen): right after the conjunction of a subordinate
// clause, else before the verb (and its не) for the clause order to place.
// After an address that opens the sentence too (Дорогой друг, пишу тебе →
// Lieber Freund, ich schreibe dir). Not in a question, nor in a clause that
// и, а, но open, whose verb shares the subject before it (Я устал и иду
// спать).
void SubjectPronounForPersonVerb(Sentence& sn) {
  if (LastSource(sn) == "?") return;
  for (int start = 1; start < sn.WordCount; ++start) {
    if ((start > 1 && (SourceOf(sn, start - 1) != "," ||
                       (!ClauseBeforeComma(sn, start) && !AddressBeforeComma(sn, start)))) ||
        WordClassIs(sn, start, 1, WordClass::Conjunction))
      continue;
    const bool subordinate = WordClassIs(sn, start, 1, WordClass::Subordinator);
    const int first = subordinate ? start + 1 : start;
    int verb = first;
    while (verb < sn.WordCount && !EndsClause(sn, verb, kPunctuationEnd) &&
           (!SubIsVerb(sn, verb, 1) || WordClassIs(sn, verb, 1, WordClass::ShortAdjective)))
      ++verb;
    const Person person = PersonAt(sn, verb, 1);
    const Number number = NumberAt(sn, verb, 1);
    // ihr or Sie: a second person plural without вы says neither.
    const bool firstOrDu = (person == Person::First && (number == Number::Singular || number == Number::Plural)) ||
                           (person == Person::Second && number == Number::Singular);
    if (!SubIsVerb(sn, verb, 1) || !firstOrDu || ClauseHasSubjectPronoun(sn, first)) continue;
    // A noun that may be the subject before the verb: its person is in doubt.
    bool noun = false;
    for (int w = first; w < verb && !noun; ++w) noun = MayBeSubject(sn, w);
    if (noun) continue;
    const ClausePronoun pronoun = PronounForClauseVerb(sn, verb, start);
    if (pronoun.form.empty()) continue;
    const bool negated = verb > first && (SourceOf(sn, verb - 1) == kNe.view() || SourceOf(sn, verb - 1) == kNeCap.view());
    const int at = subordinate ? first : (negated ? verb - 1 : verb);
    // The pronoun takes the capital of the word it goes before (Не знаю →
    // Ich weiß nicht), which the clause order reads as the sentence's start.
    const auto capital = WordAt(sn, at)->CapCode;
    if (!InsertPlaceholderWord(sn, at)) return;
    WritePlaceholderPronoun(sn, at, pronoun.form, pronoun.gender);
    WordAt(sn, at)->CapCode = capital;
    WordAt(sn, at + 1)->CapCode = 0;
    // Не no longer opens the sentence: the steps after read it as не.
    for (TReading* r = FirstReadingOf(sn, at + 1); r != nullptr; r = r->Next)
      if (r->SourceText == kNeCap.view()) r->SourceText = kNe.view();
  }
}

// One candidate subject for the copula: member i of word b.
struct CopulaCandidate {
  int b = 0;
  int i = 0;
  bool isEto = false;
  TReading* rb = nullptr;
};

void EtoBecomesDas(Sentence& sn, int b) {
  KeepFirstReading(sn, b);
  StoreGermanForm(sn, b, 1, FirstReadingOf(sn, b), kDas);
}

// An adverb in -о that ends its clause: a predicate (занято, тихо).
bool PredicativeAdverbAt(Sentence& sn, int w) {
  if (w >= sn.WordCount || !WordClassIs(sn, w, 1, WordClass::Adverb)) return false;
  const std::string_view src = SourceOf(sn, w);
  return !src.empty() && src.back() == kO.view().front() && PredicateEndsAt(sn, w + 1);
}

// Это read as the determiner of the noun group after it (это здание: dieses
// Gebäude) took the group's article; as the subject (Das ist …) it gives the
// article back, for the predicate's first mention to turn: ein Gebäude.
void ArticleBackFromEto(Sentence& sn, int b, int noun) {
  const TReadingEntry* eto = WordEntry(sn, b, 1);
  const TReadingEntry* n = WordEntry(sn, noun, 1);
  if (eto == nullptr || n == nullptr || !WordClassIs(sn, b, 1, WordClass::Adjective) ||
      eto->TargetAdjectiveKind() != AdjectiveKind::Strong)
    return;
  const int first = b + 1;
  for (int x = first; x < noun; ++x)
    if (!WordClassIs(sn, x, 1, WordClass::Adjective)) return;
  const TReadingEntry* m = WordEntry(sn, first, 1);
  if (m->TargetAdjectiveKind() == AdjectiveKind::Strong) return;
  // The form as stored: a noun keeps its capital.
  const std::string_view form = m->Form.view();
  if (!DefiniteArticleOf(form).empty()) return;
  std::string_view article;
  switch (n->NounGender()) {
    case Gender::Masculine: article = kDer; break;
    case Gender::Neuter: article = kDas; break;
    case Gender::Feminine:
    case Gender::Plural: article = kDie; break;
    default: return;
  }
  platform::String255 withArticle(article);
  withArticle += " ";
  withArticle += form;
  WordEntry(sn, first, 1)->Form = withArticle;
}

// Synthesis wrote the article of the group at `group` on word w before it,
// which was the group's neighbour (die wo ist neue Apotheke): it goes back
// to the group's first word, unless that has one; before a possessive it
// goes.
void ArticleBackToGroup(Sentence& sn, int w, int group) {
  TReading* r = FirstReadingOf(sn, w);
  TReading* next = FirstReadingOf(sn, group);
  if (r == nullptr || next == nullptr || !WordClassIs(sn, group, 1, WordClass::Adjective)) return;
  const platform::String255 form(EntryOf(r, 1)->Form.view());
  const std::string_view article = DefiniteArticleOf(form.view());
  const std::string_view following = EntryOf(next, 1)->Form.view();
  if (article.empty() || !DefiniteArticleOf(following).empty()) return;
  // A possessive says which one itself: Wo ist meine Tasche?
  bool possessive = false;
  for (std::string_view ein : kEinWordsWithoutEnding)
    possessive = possessive || (following.starts_with(ein) && ein != kEin && ein != kKein);
  platform::String255 joined(article);
  joined += " ";
  joined += following;
  if (!possessive) StoreGermanForm(sn, group, 1, next, joined.view());
  StoreGermanForm(sn, w, 1, r, form.view().substr(article.size() + 1));
}

// "Где вокзал?": where the subject stands, with no verb; German asks with
// the copula after the question word.
bool CopulaAfterGde(Sentence& sn, const CopulaCandidate& c) {
  const int b = c.b;
  if (!(b >= 2 && b + 1 == sn.WordCount && LastSource(sn) == "?" && GetRussianSourceWord(sn, 1) == kGde.view() &&
        NoVerbBefore(sn, b) && !c.isEto))
    return false;
  const int m = MatchEntryByClass(c.rb, c.i);
  if (m == 0) return true;
  const Gender code = Code30Of(sn, b, m);
  if (!InsertPlaceholderWord(sn, 2)) return true;
  SetCopulaWord(sn, 1, code);
  ArticleBackToGroup(sn, 1, 3);
  return true;
}

// -, en dash, em dash; the text reader passes a dash of UTF-16 input that it
// has no single byte for as 0x7F and its four hex digits.
bool IsDash(std::string_view s) {
  return s == "-" || s == "\x96" || s == "\x97" || s == "\x7F" "2013" || s == "\x7F" "2014";
}

// The dash after the subject at b, with nothing but the subject's attributes
// between (a genitive, a prepositional phrase: Девушка в синем пальто -
// моя дочь); 0 when a verb, a comma or a conjunction comes first.
int DashAfterSubject(Sentence& sn, int b) {
  for (int x = b + 1; x < sn.WordCount; ++x) {
    if (IsDash(SourceOf(sn, x))) return x;
    if (SourceOf(sn, x) == "," || SubIsVerb(sn, x, 1) || WordClassIs(sn, x, 1, WordClass::Gerund) ||
        WordClassIs(sn, x, 1, WordClass::Conjunction) || WordClassIs(sn, x, 1, WordClass::Subordinator))
      return 0;
  }
  return 0;
}

// The predicate after the dash runs to the clause end; a finite verb in it
// makes the dash no copula. True when it holds adjectives and no noun: the
// adjectives are then the predicate and lose their endings.
bool PredicateAfterDash(Sentence& sn, int from, bool& adjectivesOnly) {
  bool adjective = false, noun = false;
  for (int x = from; x < sn.WordCount && SourceOf(sn, x) != ","; ++x) {
    const TReadingEntry* m = WordEntry(sn, x, 1);
    if (SubIsVerb(sn, x, 1) && m != nullptr && !m->Pair(1).Personless()) return false;
    adjective = adjective || WordClassIs(sn, x, 1, WordClass::Adjective);
    noun = noun || WordClassIs(sn, x, 1, WordClass::Noun);
  }
  adjectivesOnly = adjective && !noun;
  return true;
}

// X - Y and X - это Y: the dash is the copula (Слоны - сильные животные →
// Elefanten sind starke Tiere; Я - это ты → Ich bin du); это after it goes.
// The copula agrees with X, or with Y where X is это.
bool CopulaForDash(Sentence& sn, const CopulaCandidate& c) {
  const int dash = DashAfterSubject(sn, c.b);
  if (dash == 0 || !NoVerbBefore(sn, c.b)) return false;
  const int m = MatchEntryByClass(c.rb, c.i);
  if (m == 0) return true;
  int from = dash + 1;
  if (GetRussianSourceWord(sn, from) == kEto.view() && !c.isEto && from < sn.WordCount - 1) {
    KeepFirstReading(sn, from);
    TReading* r = FirstReadingOf(sn, from);
    TReadingEntry* e = EntryOf(r, 1);
    e->Form = "*";
    e->SetSourceClass(WordClass::Adverb);
    e->SetTargetClass(WordClass::Adverb);
    r->SourceText = "*";
    ++from;
  }
  bool adjectivesOnly = false;
  if (!PredicateAfterDash(sn, from, adjectivesOnly)) return false;
  Gender code = Code30Of(sn, c.b, m);
  if (adjectivesOnly && !c.isEto) {
    for (int x = from; x < sn.WordCount && SourceOf(sn, x) != ","; ++x)
      if (WordClassIs(sn, x, 1, WordClass::Adjective)) StripAdjectiveEnding(sn, x);
  }
  std::int16_t nw = 0, ne = 0, nf = 1;
  FindFollowingNoun(sn, from - 1, nw, ne, nf);
  if (nf == 0 && CaseAt(sn, nw, ne) == Case::Nominative) {
    if (SemIsCyrillicO(sn, c.b) || IsGermanPersonalPronoun(sn, c.b)) StripLeadingArticle(sn, nw);
    const int q = MatchEntryByClass(FirstReadingOf(sn, nw), ne);
    if (c.isEto) code = q != 0 ? Code30Of(sn, nw, q) : Gender::Masculine;
  }
  if (c.isEto) EtoBecomesDas(sn, c.b);
  SetCopulaWord(sn, dash - 1, code);
  return true;
}

// Adjective predicate after its subject; adverbs between follow the copula
// (Наша учительница очень строгая → Unsere Lehrerin ist sehr streng).
bool CopulaBeforeAdjective(Sentence& sn, const CopulaCandidate& c) {
  const int b = c.b;
  int k = b + 1;
  while (k < sn.WordCount && WordClassIs(sn, k, 1, WordClass::Adverb) &&
         !ClassIs(WordEntry(sn, k, 1), WordClass::Conjunction) && EntryCountOf(sn, k) == 1)
    ++k;
  const bool nominative = CaseAt(sn, k, 1) == Case::Nominative || CaseAt(sn, k, 1) == Case::Blank;
  if (!(WordClassIs(sn, k, 1, WordClass::Adjective) && nominative &&
        (k + 1 == sn.WordCount || SourceOf(sn, k + 1) == ",") && NoVerbBefore(sn, b)))
    return false;
  const int m = MatchEntryByClass(c.rb, c.i);
  if (m == 0 || !InsertPlaceholderWord(sn, b + 1)) return true;
  StripAdjectiveEnding(sn, k + 1);
  SetCopulaWord(sn, b, Code30Of(sn, b, m));
  return true;
}

// A noun group in the nominative from w that ends its clause: adjectives,
// the noun, a genitive attribute.
bool NominativeNounGroupAt(Sentence& sn, int w) {
  int x = w;
  while (x < sn.WordCount && WordClassIs(sn, x, 1, WordClass::Adjective)) ++x;
  if (!WordClassIs(sn, x, 1, WordClass::Noun) || CaseAt(sn, x, 1) != Case::Nominative) return false;
  return PredicateEndsAt(sn, AfterGenitiveAttribute(sn, x + 1));
}

// The predicate after a relative clause that follows its subject: the
// copula goes after the clause's closing comma, adverbs between follow it,
// an adjective loses its ending (Книга, которую ты мне дал, очень
// интересная → Das Buch, das du mir gegeben hast, ist sehr interessant;
// Человек, который здесь живёт, мой брат → ..., ist mein Bruder).
bool CopulaAfterRelativeClause(Sentence& sn, const CopulaCandidate& c) {
  if (c.isEto || SourceOf(sn, c.b + 1) != "," || !OpensRelativeClause(sn, c.b + 2) || !NoVerbBefore(sn, c.b))
    return false;
  int close = c.b + 2;
  while (close < sn.WordCount && SourceOf(sn, close) != ",") ++close;
  if (close >= sn.WordCount) return false;
  int k = close + 1;
  while (k < sn.WordCount && WordClassIs(sn, k, 1, WordClass::Adverb) &&
         !ClassIs(WordEntry(sn, k, 1), WordClass::Conjunction) && EntryCountOf(sn, k) == 1)
    ++k;
  const bool adjective = WordClassIs(sn, k, 1, WordClass::Adjective) &&
                         (CaseAt(sn, k, 1) == Case::Nominative || CaseAt(sn, k, 1) == Case::Blank) &&
                         PredicateEndsAt(sn, k + 1);
  const bool noun = !adjective && NominativeNounGroupAt(sn, k);
  if (!adjective && !noun) return false;
  const int m = MatchEntryByClass(c.rb, c.i);
  if (m == 0 || !InsertPlaceholderWord(sn, close + 1)) return true;
  if (adjective) StripAdjectiveEnding(sn, k + 1);
  SetCopulaWord(sn, close, Code30Of(sn, c.b, m));
  return true;
}

// No verb in the clause of word w before it, back to a comma or the start.
bool NoVerbInClauseBefore(Sentence& sn, int w) {
  for (int x = w - 1; x >= 1 && SourceOf(sn, x) != ","; --x)
    if (SubIsVerb(sn, x, 1) || WordClassIs(sn, x, 1, WordClass::Gerund)) return false;
  return true;
}

// An infinitive's group from w to the clause end: the infinitive and its
// objects and adverbs, no finite verb (рад тебя видеть, готов помочь).
bool InfinitiveGroupAt(Sentence& sn, int w) {
  bool infinitive = false;
  for (int x = w; x < sn.WordCount && !EndsClause(sn, x, kPunctuationEnd); ++x) {
    if (!SubIsVerb(sn, x, 1)) continue;
    if (!WordEntry(sn, x, 1)->Pair(1).Personless()) return false;
    infinitive = true;
  }
  return infinitive;
}

// A short adjective as the predicate: "Я здорова" → "Ich bin gesund",
// "Я сейчас занят" → "Ich bin jetzt beschäftigt". Adverbs may stand between
// the subject and the adjective; they follow the copula.
bool CopulaBeforeShortAdjective(Sentence& sn, const CopulaCandidate& c) {
  const int b = c.b;
  int k = b + 1;
  while (k < sn.WordCount && WordClassIs(sn, k, 1, WordClass::Adverb) &&
         !ClassIs(WordEntry(sn, k, 1), WordClass::Conjunction) && EntryCountOf(sn, k) == 1)
    ++k;
  const TReading* r = FirstReadingOf(sn, k);
  if (r == nullptr || r->WordCode != kPredicativeAdjective || !WordClassIs(sn, k, 1, WordClass::Adjective) || c.isEto)
    return false;
  if (!(PredicateEndsAt(sn, k + 1) || InfinitiveGroupAt(sn, k + 1)) || !NoVerbInClauseBefore(sn, b)) return false;
  const int m = MatchEntryByClass(c.rb, c.i);
  if (m == 0 || !InsertPlaceholderWord(sn, b + 1)) return true;
  SetCopulaWord(sn, b, Code30Of(sn, b, m));
  return true;
}

// The als that a comparison put after its comparative (see russian_comparison.h).
bool IsAlsWord(Sentence& sn, int w) {
  const TReadingEntry* m = WordEntry(sn, w, 1);
  return m != nullptr && m->Form == kAls &&
         (WordClassIs(sn, w, 1, WordClass::Adverb) || WordClassIs(sn, w, 1, WordClass::Subordinator));
}

// A comparative as the predicate: "Моя свекровь моложе, чем я" → "Meine
// Schwiegermutter ist jünger als ich"; words of degree (гораздо, ещё) and a
// genitive attribute of the subject may stand before it.
bool CopulaBeforeComparative(Sentence& sn, const CopulaCandidate& c) {
  const int at = AfterGenitiveAttribute(sn, c.b + 1);
  int k = at;
  while (k < sn.WordCount && WordClassIs(sn, k, 1, WordClass::Adverb) && !IsComparativeWord(sn, k) &&
         EntryCountOf(sn, k) == 1)
    ++k;
  if (!IsComparativeWord(sn, k) || !NoVerbInClauseBefore(sn, c.b)) return false;
  for (int x = k + 1; x <= sn.WordCount && SourceOf(sn, x) != "," && !WordClassIs(sn, x, 1, WordClass::Subordinator);
       ++x)
    if (SubIsVerb(sn, x, 1) || WordClassIs(sn, x, 1, WordClass::Gerund)) return false;
  if (!PredicateEndsAt(sn, k + 1) && !IsAlsWord(sn, k + 1)) return false;
  const int m = MatchEntryByClass(c.rb, c.i);
  if (m == 0 || !InsertPlaceholderWord(sn, at)) return true;
  if (c.isEto) EtoBecomesDas(sn, c.b);
  SetCopulaWord(sn, at - 1, Code30Of(sn, c.b, m));
  return true;
}

// Adjective question: "Хорош ли дом?"
bool CopulaInAdjectiveQuestion(Sentence& sn, const CopulaCandidate& c) {
  const int b = c.b;
  if (!(LastSource(sn) == "?" && WordClassIs(sn, 1, 1, WordClass::Adjective) && b == sn.WordCount - 1)) return false;
  int from = 1;
  if (GetRussianSourceWord(sn, 2) == kLi.view()) {
    for (TReading* r = FirstReadingOf(sn, 2); r != nullptr; r = r->Next)
      if (TReadingEntry* e = EntryOf(r, 1)) e->Form = "*";
    from = 2;
  }
  std::int16_t nw = 0, ne = 0, nf = 1;
  FindFollowingNoun(sn, from, nw, ne, nf);
  if (nf != 0 || nw != b) return true;
  const int m = MatchEntryByClass(c.rb, c.i);
  if (m == 0 || !InsertPlaceholderWord(sn, b + 1)) return true;
  StripAdjectiveEnding(sn, 1);
  SetCopulaWord(sn, b, Code30Of(sn, b, m));
  if (!StartsWith(GetRussianSourceWord(sn, 1).view(), kKak.view())) MoveWordRight(sn, sn.WordCount, 1);
  return true;
}

// Where the predicate noun's group is looked for after subject b: behind
// adverbs with не among them (Он не врач, Он уже не ребёнок), which the
// noun group walk takes only before an adjective.
int BeforeNegatedPredicate(Sentence& sn, int b) {
  int k = b + 1;
  bool negated = false;
  while (k < sn.WordCount && EntryCountOf(sn, k) == 1 && WordClassIs(sn, k, 1, WordClass::Adverb) &&
         !ClassIs(WordEntry(sn, k, 1), WordClass::Conjunction)) {
    negated = negated || SourceOf(sn, k) == kNe.view();
    ++k;
  }
  return negated ? k - 1 : b;
}

// Noun predicate: "Мой друг учитель", "Это собака Кена", "Он не врач".
bool CopulaBeforeNoun(Sentence& sn, const CopulaCandidate& c) {
  const int b = c.b;
  std::int16_t nw = 0, ne = 0, nf = 1;
  const int from = BeforeNegatedPredicate(sn, b);
  FindFollowingNoun(sn, from, nw, ne, nf);
  if (!(nf == 0 && CaseAt(sn, nw, ne) == Case::Nominative)) return false;
  if (!PredicateEndsAt(sn, AfterGenitiveAttribute(sn, nw + 1))) return true;
  const int m = MatchEntryByClass(c.rb, c.i);
  const int q = MatchEntryByClass(FirstReadingOf(sn, nw), ne);
  if (m == 0) return true;
  // Negated, the article stays for the predicate's first mention to make kein.
  if ((SemIsCyrillicO(sn, b) || IsGermanPersonalPronoun(sn, b)) && from == b) StripLeadingArticle(sn, nw);
  if (sn.WordCount >= kMaxWords) return true;
  if (!c.isEto) {
    // Two nouns in the nominative and no verb; not for two nouns joined by и.
    const Case k = CaseAt(sn, b, c.i);
    const bool oblique = k == Case::Genitive || k == Case::Dative || k == Case::Accusative ||
                         k == Case::Instrumental || k == Case::Prepositional;
    if (!NoVerbBefore(sn, b) || oblique) return true;
    for (int x = b + 1; x < nw; ++x)
      if (WordClassIs(sn, x, 1, WordClass::Conjunction) || SourceOf(sn, x) == ",") return true;
    if (!InsertPlaceholderWord(sn, b + 1)) return true;
    SetCopulaWord(sn, b, Code30Of(sn, b, m));
    return true;
  }
  // A predicate after the group makes это its determiner: Это место занято
  // → Dieser Platz ist besetzt.
  if (PredicativeAdverbAt(sn, nw + 1)) return true;
  ArticleBackFromEto(sn, b, nw);
  EtoBecomesDas(sn, b);
  const Gender code = q != 0 ? Code30Of(sn, nw, q) : Gender::Masculine;
  if (!InsertPlaceholderWord(sn, b + 1)) return true;
  SetCopulaWord(sn, b, code);
  return true;
}

// No verb anywhere in the sentence.
bool SentenceWithoutVerb(Sentence& sn) {
  for (int w = 1; w <= sn.WordCount; ++w) {
    const TReading* r = FirstReadingOf(sn, w);
    for (int e = 1; r != nullptr && e <= r->EntryTotal; ++e)
      if (SubIsVerb(sn, w, e) || WordClassIs(sn, w, e, WordClass::Gerund)) return false;
  }
  return true;
}

// A prepositional phrase as the predicate of the subject that opens the
// sentence: "Мой муж не в городе" → "Mein Mann ist nicht in der Stadt";
// adverbs and не may stand before the preposition.
bool CopulaBeforePreposition(Sentence& sn, const CopulaCandidate& c) {
  const int b = c.b;
  for (int x = 1; x < b; ++x)
    if (!WordClassIs(sn, x, 1, WordClass::Adjective)) return false;
  const int at = AfterGenitiveAttribute(sn, b + 1);
  int x = at;
  while (x < sn.WordCount && WordClassIs(sn, x, 1, WordClass::Adverb) && EntryCountOf(sn, x) == 1) ++x;
  if (x >= sn.WordCount || !WordClassIs(sn, x, 1, WordClass::Preposition) || !SentenceWithoutVerb(sn)) return false;
  const int m = MatchEntryByClass(c.rb, c.i);
  if (m == 0 || !InsertPlaceholderWord(sn, at)) return true;
  if (c.isEto) EtoBecomesDas(sn, b);
  SetCopulaWord(sn, at - 1, Code30Of(sn, b, m));
  return true;
}

// Predicative adverb in -о ("Здесь тихо.", "Это очень важно") or of place
// ("Он здесь."): the copula goes before the adverbs and не in front of it.
void CopulaWithPredicativeAdverb(Sentence& sn, const CopulaCandidate& c) {
  const int b = c.b;
  SentenceCursor at{static_cast<std::int16_t>(b + 1), 1};
  if (at.word > sn.WordCount) return;
  bool atEnd = false;
  for (;;) {
    if (SubIsVerb(sn, at.word, at.entry)) return;
    if (SourceOf(sn, at.word) == "," && (WordClassIs(sn, at.word, 1, WordClass::Subordinator) ||
                                         ClassIs(WordEntry(sn, at.word + 1, 1), WordClass::Subordinator)))
      break;
    if (!at.Next(sn)) {
      atEnd = true;
      break;
    }
  }
  const int w = atEnd ? sn.WordCount : at.word;
  if (!atEnd && SourceOf(sn, w) != ",") return;
  if (EntryCountOf(sn, w) != 1 || !WordClassIs(sn, w - 1, 1, WordClass::Adverb)) return;
  std::string_view adverbSource = SourceOf(sn, w - 1);
  if (adverbSource.empty()) return;
  const bool inO = adverbSource.back() == kO.view().front();
  const bool ofPlace = adverbSource == kZdes.view() || adverbSource == kTut.view() || adverbSource == kTam.view() ||
                       adverbSource == kVezde.view() || adverbSource == kNigde.view();
  if (!inO && !ofPlace) return;
  int first = w - 1;
  while (first - 1 > b && WordClassIs(sn, first - 1, 1, WordClass::Adverb) && EntryCountOf(sn, first - 1) == 1) --first;
  // "Это хорошо": это is German "das" here as well.
  if (c.isEto) EtoBecomesDas(sn, b);
  // The copula and the adverbs before the predicate become one word with it.
  FormString form(CopulaForm(Code30Of(sn, b, c.i)));
  for (int x = first; x < w - 1; ++x) {
    TReadingEntry* m = WordEntry(sn, x, 1);
    form += " ";
    form += m->Form;
    KeepFirstReading(sn, x);
    m = WordEntry(sn, x, 1);
    m->Form = "*";
    m->SetSourceClass(WordClass::Adverb);
    m->SetTargetClass(WordClass::Adverb);
  }
  TReadingEntry* adverb = WordEntry(sn, w - 1, 1);
  form += " ";
  form += adverb->Form;
  adverb->SetSourceClass(WordClass::ShortAdjective);
  adverb->SetTargetClass(WordClass::ShortAdjective);
  adverb->Form = form;
}

// Predicate cases of one candidate member i of word b; the first case that
// opens decides.
void SupplyCopulaAt(Sentence& sn, int b, int i, std::string_view src) {
  const CopulaCandidate c{b, i, src == kEto.view(), FirstReadingOf(sn, b)};
  if (CopulaAfterGde(sn, c) || CopulaAfterRelativeClause(sn, c) || CopulaForDash(sn, c) || CopulaBeforeShortAdjective(sn, c) ||
      CopulaBeforeComparative(sn, c) || CopulaBeforeAdjective(sn, c) || CopulaInAdjectiveQuestion(sn, c) ||
      CopulaBeforeNoun(sn, c) || CopulaBeforePreposition(sn, c))
    return;
  CopulaWithPredicativeAdverb(sn, c);
}

// "Сегодня тепло.": no subject, no verb, a predicative adverb in -о at the
// end. German says "es ist": after the first word, or in front of the adverb
// when it stands alone.
void SupplyImpersonalCopula(Sentence& sn) {
  if (sn.WordCount < 2 || sn.WordCount >= kMaxWords) return;
  for (int w = 1; w < sn.WordCount; ++w) {
    if (SourceOf(sn, w) == "," || SourceOf(sn, w) == "-") return;
    const TReading* r = FirstReadingOf(sn, w);
    for (int i = 1; r != nullptr && i <= r->EntryTotal; ++i) {
      if (SubIsVerb(sn, w, i) || WordClassIs(sn, w, i, WordClass::Gerund)) return;
      if (WordClassIs(sn, w, i, WordClass::Noun) || WordClassIs(sn, w, i, WordClass::Adjective)) return;
    }
    if (GetRussianSourceWord(sn, w) == kEto.view()) return;
  }
  const int a = sn.WordCount - 1;
  if (EntryCountOf(sn, a) != 1 || !WordClassIs(sn, a, 1, WordClass::Adverb)) return;
  const std::string_view adverbSource = SourceOf(sn, a);
  if (adverbSource.empty() || adverbSource.back() != kO.view().front()) return;
  // Words of degree before the adverb follow es ist: Es ist sehr lecker.
  int lead = 1;
  while (lead < a && ru_de::lexicon::kPredicateDegreeWords.Contains(rules_ru::LowerFirstRussianSourceWord(sn, lead).view()))
    ++lead;
  const int at = lead == a ? 1 : 2;
  const auto capital = WordAt(sn, 1)->CapCode;
  if (!InsertPlaceholderWord(sn, at)) return;
  if (at == 1 && a > 1) {
    WordAt(sn, 1)->CapCode = capital;
    WordAt(sn, 2)->CapCode = 0;
  }
  TReading* r = FirstReadingOf(sn, at);
  TReadingEntry* m = EntryOf(r, 1);
  m->Form = at == 1 ? kEsIst : kIstEs;
  m->SetSourceClass(WordClass::Verb);
  m->SetTargetClass(WordClass::Verb);
  r->SetMark(WordMark::Settled);
}

// когда opens a clause: "als" for one past event, as the dictionary has
// it, "wenn" when its clause's verb is in the present or future (Когда светит
// солнце, мы гуляем → Wenn die Sonne scheint, ...).
// A question that opens with когда and has no second clause asks "wann".
bool AsksWhen(Sentence& sn, int w) {
  if (w != 1 || LastSource(sn) != "?") return false;
  for (int x = 2; x < sn.WordCount; ++x)
    if (SourceOf(sn, x) == ",") return false;
  return true;
}

void WennForNonPastKogda(Sentence& sn) {
  for (int w = 1; w < sn.WordCount; ++w) {
    if (GetRussianSourceWord(sn, w) != kKogda.view() || !WordClassIs(sn, w, 1, WordClass::Subordinator)) continue;
    if (AsksWhen(sn, w)) {
      KeepFirstReading(sn, w);
      StoreGermanForm(sn, w, 1, FirstReadingOf(sn, w), kWann);
      TReadingEntry* m = WordEntry(sn, w, 1);
      m->SetSourceClass(WordClass::Adverb);
      m->SetTargetClass(WordClass::Adverb);
      continue;
    }
    for (int x = w + 1; x <= sn.WordCount && SourceOf(sn, x) != ","; ++x) {
      if (!SubIsVerb(sn, x, 1)) continue;
      if (PersonAt(sn, x, 1) != Person::None) {
        KeepFirstReading(sn, w);
        // A focus particle said with it keeps its place (nur wenn).
        const std::string_view form = WordEntry(sn, w, 1)->Form.view();
        const std::size_t blank = form.rfind(' ');
        platform::String255 wenn(blank == std::string_view::npos ? std::string_view{} : form.substr(0, blank + 1));
        wenn += kWenn;
        StoreGermanForm(sn, w, 1, FirstReadingOf(sn, w), wenn.view());
      }
      break;
    }
  }
}

// когда after the comma that ends a clause with a verb of the lexicon's
// asking_verbs, with nothing after the verb but a person's dative, asks an
// indirect question: wann (Я не знаю, когда он придёт → Ich weiß nicht, wann
// er kommt; Скажи мне, когда ... → Sag mir, wann ...). After an object the
// clause tells when (Я знал это, когда был молод: als).
void WannAfterAskingVerb(Sentence& sn) {
  for (int w = 3; w < sn.WordCount; ++w) {
    if (SourceOf(sn, w - 1) != "," || GetRussianSourceWord(sn, w) != kKogda.view()) continue;
    int v = w - 2;
    // A person's dative after the verb (Скажи мне, ...) is no object.
    if (v > 1 && PronounByDative(GetRussianSourceWord(sn, v).view()) != nullptr) --v;
    const TReading* r = FirstReadingOf(sn, v);
    if (r == nullptr || !SubIsVerb(sn, v, 1) || !ru_de::lexicon::kAskingVerbs.Contains(r->BaseText.view())) continue;
    KeepFirstReading(sn, w);
    StoreGermanForm(sn, w, 1, FirstReadingOf(sn, w), kWann);
  }
}

// Whether the comma before word w ends a clause of a verb of the rule
// lexicon's asking_verbs (a person's dative after it skipped: Скажи мне, ...).
bool AfterAskingVerb(Sentence& sn, int w) {
  int v = w - 2;
  if (v > 1 && PronounByDative(GetRussianSourceWord(sn, v).view()) != nullptr) --v;
  const TReading* r = FirstReadingOf(sn, v);
  return r != nullptr && SubIsVerb(sn, v, 1) && ru_de::lexicon::kAskingVerbs.Contains(r->BaseText.view());
}

// Whether word w, after a comma, opens a subordinate clause that says a fact
// or asks, not a comparison: как and чем compare (сильный, как медведь;
// старше, чем я), except как after a verb that asks (Я забыл, как его имя).
bool OpensStatingClause(Sentence& sn, int w) {
  if (!OpensSubordinateClause(sn, w) || OpensRelativeClause(sn, w)) return false;
  const platform::String255 src = GetRussianSourceWord(sn, w);
  if (src == kChem.view()) return false;
  return src != kKak.view() || AfterAskingVerb(sn, w);
}

// The member of word w that is a subject in the nominative (a noun, a
// personal pronoun, это), where it is the word's first; 0 when none. A noun
// after an adjective of one phrase (автобусная остановка) is left alone: the
// clause finder takes no such subject.
int NominativeMember(Sentence& sn, int w) {
  if (!WordClassIs(sn, w, 1, WordClass::Noun) ||
      !(CaseAt(sn, w, 1) == Case::Nominative || IsGermanPersonalPronoun(sn, w)))
    return 0;
  return MatchEntryByClass(FirstReadingOf(sn, w), 1);
}

// The copula's person and number in the clause from `first` to `end`: of its
// first subject after the opening word, or of the noun after это (что это
// мои книги → dass das meine Bücher sind). False when the clause has a verb
// or no subject.
bool SubjectOfVerblessClause(Sentence& sn, int first, int end, Gender& code) {
  int subject = 0;
  for (int x = first; x < end; ++x) {
    const TReading* r = FirstReadingOf(sn, x);
    for (int i = 1; r != nullptr && i <= r->EntryTotal; ++i)
      if (SubIsVerb(sn, x, i) || WordClassIs(sn, x, i, WordClass::Gerund)) return false;
    if (x == first) continue;
    const int m = NominativeMember(sn, x);
    if (m == 0 || (subject != 0 && GetRussianSourceWord(sn, subject) != kEto.view())) continue;
    subject = x;
    code = Code30Of(sn, x, m);
  }
  return subject != 0;
}

// A subordinate clause without a verb that no copula step gave one (Я не
// знаю, где ключи; Скажи, кто этот человек; что погода хорошая): the copula
// last, in the person and number of its subject, a predicate adjective before
// it without its ending (wo die Schlüssel sind, wer dieser Mensch ist, dass
// das Wetter gut ist).
void CopulaEndsVerblessClause(Sentence& sn) {
  for (int w = 3; w < sn.WordCount; ++w) {
    if (!OpensStatingClause(sn, w)) continue;
    int end = w + 1;
    while (end < sn.WordCount && !EndsClause(sn, end, kPunctuationEnd)) ++end;
    Gender code = Gender::Masculine;
    // A participle or a relative clause after the comma describes the
    // clause's noun: the clause goes on after it (что заявления, поданные
    // позже, рассматриваться не будут).
    const bool goesOn = SourceOf(sn, end) == "," && (WordClassIs(sn, end + 1, 1, WordClass::Adjective) ||
                                                      OpensRelativeClause(sn, end + 1));
    if (end == w + 1 || goesOn || !EndsClause(sn, end, kPunctuationEnd) ||
        !SubjectOfVerblessClause(sn, w, end, code) || !InsertPlaceholderWord(sn, end))
      continue;
    // An adjective after another one belongs to their noun group.
    if (WordClassIs(sn, end - 1, 1, WordClass::Adjective) && CaseAt(sn, end - 1, 1) == Case::Nominative &&
        EntryCountOf(sn, end - 1) == 1 && !WordClassIs(sn, end - 2, 1, WordClass::Adjective))
      StripAdjectiveEnding(sn, end - 1);
    SetCopulaWord(sn, end - 1, code);
    w = end;
  }
}

void SupplyCopulas(Sentence& sn) {
  for (int b = 1; b < sn.WordCount; ++b) {
    const platform::String255& src = GetRussianSourceWord(sn, b);
    const TReading* r = FirstReadingOf(sn, b);
    for (int i = 1; r != nullptr && i <= r->EntryTotal; ++i) {
      const bool nominativeNoun =
          WordClassIs(sn, b, i, WordClass::Noun) && (EmptyParadigm(sn, b, i) || CaseAt(sn, b, i) == Case::Nominative);
      if (!nominativeNoun && src != kEto.view()) continue;
      SupplyCopulaAt(sn, b, i, src.view());
      break;
    }
  }
  CopulaEndsVerblessClause(sn);
  SupplyImpersonalCopula(sn);
}

// Word w says nothing but its first member's form: the others are unsaid.
bool OnlyFirstMemberSaid(Sentence& sn, int w) {
  const int count = EntryCountOf(sn, w);
  for (int k = 2; k <= count; ++k) {
    const TReadingEntry* m = WordEntry(sn, w, k);
    if (m != nullptr && !m->Form.empty() && m->Form != kUnsaidForm) return false;
  }
  return true;
}

// A modal, the future's werden or lernen moved to the end of a subordinate
// clause at `at`: its bare infinitive goes right before it and takes no zu
// (dass sie nicht arbeiten will, wenn wir Mut haben werden).
void InfinitiveBeforeGoverningVerb(Sentence& sn, int at) {
  int from = at - 1;
  while (from > 1 && SourceOf(sn, from - 1) != "," && !WordClassIs(sn, from - 1, 1, WordClass::Subordinator)) --from;
  for (int w = from; w < at; ++w) {
    const TReadingEntry* m = WordEntry(sn, w, 1);
    if (!SubIsVerb(sn, w, 1) || !m->Pair(1).Personless()) continue;
    // An infinitive with a separable part stays where it is, without zu; a
    // member that says nothing (a governed preposition's slot) parts nothing
    // (dass er ein neues Auto kaufen kann).
    const bool moves = OnlyFirstMemberSaid(sn, w);
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) r->SetMark(moves ? WordMark::Settled : WordMark::Handled);
    if (!moves) return;
    if (w < at - 1) MoveWordRight(sn, static_cast<std::int16_t>(at), static_cast<std::int16_t>(w));
    return;
  }
}

// A subordinate clause's verb to the clause end, before position p.
// A perfect or a future turned round at the end of a subordinate clause
// (gekommen bin, kommen wird) right after its nicht is the whole bracket: the
// bracket leaves it and the nicht before it (warum ich nicht gekommen bin,
// dass er nicht kommen wird; not gekommen nicht bin, kommen nicht wird).
void SettleTurnedPerfect(Sentence& sn, int at) {
  if (at < 2 || EntryCountOf(sn, at - 1) != 1 || SourceOf(sn, at - 1) != kNe.view()) return;
  const TReading* placed = FirstReadingOf(sn, at);
  const TReadingEntry* v = WordEntry(sn, at, 1);
  if (placed == nullptr || placed->EntryCount != 1 || v == nullptr) return;
  const std::string_view f = v->Form.view();
  const std::size_t blank = f.find(' ');
  if (blank == std::string_view::npos || blank != f.rfind(' ')) return;
  bool perfect = false;
  for (std::string_view a : kPerfectAuxiliaries) perfect = perfect || f.substr(blank + 1) == a;
  for (std::string_view a : kFutureAuxiliaries) perfect = perfect || f.substr(blank + 1) == a;
  if (!perfect) return;
  for (TReading* r = FirstReadingOf(sn, at); r != nullptr; r = r->Next) r->SetMark(WordMark::Settled);
}

// A separable verb's prefix that synthesis put before the clause's end
// (dass er das Licht macht aus.) joins the simple verb that now stands last:
// ausmacht.
void JoinSeparablePrefix(Sentence& sn, int at) {
  if (at < 1 || at >= sn.WordCount) return;
  TReading* verb = FirstReadingOf(sn, at);
  TReadingEntry* v = EntryOf(verb, 1);
  TReadingEntry* end = WordEntry(sn, at + 1, 1);
  if (v == nullptr || end == nullptr ||
      !(WordClassIs(sn, at, 1, WordClass::Verb) || WordClassIs(sn, at, 1, WordClass::ReflexiveVerb)))
    return;
  const std::string_view prefix = SeparablePrefixOf(*v);
  const std::string_view form = v->Form.view();
  const std::string_view after = end->Form.view();
  if (prefix.empty() || form.find(' ') != std::string_view::npos || !after.starts_with(prefix) ||
      form.starts_with(prefix))
    return;
  platform::String255 joined(prefix);
  joined += form;
  platform::String255 rest(after.substr(prefix.size()));
  for (TReading* r = verb; r != nullptr; r = r->Next)
    if (TReadingEntry* e = EntryOf(r, 1); e != nullptr && e->Form.view() == form) e->Form = joined.view();
  end->Form = rest.view();
}

void MoveVerbToClauseEnd(Sentence& sn, int p, int verbWord, int verbMember, int& inserted) {
  const bool governs = FindPrecedingBareInfinitiveGovernor(sn, verbWord + 1) == verbWord;
  int at = 0;
  if (EntryCountOf(sn, verbWord) > 1) {
    if (!SplitVerbMember(sn, verbWord, verbMember, p, inserted)) return;
    at = p;
    JoinSeparablePrefix(sn, at);
  } else if (verbWord < p - 1) {
    MoveWordRight(sn, static_cast<std::int16_t>(p), static_cast<std::int16_t>(verbWord));
    at = p - 1;
    JoinSeparablePrefix(sn, at);
  } else {
    at = verbWord;  // already at the end
    JoinSeparablePrefix(sn, at);
  }
  for (TReading* r = FirstReadingOf(sn, at); r != nullptr; r = r->Next) {
    int k = MatchEntryByClass(r, verbMember);
    if (k == 0) continue;
    TReadingEntry* m = EntryOf(r, k);
    std::string_view f = m->Form.view();
    std::size_t blank = f.find(' ');
    if (blank == std::string_view::npos) continue;
    FormString swapped(f.substr(blank + 1));
    swapped += " ";
    swapped += f.substr(0, blank);
    m->Form = swapped;
  }
  // A simple verb stands where it belongs: the bracket leaves it and the
  // nicht before it there (dass sie nicht da war).
  const TReading* placed = FirstReadingOf(sn, at);
  const TReadingEntry* v = WordEntry(sn, at, verbMember);
  if (placed != nullptr && placed->EntryCount == 1 && v != nullptr && v->Form.view().find(' ') == std::string_view::npos &&
      !v->Pair(1).Personless())
    for (TReading* r = FirstReadingOf(sn, at); r != nullptr; r = r->Next) r->SetMark(WordMark::Settled);
  else if (!governs)
    SettleTurnedPerfect(sn, at);
  if (governs) InfinitiveBeforeGoverningVerb(sn, at);
}

// Words that Russian puts between the subject and its verb and German after
// the finite verb: adverbs and object pronouns (Он здесь работает, Я вас жду).
bool IsObjectPronoun(Sentence& sn, int w) {
  static constexpr std::string_view kObjectPronouns[] = {kMenya, kMne, kTebya, kTebe, kEgo, kEmu, kEe, kEj,
                                                         kNas,   kNam, kVas,   kVam,  kIh,  kIm};
  const platform::String255 src = GetRussianSourceWord(sn, w);
  for (std::string_view p : kObjectPronouns)
    if (src == p) return true;
  return false;
}

bool StandsBetweenSubjectAndVerb(Sentence& sn, int w) {
  if (EntryCountOf(sn, w) != 1) return false;
  if (WordClassIs(sn, w, 1, WordClass::Adverb) && !ClassIs(WordEntry(sn, w, 1), WordClass::Conjunction) &&
      SourceOf(sn, w) != kNe.view())
    return true;
  return IsObjectPronoun(sn, w);
}

// Verb second: in a main clause that opens with its subject, the finite verb
// goes in front of the adverbs and object pronouns Russian puts before it; a
// "не" right before the verb goes along, so that the negation step places it.
// The word before them must be a noun or pronoun, the end of the subject.
// Answers the verb's new position.
int VerbAfterSubject(Sentence& sn, int start, int verb) {
  int first = verb;
  if (first - 1 > start && SourceOf(sn, first - 1) == kNe.view()) --first;
  int stop = first - 1;
  while (stop > start && StandsBetweenSubjectAndVerb(sn, stop)) --stop;
  if (stop == first - 1 || stop < start || !WordClassIs(sn, stop, 1, WordClass::Noun)) return verb;
  for (int w = first; w <= verb; ++w) MoveWordLeft(sn, static_cast<std::int16_t>(stop + w - first), static_cast<std::int16_t>(w));
  return stop + 1 + (verb - first);
}

// The last word of the subject group that opens the clause at `start` (after
// a conjunction, with its adjectives and genitive attributes); 0 when the
// clause opens otherwise.
int SubjectGroupEnd(Sentence& sn, int start) {
  int x = start;
  if (WordClassIs(sn, x, 1, WordClass::Conjunction)) ++x;
  while (x < sn.WordCount && IsFocusParticle(sn, x)) ++x;
  while (x < sn.WordCount && WordClassIs(sn, x, 1, WordClass::Adjective)) ++x;
  // man, like a personal pronoun, takes no genitive attribute (Man hat die
  // Bewohner gewarnt).
  const bool pronoun = IsGermanPersonalPronoun(sn, x) || IsMan(sn, x);
  if (!WordClassIs(sn, x, 1, WordClass::Noun) || !(CaseAt(sn, x, 1) == Case::Nominative || pronoun)) return 0;
  if (pronoun) return x;
  // A prepositional phrase of the kinds that describe a noun belongs to it
  // (Жизнь без любви, Мяч для гольфа); other ones say where or when.
  const int at = AfterGenitiveAttribute(sn, x + 1);
  if (WordClassIs(sn, at, 1, WordClass::Preposition) && IsDescribingPreposition(GetRussianSourceWord(sn, at).view())) {
    std::int16_t nw = 0, ne = 0, nf = 1;
    FindFollowingNoun(sn, at, nw, ne, nf);
    if (nf == 0) return AfterGenitiveAttribute(sn, nw + 1) - 1;
  }
  // A genitive attribute, but no pronoun: those are objects (Том меня ждёт,
  // Они ничего не сказали).
  int end = x;
  while (end < sn.WordCount - 1 && AfterGenitiveAttribute(sn, end + 1) > end + 1 && !IsObjectPronoun(sn, end + 1) &&
         !IsGermanPersonalPronoun(sn, end + 1) && !StartsWith(GetRussianSourceWord(sn, end + 1).view(), kNi.view()))
    ++end;
  return end;
}

// Whether с at word s joins a companion to the subject (Мама с папой, Я с
// Томом): a person, a name or a pronoun after it. A noun of no person says
// how (Мы с радостью принимаем, Дети с восторгом смотрели), and so does a
// phrase of the dictionary (с удовольствием: gern).
bool CompanionAfterWith(Sentence& sn, int s) {
  if (SourceOf(sn, s).find(' ') != std::string_view::npos) return false;
  std::int16_t nw = 0, ne = 0, notFound = 1;
  FindFollowingNoun(sn, s, nw, ne, notFound);
  if (notFound != 0) return true;
  if (IsGermanPersonalPronoun(sn, nw)) return true;
  for (const TReading* r = FirstReadingOf(sn, nw); r != nullptr; r = r->Next) {
    if (r->WordSpan == 0 || r->ListedName || r->Sense() == SenseMark::Animate) return true;
    // A person's noun of the lexicon, its article before it (mit dem Papa).
    const TReadingEntry* e = EntryOf(r, 1);
    const std::string_view form = e == nullptr ? std::string_view() : e->Form.view();
    const std::string_view noun = form.substr(form.rfind(' ') + 1);
    if (ru_de::lexicon::kCompanionNouns.Contains(noun) || ru_de::lexicon::kProfessions.Contains(noun)) return true;
  }
  return false;
}

// Verb second over anything Russian puts between the subject group and the
// finite verb: objects, prepositional phrases, adverbs (Я об этом уже слышал
// → Ich habe davon schon gehört; Моя кошка всё время мяукает → Meine Katze
// miaut die ganze Zeit). A "не" right before the verb goes along. Not across
// a comma or a conjunction, nor over с + a companion after the subject of a
// plural verb (Мама с папой любили: both are the subject; Я с Томом пошёл →
// Ich bin mit Tom gegangen), and only a verb with a person.
// Answers the verb's new position.
int VerbAfterSubjectGroup(Sentence& sn, int start, int verb, int member) {
  const TReadingEntry* v = WordEntry(sn, verb, member);
  if (v == nullptr || v->Pair(1).Personless()) return verb;
  const int end = SubjectGroupEnd(sn, start);
  int first = verb;
  if (first - 1 > end && SourceOf(sn, first - 1) == kNe.view()) --first;
  const platform::String255 after = GetRussianSourceWord(sn, end + 1);
  const bool plural = v->Pair(1).NumberIs(Number::Plural) ||
                      (v->Pair(1).PersonIs(Person::None) && v->Pair(1).AsGender() == Gender::Plural);
  if (end == 0 || end + 1 >= first ||
      (plural && (after == kS.view() || after == kSo.view()) && CompanionAfterWith(sn, end + 1)))
    return verb;
  // A copula the copula steps put stands where it belongs.
  if (FirstReadingOf(sn, verb)->Mark() == WordMark::Settled) return verb;
  for (int x = end + 1; x < first; ++x)
    if (SourceOf(sn, x) == "," || IsDash(SourceOf(sn, x)) || WordClassIs(sn, x, 1, WordClass::Conjunction) ||
        WordClassIs(sn, x, 1, WordClass::Subordinator) || SubIsVerb(sn, x, 1) ||
        WordClassIs(sn, x, 1, WordClass::Gerund))
      return verb;
  for (int w = first; w <= verb; ++w)
    MoveWordLeft(sn, static_cast<std::int16_t>(end + w - first), static_cast<std::int16_t>(w));
  return end + 1 + (verb - first);
}

// The first finite verb of the clause from `start` to `end`: its word, with
// its member in `member`; 0 when none.
int FirstFiniteVerbIn(Sentence& sn, int start, int end, int& member) {
  for (int w = start; w < end && w <= sn.WordCount; ++w) {
    if (SourceOf(sn, w) == ",") return 0;
    for (int e = 1; e <= EntryCountOf(sn, w); ++e) {
      const TReadingEntry* m = WordEntry(sn, w, e);
      if (m == nullptr || !SubIsVerb(sn, w, e) || m->Pair(1).Personless()) continue;
      member = e;
      return w;
    }
  }
  return 0;
}

// A subject pronoun after a fronted finite verb at `verb` stands right after
// it, before the adverbs and phrases Russian puts first (Если хочешь, завтра
// мы пойдём → ..., gehen wir morgen; ..., в субботу весь день шёл дождь →
// ..., hat es am Samstag den ganzen Tag geregnet).
// A word a subject pronoun goes before: an adverb, a preposition, a noun
// group's word in an oblique case (am Samstag den ganzen Tag).
bool PhraseWordBeforePronoun(Sentence& sn, int w) {
  if (EntryCountOf(sn, w) != 1 || ClassIs(WordEntry(sn, w, 1), WordClass::Conjunction) || SourceOf(sn, w) == kNe.view())
    return false;
  if (WordClassIs(sn, w, 1, WordClass::Adverb) || WordClassIs(sn, w, 1, WordClass::Preposition)) return true;
  const Case c = CaseAt(sn, w, 1);
  return (WordClassIs(sn, w, 1, WordClass::Noun) || WordClassIs(sn, w, 1, WordClass::Adjective)) &&
         c != Case::Nominative && c != Case::None && c != Case::Blank && !IsGermanPersonalPronoun(sn, w);
}

void SubjectPronounAfterVerb(Sentence& sn, int verb, int end) {
  int w = verb + 1;
  while (w < end && PhraseWordBeforePronoun(sn, w)) ++w;
  if (w == verb + 1 || w >= end || !IsGermanPersonalPronoun(sn, w) || IsObjectPronoun(sn, w)) return;
  MoveWordLeft(sn, static_cast<std::int16_t>(verb), static_cast<std::int16_t>(w));
}

// The first word after a correlative that opens the main clause at `start`
// and keeps the first place: то and тогда (so, dann), desto and its
// comparative (je ..., desto mehr); `start` itself where none opens it.
int AfterCorrelative(Sentence& sn, int start) {
  const platform::String255 opening = GetRussianSourceWord(sn, start);
  if (opening == kTo.view() || opening == kTogda.view()) return start + 1;
  const TReadingEntry* e = WordEntry(sn, start, 1);
  if (opening != kTem.view() || e == nullptr || e->Form.view() != kDesto || !IsComparativeWord(sn, start + 1))
    return start;
  // What there is more or less of goes along: desto mehr Fehler.
  const platform::String255 comparative = GetRussianSourceWord(sn, start + 1);
  int end = start + 2;
  if (comparative != kBolshe.view() && comparative != kMenshe.view()) return end;
  int x = end;
  while (WordClassIs(sn, x, 1, WordClass::Adjective)) ++x;
  return WordClassIs(sn, x, 1, WordClass::Noun) && !IsGermanPersonalPronoun(sn, x) ? x + 1 : end;
}

// Verb second after an opening subordinate clause: that clause is the first
// part of the main one, so the main clause's finite verb comes right after
// its comma, whatever else the clause holds (Когда мы вернулись, дома никого
// не было → Als wir zurückkamen, war niemand zu Hause). A "не" right before
// the verb goes along, for the negation step to place. A clause that opens
// with a conjunction keeps its order; a correlative keeps the first place
// itself (AfterCorrelative: Когда ..., тогда жизнь имеет смысл → ..., dann
// hat das Leben einen Sinn; ..., тем меньше понимаю → ..., desto weniger
// verstehe ich). Answers the verb's new position; 0 when the clause has
// no finite verb.
int VerbFirstAfterOpeningClause(Sentence& sn, int start, int end, int& member) {
  if (WordClassIs(sn, start, 1, WordClass::Conjunction) || WordClassIs(sn, start, 1, WordClass::Subordinator))
    return 0;
  const int first = AfterCorrelative(sn, start);
  const int verb = FirstFiniteVerbIn(sn, first, end, member);
  if (verb <= first) return verb;
  const bool negated = verb - 1 > first && EntryCountOf(sn, verb - 1) == 1 && SourceOf(sn, verb - 1) == kNe.view();
  if (negated) MoveWordLeft(sn, static_cast<std::int16_t>(first - 1), static_cast<std::int16_t>(verb - 1));
  const int placed = negated ? first + 1 : first;
  MoveWordLeft(sn, static_cast<std::int16_t>(placed - 1), static_cast<std::int16_t>(verb));
  SubjectPronounAfterVerb(sn, placed, end);
  return placed;
}

// A phrase without a finite verb that opens the sentence before a comma: a
// preposition and its noun group (По словам министра, К сожалению) or a
// gerund and its words (Вернувшись домой,). German counts it as the first
// part of the main clause after it; a prepositional phrase loses its comma. Answers the comma's
// position; 0 when the sentence opens otherwise or a conjunction, a
// subordinate clause or no verb follows the comma.
// Whether the sentence opens with a preposition, or with a phrase of the
// dictionary that German says as one (несмотря на: trotz; тем не менее:
// trotzdem, which takes no comma after it either).
bool OpensWithPreposition(Sentence& sn) {
  return WordClassIs(sn, 1, 1, WordClass::Preposition) || ClassIs(WordEntry(sn, 1, 1), WordClass::Preposition) ||
         IsPhraseAdverb(sn, 1);
}

// Whether the sentence opens with a gerund, or with an adverb and more words
// before a comma: the analysis reads a gerund as an adverb (Вернувшись домой,
// Не зная дороги,). A lone adverb before a comma (Конечно,) stays apart.
bool OpensWithGerundPhrase(Sentence& sn) {
  if (WordClassIs(sn, 1, 1, WordClass::Gerund)) return true;
  return EntryCountOf(sn, 1) == 1 && SubclassIs(WordEntry(sn, 1, 1), WordClass::Adverb) && sn.WordCount > 3 &&
         SourceOf(sn, 2) != ",";
}

int OpeningPhraseComma(Sentence& sn) {
  const bool preposition = OpensWithPreposition(sn);
  if (!preposition && !OpensWithGerundPhrase(sn)) return 0;
  int comma = 2;
  // The first noun after a preposition is its object, even in a form the
  // nominative shares (Несмотря на дождь, ...).
  bool objectDue = preposition;
  while (comma < sn.WordCount && SourceOf(sn, comma) != ",") {
    if (preposition && !(WordClassIs(sn, comma, 1, WordClass::Noun) || WordClassIs(sn, comma, 1, WordClass::Adjective) ||
                         WordClassIs(sn, comma, 1, WordClass::Numeral) || WordClassIs(sn, comma, 1, WordClass::Preposition)))
      return 0;
    const bool noun = WordClassIs(sn, comma, 1, WordClass::Noun);
    // Another noun in the nominative is a subject: the words are a clause.
    if (SubIsVerb(sn, comma, 1) || WordClassIs(sn, comma, 1, WordClass::Conjunction) ||
        (preposition && noun && !objectDue && CaseAt(sn, comma, 1) == Case::Nominative))
      return 0;
    if (WordClassIs(sn, comma, 1, WordClass::Preposition)) objectDue = true;
    if (noun) objectDue = false;
    ++comma;
  }
  int member = 0;
  if (comma + 1 >= sn.WordCount || WordClassIs(sn, comma + 1, 1, WordClass::Conjunction) ||
      OpensSubordinateClause(sn, comma + 1) || FirstFiniteVerbIn(sn, 1, comma, member) != 0)
    return 0;
  return FirstFiniteVerbIn(sn, comma + 1, sn.WordCount, member) != 0 ? comma : 0;
}

// A question's main clause: the verb after the question word and what
// belongs to it, else first (Идёшь домой? → Gehst du heim?); after a fronted
// part, right after that part.
void QuestionOrder(Sentence& sn, const ClausePlan& p) {
  const int verb = p.found.verbWord;
  if (p.start == 1 && VerbAfterQuestionGroup(sn)) return;
  if (p.kind == kClauseSubjectFirst && verb != 0) {
    platform::String255 first = GetRussianSourceWord(sn, 1);
    if (first != kChto.view() && first != kKto.view() && !StartsWith(first.view(), kKak.view()) &&
        !StartsWith(first.view(), kCh.view()))
      MoveWordLeft(sn, 0, static_cast<std::int16_t>(verb));
  } else if (p.kind == kClauseFronted && verb != 0) {
    MoveWordLeft(sn, static_cast<std::int16_t>(p.found.anchor - 1), static_cast<std::int16_t>(verb));
  } else if (p.kind == kClauseVerbFirst && GetRussianSourceWord(sn, 2) == kLi.view()) {
    KeepFirstReading(sn, 2);
    if (TReadingEntry* m = WordEntry(sn, 2, 1)) m->Form = "*";
  }
}

// Verb second after the subject group: the finite verb right after it, a
// separable verb's finite member first.
void VerbAfterSubjectField(Sentence& sn, const ClausePlan& p) {
  int verb = p.found.verbWord;
  const int placed = VerbAfterSubjectGroup(sn, p.start, verb, p.found.verbMember);
  verb = placed != verb ? placed : VerbAfterSubject(sn, p.start, verb);
  const TReading* r = FirstReadingOf(sn, verb);
  if (r->EntryCount > 1 && !ClassIs(WordEntry(sn, verb, 1), WordClass::Verb) &&
      !ClassIs(WordEntry(sn, verb, 1), WordClass::ReflexiveVerb)) {
    for (TReading* rr = FirstReadingOf(sn, verb); rr != nullptr; rr = rr->Next) {
      int m = MatchEntryByClass(rr, p.found.verbMember);
      if (m != 0 && m == rr->EntryTotal) MoveEntryToFront(rr, m);
    }
  }
}

// Verb second in a main clause: right after its first field. Answers where
// the verb stands when the first field is no subject (0 otherwise).
int VerbAfterFirstField(Sentence& sn, const ClausePlan& p) {
  const int verb = p.found.verbWord;
  switch (p.field) {
    case FirstField::OpeningClause: {
      int member = p.found.verbMember;
      return VerbFirstAfterOpeningClause(sn, p.start, p.next == 0 ? sn.WordCount : p.next - 1, member);
    }
    case FirstField::Fronted:
      MoveWordLeft(sn, static_cast<std::int16_t>(p.found.anchor - 1), static_cast<std::int16_t>(verb));
      // The subject group, one word further on now, follows the verb.
      for (int w = p.subjectFrom; w != 0 && w <= p.subjectTo; ++w)
        MoveWordLeft(sn, static_cast<std::int16_t>(p.found.anchor + w - p.subjectFrom),
                     static_cast<std::int16_t>(w + 1));
      return p.found.anchor;
    case FirstField::SubjectGroup: VerbAfterSubjectField(sn, p); return 0;
    case FirstField::Subject:
      MoveWordRight(sn, static_cast<std::int16_t>(p.found.anchor + 1), static_cast<std::int16_t>(verb));
      return 0;
    case FirstField::None: return 0;
  }
  return 0;
}

// The reflexive pronoun synthesis wrote last in the finite verb's form
// (freut sich, hat geirrt sich, wird ändern sich), taken off the form of
// every reading; empty when the verb has none.
FormString TakeReflexiveOffVerb(Sentence& sn, int verb, int member) {
  FormString reflexive;
  for (TReading* r = FirstReadingOf(sn, verb); r != nullptr; r = r->Next) {
    // The written reading decides; the others follow it.
    if (r != FirstReadingOf(sn, verb) && reflexive.empty()) break;
    const int k = MatchEntryByClass(r, member);
    TReadingEntry* m = k == 0 ? nullptr : EntryOf(r, k);
    if (m == nullptr || (m->SourceClass() != WordClass::ReflexiveVerb && m->ObjectKind() != VerbObject::Reflexive))
      continue;
    const std::string_view f = m->Form.view();
    const std::size_t blank = f.rfind(' ');
    if (blank == std::string_view::npos || !IsReflexivePronoun(f.substr(blank + 1))) continue;
    if (!reflexive.empty() && f.substr(blank + 1) != reflexive.view()) continue;
    reflexive = f.substr(blank + 1);
    m->Form = f.substr(0, blank);
  }
  return reflexive;
}

// Whether the reflexive pronoun fits after the written form of word w.
bool ReflexiveFitsAfter(Sentence& sn, int w, const FormString& reflexive) {
  const TReadingEntry* m = WordEntry(sn, w, 1);
  return m != nullptr && m->Form.size() + 1 + reflexive.size() <= FormString::kCapacity;
}

// Where a verb-last clause's reflexive pronoun goes: after the subject
// pronoun or the subject group between the opening word and the verb, else
// right after the word that opens the clause (its relative word after a
// preposition: mit dem sich ...).
int ReflexivePlaceInVerbLastClause(Sentence& sn, int start, int verb, const FormString& reflexive) {
  const int opening = WordClassIs(sn, start, 1, WordClass::Preposition) ? start + 1 : start;
  for (int w = opening + 1; w < verb; ++w) {
    if (SourceOf(sn, w) == "," || IsObjectPronoun(sn, w)) continue;
    int at = 0;
    if (IsGermanPersonalPronoun(sn, w))
      at = w;
    else if (WordClassIs(sn, w, 1, WordClass::Noun) && CaseAt(sn, w, 1) == Case::Nominative)
      at = std::max(w, SubjectGroupEnd(sn, w));
    if (at == 0) continue;
    if (at < verb && ReflexiveFitsAfter(sn, at, reflexive)) return at;
    break;
  }
  return ReflexiveFitsAfter(sn, opening, reflexive) ? opening : 0;
}

// In a clause with its verb last the verb's reflexive pronoun stands right
// after the subject, not with the verb at the end (dass er sich darüber
// freut, dass sie sich sehr aufregt, dass das Wetter sich ändern wird, der
// sich immer freut; not dass er darüber sich freut, ändern wird sich); with
// it gone, a separable verb is one word at the end (wann der Film anfängt).
void ReflexiveAfterSubjectInVerbLastClause(Sentence& sn, int start, int verb, int member) {
  if (verb <= start + 1) return;
  const FormString reflexive = TakeReflexiveOffVerb(sn, verb, member);
  if (reflexive.empty()) return;
  const int at = ReflexivePlaceInVerbLastClause(sn, start, verb, reflexive);
  // Without room elsewhere it stays with its verb.
  const int to = at == 0 ? verb : at;
  for (TReading* r = FirstReadingOf(sn, to); r != nullptr; r = r->Next) {
    const int k = at == 0 ? MatchEntryByClass(r, member) : 1;
    if (TReadingEntry* m = k == 0 ? nullptr : EntryAt(r, k)) {
      m->Form += " ";
      m->Form += reflexive;
    }
  }
}

// An infinitive clause has no subject: its verb's reflexive pronoun goes
// right after the word that opens it (um sich mit dem Netz zu verbinden, not
// um mit dem Netz zu verbinden sich).
void ReflexiveAfterInfinitiveOpener(Sentence& sn, int start, int verb, int member) {
  if (verb <= start || !ClassIs(WordEntry(sn, start, 1), WordClass::Subordinator)) return;
  const FormString reflexive = TakeReflexiveOffVerb(sn, verb, member);
  if (reflexive.empty()) return;
  const int to = ReflexiveFitsAfter(sn, start, reflexive) ? start : verb;
  for (TReading* r = FirstReadingOf(sn, to); r != nullptr; r = r->Next) {
    const int k = to == verb ? MatchEntryByClass(r, member) : 1;
    if (TReadingEntry* m = k == 0 ? nullptr : EntryAt(r, k)) {
      m->Form += " ";
      m->Form += reflexive;
    }
  }
}

// The finite verb a question's order put right before a subject pronoun
// (Freust du dich?, Erinnerst du dich an mich?); 0 when there is none.
int VerbBeforeSubjectPronoun(Sentence& sn, const ClausePlan& p) {
  const int end = p.next == 0 ? sn.WordCount : p.next - 1;
  for (int w = p.start; w < end; ++w)
    if (SubIsVerb(sn, w, 1) && IsGermanPersonalPronoun(sn, w + 1)) return w;
  return 0;
}

// The finite verb where the clause's type puts it. Answers where it stands
// when it precedes its subject in a main clause, or its subject pronoun in a
// question, else 0.
int PlaceFiniteVerb(Sentence& sn, const ClausePlan& p, int& inserted) {
  switch (p.type) {
    case ClauseType::Question: QuestionOrder(sn, p); return VerbBeforeSubjectPronoun(sn, p);
    case ClauseType::Main: return VerbAfterFirstField(sn, p);
    case ClauseType::Infinitive:
      ReflexiveAfterInfinitiveOpener(sn, p.start, p.found.verbWord, p.found.verbMember);
      [[fallthrough]];
    case ClauseType::Subordinate:
    case ClauseType::Relative:
      if (p.type != ClauseType::Infinitive)
        ReflexiveAfterSubjectInVerbLastClause(sn, p.start, p.found.verbWord, p.found.verbMember);
      if (p.found.verbWord != 0)
        MoveVerbToClauseEnd(sn, p.next == 0 ? sn.WordCount : p.next - 1, p.found.verbWord, p.found.verbMember,
                            inserted);
      return 0;
    case ClauseType::Unplaced: return 0;
  }
  return 0;
}

// A subject pronoun right after the finite verb goes before the verb's
// reflexive pronoun (Morgen werden wir uns ..., Heute freut er sich; not
// werden uns wir): the reflexive leaves the verb's form for the pronoun's. A
// noun subject may follow it (Heute freut sich der Vater).
void ReflexiveAfterSubjectPronoun(Sentence& sn, int verb) {
  if (verb < 1 || verb >= sn.WordCount || !IsGermanPersonalPronoun(sn, verb + 1) || IsObjectPronoun(sn, verb + 1))
    return;
  FormString reflexive;
  for (TReading* r = FirstReadingOf(sn, verb); r != nullptr; r = r->Next)
    for (int k = 1; k <= r->EntryTotal; ++k) {
      TReadingEntry* m = EntryOf(r, k);
      const std::string_view f = m->Form.view();
      const std::size_t blank = f.rfind(' ');
      if (blank == std::string_view::npos || !IsReflexivePronoun(f.substr(blank + 1))) continue;
      // Only the written reading's: another sense's sich is no word of the
      // sentence (Заранее благодарю → Vorher danke ich, not danke ich mich).
      if (r == FirstReadingOf(sn, verb)) reflexive = f.substr(blank + 1);
      m->Form = f.substr(0, blank);
    }
  if (reflexive.empty()) return;
  for (TReading* r = FirstReadingOf(sn, verb + 1); r != nullptr; r = r->Next)
    if (TReadingEntry* m = EntryAt(r, 1)) {
      m->Form += " ";
      m->Form += reflexive;
    }
}

// A word of its own before a comma that opens the sentence (Нет, Конечно,
// Спасибо,): an adverb or a conjunction of one reading, no subordinator. The
// clause after it is ordered as a sentence of its own (Конечно, я тебе помогу
// → Natürlich, ich werde dir helfen; was ich dir werde helfen).
bool OpensWithLoneWord(Sentence& sn) {
  if (sn.WordCount < 4 || SourceOf(sn, 2) != "," || EntryCountOf(sn, 1) != 1) return false;
  const TReadingEntry* m = WordEntry(sn, 1, 1);
  return (SubclassIs(m, WordClass::Adverb) || SubclassIs(m, WordClass::Conjunction)) &&
         !ClassIs(m, WordClass::Subordinator) && !ClassIs(m, WordClass::Preposition);
}

// Every clause in turn: its plan, its finite verb placed, its verb bracket.
void OrderClauses(Sentence& sn) {
  ClausePlan plan;
  if (OpensWithLoneWord(sn)) plan.start = 3;
  // An opening phrase stands for the main clause's first part as an opening
  // subordinate clause does.
  if (const int comma = OpeningPhraseComma(sn); comma != 0) {
    for (TReading* r = FirstReadingOf(sn, comma); r != nullptr; r = r->Next)
      if (TReadingEntry* m = EntryOf(r, 1); m != nullptr && OpensWithPreposition(sn))
        m->Form = kUnsaidForm;
    plan.start = comma + 1;
    plan.previousKind = kClauseSubordinate;
  }
  for (int guard = 0; guard < kMaxWords; ++guard) {
    PlanGermanClause(sn, plan);
    int inserted = 0;
    const int inverted = PlaceFiniteVerb(sn, plan, inserted);
    // A word the verb move inserted pushed the clause end along.
    const int end = plan.next == 0 ? sn.WordCount : plan.next - 1 + inserted;
    ReorderGermanClause(sn, plan.start, end, inserted);
    PredicativeAtFieldEnd(sn, plan.start, plan.next == 0 ? sn.WordCount : plan.next - 1 + inserted);
    ReflexiveAfterSubjectPronoun(sn, inverted);
    if (plan.next == 0) break;
    const int following = plan.next + inserted;
    if (following <= plan.start) break;
    plan.start = following;
    plan.previousKind = plan.kind;
    plan.opening = plan.opening && plan.kind == kClauseSubordinate;
  }
}

}  // namespace

// What follows a quantity word takes no article (viel Energie, viele Bücher);
// in the plural viel and wenig agree, and the adjectives take the strong
// ending (viele neue Bücher).
void NoArticleAfterQuantity(Sentence& sn) {
  for (int w = 1; w + 1 < sn.WordCount; ++w) {
    // Opening the sentence it keeps its capital: Несколько минут назад.
    if (!IsQuantityWord(rules_ru::LowerFirstRussianSourceWord(sn, w).view())) continue;
    int noun = w + 1;
    while (noun < sn.WordCount && WordClassIs(sn, noun, 1, WordClass::Adjective)) ++noun;
    if (!WordClassIs(sn, noun, 1, WordClass::Noun)) continue;
    // The group's article lands on its first word, the quantity word itself
    // when adjectives follow it.
    StripLeadingArticle(sn, w);
    StripLeadingArticle(sn, w + 1);
    if (GenderAt(sn, noun, 1) != Gender::Plural) continue;
    for (int a = w + 1; a < noun; ++a) StrongAdjectiveEnding(sn, a, true);
    for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
      TReadingEntry* m = EntryOf(r, r->EntryTotal);
      if (m == nullptr) continue;
      const std::string_view f = m->Form.view();
      if (f.ends_with(kViel) || f.ends_with(kWenig) || f.ends_with(kVielCap) || f.ends_with(kWenigCap)) {
        FormString plural(f);
        plural += "e";
        m->Form = plural;
      }
      // The dative plural after a preposition: vor einigen Minuten, vor vielen Jahren.
      if (WordEntry(sn, noun, 1)->TargetCase == static_cast<char>(Case::Dative) && m->Form.view().ends_with('e')) {
        FormString dative(m->Form.view());
        dative += "n";
        m->Form = dative;
      }
    }
  }
}

void BuildGermanSentence(Sentence& sn) {
  // First: the relative clause it makes takes its antecedent's article and
  // its order as one with который.
  RelativeClauseForParticiple(sn);
  // Before the steps that give a clause without a verb its subject or copula.
  WasIstDasForChtoEtoTakoe(sn);
  WennForNonPastKogda(sn);
  WannAfterAskingVerb(sn);
  PronounOfGermanGender(sn);
  NoArticleAfterQuantity(sn);
  MeasuredGroupWithoutArticle(sn);
  NoArticleAfterOhne(sn);
  SalutationWithoutArticle(sn);
  StrongAdjectivesAfterNumeral(sn);
  StrongEndingAfterEinWord(sn);
  UnitAfterNumber(sn);
  InstrumentalOfTime(sn);
  DurationOfPluralInstrumental(sn);
  IndefiniteSpanAfterIn(sn);
  FirstMentionOfWhatIsHad(sn);
  FirstMentionOfObject(sn);
  KeinForGenitiveOfNegation(sn);
  KeinForNegatedKind(sn);
  FirstMentionOfWhatIs(sn);
  SoEinForSolch(sn);
  InsertSubjectPronoun(sn);
  ImpersonalSubject(sn);
  SubjectPronounForPastVerb(sn);
  EsForImpersonalPredicate(sn);
  SubjectPronounInSubordinateClause(sn);
  SubjectPronounAfterOpeningClause(sn);
  SubjectPronounForPersonVerb(sn);
  ObForLi(sn);
  WasIstForChtoTakoe(sn);
  SupplyCopulas(sn);
  NameBeforeItsNoun(sn);
  FirstMentionOfPredicate(sn);
  ProfessionWithoutArticle(sn);
  PresentOfSeinAfterWenn(sn);
  SeinAfterFutureBe(sn);
  SeinAfterFuturePredicateAdjective(sn);
  WurdeForPastPassive(sn);
  HabenForShortFormOfHaving(sn);
  InstructionInfinitiveLast(sn);
  OrderClauses(sn);
  ObjectPronounBeforeAdverbs(sn);
  PrepositionsBySense(sn);
  BisZuBeforeNounGroup(sn);
  ArticleBeforePlaceName(sn);
  ContractPrepositionWithArticle(sn);
  // After the clause order, which keeps the verb second after the phrase.
  GerundLastInItsPhrase(sn);
  // After every step that makes a clause after a comma.
  PrefixBeforeFollowingClause(sn);
  // Last: the copula steps strip the endings of predicates first.
  AdjectiveStemBeforeEnding(sn);
}

}  // namespace mireld
