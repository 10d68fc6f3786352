/*
 * Rewrites the word the lookup meets when the sentence's last word so far is a title or a word of
 * address. GermanNameAfterTitle turns a dictionary word after a title into a transcribed name that
 * is written as it stands, and it may blank a compound's first part lying between the two.
 * GermanUnknownName turns an unknown word after an address into a noun that declines as a name.
 * UseAddressForm rewrites the title's readings into the lexicon's address form: the first step
 * calls it for any title, the second only for a feminine address.
 */
#include "module/rules_de_ru/name_titles.h"

#include "module/grammar/name_reading.h"
#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/sentence.h"
#include "module/model/name_paradigm.h"
#include "module/model/name_transcription.h"

namespace mireld {

namespace {

namespace lexicon = de_ru::lexicon;

// A word of address before a name is said as Russian addresses a person
// (Frau: госпожа, not женщина), where the lexicon gives the form.
void UseAddressForm(Sentence& sn, int title, std::string_view titleText) {
  const grammar::RuleRows rows = lexicon::kAddressForms.Rows(titleText);
  // A title with no row in kAddressForms keeps its dictionary reading.
  if (rows.empty()) return;
  const grammar::RuleRow row = rows.front();
  // Every reading of the title gets the row's stem and paradigm. InflKey2 is cleared so no second
  // dictionary key survives: Frau's k1=ж1 k2=x becomes госпож k1=ж2.
  for (TReading* r = FirstReadingOf(sn, title); r != nullptr; r = r->Next) {
    if (r->EntryTotal == 0) continue;
    TReadingEntry& e = r->Entries[0];
    e.Form = row[lexicon::address_forms::kStem];
    e.InflKey1 = row[lexicon::address_forms::kParadigm];
    e.InflKey2.clear();
  }
}

// The members past the first write nothing.
void ClearFurtherMembers(TReading& r, int last) {
  // Member j is stored at Entries[j-1], so Entries[0] is left to the caller. With last=3,
  // Entries[1] and Entries[2] are emptied.
  for (int j = 2; j <= last; ++j) {
    r.Entries[j - 1].Form.clear();
    r.Entries[j - 1].InflKey1.clear();
  }
}

}  // namespace

bool GermanNameAfterTitle(Sentence& sn, TReading& r, std::string_view whole, platform::String255& name) {
  if (r.EntryTotal == 0 || sn.WordCount < 1) return false;
  int title = sn.WordCount;
  bool before = false;
  // The reading is a compound's first part when the last word so far has the same source text. The
  // title is then one word further back, and that part is blanked further down.
  if (r.Mark() == WordMark::Compound && sn.WordCount > 1) {
    const TReading* last = FirstReadingOf(sn, sn.WordCount);
    if (last != nullptr && last->SourceText == r.SourceText) {
      title = sn.WordCount - 1;
      before = true;
    }
  }
  const TReading* t = FirstReadingOf(sn, title);
  if (t == nullptr) return false;
  const std::string_view tt = t->SourceText.view();
  // The title must be a whole entry of kNameTitles or carry the Title sense. Haus and
  // Generaldirektor fail both, so nothing is changed.
  if (!lexicon::kNameTitles.Contains(tt) && t->Sense() != SenseMark::Title) return false;
  // This runs before the listed-name check, so Frau before a listed Anna still becomes госпож
  // while Anna keeps its declining reading.
  UseAddressForm(sn, title, tt);
  // A name of the list keeps its reading, which declines.
  if (r.ListedName) return false;
  // The name is written in the target's letters: its source bytes would be
  // other letters there (ß is Я in Windows-1251).
  name.clear();
  // The whole text is transcribed, not just the reading's source: Meierberg met as Meier writes
  // Майерберг.
  TranscribeName(false, whole, name);
  // n drops trailing kUnsaidForm members. For бел ; цвет ; * it stops at 2, so only цвет is
  // cleared and * stays.
  int n = r.EntryTotal;
  while (n > 1 && r.Entries[n - 1].Form == kUnsaidForm) --n;
  TReadingEntry& e1 = r.Entries[0];
  e1.Form = name.view();
  // The name becomes an Adverb with its class bytes and key cleared, so the dumps show d d Майер
  // and it is written unchanged.
  e1.SetClasses(WordClass::Adverb);
  e1.TargetClassByte().clear();
  e1.SourceClassByte().clear();
  e1.InflKey1.clear();
  ClearFurtherMembers(r, n);
  // The blanked part keeps only its first reading, which writes kUnsaidForm.
  if (before) {
    KeepFirstReading(sn, sn.WordCount);
    TReading* last = FirstReadingOf(sn, sn.WordCount);
    if (last != nullptr && last->EntryTotal > 0) {
      TReadingEntry& le = last->Entries[0];
      le.Form = kUnsaidForm;
      le.SetClasses(WordClass::Adverb);
      le.InflKey1.clear();
      ClearFurtherMembers(*last, last->EntryTotal);
    }
  }
  return true;
}

bool GermanUnknownName(Sentence& sn, TReading& r, std::string_view text) {
  if (sn.WordCount < 1 || r.EntryTotal == 0) return false;
  // The last word so far must be a word of address: Direktor is a name title but not an address,
  // so the step returns false.
  const TReading* before = FirstReadingOf(sn, sn.WordCount);
  if (before == nullptr) return false;
  const std::string_view title = before->SourceText.view();
  if (!lexicon::kAddressTitles.Contains(title)) return false;
  platform::String255 name;
  TranscribeName(false, text, name);
  // If the transcription is empty, no name is made and the reading is left untouched.
  if (name.empty()) return false;
  if (lexicon::kFeminineAddress.Contains(title)) UseAddressForm(sn, sn.WordCount, title);
  // The gender comes from the address lists, or otherwise from the name's ending: Herrn gives
  // Tanja the gender of its ending.
  const Gender gender =
      grammar::NameGender(title, lexicon::kFeminineAddress, lexicon::kMasculineAddress, name.view());
  const NameParadigm p = ChooseNameParadigm(name.view(), static_cast<char>(gender));
  // The stem is the name cut to the paradigm's StemLength (Anna → Анн), and the paradigm key
  // supplies its endings.
  grammar::MakeNameReading(r, name.view().substr(0, p.StemLength), p.Key, gender);
  return true;
}

}  // namespace mireld
