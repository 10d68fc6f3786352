// What a context runs on the words and sentences of its direction: the
// analysis of the source words, the transfer passes, the synthesis of the
// target forms, what becomes of a finished sentence and of a word no
// dictionary knows. A context takes the set of its direction when it opens;
// tests hand their context a set of their own. Every member is set.
#pragma once

#include <cstdint>
#include <string_view>

#include "module/morphology/morphology_context.h"
#include "module/morphology/window.h"
#include "platform/strings/short_string.h"

namespace mireld {

struct Context;
struct SourceLanguage;

// Consults dictionary dictNo for word 1 of the window (with `count` words
// from it on) and builds WordReadings; a reading's WordSpan says how many
// window words it covers, 0 no match. Dictionary 1 starts a new list, a
// later one adds to it.
using AnalyseWordFn = void (*)(MorphologyContext& cx, std::uint8_t dictNo, std::int16_t count,
                               const LookAheadWordArray& words);
// A step over the whole sentence.
using SentencePassFn = void (*)(MorphologyContext& cx);
// Takes the finished sentence (passes, output) and empties it.
using SentenceFn = void (*)(Context& cx);
// Offered every word that no dictionary knows, prefixed with character 4.
using AddUserWordFn = void (*)(MorphologyContext& cx, std::string_view word);
// The name steps of the rules, as the lookup meets a capitalised word (the
// sentence's last word is the one before it). A reading a dictionary gave:
// true when it became a name after a title; `whole` is the word's whole text,
// `name` receives the whole name written.
using NameAfterTitleFn = bool (*)(Sentence& sn, TReading& r, std::string_view whole, platform::String255& name);
// The reading of a word found nowhere (`text`, made of letters): true when it
// became a name.
using UnknownNameFn = bool (*)(Sentence& sn, TReading& r, std::string_view text);

struct PassSet {
  AnalyseWordFn AnalyseWord;
  SentencePassFn SentencePasses;  // on sentences of two words or more
  SentencePassFn Synthesis;       // likewise, after the passes
  SentenceFn TranslateSentence;
  AddUserWordFn AddUserWord;
  NameAfterTitleFn NameAfterTitle;
  UnknownNameFn UnknownName;
};

// The two directions: the morphology and the rules, sentences translated and
// written, unknown words offered to the open unknown-word dictionary.
extern const PassSet kGermanToRussianPasses;
extern const PassSet kRussianToGermanPasses;
const PassSet& PassesOf(const SourceLanguage& source);

// A context that has not opened: words are looked up as written, sentences
// dropped unwritten, no word taken for a name.
extern const PassSet kLookUpOnlyPasses;

void NoSentencePass(MorphologyContext& cx);
bool NoNameAfterTitle(Sentence& sn, TReading& r, std::string_view whole, platform::String255& name);
bool NoUnknownName(Sentence& sn, TReading& r, std::string_view text);

}  // namespace mireld
