#include "module/morphology/pronoun_forms.h"

#include "module/model/letters.h"
#include "module/model/reading_queries.h"
#include "module/model/sentence_queries.h"
#include "module/model/word_forms.h"
#include "module/morphology/target_agreement.h"
#include "platform/strings/literals.h"

namespace mireld {

using namespace synth;
using platform::String255;

namespace {

constexpr std::string_view kJeCode("\xA3", 1);  // the letter Ј, a semantic code
constexpr auto kRabota = platform::cp1251("работа");
constexpr auto kByl = platform::cp1251("был");
constexpr auto kKotor = platform::cp1251("котор");
constexpr auto kTo = platform::cp1251("т");
constexpr auto kEe = platform::cp1251("ее");
constexpr auto kIh = platform::cp1251("их");
constexpr auto kMenya = platform::cp1251("меня");
constexpr auto kTebya = platform::cp1251("тебя");
constexpr auto kEgo = platform::cp1251("его");
constexpr auto kNas = platform::cp1251("нас");
constexpr auto kVas = platform::cp1251("вас");

bool SemIs(Sentence& sn, int w, std::string_view code) {
  TReading* r = FirstReadingOf(sn, w);
  return r != nullptr && r->SemCode.view() == code;
}

bool IsNoArticlePronoun(std::string_view s) {
  for (const char* p : {"ich", "mir", "mich", "du", "dir", "dich", "er", "ihm", "ihn", "sie", "ihr", "es", "das",
                        "wir", "uns", "euch", "alle", "ihnen"})
    if (s == p) return true;
  return false;
}

bool IsArticleLikeAdjective(const TReadingEntry* e) {
  if (!ClassIs(e, "a") || e->Code30.size() != 1) return false;
  const char c = e->Code30[1];
  return c == 1 || c == 2;
}

TReadingEntry* LastEntryOf(Sentence& sn, int w) {
  TReading* r = FirstReadingOf(sn, w);
  return (r == nullptr || r->EntryTotal == 0) ? nullptr : EntryOf(r, r->EntryTotal);
}

std::string_view ArticleFor(Sentence& sn, char targetCase, char gender, int w) {
  const bool pf = gender == '2' || gender == '3';
  switch (targetCase) {
    case '1': return pf ? "die" : gender == '4' ? "das" : "der";
    case '2':
      return SemIs(sn, w, kJeCode) ? "von" : pf ? "der" : "des";
    case '3': return gender == '2' ? "den" : gender == '3' ? "der" : "dem";
    case '4': return pf ? "die" : gender == '4' ? "das" : "den";
    default: return {};
  }
}

// The words InsertGermanArticle puts before an instrumental noun group; they
// go before a possessive too (mit meinem Vater).
bool IsInstrumentalPreposition(std::string_view s) { return s == "von" || s == "mit" || s == "nach"; }

}  // namespace

void PrefixWordForm(Sentence& sn, int w, std::string_view s) {
  bool lower = false;
  const TReadingEntry* e1 = WordEntry(sn, w, 1);
  if (e1 == nullptr) return;
  if (ClassIs(e1, "a")) {
    const int i = FindSourceEntry(sn, w, 1);
    if (i != 0 && !IsInstrumentalPreposition(s) && WordEntry(sn, w, i)->PrefixIndex == 1) return;
    lower = WordAt(sn, w)->CapCode == 1;
  }
  for (TReading* r = FirstReadingOf(sn, w); r != nullptr; r = r->Next) {
    TReadingEntry* e = EntryAt(r, 1);
    if (e == nullptr) continue;
    if (lower && !e->Form.empty()) e->Form[1] = LoCaseGerman(e->Form[1]);
    String255 f(s);
    f += ' ';
    f += e->Form.view();
    e->Form = f;
  }
}

int FindVerbBackward(Sentence& sn, int a) {
  if (WordEntry(sn, a, 1) == nullptr) return 0;
  SentenceCursor pos{static_cast<std::int16_t>(a), 1};
  while (true) {
    const TReadingEntry* x = WordEntry(sn, pos.word, pos.entry);
    if (SubclassIs(x, "v") || SubclassIs(x, "w") || SubclassIs(x, "y")) return pos.word;
    if (!pos.Prev(sn)) return 0;
  }
}

namespace {

// Where the German noun group of noun a (entry b) starts: the entry before it
// (word 0 at the sentence start), how the walk's last step went, and whether
// it ran out.
struct GroupBoundary {
  SentenceCursor at;
  bool open = true;
};

GroupBoundary FindGroupBoundary(Sentence& sn, int a, int b, const TReadingEntry* src) {
  GroupBoundary g{{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)}, true};
  bool seenA = false;
  while (true) {
    if (!g.at.Prev(sn, Members::Target) || g.at.OnToken()) break;
    const TReadingEntry* x = WordEntry(sn, g.at.word, g.at.entry);
    if (x == nullptr) continue;
    const std::string_view c = x->ClassCode.view();
    if (c == "p" || c == "c" || c == "t" || c == "5" || c == "n" || c == "s" || c == "()" || c == "**" ||
        c == "2" || c == "v" || c == "w" || c == "z" || c == "y") {
      g.open = false;
    } else if (c == "d") {
      if (!seenA || SemIs(sn, g.at.word, kJeCode) || SemIs(sn, g.at.word, "t")) g.open = false;
    } else if (c == "a") {
      seenA = true;
    } else if (c == "r") {
      const int k2 = FindSourceEntry(sn, g.at.word, g.at.entry);
      bool agrees = false;
      if (k2 != 0 && src != nullptr) {
        const TReadingEntry* m = WordEntry(sn, g.at.word, k2);
        for (int i = 1; i <= m->FeatureCount && i <= kMaxFeaturePairs; ++i)
          if (m->Pair(i).Case() == src->Pair(1).Case() && m->Pair(i).Gender() == Ch(src->Code32)) agrees = true;
      }
      if (agrees) seenA = true; else g.open = false;
    }
    if (!g.open) break;
  }
  return g;
}

// Verbs whose instrumental object German puts after another preposition
// than mit: пахнуть газом → nach Gas riechen.
std::string_view GovernedInstrumentalPreposition(std::string_view verb) {
  static constexpr auto kPakhn = platform::cp1251("пахн");
  static constexpr auto kPakh = platform::cp1251("пах");
  if (StartsWith(verb, kPakhn.view()) || verb == kPakh.view()) return "nach";
  return {};
}

// The word German puts before an instrumental noun group that Russian says
// without a preposition: als after работать (als Lehrer), nothing after был
// (the predicate), the means after a verb (mit dem Messer), and the agent
// where no verb comes before (a passive participle: von dem Autor). `verb`
// is the verb found, 0 when none.
std::string_view InstrumentalPreposition(Sentence& sn, int a, int k, const TReadingEntry* src,
                                         const GroupBoundary& g, int& verb) {
  verb = 0;
  if (src == nullptr || k > FirstReadingOf(sn, a)->EntryTotal || !SubclassIs(src, "n") || src->Pair(1).Case() != '5')
    return {};
  if (g.at.word != 0 && ClassIs(WordEntry(sn, g.at.word, g.at.entry), "p")) return {};
  verb = FindVerbBackward(sn, a);
  if (verb == 0) return "von";
  const std::string_view source = FirstReadingOf(sn, verb)->SourceText.view();
  if (StartsWith(source, kRabota.view())) return "als";
  if (StartsWith(source, kByl.view())) return {};
  const std::string_view governed = GovernedInstrumentalPreposition(source);
  return governed.empty() ? std::string_view("mit") : governed;
}

// The article the noun group of noun a takes, empty for none.
std::string_view GroupArticle(Sentence& sn, const SynthesisState& s, int a, const TReadingEntry* noun,
                              const GroupBoundary& g, int groupStart, std::string_view preposition) {
  if (g.at.OnToken() || preposition == "als") return {};
  if (a > 1 && IsArticleLikeAdjective(LastEntryOf(sn, a - 1))) return {};
  if (IsArticleLikeAdjective(WordEntry(sn, groupStart, 1))) return {};
  // A list label before the noun group is neither its number nor what makes
  // its capital a name's.
  const int label = ListLabelWords(sn);
  if (a > 2 && a - 2 > label && ClassIs(LastEntryOf(sn, a - 1), "()")) {
    const TReadingEntry* e = LastEntryOf(sn, a - 2);
    if (ClassIs(e, "a") && e->Code30.view() == std::string_view("\x02", 1)) return {};
  }
  // A name alone takes no article (Tom kommt), at the start of a sentence too.
  if (a == groupStart && FirstReadingOf(sn, a)->ListedName) return {};
  if (a > label + 1 && a == groupStart && WordAt(sn, a)->CapCode == 1) {
    if (!SemIs(sn, a, kJeCode) || noun->TargetGender == '4') return {};
  }
  if (SemIs(sn, a, kJeCode) && noun->TargetCase != '2') return {};
  if (IsNoArticlePronoun(s.NounForm.view())) return {};
  return ArticleFor(sn, noun->TargetCase, Ch(noun->Code30), a);
}

}  // namespace

