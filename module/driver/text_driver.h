// The translation run proper: characters come in through the format's reader
// hooks and are cut into text words; numbers, abbreviations, contractions and
// token words are recognised; up to eight text words wait in a look-ahead
// window so that multi-word dictionary entries can match; each window word is
// looked up (word_lookup.h) and joins the sentence, and the sentence is handed
// on at every sentence mark.
//
// One run at a time per context. Positions count from 1; index 0 of the
// window arrays is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "module/model/token_items.h"
#include "module/model/word_table.h"
#include "module/morphology/morphology_context.h"
#include "module/morphology/window.h"
#include "platform/strings/short_string.h"

namespace mireld {

// Sentences are handed on when they reach this many words; punctuation words
// are added only below kMaxWords.
inline constexpr int kSentenceCloseWords = 90;

inline constexpr std::uint8_t kEndOfTextChar = 26;

struct Context;

// The text driver of one context. Its state is public: the word lookup moves
// the window on, the sentence pipeline writes the lead items, tests look.
class TextDriver {
 public:
  explicit TextDriver(Context& cx) : cx_(cx) {}
  TextDriver(const TextDriver&) = delete;
  TextDriver& operator=(const TextDriver&) = delete;

  // Reads the whole input through the hooks the format driver installed and
  // translates it sentence by sentence.
  void TranslateInputText();
  // Hands the sentence on (the pass set's TranslateSentence) and forgets what
  // belonged to it.
  void HandOnSentence();
  // The analysis of the pass set on the window in the first dictionary.
  void AnalyseWindow(std::int16_t count);
  // Frees the sentence unwritten.
  void DiscardSentence();
  // Frees whatever a run left in the window and the sentence; the run calls it
  // at its end, tests may call it after stopping a run halfway.
  void ReleaseState();

  std::uint8_t CurChar = 0;
  LookAheadWordArray LookAheadWords;
  std::array<TTokenItem*, kWindowSize + 1> LookAheadItems{};
  // The whole text of each window word. LookAheadWords holds its first 80
  // characters, which is all a lookup needs; a word left untranslated is
  // written whole.
  std::array<std::string, kWindowSize + 1> LookAheadFullWords;

  WindowWord WordText;
  char WordCapChar = '0';
  platform::ShortString<81> WordRawText;
  std::int16_t LetterPos = 1;
  std::uint8_t InWord = 0;
  // The mark just read stood straight after a word's letters.
  bool MarkAfterLetters = false;
  TTokenItem* SentenceLeadItems = nullptr;
  TTokenItem* DotItems = nullptr;
  TReading* TokenReading = nullptr;

 private:
  bool IsSourceUpper(char c) const;
  bool IsSourceLetter(char c) const;
  TTokenItem*& WindowItems(int k);
  TTokenItem*& SlotItems(int word, int list);
  void AttachItems(TTokenItem* list);
  std::uint8_t ReadInputChar();
  std::uint8_t ReadInputCharTo();
  std::uint8_t TakeBufferedChar();
  std::uint8_t NextChar();
  void PushBackFront(std::string_view chars);
  bool DotBelongsToWord();
  void AddWordLetter();
  bool OrdinalDotBefore(std::string& after);
  void ContinueNumber();
  void JoinSpacedCapitals(std::string& word, std::uint8_t& caps);
  void SplitContraction(std::string& word);
  void RussianWordForms(std::string& word, std::uint8_t caps);
  void EndTextWord();
  void SkipBlanksAfterWord();
  TReading* NewTokenReading(std::string_view cls);
  void ReplaceTokenReading(TReading* r);
  bool MakeTokenWord();
  bool CheckNumberToken();
  void CheckAbbreviation();
  void SkipBlanksAndItems(int word);
  bool LoneMarkGoesOn();
  bool EndsSentence() const;
  void HandleSentenceMarks();
  void FinishWord();
  void FreeSentenceItems();

  Context& cx_;
  platform::String255 PendingChars;
  bool CycleEnd = false;
  bool TokenMade = false;
  bool SplitFlag = false;
  // The token reading waits in TokenReading alone while the words before it
  // are looked up.
  bool TokenWaiting = false;
  bool CapitalOpen = false;
  // The sentence mark just read stands alone and the text goes on in lower
  // case after it: a mark named in the text, not the sentence's end.
  bool MarkGoesOn = false;
  // The character read before the current one.
  std::uint8_t CharBefore = ' ';
  // The last item of the word being read: a word's items are appended there
  // rather than after a walk of its whole list. Only the reading of the word
  // touches its list, so this holds from the word's start to its end.
  TTokenItem* WordItemsTail = nullptr;
  // The word being built, whole: WordText and WordRawText hold their first 80
  // and 81 characters.
  std::string WordLetters;
  std::string WordRaw;
};

// The sentence step of a context that has not opened.
void DiscardSentence(Context& cx);

}  // namespace mireld
