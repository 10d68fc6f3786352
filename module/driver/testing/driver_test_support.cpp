// The harness declared in driver_test_support.h.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dictfile/dict_set.h"
#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/driver/testing/driver_test_support.h"
#include "module/morphology/morphology_context.h"
#include "testkit/context_fixture.h"

namespace mireld::testing_driver {

namespace {

// Item kind given to every label the reader makes from an "@x" in the input; Labels later joins
// the payloads of such items.
constexpr std::uint8_t kLabelKind = 200;

// Shared by the reader and the run: Run resets Input, InputAt and InputEnded before each
// translation, and NextChar consumes Input from InputAt.
std::string Input;
std::size_t InputAt = 0;
bool InputEnded = false;
// Filled by CaptureSentence and returned by Run; both vectors are cleared in SetUp.
std::vector<std::string> Sentences;
std::vector<FakeWord> Dictionary;


// Concatenates the payload bytes of each item in the chain, so items labelled a then b give "ab".
std::string Labels(const TTokenItem* list) {
  std::string s;
  for (const TTokenItem* i = list; i != nullptr; i = i->Next) {
    s.append(reinterpret_cast<const char*>(i->Payload()), i->PayloadSize());
  }
  return s;
}

// Byte 0 becomes the two characters backslash and zero, so a class code holding it stays visible
// in the dump.
std::string Printable(std::string_view code) {
  std::string s;
  for (char c : code) {
    if (c == '\0') {
      s += "\\0";
    } else {
      s += c;
    }
  }
  return s;
}

// The fake passes serve both directions: the name steps are those of the
// sentence's source.
bool NameAfterTitleOfSource(Sentence& sn, TReading& r, std::string_view whole, platform::String255& name) {
  return PassesOf(*sn.Source).NameAfterTitle(sn, r, whole, name);
}
bool UnknownNameOfSource(Sentence& sn, TReading& r, std::string_view text) {
  return PassesOf(*sn.Source).UnknownName(sn, r, text);
}

// Records the sentence, then discards it so its items are freed and the next sentence starts
// empty.
void CaptureSentence(Context& cx) {
  Sentences.push_back(DumpDriverSentence(cx));
  DiscardSentence(cx);
}

// Walks to the last reading; it is reused while it has no entries (as the fresh one FakeAnalyse
// makes), otherwise a new one is chained after it.
void AddFakeReading(MorphologyContext& cx, const FakeWord& f, int span, std::string_view source) {
  Sentence& sn = cx.sentence;
  TReading* r = sn.WordReadings;
  while (r->Next != nullptr) r = r->Next;
  if (r->EntryTotal != 0) {
    TReading* added = NewReading(sn, r, 0);
    r->Next = added;
    r = added;
  }
  AllocateEntries(sn, *r, 1);
  r->WordSpan = static_cast<std::int16_t>(span);
  r->EntryCount = 1;
  r->EntryCount2 = 1;
  r->SourceText = source;
  r->SemCode = f.sem;
  r->WordCode = f.wordCode;
  r->ListedName = f.listedName;
  r->Entries[0].Form = f.form;
  r->Entries[0].ClassCode = f.cls;
  r->Entries[0].SubclassCode = f.cls;
}

}  // namespace

// For "a@bc" this yields 'a', then ItemMark with a pending item "b", then 'c', then
// kEndOfTextChar; an "@" at the very end is returned as itself.
std::uint8_t StringReader::NextChar() {
  if (InputAt < Input.size()) {
    char c = Input[InputAt++];
    if (c == '@' && InputAt < Input.size()) {
      AppendItem(run_.PendingItems, NewTextItem(kLabelKind, std::string_view(&Input[InputAt++], 1)));
      return ItemMark;
    }
    return static_cast<std::uint8_t>(c);
  }
  InputEnded = true;
  return kEndOfTextChar;
}

bool StringReader::EndOfInput() { return InputEnded; }

// A test's AcceptPart or Position replaces the base behaviour only when set.
bool StringReader::WordPart(TTokenItem* list) { return AcceptPart ? AcceptPart(list) : FormatReader::WordPart(list); }

std::int32_t StringReader::InputPos() { return Position ? Position() : FormatReader::InputPos(); }

void SetFakeDictionary(std::vector<FakeWord> words) { Dictionary = std::move(words); }

// Longest phrase first, like the analyses: every entry of the best span.
void FakeAnalyse(MorphologyContext& cx, std::uint8_t dictNo, std::int16_t count, const LookAheadWordArray& words) {
  Sentence& sn = cx.sentence;
  // Dictionary 1 starts a fresh reading list; later dictionaries add to the existing list unless
  // there is none.
  if (dictNo == 1 || sn.WordReadings == nullptr) sn.WordReadings = NewReading(sn, nullptr, 0);
  int best = 0;
  std::vector<std::pair<const FakeWord*, int>> hits;
  // Each entry of dictNo stops at the first k whose blank-joined words equal its key: the key "New
  // York" against the words New, York, City hits at k=2.
  for (const FakeWord& f : Dictionary) {
    if (f.dict != dictNo) continue;
    std::string text;
    for (int k = 1; k <= count; ++k) {
      if (k > 1) text += ' ';
      text += words[static_cast<std::size_t>(k)].view();
      if (text == f.key) {
        hits.emplace_back(&f, k);
        best = std::max(best, k);
        break;
      }
    }
  }
  // When the first reading already spans more words than the best hit here, nothing from this
  // dictionary is added.
  if (sn.WordReadings->WordSpan > best) return;
  for (const auto& [f, span] : hits) {
    // Only hits of the best span become readings, one each, in dictionary order.
    if (span != best) continue;
    std::string source;
    for (int k = 1; k <= span; ++k) {
      if (k > 1) source += ' ';
      source += words[static_cast<std::size_t>(k)].view();
    }
    AddFakeReading(cx, *f, span, source);
  }
}

std::string DumpDriverSentence(Context& cx) {
  Sentence& sn = cx.sentence;
  std::string s;
  TTokenItem* lead = cx.Driver->SentenceLeadItems;
  if (lead != nullptr) s += "<" + Labels(lead) + ">";
  for (int w = 1; w <= sn.WordCount; ++w) {
    const TWordSlot& slot = SlotAt(sn, w);
    const TReading* r = slot.FirstReading;
    if (w > 1) s += ' ';
    // Only the slot's first reading and its entry 1 are shown.
    s += FullFormOf(cx, *r);
    const TReadingEntry* e = EntryOf(r, 1);
    if (e != nullptr && !e->ClassCode.empty()) s += "/" + Printable(e->ClassCode.view());
    // The FakeWord default sem of a single blank is left out.
    if (!r->SemCode.empty() && r->SemCode != " ") s += "~" + r->SemCode.str();
    if (slot.CapCode != 0) s += "^" + std::to_string(slot.CapCode);
    for (int k = 1; k <= 8; ++k) {
      const TTokenItem* list = slot.ItemLists[static_cast<std::size_t>(k - 1)];
      if (list != nullptr) s += "{" + std::to_string(k) + ":" + Labels(list) + "}";
    }
  }
  return s;
}

void DriverTest::SetUp() {
  ContextTest::SetUp();
  InstallTextCharSets(context.Format);
  Sentences.clear();
  Dictionary.clear();
  // FakeAnalyse serves as word analysis and CaptureSentence takes the sentence, so nothing is
  // translated.
  passes = {FakeAnalyse,           NoSentencePass,         NoSentencePass,     CaptureSentence,
            OfferToUserDictionary, NameAfterTitleOfSource, UnknownNameOfSource};
  context.Passes = &passes;
  // The context owns the reader; `reader` only lets tests set AcceptPart and Position.
  auto owned = std::make_unique<StringReader>(context.Format);
  reader = owned.get();
  context.Format.Reader = std::move(owned);
  SetCurWriter(context, nullptr);
  dicts.DictSet.Count = 0;
}

void DriverTest::TearDown() {
  // The driver's lists go first, then the reader, and last any items the reader made that the
  // driver never took.
  driver.ReleaseState();
  context.Format.Reader.reset();
  reader = nullptr;
  dicts.DictSet.Count = 0;
  FreeItemList(context.Format.PendingItems);
  context.Format.PendingItems = nullptr;
  ContextTest::TearDown();
}

std::vector<std::string> DriverTest::Run(std::string_view input, bool russian) {
  sn.Source = &SourceLanguageOf(russian);
  Input.assign(input);
  InputAt = 0;
  InputEnded = false;
  Sentences.clear();
  // A format's driver may have put its own reader in place.
  if (context.Format.Reader == nullptr) {
    auto owned = std::make_unique<StringReader>(context.Format);
    reader = owned.get();
    context.Format.Reader = std::move(owned);
  }
  // TranslateInputText releases the driver's state when it ends, so only the recorded strings
  // remain.
  driver.TranslateInputText();
  return Sentences;
}

void DriverTest::UseDirectionPasses() {
  // Reads sn.Source as it stands when called, not the source a later Run sets.
  passes = PassesOf(*sn.Source);
  passes.AnalyseWord = FakeAnalyse;
}

// {"a","b"} gives "a | b"; an empty vector gives "".
std::string DriverTest::Joined(const std::vector<std::string>& sentences) {
  std::string s;
  for (const std::string& one : sentences) {
    if (!s.empty()) s += " | ";
    s += one;
  }
  return s;
}

}  // namespace mireld::testing_driver