void InsertGermanArticle(Sentence& sn, SynthesisState& s, int a, int b) {
  TReadingEntry* noun = WordEntry(sn, a, b);
  if (!ClassIs(noun, "n")) return;
  s.NounForm = NormalizeGermanForm(sn, a, WordEntry(sn, a, 1)->Form.view());
  const int k = FindSourceEntry(sn, a, b);
  const TReadingEntry* src = k != 0 ? WordEntry(sn, a, k) : nullptr;
  GroupBoundary g = FindGroupBoundary(sn, a, b, src);
  if (g.at.word == a && !g.at.Blocked()) return;
  if (a == 1 || (g.at.word == 1 && g.open)) g.at.word = 0;
  const int groupStart = g.at.word + 1;
  int verb = 0;
  const std::string_view preposition = InstrumentalPreposition(sn, a, k, src, g, verb);
  const std::string_view article = GroupArticle(sn, s, a, noun, g, groupStart, preposition);
  // The preposition goes in front of the article: mit dem Messer.
  if (!article.empty()) PrefixWordForm(sn, groupStart, article);
  if (!preposition.empty()) PrefixWordForm(sn, groupStart, preposition);
}

void GermanObjectPronounToRussian(Sentence& sn, int w, std::string_view s) {
  TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr) return;
  if (s == "sie" && slot->CapCode % 3 == 0) {
    TReading* first = slot->FirstReading;
    StoreRussianForm(sn, w, 1, first, kEe.view());
    if (TReading* second = first->Next) {
      StoreRussianForm(sn, w, 1, second, kIh.view());
      TReading* r = second->Next;
      while (r != nullptr) DeleteReading(sn, w, r);
    }
    return;
  }
  KeepFirstReading(sn, w);
  std::string_view form;
  if (s == "mich") form = kMenya.view();
  else if (s == "dich") form = kTebya.view();
  else if (s == "ihn" || s == "es") form = kEgo.view();
  else if (s == "uns") form = kNas.view();
  else if (s == "euch" || s == "sie") form = kVas.view();
  if (!form.empty()) StoreRussianForm(sn, w, 1, slot->FirstReading, form);
}

