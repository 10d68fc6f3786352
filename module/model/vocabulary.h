// The grammar's vocabulary: word classes, verb kinds, participle kinds, case,
// gender and number, word and sense marks. Each enumerator's value is the byte
// (or the two bytes) the sentence, the dictionaries and the tables store, so
// naming a code changes no stored byte. They sit in the model because the
// reading entry and the analyses below the rules read and write them; the
// rule wings reach them through module/grammar/.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/strings/short_string.h"

namespace mireld {

// A member's word class: ClassCode on the target side, SubclassCode on the
// source side (the dictionaries' part-of-speech letter). A one-letter code is
// its byte; a two-letter code is its first byte plus 256 times its second.
enum class WordClass : std::uint16_t {
  // The member yields no word: a code of one byte 0 (not the empty code).
  Zero = 0,
  Noun = 'n',  // also a personal pronoun
  Adjective = 'a',
  Verb = 'v',
  // An adverb; also a member a rule absorbed (its form "*" writes nothing).
  Adverb = 'd',
  Preposition = 'p',
  Conjunction = 'c',
  Article = 't',  // article or determiner
  RelativePronoun = '4',
  // Russian: an adjective-like pronoun; a German participle read as one.
  PronounAdjective = 'r',
  ShortAdjective = 's',  // a Russian short form (здорова)
  ReflexiveVerb = 'w',
  Subordinator = '2',  // a conjunction that opens a subordinate clause
  Gerund = 'y',        // an adverbial participle
  Numeral = 'u',  // a number written in digits
  // The particle zu before an infinitive; an unknown word taken as subject.
  Particle = '1',
  Dash = '*' + 256 * '*',         // "**": a dash between words
  Bracket = '(' + 256 * ')',      // "()"
  ClauseBreak = '!' + 256 * '!',  // "!!": a clause end the German builder set
  Apostrophe = '6' + 256 * '6',   // "66"
  // No code at all (the empty code): no byte is stored.
  None = 0xFFFF,
};

// The code a class stores.
inline platform::ShortString<2> CodeOf(WordClass c) {
  const auto v = static_cast<std::uint16_t>(c);
  if (c == WordClass::None) return {};
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  return std::string_view(bytes, v < 256 ? 1 : 2);
}

// The class a stored code names (an unnamed letter converts to its byte too).
template <std::size_t N>
constexpr WordClass ClassOfCode(const platform::ShortString<N>& code) {
  if (code.size() == 1) return static_cast<WordClass>(code.byte(1));
  if (code.size() == 2) return static_cast<WordClass>(code.byte(1) + 256 * code.byte(2));
  return WordClass::None;
}

// Codes compare as whole strings: "ab" never equals "a", and the empty code
// is no Zero.
template <std::size_t N>
constexpr bool CodeIs(const platform::ShortString<N>& code, WordClass c) {
  const auto v = static_cast<std::uint16_t>(c);
  if (c == WordClass::None) return code.empty();
  if (v < 256) return code.size() == 1 && code.byte(1) == v;
  return code.size() == 2 && code.byte(1) == (v & 0xFF) && code.byte(2) == (v >> 8);
}

// What a verb member's VerbKind byte says.
enum class VerbType : char {
  None = 0,
  Blank = ' ',
  Haben = 'h',
  Sein = 's',
  Werden = 'w',  // the auxiliary werden
  Modal = 'm',
  SeinPerfect = 'f',  // a perfect with sein: ist gekommen is a past, no passive
  BareParticiple = 'p',  // a participle that writes without its auxiliary
  Unmarked = '_',
};

// What a member's PartKind byte says of a participle.
enum class ParticipleKind : char {
  None = 0,
  Blank = ' ',
  GeStripped = 'g',     // a past participle the analysis took ge- from
  WithoutGe = 'G',      // a participle of a verb whose participle has no ge-
  // An infinitive or participle whose German form the rules built (werd-).
  FormBuilt = 'f',
  AsWritten = 'a',      // a short form read as an adjective: its form as written
};

// The first digit of a feature pair: a noun's case (a verb's person).
enum class Case : char {
  None = '0',
  Nominative = '1',
  Genitive = '2',
  Dative = '3',
  Accusative = '4',
  Instrumental = '5',
  Prepositional = '6',
  // A preposition's case chosen by the noun: dative or accusative in German,
  // accusative or genitive by animacy in Russian.
  ByNoun = '7',
  Blank = ' ',
  // TargetCase before a rule or synthesis sets it: byte 0.
  Unset = 0,
};

// The second digit of a feature pair: gender or the plural (a verb's number).
enum class Gender : char {
  None = '0',
  Masculine = '1',
  Plural = '2',
  Feminine = '3',
  Neuter = '4',
  Blank = ' ',
  // A noun's class byte (SourceClassByte, TargetClassByte) holds its gender;
  // a personal pronoun's may hold its person instead (only a pronoun's class
  // byte holds these). Byte 0 in a class byte, as in TargetGender until a
  // rule sets it, gives no gender.
  Unset = 0,
  FirstPersonSingular = '5',  // ich, я
  FirstPersonPlural = '6',    // wir, мы
  SecondPersonSingular = '7',  // du, ты
  SecondPersonPlural = '8',   // ihr and the polite Sie as вы
};

// The same two digits of a verb: person and number.
enum class Person : char {
  None = '0',
  First = '1',
  Second = '2',
  Third = '3',
  Blank = ' ',
  Imperative = '4',  // the imperative the rules chose (Lesen Sie! → Читайте!)
};

enum class Number : char {
  None = '0',
  Singular = '1',
  Plural = '2',
  Blank = ' ',
};

// A noun's or pronoun's class byte past the genders: a pronoun that names
// its person (SecondPersonPlural and the bytes between).
constexpr bool IsPersonByte(Gender g) { return static_cast<char>(g) > static_cast<char>(Gender::Neuter); }

// A person of the three, and a gender or the plural (what a past verb's
// second digit names): the pair of a finite verb has one of them.
constexpr bool IsPersonOfThree(Person p) { return p == Person::First || p == Person::Second || p == Person::Third; }
constexpr bool IsGenderOrPlural(Gender g) {
  return g == Gender::Masculine || g == Gender::Plural || g == Gender::Feminine || g == Gender::Neuter;
}

// A reading's WordCode: what the analysis or a rule marked on the whole word.
enum class WordMark : char {
  None = 0,
  Conditional = 'k',       // takes its own Konjunktiv II / the particle бы
  Imperative = 'i',        // keeps its perfective readings as an imperative
  AfterModal = 'm',        // an infinitive a modal or werden governs
  AfterZu = 'z',           // an infinitive with zu
  CompoundPart = 'd',      // the front part of a compound, or in one
  Compound = 'D',
  WerdenForm = 'w',        // a form of werden the verb forms built
  Settled = '0',           // the German builder placed it already
  // Handled: zu already set before the infinitive; in the Russian analysis,
  // a reading matched on its second code row.
  Handled = '!',
  Predicative = 's',       // an adjective standing as a predicate
  // The emptied place a separable verb was joined from (no rule reads it).
  VerbMoved = '\xF1',
};

// A reading's SemCode: a mark of its sense from the dictionary entry.
enum class SenseMark : char {
  None = 0,
  Blank = ' ',
  Animate = 'o',
  Phrase = '^',     // a phrase entry
  Pair = '&',       // a pair of words read as one
  Run = '*',        // a run of words read as one
  Title = 'n',      // a noun a name may follow as after Herr, Frau
  Date = 't',       // a number written with two dots (a date)
  Capitalised = 'l',
};

// A Russian verb's aspect: the class byte of its target member (a verb whose
// past has a stem of its own stores the past apart).
enum class Aspect : char {
  None = 0,  // no class byte
  Imperfective = '0',  // werden + infinitive gives буду + infinitive
  ImperfectivePast = '2',
  Perfective = '3',  // its own future; the past
  PerfectivePast = '4',
};

// What an adjective's class byte says. The same byte means other things on
// each side of each wing, so a step asks only the values of its own side.
enum class AdjectiveKind : char {
  None = 0,
  // German source (the German->Russian wing reads SourceClassByte):
  Numeral = '3',  // a number word read as an adjective (zwei, dritte)
  // Russian source (the Russian->German wing reads SourceClassByte):
  CountingNumeral = '2',  // a numeral that counts its noun
  HourNumeral = '3',      // the number of a clock time (в пять часов)
  // German target (the Russian->German wing writes and reads TargetClassByte):
  Strong = '\x01',  // strong endings in place of the article (possessives, dies, jen, wessen)
  TargetNumeral = '\x02',  // a numeral (два: zwei)
};

// What a verb member's InflVariant byte says of its object.
enum class VerbObject : char {
  None = 0,
  Transitive = 't',  // takes a direct object
  Reflexive = 's',
  // A transitive verb a rule made reflexive: its Russian form takes -ся.
  TakesSya = 'T',
};

// A Russian source word's paradigm key (InflKey0) where a rule asks which
// pronoun it reads: the key's two bytes, the first plus 256 times the second.
enum class ParadigmKey : std::uint16_t {
  Kakoj = '0' + 256 * '3',  // какой: welcher
  Takoj = '0' + 256 * '4',  // такой: solch
  Chej = '1' + 256 * '4',   // чей: wessen
  Tot = '1' + 256 * '7',    // тот, та, то read as an adjective
};

template <std::size_t N>
constexpr bool KeyIs(const platform::ShortString<N>& key, ParadigmKey k) {
  const auto v = static_cast<std::uint16_t>(k);
  return key.size() == 2 && key.byte(1) == (v & 0xFF) && key.byte(2) == (v >> 8);
}

// The last digit of a number written in digits that counts a singular noun in
// Russian (21 книга, 101 день).
inline constexpr char kSingularLastDigit = '1';

// The form of a member that writes nothing (an absorbed word, an auxiliary
// Russian leaves out).
inline constexpr std::string_view kUnsaidForm = "*";

// The inflection group of a Russian verb's participles (its InflKey2 row).
inline constexpr std::string_view kParticipleGroup = "40";

}  // namespace mireld
