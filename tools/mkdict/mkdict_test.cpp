/*
 * Tests the dictionary compiler against the module it feeds. The first test builds records with
 * the module's own packer from hand-made components and requires EncodeRecord to produce the same
 * bytes. The rest parse sources and check the resulting record structure, the errors that
 * ParseSource, EncodeDictionary and CheckInflectionKeys raise, and the index keys EncodeDictionary
 * reports. Messages are matched as substrings, so each case pins only the part it quotes,
 * including the "t:N:" line prefix where given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictfile/entry_file.h"
#include "platform/strings/literals.h"
#include "tools/mkdict/dict_encoder.h"
#include "tools/mkdict/dict_source.h"
#include "tools/mkdict/inflection_keys.h"
#include "tools/mktables/paradigm_compiler.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using mireld::TDictComponent;
using mireld::TDictEntry;
using mireld::TEntryList;
using mireld::TEntryNode;

// --- Hand-built entries for the module's packer ----------------------------

// codes: up to six characters, "_" for an absent byte.
TDictComponent C(std::string_view word, std::string_view codes = "", std::string_view a = "", std::string_view b = "") {
  TDictComponent c;
  c.Word = word;
  // Each character fills CodeByte(i+1), position 1 first, and "_" writes 0; so "n3___\x80" sets
  // bytes 1, 2 and 6.
  for (std::size_t i = 0; i < codes.size(); ++i) {
    c.CodeByte(static_cast<int>(i) + 1) = codes[i] == '_' ? 0 : static_cast<std::uint8_t>(codes[i]);
  }
  c.CodeA = a;
  c.CodeB = b;
  return c;
}

// Level, mark and flag take raw bytes, so a source's {L=2} corresponds to the character '2', not
// the number 2.
TDictEntry E(std::initializer_list<TDictComponent> components, std::uint8_t level = 0, std::uint8_t mark = 0,
             std::uint8_t flag = 0) {
  TDictEntry e;
  e.Flag = flag;
  e.Level = level;
  e.Mark = mark;
  // Components are numbered from 1, as the module's Component accessor expects.
  int k = 1;
  for (const auto& c : components) e.Component(k++) = c;
  e.ComponentCount = static_cast<std::uint8_t>(components.size());
  return e;
}

struct Group {
  TDictComponent head;
  std::vector<TEntryNode> nodes;  // translations (kind 2) and items (kind 1), in order
};

// Packs each group as a list whose first node is the head entry, followed by its translation and
// item nodes. It then converts the headword to its stored form and trims the buffer to
// RecordLength plus two bytes, the same span the keys test uses to find the second record's
// offset.
Bytes ModuleRecord(std::string_view headword, const std::vector<Group>& groups, std::uint8_t direction) {
  Bytes r(mireld::kEntryBufferSize);
  mireld::InitEntryRecord(r.data(), headword);
  for (const auto& g : groups) {
    TEntryList list = mireld::NewEntryNode(E({g.head}));
    for (const auto& n : g.nodes) list.Nodes.push_back(n);
    EXPECT_TRUE(mireld::PackGroup(r.data(), list, direction));
  }
  mireld::HeadwordToStoredForm(r.data(), direction);
  r.resize(static_cast<std::size_t>(mireld::RecordLength(r.data())) + 2);
  return r;
}

// Node kind 2 is a translation and kind 1 a phrase item; Group.nodes keeps them in source order.
TEntryNode T(TDictEntry e) { return TEntryNode{e, 2}; }
TEntryNode I(TDictEntry e) { return TEntryNode{e, 1}; }

// --- The encoder agrees with the module's packer ----------------------------

constexpr auto kHaus = platform::latin1("Haus");
constexpr auto kHause = platform::latin1("Hause");
constexpr auto kStrasse = platform::latin1("Straße");
constexpr auto kFuer = platform::latin1("für");
constexpr auto kAerger = platform::latin1("Ärger");
constexpr auto kDom = platform::cp1251("дом");
constexpr auto kZdanie = platform::cp1251("здание");
constexpr auto kDomoj = platform::cp1251("домой");
constexpr auto kDoma = platform::cp1251("дома");
constexpr auto kMs = platform::cp1251("мс");
constexpr auto kUlica = platform::cp1251("улица");
constexpr auto kDlja = platform::cp1251("для");
constexpr auto kHoroshij = platform::cp1251("хороший");
constexpr auto kV = platform::cp1251("в");
constexpr auto kDome = platform::cp1251("доме");
constexpr auto kSchitat = platform::cp1251("Щука");
constexpr auto kYa = platform::cp1251("я");
constexpr auto kCode1a = platform::cp1251("1а");

TEST(EncoderAgreesWithPacker, ByteForByte) {
  struct Case {
    const char* source;
    mkdict::Direction direction;
    std::string_view headword;
    std::vector<Group> groups;
  };
  // In the first source, "_" leaves a code byte 0, so "[n 4 _ _ _ _ A=ab]" packs as codes "n4".
  // {L=2} and {M=*} become level '2' and mark '*'. The consecutive line "Haus [v]" joins the same
  // record as a group without nodes.
  const Case cases[] = {
      {"Haus [n 4 _ _ _ _ A=ab] = дом [n 1 A=мс] ; {L=2} здание [n 4]\n"
       "+ nach [p 3] Hause = домой [d]\n"
       "+ {M=*} zu Hause = дома [d]\n"
       "Haus [v]\n",
       mkdict::Direction::GermanToRussian, kHaus.view(),
       {
           {C(kHaus.view(), "n4", "ab"),
            {T(E({C(kDom.view(), "n1", kMs.view())})), T(E({C(kZdanie.view(), "n4")}, '2')),
             I(E({C("nach", "p3"), C(kHause.view())})), T(E({C(kDomoj.view(), "d")})),
             I(E({C("zu"), C(kHause.view())}, 0, '*')), T(E({C(kDoma.view(), "d")}))}},
           {C(kHaus.view(), "v"), {}},
       }},
      {"Straße [n 3 B=x] = улица [n 3 _ _ _ #128]", mkdict::Direction::GermanToRussian, kStrasse.view(),
       {{C(kStrasse.view(), "n3", "", "x"), {T(E({C(kUlica.view(), "n3___\x80")}))}}}},
      {"für [p 4] = {F=#3 L=1 M=&} для [p 2] хороший [a 1 x y z w]", mkdict::Direction::GermanToRussian,
       kFuer.view(),
       {{C(kFuer.view(), "p4"), {T(E({C(kDlja.view(), "p2"), C(kHoroshij.view(), "a1xyzw")}, '1', '&', 3))}}}},
      {"Ärger [n 1] = Щука", mkdict::Direction::GermanToRussian, kAerger.view(),
       {{C(kAerger.view(), "n1"), {T(E({C(kSchitat.view())}))}}}},
      {"дом [n 1 A=1а] = Haus [n 4 A=s B=er] ; Ärger\n"
       "+ в доме = im Haus [p n]\n",
       mkdict::Direction::RussianToGerman, kDom.view(),
       {{C(kDom.view(), "n1", kCode1a.view()),
         {T(E({C(kHaus.view(), "n4", "s", "er")})), T(E({C(kAerger.view())})), I(E({C(kV.view()), C(kDome.view())})),
          T(E({C("im"), C(kHaus.view(), "pn")}))}}}},
      {"я [1 2 3 4 5 6 A=a]", mkdict::Direction::RussianToGerman, kYa.view(),
       {{C(kYa.view(), "123456", "a"), {}}}},
  };
  for (const auto& c : cases) {
    auto records = mkdict::ParseSource(c.source, "case");
    // Each source has one headword, so exactly one record must come out before the bytes are
    // compared.
    ASSERT_EQ(records.size(), 1u) << c.source;
    Bytes ours = mkdict::EncodeRecord(records[0], c.direction, "case");
    // The Direction enumerator's value is passed as the packer's direction byte.
    Bytes module = ModuleRecord(c.headword, c.groups, static_cast<std::uint8_t>(c.direction));
    EXPECT_EQ(ours, module) << c.source;
  }
}

// --- Source format ---------------------------------------------------------

TEST(ParseSource, RecordsGroupsAndItems) {
  // The source mixes a comment, a blank line, a CRLF ending and an indented "+" line, all of which
  // must parse. The final Haus is not consecutive with the first, so it forms a third record.
  auto records = mkdict::ParseSource(
      "# a comment\n"
      "\n"
      "Haus [n 4] = дом\r\n"
      "  + nach Hause = домой ; домой [d]\n"
      "Haus [v]\n"
      "Tür [n 3] = дверь\n"
      "Haus [n 4] = дом\n",
      "t");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].groups.size(), 2u);  // consecutive groups of one headword
  EXPECT_EQ(records[0].groups[0].items.size(), 1u);
  // "домой ; домой [d]" gives two translations; a repeated word is not merged.
  EXPECT_EQ(records[0].groups[0].items[0].translations.size(), 2u);
  EXPECT_EQ(records[0].groups[0].items[0].phrase.components.size(), 2u);
  EXPECT_EQ(records[1].headword, U"Tür");
  EXPECT_EQ(records[2].headword, U"Haus");  // a later homograph is a record of its own
  EXPECT_EQ(records[2].line, 7);
}

TEST(ParseSource, FaultsNameTheirLine) {
  struct Case {
    const char* source;
    const char* message;  // part of the error
  } cases[] = {
      {"+ nach Hause = домой", "t:1: a phrase item before any headword"},
      {"Haus Hof = дом", "t:1: a headword is one word"},
      {"Haus [n 4 = дом", "t:1: missing ]"},
      {"Haus [n 4 5 6 7 8 9] = дом", "more than six code bytes"},
      {"Haus [nn] = дом", "the code \"nn\" is not one character"},
      {"Haus [#300] = дом", "bad byte number"},
      {"Haus [€] = дом", "the code character \"€\" (U+20AC) cannot be stored"},
      {"Haus [A=abc] = дом", "one or two characters"},
      {"Haus = дом [n 1 A=м99]", "t:1: the inflection key \"м99\" is too long"},
      {"Haus = дом [n 1 A=]", "t:1: an empty inflection key"},
      {"Haus [A=§] = дом", "does not read back"},
      {"Haus = {Q=1} дом", "header bytes are written"},
      {"Haus =", "a side without words"},
      {"ok\nHaus [n] = \xFF", "t:2: bad UTF-8"},
      {"les/ [v] = x", "empty word"},
      {"les [B=#130] = x", "does not read back"},
      {"les [B=#1#2#3] = x", "one or two characters"},
  };
  for (const auto& c : cases) {
    try {
      mkdict::ParseSource(c.source, "t");
      // Reaching this line means the faulty source was accepted.
      ADD_FAILURE() << "accepted: " << c.source;
    } catch (const mkdict::SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(EncodeRecord, RefusesWhatTheFormatCannotHold) {
  struct Case {
    const char* source;
    mkdict::Direction direction;
    const char* message;
  } cases[] = {
      {"ребёнок = Kind", mkdict::Direction::RussianToGerman, "write е"},
      {"Kind = ребёнок", mkdict::Direction::GermanToRussian, "write е"},
      {"café = кафе", mkdict::Direction::GermanToRussian, "cannot be stored"},
      {"Donaudampfschifffahrtsgesellschaft = x", mkdict::Direction::GermanToRussian, "longer than 29"},
      {"Haus = а б в г д е ж з и", mkdict::Direction::GermanToRussian, "1 to 8 words"},
      {"Haus\n+ a b c d e f g h = дом", mkdict::Direction::GermanToRussian, "at most 7 words"},
  };
  for (const auto& c : cases) {
    // These sources parse; only EncodeDictionary refuses them.
    auto records = mkdict::ParseSource(c.source, "t");
    try {
      mkdict::EncodeDictionary(records, c.direction, "t");
      ADD_FAILURE() << "accepted: " << c.source;
    } catch (const mkdict::SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // A record over 20480 bytes.
  std::string big = "Haus =";
  // Fifty sides of eight words each stay within the 1-to-8 words rule, so only the size of the
  // whole record can make encoding throw.
  for (int i = 0; i < 50; ++i) {
    big += i ? " ;" : "";
    for (int w = 0; w < 8; ++w) big += " ДДДДДДДДДДДДДДДДДДДДДДДДДДДД";  // capitals go raw
  }
  auto records = mkdict::ParseSource(big, "t");
  EXPECT_THROW(mkdict::EncodeDictionary(records, mkdict::Direction::GermanToRussian, "t"), mkdict::SourceError);
}

TEST(EncodeDictionary, KeysAreStoredHeadwordsAndVariantsAtTheirOffsets) {
  // The two Haus lines are consecutive, so they form one record; Häus, named in both, is kept once
  // among the variants.
  auto records = mkdict::ParseSource(
      "Tür = дверь\n"
      "Haus/Häus = дом\n"
      "Haus/Häus/Hau [v]\n",
      "t");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].headword, U"Haus");
  EXPECT_EQ(records[1].variants, (std::vector<std::u32string>{U"Häus", U"Hau"}));
  mkdict::EncodedDictionary d = mkdict::EncodeDictionary(records, mkdict::Direction::GermanToRussian, "t");
  // Keys come in record order, each headword before its variants: Tür, then Haus, Häus and Hau,
  // the last three pointing at the second record.
  ASSERT_EQ(d.keys.size(), 4u);
  // The second record starts right after the first, at its RecordLength plus two.
  const auto second = static_cast<std::uint32_t>(mireld::RecordLength(d.entries.data()) + 2);
  struct Key {
    std::string key;
    std::uint32_t offset;
  } expected[] = {{"T\xF7r", 0}, {"Haus", second}, {"H\xF5us", second}, {"Hau", second}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(d.keys[i].key, expected[i].key) << i;
    EXPECT_EQ(d.keys[i].offset, expected[i].offset) << i;
  }
}

TEST(ParseSource, CodeStringsByNumber) {
  // The headword les is also indexed as lies; #2#50 gives code_b the bytes 2 and 50.
  auto records = mkdict::ParseSource("les/lies [v _ t _ _ _ B=#2#50] = чита", "t");
  ASSERT_EQ(records.size(), 1u);
  const auto& head = records[0].groups[0].head;
  EXPECT_EQ(head.word, U"les");
  EXPECT_EQ(head.code_b, "\x02\x32");
  // codes is 0-based, so codes[2] is the third bracket entry, the t after "v _".
  EXPECT_EQ(head.codes[2], 't');
}

// --- Faults a user makes, named in the user's words --------------------------

TEST(SourceFaults, NameTheLineAndWhatIsWrong) {
  // A minimal paradigm source whose keys are м1, п1 and the analysis-row key е7; any other key in
  // the cases below is unknown.
  constexpr const char* kParadigms =
      "group 33\n"
      "features 1=1s\n"
      "м1 1 _\n"
      "п1 2 ы\n"
      "analyse 33 е7 _ 31\n";
  std::set<std::string> keys;
  std::string error;
  // The test stops here if the paradigm text itself is refused.
  ASSERT_TRUE(mktables::ReadParadigmKeys(kParadigms, "p.txt", keys, error)) << error;

  const auto DR = mkdict::Direction::GermanToRussian;
  const auto RD = mkdict::Direction::RussianToGerman;
  struct Case {
    const char* source;
    mkdict::Direction direction;
    const char* message;  // part of the error; nullptr: compiles
  } cases[] = {
      // A missing "=" is named as such, not as a second headword.
      {"Haus [n 4] дом [n 1]", DR, "t:1: missing \"=\" between the headword \"Haus\" and its translations"},
      {"Haus\n+ nach Hause домой", DR, "t:2: missing \"=\" between the phrase and its translations"},
      {"Haus Hof = дом", DR, "t:1: a headword is one word"},
      // Latin letters in Russian words (the o of дoм is Latin).
      {"Haus = дoм", DR, "t:1: the Russian word \"дoм\" holds the Latin letter \"o\""},
      {"Haus = house", DR, "the Russian word \"house\" holds the Latin letter \"h\""},
      {"дoм = Haus", RD, "t:1: the Russian word \"дoм\""},
      {"Haus\n+ zu Hause = дoма [d]", DR, "t:2: the Russian word \"дoма\""},
      // Inflection keys that no paradigm row has.
      {"Haus = дом [n 1 A=zz]", DR,
       "t:1: the Russian word \"дом\" names the inflection key \"zz\" (A=zz), which no paradigm row of p.txt has"},
      {"Haus = дом [n 1 A=м1 B=п2]", DR, "(B=п2)"},
      {"дом [n 1 A=м9] = Haus", RD, "(A=м9)"},
      {"Haus\n+ zu Hause = дом [n 1 A=ф1]", DR, "t:2:"},
      {"дом [n 1 A=м1]\n+ в доме [A=#200] = im Haus", RD,
       "t:2: the Russian word \"доме\" names the inflection key \"И\" (A=И)"},
      // Accepted: known keys (rows and analysis rows), the empty word, German codes.
      {"Haus [n 4 A=zz] = дом [n 1 A=м1 B=п1] ; * [d]", DR, nullptr},
      {"мо [v _ _ _ m _ A=е7] = könn", RD, nullptr},
      {"Haus = Дом-2", DR, nullptr},
  };
  // Each case parses, checks keys, then encodes. The first SourceError ends the case, so a key
  // fault is reported before any encoding fault.
  for (const Case& c : cases) {
    try {
      auto records = mkdict::ParseSource(c.source, "t");
      mkdict::CheckInflectionKeys(records, c.direction, keys, "p.txt", "t");
      mkdict::EncodeDictionary(records, c.direction, "t");
      EXPECT_EQ(c.message, nullptr) << "accepted: " << c.source;
    } catch (const mkdict::SourceError& e) {
      // An unexpected throw ends the whole test here and names the source.
      ASSERT_NE(c.message, nullptr) << c.source << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