bool RelativeAgreementTest(char pg, char pc, char ng) {
  return ng == pg || (pg == '1' && ng == '4') || (pg == '2' && pc == '3' && ng == '1');
}

namespace {
// который opens a relative clause after its comma, or after the comma and a
// preposition (в котором); elsewhere it asks (Которая книга твоя?).
bool OpensRelativeClause(Sentence& sn, int w) {
  int x = w - 1;
  if (x >= 1 && ClassIs(WordEntry(sn, x, 1), "p")) --x;
  return x >= 1 && FirstReadingOf(sn, x)->SourceText.view() == ",";
}

// The German relative pronoun by gender and the Russian case; the
// instrumental and prepositional stand after prepositions that take the
// dative (с которым, в котором: mit dem, in dem), and so does the genitive
// (у которого, из которой); a genitive right after the comma is the
// animate accusative (мальчик, которого я видел: den), as dessen needs its
// noun after it.
std::string_view RelativePronounForm(char gender, char kase, bool afterPreposition) {
  static constexpr std::string_view kForms[4][4] = {{"der", "dessen", "dem", "den"},
                                                    {"die", "deren", "der", "die"},
                                                    {"das", "dessen", "dem", "das"},
                                                    {"die", "deren", "denen", "die"}};
  int g = -1;
  switch (gender) {
    case '1': case '5': case '7': g = 0; break;
    case '3': g = 1; break;
    case '4': g = 2; break;
    case '2': case '8': g = 3; break;
    default: return {};
  }
  int c = 0;
  switch (kase) {
    case '2': c = afterPreposition ? 2 : 3; break;
    case '3': case '5': case '6': c = 2; break;
    case '4': c = 3; break;
    default: break;
  }
  return kForms[g][c];
}
}  // namespace

bool IsRussianRelativeWord(Sentence& sn, int w) {
  return RussianBaseWordIs(sn, w, kKotor.view()) && OpensRelativeClause(sn, w);
}

