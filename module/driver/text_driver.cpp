#include "module/driver/text_driver.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "module/driver/code_tokens.h"
#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/driver/word_lookup.h"
#include "module/grammar/rule_names_de_ru.h"
#include "module/grammar/rule_names_ru_de.h"
#include "module/model/letters.h"
#include "module/model/translit.h"
#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/function_words.h"
#include "module/rules_ru_de/function_words.h"
#include "platform/strings/literals.h"
#include "platform/strings/val.h"

namespace mireld {

namespace {

constexpr auto kClassSee = platform::cp1251("4а");

// The signs a German number may carry: the dollar before it ($5, us$5) or
// after it, the percent after it.
constexpr char kDollarSign = '$';
constexpr char kPercentSign = '%';
constexpr std::string_view kUsDollarPrefix = "us$";

// The Russian word of a unit of the rule lexicon (5m: 5м; the dollar: 5
// долларов США).
std::string_view UnitWord(std::string_view unit) {
  const grammar::RuleRows rows = de_ru::lexicon::kNumberUnits.Rows(unit);
  return rows.empty() ? std::string_view() : rows.front()[de_ru::lexicon::number_units::kRussian];
}
// A unit written as a letter right after the number (5m, 5t); the dollar
// sign after a number stays as written.
std::string_view LetterUnitWord(char last) {
  return last == kDollarSign ? std::string_view() : UnitWord(std::string_view(&last, 1));
}

bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
bool IsQuote(char c) { return c == '\'' || c == '"'; }
bool IsOpeningBracket(std::uint8_t c) { return c == '(' || c == '[' || c == '{'; }
bool IsClosingBracket(std::uint8_t c) { return c == ')' || c == ']' || c == '}'; }

bool TextReadAhead(const platform::String255& pending) {
  if (pending.empty()) return false;
  const auto c = static_cast<std::uint8_t>(pending[1]);
  return c != ' ' && c != 9 && c != 10 && c != 13 && c != 0 && c != kEndOfTextChar;
}

}  // namespace

bool TextDriver::IsSourceUpper(char c) const {
  return cx_.sentence.Source->Letters.IsUpper(c);
}
bool TextDriver::IsSourceLetter(char c) const {
  return cx_.sentence.Source->Letters.IsLetter(c);
}

TTokenItem*& TextDriver::WindowItems(int k) {
  if (k > kWindowSize) k = kWindowSize;
  if (k < 1) k = 1;
  return LookAheadItems[static_cast<std::size_t>(k)];
}

TTokenItem*& TextDriver::SlotItems(int word, int list) {
  Sentence& sn = cx_.sentence;
  return SlotAt(sn, word).ItemLists[static_cast<std::size_t>(list - 1)];
}

// Items met while reading go to the word they stood at.
void TextDriver::AttachItems(TTokenItem* list) {
  MorphologyContext& cx = cx_;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  if (list == nullptr) return;
  if (lookup.LookAheadCount == 0 && InWord == 0 && sn.WordCount == 0) {
    AppendItem(SentenceLeadItems, list);
  } else if (InWord != 0) {
    TTokenItem*& items = WindowItems(lookup.LookAheadCount + 1);
    TTokenItem** end = WordItemsTail != nullptr ? &WordItemsTail->Next : &items;
    while (*end != nullptr) end = &(*end)->Next;
    *end = list;
    for (WordItemsTail = list; WordItemsTail->Next != nullptr;) WordItemsTail = WordItemsTail->Next;
  } else if (lookup.LookAheadCount == 0) {
    AppendItem(SlotItems(sn.WordCount, 8), list);
  } else {
    AppendItem(WindowItems(lookup.LookAheadCount), list);
  }
}

// Adds `list` at the end of a run whose last link is `tail`. A long run of
// markup is gathered so and attached at once: attaching item by item walks
// the word's growing list each time.
static void GatherItems(TTokenItem**& tail, TTokenItem* list) {
  while (*tail != nullptr) tail = &(*tail)->Next;
  *tail = list;
}

std::uint8_t TextDriver::ReadInputChar() {
  CurChar = cx_.Format.Reader->ReadChar();
  TTokenItem* run = nullptr;
  TTokenItem** tail = &run;
  while (CurChar == ItemMark) {
    GatherItems(tail, TakePendingItems(cx_.Format));
    CurChar = cx_.Format.Reader->ReadChar();
  }
  AttachItems(run);
  return CurChar;
}

// Reads ahead without touching CurChar; the items met are kept in DotItems.
std::uint8_t TextDriver::ReadInputCharTo() {
  std::uint8_t c = cx_.Format.Reader->ReadChar();
  TTokenItem** tail = &DotItems;
  while (c == ItemMark) {
    GatherItems(tail, TakePendingItems(cx_.Format));
    c = cx_.Format.Reader->ReadChar();
  }
  return c;
}

std::uint8_t TextDriver::TakeBufferedChar() {
  auto c = static_cast<std::uint8_t>(PendingChars[1]);
  PendingChars.erase(1, 1);
  return c;
}

// The next character to process: what was pushed back first.
std::uint8_t TextDriver::NextChar() {
  if (PendingChars.empty()) return ReadInputChar();
  CurChar = TakeBufferedChar();
  return CurChar;
}

void TextDriver::PushBackFront(std::string_view chars) { PendingChars.insert(chars, 1); }

// A "." followed by a character that cannot end a word is a letter of it; so
// is a path's "/" followed by one.
bool TextDriver::DotBelongsToWord() {
  if (DotItems != nullptr) {  // left over from an earlier dot that became no mark
    AttachItems(DotItems);
    DotItems = nullptr;
  }
  std::uint8_t next;
  bool fromInput = PendingChars.empty();
  if (fromInput) {
    next = ReadInputCharTo();
  } else {
    next = static_cast<std::uint8_t>(PendingChars[1]);
  }
  bool delimiter = next == 9 || next == 10 || next == 13 || next == kEndOfTextChar || next == ' ' ||
                   next == '\'' || next == '.' || IsClosingBracket(next);
  // A path's own slash belongs to it, its last one too (/etc/apt/); a slash
  // alone stands apart.
  if (CurChar == '/') delimiter = InWord == 0 && (next == '\'' || (next != '.' && cx_.Format.WordDelimSet.test(next)));
  if (fromInput) PendingChars += static_cast<char>(next);
  return !delimiter;
}

// ---- letters -------------------------------------------------------------------

void TextDriver::AddWordLetter() {
  MorphologyContext& cx = cx_;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  const char c = static_cast<char>(CurChar);
  if (InWord == 0) {
    InWord = 1;
    WordItemsTail = nullptr;
    LetterPos = 1;
    WordText.clear();
    WordRawText.clear();
    WordLetters.clear();
    WordRaw.clear();
    CapitalOpen = true;
    WordCapChar = '0';
    if (PendingChars.empty() || static_cast<std::uint8_t>(PendingChars[PendingChars.size()]) != kEndOfTextChar) {
      cx_.Format.Reader->NewWord(WindowItems(lookup.LookAheadCount + 1));
    }
  }
  WordRaw += c;
  WordRawText += c;
  const bool upper = IsSourceUpper(c);
  const bool quoted = LetterPos >= 2 && IsQuote(WordLetters[0]);
  if (upper && CapitalOpen) {
    if (LetterPos == 1 || (LetterPos == 2 && quoted)) {
      WordCapChar = '1';
    } else if ((LetterPos == 2 && !quoted) || (LetterPos == 3 && quoted)) {
      WordCapChar = '2';
      CapitalOpen = false;
    }
  }
  if (upper && WordCapChar != '*' && LetterPos >= 2) {
    const bool low = WordCapChar == '0';
    const bool lowOrCap = low || WordCapChar == '1';
    if (!quoted ? ((LetterPos >= 3 && lowOrCap) || low) : ((LetterPos >= 4 && lowOrCap) || (LetterPos >= 3 && low))) {
      WordCapChar = '*';
    }
  }
  char stored = c;
  if (sn.Source->Is(Language::German) && upper && LetterPos > (quoted ? 2 : 1)) stored = sn.Source->Letters.ToLower(c);
  WordLetters += stored;
  if (LetterPos <= static_cast<std::int16_t>(kWindowWordLength)) WordText += stored;
  if (LetterPos < 32000) ++LetterPos;
  if (c == '-') CapitalOpen = false;
}

// ---- end of a text word ------------------------------------------------------

static bool IsNumberStart(std::string_view word) {
  if (platform::IsInteger(word)) return true;
  return word.size() > kUsDollarPrefix.size() && word.starts_with(kUsDollarPrefix) &&
         platform::IsInteger(word.substr(kUsDollarPrefix.size()));
}

// A German day or ordinal in digits takes a dot (am 3. Mai, vom 14. bis 16.
// August): the dot after one or two digits and a blank is the ordinal's, not
// the sentence's end, where the word after it is a month or opens in lower
// case, as no sentence does. `after` holds the character read after the
// blank; the word's further letters and the character after them are added.
bool TextDriver::OrdinalDotBefore(std::string& after) {
  const Sentence& sn = cx_.sentence;
  if (!sn.Source->Is(Language::German) || WordLetters.size() > 2 || PendingChars.view() != " " ||
      !IsSourceLetter(after[0]))
    return false;
  for (std::uint8_t c = ReadInputChar(); IsSourceLetter(static_cast<char>(c)); c = ReadInputChar())
    after += static_cast<char>(c);
  after += static_cast<char>(CurChar);
  const std::string_view word(after.data(), after.size() - 1);
  return !IsSourceUpper(word[0]) || de_ru::lexicon::kMonths.Contains(word);
}

// "3,5" and "3. 5" go on as one number "3.5".
void TextDriver::ContinueNumber() {
  const std::uint8_t sep = CurChar;
  // No number goes on past the end of a text (the markup after it is read
  // with the next text, in its order).
  if (!PendingChars.empty() && static_cast<std::uint8_t>(PendingChars[1]) == kEndOfTextChar) return;
  std::uint8_t c = ReadInputChar();
  std::string after(1, static_cast<char>(c));
  const bool ordinal = sep == '.' && OrdinalDotBefore(after);
  const bool dotKept = !IsDigit(c) && !(sep == '.' && c == ' ') && !ordinal;
  if (!dotKept && DotItems != nullptr) {  // the dot is no mark: its items stay with the number
    AttachItems(DotItems);
    DotItems = nullptr;
  }
  if (!IsDigit(c)) {
    PendingChars += after;
    CurChar = (sep == '.' && (c == ' ' || ordinal)) ? ' ' : sep;
    return;
  }
  std::string text = WordLetters;
  text += '.';
  while (IsDigit(c)) {
    text += static_cast<char>(c);
    c = ReadInputChar();
  }
  if (c == '%') {
    text += '%';
    c = ReadInputChar();
  } else {
    while (c == '.') {
      std::uint8_t d = ReadInputChar();
      if (!IsDigit(d)) {
        PendingChars += static_cast<char>(d);
        break;
      }
      text += '.';
      while (IsDigit(d)) {
        text += static_cast<char>(d);
        d = ReadInputChar();
      }
      c = d;
    }
  }
  while (!cx_.Format.WordDelimSet.test(c)) {
    text += static_cast<char>(c);
    c = ReadInputChar();
  }
  CurChar = c;
  WordLetters = text;
  WordRaw = text;
  WordCapChar = '0';
}

// "U S A B" typed with single blanks is one word. `word` holds the one letter.
void TextDriver::JoinSpacedCapitals(std::string& word, std::uint8_t& caps) {
  Sentence& sn = cx_.sentence;
  std::string run = word;
  std::string consumed;  // as typed, to push back when nothing is joined
  int blanks = 0;
  bool raised = false;
  bool endedOnLetter = false;
  std::uint8_t endChar = 0;
  std::uint8_t c = NextChar();
  consumed += static_cast<char>(c);
  for (;;) {
    if (!IsSourceLetter(static_cast<char>(c))) {
      endChar = c;
      break;
    }
    ++blanks;
    const char letter = static_cast<char>(c);
    run += (sn.Source->Is(Language::German) && IsSourceUpper(letter)) ? sn.Source->Letters.ToLower(letter) : letter;
    if (IsSourceUpper(letter) && caps % 3 == 1) {
      caps = static_cast<std::uint8_t>(caps + 1);
      raised = true;
    }
    std::uint8_t d = NextChar();
    consumed += static_cast<char>(d);
    if (d != ' ') {
      endedOnLetter = true;
      endChar = d;
      break;
    }
    c = NextChar();
    consumed += static_cast<char>(c);
  }
  if (blanks < 3) {
    PushBackFront(consumed);
    CurChar = ' ';
    if (raised) caps = static_cast<std::uint8_t>(caps - 1);
    return;
  }
  if (endedOnLetter && !cx_.Format.WordDelimSet.test(endChar)) {
    // The last letter begins the next word.
    run.pop_back();
    PushBackFront(std::string_view(consumed).substr(consumed.size() - 2));
    CurChar = ' ';
  } else if (endedOnLetter || cx_.Format.WordDelimSet.test(endChar)) {
    CurChar = endChar;
  } else {
    PushBackFront(std::string_view(consumed).substr(consumed.size() - 1));
    CurChar = ' ';
  }
  word = run;
}

void TextDriver::SplitContraction(std::string& word) {
  for (const de_ru::words::Contraction& c : de_ru::words::kContractions) {
    if (word == c.joined) {
      word = c.preposition;
      std::string article(c.article);
      article += ' ';
      PushBackFront(article);
      return;
    }
  }
}

void TextDriver::RussianWordForms(std::string& word, std::uint8_t caps) {
  std::string low = word;
  if (caps % 3 == 1 && !low.empty()) low[0] = LoCaseCyr(low[0]);
  if (caps % 3 == 2) {
    for (char& ch : low) ch = LoCaseCyr(ch);
  }
  if (low == rules_ru::words::kPozhaluysta.view()) {
    if (CurChar == ',') CurChar = ' ';
    return;
  }
  const grammar::RuleRows walked = ru_de::lexicon::kWalkedForms.Rows(low);
  if (walked.empty()) return;
  std::string out(walked.front()[ru_de::lexicon::walked_forms::kReplacement]);
  if (caps % 3 == 1) out[0] = UpCaseCyr(out[0]);
  if (caps % 3 == 2) {
    for (char& ch : out) ch = UpCaseCyr(ch);
  }
  word = out;
}

void TextDriver::EndTextWord() {
  MorphologyContext& cx = cx_;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  if ((CurChar == '.' || CurChar == ',') && IsNumberStart(WordLetters)) ContinueNumber();
  InWord = 0;
  lookup.LookAheadCount = static_cast<std::int16_t>(std::min<int>(lookup.LookAheadCount + 1, kWindowSize));
  const int k = lookup.LookAheadCount;
  std::uint8_t caps = WordCapChar == '1' ? 1 : WordCapChar == '2' ? 2 : WordCapChar == '*' ? 100 : 0;

  std::string& word = WordLetters;
  std::string& raw = WordRaw;
  if (word.size() >= 2) {
    if (IsQuote(word.front())) {
      caps = static_cast<std::uint8_t>(caps + 3);
      word.erase(0, 1);
      if (!raw.empty()) raw.erase(0, 1);
    }
    if (word.size() >= 2 && IsQuote(word.back())) {
      caps = static_cast<std::uint8_t>(caps + 6);
      word.pop_back();
      if (!raw.empty()) raw.pop_back();
    }
  }
  if (word.size() == 1 && caps % 3 == 1 && CurChar == ' ') JoinSpacedCapitals(word, caps);
  SplitContraction(word);
  if (sn.Source->Is(Language::Russian)) RussianWordForms(word, caps);

  const std::string& text = caps >= 100 ? raw : word;
  LookAheadWords[static_cast<std::size_t>(k)] = text;
  LookAheadFullWords[static_cast<std::size_t>(k)] = text;
  WordText = word;

  if (word.size() == 1 && caps % 3 == 1) {
    const bool lastAllCaps = sn.WordCount > 0 && SlotAt(sn, sn.WordCount).CapCode % 3 == 2;
    const bool prevAllCaps = k > 1 && lookup.LookAheadCaps[static_cast<std::size_t>(k - 1)] % 3 == 2;
    if (lastAllCaps || prevAllCaps) caps = static_cast<std::uint8_t>(caps + 1);
  }
  lookup.LookAheadCaps[static_cast<std::size_t>(k)] = caps;
  if (sn.Source->Is(Language::German)) lookup.LookAheadAnalysed[static_cast<std::size_t>(k)] = 0;
  cx_.Format.Reader->WordEnd();
}

void TextDriver::SkipBlanksAfterWord() {
  MorphologyContext& cx = cx_;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  TTokenItem* list = nullptr;
  TTokenItem** tail = &list;
  for (;;) {
    std::uint8_t c = cx_.Format.Reader->ReadChar();
    if (c == ItemMark) {
      GatherItems(tail, TakePendingItems(cx_.Format));
      continue;
    }
    if (c == ' ') continue;
    if (list != nullptr) {
      if (lookup.LookAheadCount == 0 && sn.WordCount == 0) {
        AppendItem(SentenceLeadItems, list);
      } else if (lookup.LookAheadCount == 0) {
        AppendItem(SlotItems(sn.WordCount, 1), list);
      } else {
        AppendItem(WindowItems(lookup.LookAheadCount), list);
      }
    }
    PendingChars += static_cast<char>(c);
    return;
  }
}

// ---- token words -----------------------------------------------------------------

TReading* TextDriver::NewTokenReading(std::string_view cls) {
  Sentence& sn = cx_.sentence;
  TReading* r = NewReading(sn, nullptr, 1);
  r->WordSpan = 1;
  r->EntryCount = 1;
  r->EntryCount2 = 1;
  TReadingEntry& e = r->Entries[0];
  e.ClassCode = cls;
  e.SubclassCode = cls;
  return r;
}

// A token reading replaces one made earlier for the same word.
void TextDriver::ReplaceTokenReading(TReading* r) {
  Sentence& sn = cx_.sentence;
  if (TokenMade && TokenReading != nullptr) FreeReadingList(sn, TokenReading);
  sn.WordReadings = r;
  TokenReading = r;
  TokenMade = true;
}

bool TextDriver::MakeTokenWord() {
  MorphologyContext& cx = cx_;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  const auto k = static_cast<std::size_t>(lookup.LookAheadCount);
  const std::string_view w = LookAheadWords[k].view();
  TokenReading = sn.WordReadings;
  // A word the reader marks, or a code-like token as written (WordRaw is the
  // word just read), stays as it stands.
  const bool code = IsCodeLikeToken(WordRaw);
  if (code || !cx_.Format.Reader->WordPart(LookAheadItems[k])) {
    const std::string_view text = code ? std::string_view(WordRaw) : std::string_view(LookAheadFullWords[k]);
    TReading* r = NewTokenReading("d");
    r->SourceText = code ? text : w;
    r->Entries[0].Form = code ? text : w;
    SetFullText(cx_, r, text);
    sn.WordReadings = r;
    TokenReading = r;
    return true;
  }
  struct TokenRow {
    Language source;
    std::string_view token;
    std::string_view cls;
  };
  static constexpr TokenRow kTokens[] = {
      {Language::Russian, "-", "**"},
      {Language::German, "'", "66"},
      {Language::German, "-", "**"},
  };
  for (const auto& row : kTokens) {
    if (!sn.Source->Is(row.source) || w != row.token) continue;
    TReading* r = NewTokenReading(row.cls);
    r->Entries[0].Form = row.token;
    r->SourceText = row.token;
    r->Entries[0].FeatureCount = 0;
    sn.WordReadings = r;
    TokenReading = r;
    return true;
  }
  return false;
}

static bool IsNumberText(std::string_view w) { return platform::IsInteger(w) || platform::IsReal(w); }

bool TextDriver::CheckNumberToken() {
  MorphologyContext& cx = cx_;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  const auto k = static_cast<std::size_t>(lookup.LookAheadCount);
  const std::string_view w = LookAheadWords[k].view();
  const std::string& full = LookAheadFullWords[k];
  const bool dollarsUs = w.size() > kUsDollarPrefix.size() && w.starts_with(kUsDollarPrefix);
  bool number = IsNumberText(w) || dollarsUs;
  if (!number && sn.Source->Is(Language::German) && w.size() >= 2) {
    const char last = w.back();
    number = (last == kPercentSign || last == kDollarSign || !LetterUnitWord(last).empty()) &&
             IsNumberText(w.substr(0, w.size() - 1));
  }
  if (!number) return false;

  TReading* r = NewTokenReading("a");
  TReadingEntry& e = r->Entries[0];
  e.Code30 = std::string_view("\x02", 1);
  e.Code32 = "3";
  e.FormClass = 0;
  e.FeatureCount = 0;
  r->SourceText = w;
  std::string form = full;
  if (sn.Source->Is(Language::German)) {
    const std::string_view dollar(&kDollarSign, 1);
    if (!w.empty() && w[0] == kDollarSign) {
      form = full.substr(1);
      form += ' ';
      form += UnitWord(dollar);
    } else if (dollarsUs) {
      form = full.substr(kUsDollarPrefix.size());
      form += ' ';
      form += UnitWord(dollar);
      std::uint8_t& caps = lookup.LookAheadCaps[k];
      caps = static_cast<std::uint8_t>(caps - caps % 3);
    } else if (const std::string_view unit = LetterUnitWord(w.back()); !unit.empty()) {
      form = full.substr(0, full.size() - 1);
      form += unit;
    }
  }
  e.Form = form;
  SetFullText(cx_, r, form);
  ReplaceTokenReading(r);
  return true;
}

// Abbreviations: "z.B." keeps its dot, single capitals and a few short words
// become one token with their mark.
void TextDriver::CheckAbbreviation() {
  MorphologyContext& cx = cx_;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  const auto k = static_cast<std::size_t>(lookup.LookAheadCount);
  const std::string_view w = LookAheadWords[k].view();
  // A file name (dpkg_1.0.deb.) takes no abbreviation's dot: its token is
  // written as it stood, and the dot ends the sentence. A bracket after a
  // dotted word (1.2.3)) stays a bracket.
  if (CurChar == '.' && w.find('.') != std::string_view::npos && !IsCodeLikeToken(WordRaw)) {
    LookAheadWords[k] += '.';
    LookAheadFullWords[k] += '.';
    if (DotItems != nullptr) {
      AppendItem(LookAheadItems[k], DotItems);
      DotItems = nullptr;
    }
    CurChar = ' ';
    return;
  }
  const std::uint8_t caps = lookup.LookAheadCaps[k];
  const bool oneLetter = w.size() == 1 && (caps % 3 == 1 || caps % 3 == 2) &&
                         !(sn.Source->Is(Language::Russian) && w == rules_ru::words::kYaCap.view() && sn.WordCount == 0 && k == 1);
  const grammar::RuleRows germanAbbreviation = de_ru::lexicon::kDottedAbbreviations.Rows(w);
  const grammar::RuleRows russianAbbreviation = ru_de::lexicon::kAbbreviations.Rows(w);
  const bool dotWord = CurChar == '.' && !germanAbbreviation.empty();
  // A word a quote closes before a bracket ("x")) is no list label (a)) nor
  // an abbreviation; the caps code counts the closing quote (6 and up).
  if (CurChar == ')' && caps % 100 >= 6) return;
  const bool bracket = w.size() == 1 && CurChar == ')';
  const bool russianWord = sn.Source->Is(Language::Russian) && !russianAbbreviation.empty();
  if (!oneLetter && !dotWord && !bracket && !russianWord) return;

  TReading* r = NewTokenReading(std::string_view("\0", 1));
  TReadingEntry& e = r->Entries[0];
  std::string_view cls;
  // A Russian letter is written in the German text's letters.
  auto inGermanLetters = [](std::string_view letter) {
    platform::String255 translit;
    TranslitWord(true, platform::String255(letter), translit);
    return std::string(translit.view());
  };
  if (CurChar == ')') {
    std::string text = sn.Source->Is(Language::Russian) ? inGermanLetters(w) : std::string(w);
    e.Form = text + ')';
    r->SourceText = std::string(w) + ')';
    cls = "**";
  } else if (oneLetter) {
    std::string text =
        sn.Source->Is(Language::Russian) ? inGermanLetters(w.substr(0, 1)) : std::string(1, UpCaseGerman(w[0]));
    text += '.';
    e.Form = text;
    r->SourceText = text;
  } else {
    r->SourceText = w;
    e.Form = w;
    namespace abbreviations = ru_de::lexicon::abbreviations;
    if (sn.Source->Is(Language::German) && !germanAbbreviation.empty()) {
      e.Form = germanAbbreviation.front()[de_ru::lexicon::dotted_abbreviations::kRussian];
      cls = "d";
    } else if (sn.Source->Is(Language::Russian) && !russianAbbreviation.empty() &&
               russianAbbreviation.front()[abbreviations::kAfterNumber].empty()) {
      e.Form = russianAbbreviation.front()[abbreviations::kGerman];
      cls = "d";
    } else if (sn.Source->Is(Language::Russian) && !russianAbbreviation.empty()) {
      bool afterNumber = false;
      if (TReading* last = sn.WordCount > 0 ? FirstReadingOf(sn, sn.WordCount) : nullptr;
          last != nullptr && last->EntryTotal > 0) {
        const TReadingEntry* le = EntryOf(last, last->EntryTotal);
        afterNumber = le != nullptr && (le->SubclassCode == "01" || le->SubclassCode == "a");
      }
      if (afterNumber) {
        r->SourceText = russianAbbreviation.front()[abbreviations::kAfterNumber];
        cls = "n";
        e.Code30 = "2";
        e.Code32 = "2";
      } else {
        r->SourceText = russianAbbreviation.front()[abbreviations::kGerman];
        cls = kClassSee.view();
        e.Code30 = "0";
        e.Code32 = "0";
      }
    }
  }
  if (!cls.empty()) {
    e.ClassCode = cls;
    e.SubclassCode = cls;
    if (cls == "d" || cls == "n" || cls == kClassSee.view()) e.InflKey1.clear();
    if (cls == "d") e.Code30.clear();
  }
  ReplaceTokenReading(r);
  CurChar = ' ';
}

// ---- consuming the window ----------------------------------------------------------

void TextDriver::SkipBlanksAndItems(int word) {
  for (;;) {
    std::uint8_t c = cx_.Format.Reader->ReadChar();
    if (c == ItemMark) {
      TTokenItem* list = TakePendingItems(cx_.Format);
      int target = 1;
      for (int j = 8; j >= 1; --j) {
        if (SlotItems(word, j) != nullptr) {
          target = j;
          break;
        }
      }
      AppendItem(SlotItems(word, target), list);
      continue;
    }
    if (c == ' ') continue;
    PendingChars += static_cast<char>(c);
    return;
  }
}

// A full stop, "!" or "?" standing alone between blanks (markup aside:
// <b>.</b>) with a word in lower case or a comma after it is a mark the text
// names (mit einem / oder . beginnt): no sentence opens in lower case or with
// a comma. One after a word
// or a bracket ends its sentence, whatever follows (ls(1). dpkg ...). Reads on
// to that word; what was read waits in PendingChars, the markup met in
// DotItems, which the mark's word takes.
bool TextDriver::LoneMarkGoesOn() {
  if (CurChar != '.' && CurChar != '!' && CurChar != '?') return false;
  // A mark in quotes („.“) stands alone too: the word so far is the opening
  // quote, and the closing one is read on with what follows.
  const bool quoted = MarkAfterLetters && WordLetters == "'";
  if (MarkAfterLetters && !quoted) return false;
  if (!quoted && CharBefore > ' ' && CharBefore != kEndOfTextChar) return false;
  if (PendingChars.empty()) PendingChars += static_cast<char>(ReadInputCharTo());
  // The closing quote's item is read into DotItems with it: the mark's word
  // writes it, so its apostrophe goes.
  if (quoted && PendingChars.view() == "'") {
    const auto next = static_cast<char>(ReadInputCharTo());
    if (next == ' ' || next == ',' || next == ';') PendingChars.clear();
    PendingChars += next;
  }
  if (PendingChars.view() == "," || PendingChars.view() == ";") return true;  // ein ?, das ...
  if (PendingChars.view() != " ") return false;  // an ellipsis, or no blank after the mark
  std::uint8_t c = ' ';
  while (c == ' ' && PendingChars.size() < 64) {
    c = ReadInputCharTo();
    PendingChars += static_cast<char>(c);
  }
  return IsSourceLetter(static_cast<char>(c)) && !IsSourceUpper(static_cast<char>(c));
}

bool TextDriver::EndsSentence() const { return cx_.Format.SentenceEndSet.test(CurChar) && !MarkGoesOn; }

void TextDriver::HandleSentenceMarks() {
  Sentence& sn = cx_.sentence;
  if (sn.WordCount >= kMaxWords) {
    FreeItemList(DotItems);
    DotItems = nullptr;
    return;
  }
  TReading* r = NewTokenReading("");
  sn.WordCount = static_cast<std::int16_t>(sn.WordCount + 1);
  const int w = sn.WordCount;
  TWordSlot& slot = SlotAt(sn, w);
  slot.FirstReading = r;
  slot.ReadingCount = 1;
  slot.CapCode = 0;
  slot.ReadAt = static_cast<std::uint8_t>(w);
  ClearSlotItemLists(sn, w);
  // A bracket read straight after a word stays joined to it (ls(1)).
  r->SplitPiece = MarkAfterLetters && IsOpeningBracket(CurChar);
  std::string text;
  // What stood after the mark, read to see whether a word follows (the end
  // tag of <b>/</b>), is the mark's.
  slot.ItemLists[0] = DotItems;
  DotItems = nullptr;
  if (CurChar != kEndOfTextChar && CurChar != 0) {
    text = static_cast<char>(CurChar);
    if (CurChar == '.') {
      if (!PendingChars.empty() && (PendingChars[1] == '\'' || PendingChars[1] == '.')) {
        text += PendingChars[1];
        PendingChars.erase(1, 1);
      }
    }
  }
  r->Entries[0].Form = text;
  r->SourceText = text;
  std::string_view cls;
  if (EndsSentence()) {
    cls = "!!";
  } else {
    cls = (CurChar == ',' || CurChar == ';' || CurChar == ':') ? "**" : "()";
  }
  r->Entries[0].ClassCode = cls;
  r->Entries[0].SubclassCode = cls;
  r->StandsApart = cls == "()" && !IsOpeningBracket(CurChar) && !IsClosingBracket(CurChar) && !MarkAfterLetters &&
                   (CharBefore <= ' ' || CharBefore == kEndOfTextChar) && !PendingChars.empty() &&
                   (PendingChars[1] == ' ' || PendingChars[1] == ',' || PendingChars[1] == ';');
  // Markup after a character read ahead (the comma of <b>/</b>, <b>.</b>)
  // is that character's, not this mark's.
  if (!EndsSentence() && PendingChars.view().find_first_not_of(' ') == std::string_view::npos) SkipBlanksAndItems(w);
  // A bracket before a sentence or after its mark goes on alone: the words
  // after it start a sentence of their own, and the next sentence does not
  // begin with the bracket that closed this one.
  const bool loneBracket = w == 1 && (IsOpeningBracket(CurChar) || IsClosingBracket(CurChar));
  if (loneBracket || sn.WordCount > kSentenceCloseWords - 1) HandOnSentence();
}

void TextDriver::FinishWord() {
  MorphologyContext& cx = cx_;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  if (lookup.LookAheadCount > 0 && !TokenMade) {
    AnalyseWindow(lookup.LookAheadCount);
  }
  if (cx_.Format.PartEndSet.test(CurChar) || SplitFlag) {
    while (lookup.LookAheadCount >= 1) {
      TakeLookAheadWord(cx_, sn.Source->Direction, kWindowSize);
      if (lookup.LookAheadCount > 0) AnalyseWindow(lookup.LookAheadCount);
    }
    if (!SplitFlag) HandleSentenceMarks();
  } else {
    TakeLookAheadWord(cx_, sn.Source->Direction, kWindowSize);
  }
}

void TextDriver::FreeSentenceItems() {
  Sentence& sn = cx_.sentence;
  for (int w = 1; w <= sn.WordCount && w <= kMaxWords; ++w) {
    for (TTokenItem*& list : SlotAt(sn, w).ItemLists) {
      FreeItemList(list);
      list = nullptr;
    }
  }
}

void TextDriver::AnalyseWindow(std::int16_t count) {
  MorphologyContext& cx = cx_;
  cx_.Passes->AnalyseWord(cx, 1, count, LookAheadWords);
}

void TextDriver::DiscardSentence() {
  Sentence& sn = cx_.sentence;
  FreeSentenceItems();
  FreeItemList(SentenceLeadItems);
  SentenceLeadItems = nullptr;
  ClearSentence(sn);
}

void TextDriver::HandOnSentence() {
  Sentence& sn = cx_.sentence;
  cx_.Passes->TranslateSentence(cx_);
  sn.WordCount = 0;
  SentenceLeadItems = nullptr;
  ForgetSentenceFullTexts(cx_, TokenReading);
}

void TextDriver::TranslateInputText() {
  MorphologyContext& cx = cx_;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  sn.WordCount = 0;
  sn.WordReadings = nullptr;
  TokenReading = nullptr;
  PendingChars.clear();
  SentenceLeadItems = nullptr;
  DotItems = nullptr;
  CurChar = ' ';  // the text's start is as after a blank
  LookAheadItems.fill(nullptr);
  lookup.LookAheadCount = 0;
  InWord = 0;
  TokenMade = false;
  SplitFlag = false;
  while (TextReadAhead(PendingChars) || !cx_.Format.Reader->EndOfInput()) {
    CycleEnd = false;
    do {
      CharBefore = CurChar;
      NextChar();
      bool dotInWord = false;
      if (CurChar == '.' || (CurChar == '/' && SlashContinuesPath(InWord != 0 ? WordRaw : std::string())))
        dotInWord = DotBelongsToWord();
      if (CurChar == kEndOfTextChar) CycleEnd = true;
      if (!cx_.Format.WordDelimSet.test(CurChar) || dotInWord) {
        AddWordLetter();
        // What stood after a dot that is a letter of the word follows it
        // (<b>.</b>b keeps its end tag after the dot).
        if (dotInWord && DotItems != nullptr) {
          AttachItems(DotItems);
          DotItems = nullptr;
        }
        continue;
      }
      MarkAfterLetters = InWord != 0;
      MarkGoesOn = LoneMarkGoesOn();
      if (InWord != 0) EndTextWord();
      if (CurChar == ' ' && PendingChars.empty()) SkipBlanksAfterWord();
      if (lookup.LookAheadCount > 0) {
        TokenMade = MakeTokenWord();
        if (!CheckNumberToken() && (CurChar == '.' || CurChar == ')')) CheckAbbreviation();
      } else {
        TokenMade = false;
      }
      if (TokenMade && lookup.LookAheadCount > 1) {
        // The words before the token are looked up first.
        lookup.LookAheadCount = static_cast<std::int16_t>(lookup.LookAheadCount - 1);
        SplitFlag = true;
        TokenMade = false;
        TokenWaiting = true;
        FinishWord();
        TokenWaiting = false;
        lookup.LookAheadCount = 1;
        sn.WordReadings = TokenReading;
        TokenMade = true;
      }
      SplitFlag = false;
      if (lookup.LookAheadCount == kWindowSize || cx_.Format.PartEndSet.test(CurChar) || TokenMade) FinishWord();
      if (EndsSentence() && sn.WordCount > 0) {
        HandOnSentence();
        if (lookup.LookAheadCount == 0) LookAheadItems.fill(nullptr);
        // Text read ahead (a bracket after a full stop) comes first: the
        // end-of-input check would copy what follows it ahead of it, or lose
        // it at the end.
        if (ProgressAdapter(cx_) || (!TextReadAhead(PendingChars) && cx_.Format.Reader->EndOfInput())) CycleEnd = true;
      }
    } while (!CycleEnd);
  }
  ReleaseState();
}

void TextDriver::ReleaseState() {
  MorphologyContext& cx = cx_;
  LookupState& lookup = cx.lookup;
  Sentence& sn = cx.sentence;
  if (TokenWaiting) FreeReadingList(sn, TokenReading);  // a run stopped by an error
  TokenWaiting = false;
  for (TTokenItem*& list : LookAheadItems) {
    FreeItemList(list);
    list = nullptr;
  }
  FreeItemList(DotItems);
  DotItems = nullptr;
  FreeSentenceItems();
  FreeItemList(SentenceLeadItems);
  SentenceLeadItems = nullptr;
  ClearSentence(sn);
  lookup.LookAheadCount = 0;
  InWord = 0;
  TokenMade = false;
  TokenReading = nullptr;
  sn.WordReadings = nullptr;
  PendingChars.clear();
  ForgetSentenceFullTexts(cx_, TokenReading);
}

void DiscardSentence(Context& cx) { cx.Driver->DiscardSentence(); }

}  // namespace mireld