bool RelativePronounAgreement(Sentence& sn, SynthesisState& s) {
  const int W = s.W;
  const bool relativeKotor = IsRussianRelativeWord(sn, W);
  // Asked of every word of both directions: a word that cannot be котор is
  // turned away before its Russian plain form is made.
  if (!CodeIs(s.CurClass, "4") && !relativeKotor &&
      !(RussianPlainFormMayBeginWith(sn, W, kKotor.view()[0]) && GetRussianSourceWord(sn, W) == kKotor.view()))
    return false;
  const TReadingEntry* pron = WordEntry(sn, W, 1);
  if (pron == nullptr) return false;
  const FeaturePair pp = pron->Pair(1);
  bool found = false;
  if (W > 1) {
    SentenceCursor pos{static_cast<std::int16_t>(W), 1};
    pos.Prev(sn, Members::Target);
    if (!pos.Blocked() && FirstReadingOf(sn, pos.word)->SourceText.view() == ",") pos.Prev(sn, Members::Target);
    while (!pos.Blocked() && !found) {
      while (!ClassIs(WordEntry(sn, pos.word, pos.entry), "n")) {
        if (!pos.Prev(sn, Members::Target)) break;
      }
      if (pos.Blocked() && !ClassIs(WordEntry(sn, pos.word, pos.entry), "n")) break;
      const int k = FindSourceEntry(sn, pos.word, pos.entry);
      if (k != 0 && RelativeAgreementTest(pp.Gender(), pp.Case(), Ch(WordEntry(sn, pos.word, k)->Code32))) {
        found = true;
        s.GenderDigit = Ch(WordEntry(sn, pos.word, pos.entry)->Code30);
        TReadingEntry* n1 = WordEntry(sn, pos.word, 1);
        if ((s.GenderDigit == '1' || s.GenderDigit == '4') && n1->Pair(1) == FeaturePair{{'3', '2'}})
          n1->Pair(1) = FeaturePair{{'5', s.GenderDigit}};
      } else {
        if (pos.Blocked()) break;
        pos.Prev(sn, Members::Target);
      }
    }
  }
  if (!found) s.GenderDigit = pp.Gender();
  KeepFirstReading(sn, W);
  std::string_view form;
  if (relativeKotor) {
    const TReadingEntry* preposition = WordEntry(sn, W - 1, 1);
    const bool afterPreposition = ClassIs(preposition, "p");
    // A preposition with one German case gives it (о котором → über das);
    // one whose case goes by the noun follows the Russian case.
    const char governed = afterPreposition ? Ch(preposition->Code30) : '0';
    const char kase = governed == '3' || governed == '4' ? governed : pp.Case();
    form = RelativePronounForm(s.GenderDigit, kase, afterPreposition);
  } else {
    switch (s.GenderDigit) {
      case '1': case '5': case '7': form = pp.Case() == '3' ? "dem" : "der"; break;
      case '2': case '8': case '3': form = "die"; break;
      case '4': form = "das"; break;
      default: break;
    }
  }
  if (!form.empty()) StoreGermanForm(sn, W, 1, FirstReadingOf(sn, W), form);
  return relativeKotor && !form.empty();
}

void FilterDerjenigeReadings(Sentence& sn, int w, char g) {
  TWordSlot* slot = WordAt(sn, w);
  if (slot == nullptr || slot->ReadingCount <= 1) return;
  TReading* first = slot->FirstReading;
  const TReadingEntry* e1 = WordEntry(sn, w, 1);
  if (first->EntryCount != 1 || !RussianBaseWordIs(sn, w, kTo.view()) || e1 == nullptr || e1->InflKey0.view() != "17")
    return;
  TReading* r = slot->FirstReading;
  while (r != nullptr) {
    const TReadingEntry* e = EntryAt(r, 1);
    const String255 f = e != nullptr ? NormalizeGermanForm(sn, w, e->Form.view()) : String255();
    const bool der = f == "derjenige", die = f == "diejenige", das = f == "dasjenige";
    const bool drop = (g == '1' && (die || das)) || ((g == '2' || g == '3') && (der || das)) || (g == '4' && (der || die));
    if (drop && r->Prev == nullptr && r->Next == nullptr) break;
    if (drop) DeleteReading(sn, w, r);
    else r = r->Next;
  }
}

}  // namespace mireld
