// The converter on small hand-made inputs in each source format: dictd
// entries, the German lexicon's JSON, the Russian lexicon's files (a DAWG
// built here), and the sources built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "dictfile/resource_tables.h"
#include "tools/opendict/builder.h"
#include "tools/opendict/dawg.h"
#include "tools/opendict/dictd.h"
#include "tools/opendict/german_words.h"
#include "tools/opendict/json.h"
#include "tools/opendict/feminine_nouns.h"
#include "tools/opendict/negated_adjectives.h"
#include "tools/opendict/opencorpora.h"
#include "tools/opendict/particle_verbs.h"
#include "tools/opendict/pivot.h"
#include "tools/opendict/russian_words.h"
#include "tools/opendict/word_partners.h"
#include "tools/opendict/text.h"

namespace opendict {
namespace {

Json ParseOrDie(const std::string& text) {
  Json j;
  std::string error;
  EXPECT_TRUE(ParseJson(text, j, error)) << error;
  return j;
}

// --- dictd -------------------------------------------------------------------

// Offsets and lengths in dictd's base64 digits: 0 = A, 64 = BA.
std::string DictdNum(std::size_t v) {
  static const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  do {
    s.insert(s.begin(), digits[v % 64]);
    v /= 64;
  } while (v > 0);
  return s;
}

// An index of the entries of `text`, each opening at one of `heads`.
std::string DictdIndex(const std::string& text, const std::vector<std::string>& heads) {
  std::string index;
  for (std::size_t i = 0; i < heads.size(); ++i) {
    const std::size_t at = text.find(heads[i] + "\n") == 0 ? 0 : text.find("\n" + heads[i] + "\n") + 1;
    const std::size_t end = i + 1 < heads.size() ? text.find("\n" + heads[i + 1] + "\n", at) + 1 : text.size();
    index += heads[i] + "\t" + DictdNum(at) + "\t" + DictdNum(end - at) + "\n";
  }
  return index;
}

// A translation's words without the notes in brackets and the aspect labels
// the dictionary writes among them.
TEST(DictdTest, TranslationsWithoutNotesAndLabels) {
  const struct {
    const char* body;
    std::vector<std::string> translations;
  } cases[] = {
      {"увидеть св снова\nwieder treffen\n", {"увидеть снова"}},
      {"1. защитить св, защищать нсв диссертацию\n", {"защитить", "защищать диссертацию"}},
      {"встретить сов., встречать несов.\n", {"встретить", "встречать"}},
      {"стоять  (открытым)\n", {"стоять"}},
      {"святой, свет\n", {"святой", "свет"}},  // words that open with the letters stay
      {"св\n", {}},                              // a label alone is no translation
  };
  for (const auto& c : cases) EXPECT_EQ(SplitTranslations(c.body), c.translations) << c.body;
}

// A sense whose every explanation opens with a label of register (rare, out
// of use, a region's, slang, a trade's) is marked; a label among other words
// before the colon, or grammar, is not one.
TEST(DictdTest, SensesOfARegister) {
  const struct {
    const char* body;
    std::vector<int> marked;
  } cases[] = {
      {"1. скакун\ngehoben, Plural 1: edles Pferd\n2. конь 2.\nPlural 2: Pferd\n 3.\nSpringer\n", {1}},
      {"1. бабки\nDeutschland; salopp: Geld\n2. мох\nwurzellose Sporenpflanze\n", {1}},
      {"1. отстоять\n; umgangssprachlich, selten: seine Zeit verbringen\n2. понимать\nerfassen\n", {1}},
      // The second explanation of конь is plain: the horse is no word of a register.
      {"1. скакун\nPferd\n2. конь\ngehoben: Pferd\n 3.\nSchach: Springer\n", {}},
      {"1. лист\nPlural selten: Blatt\n2. кора\nRinde\n", {}},
      {"1. лист\nBotanik: Blatt\n", {}},  // a field of knowledge, not a register
      {"дом\nveraltet: Haus\n", {}},     // one sense, not numbered
  };
  for (const auto& c : cases) EXPECT_EQ(MarkedSenses(c.body), c.marked) << c.body;
}

TEST(DictdTest, ReadsHeadwordsClassesAndTranslations) {
  const std::string text =
      "Haus /haʊ̯s/ <n, neut>\nдом 2.\nzum Wohnen dienendes Gebäude\n 3.\nFamilie\n"
      "aufstehen /ˈaʊ̯fˌʃteːən/ <v>\n1. встать, вставать\nsich erheben\n2. стоять (открытым)\noffen stehen\n"
      "stark /ʃtaʁk/ <adj>\nсильный, кре\xCC\x81пкий\nmit Kraft\n";
  // Offsets and lengths in dictd's base64 digits: 0 = A, 64 = BA.
  auto num = [](std::size_t v) {
    static const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    do {
      s.insert(s.begin(), digits[v % 64]);
      v /= 64;
    } while (v > 0);
    return s;
  };
  const std::size_t a = text.find("aufstehen"), s = text.find("stark");
  const std::string index = "00databaseinfo\tA\tB\nHaus\t" + num(0) + "\t" + num(a) + "\naufstehen\t" + num(a) + "\t" +
                            num(s - a) + "\nstark\t" + num(s) + "\t" + num(text.size() - s) + "\nHaus\t" + num(0) +
                            "\t" + num(a) + "\n";
  const auto entries = ReadDictd(index, text);
  ASSERT_EQ(entries.size(), 3u);  // the repeated index line is read once
  EXPECT_EQ(entries[0].headword, "Haus");
  EXPECT_EQ(entries[0].pos, "n");
  EXPECT_EQ(entries[0].gender, "neut");
  EXPECT_EQ(entries[0].translations, std::vector<std::string>{"дом"});
  EXPECT_EQ(entries[1].pos, "v");
  EXPECT_EQ(entries[1].translations, (std::vector<std::string>{"встать", "вставать", "стоять"}));
  EXPECT_EQ(entries[1].senses, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(entries[2].translations, (std::vector<std::string>{"сильный", "крепкий"}));  // stress mark dropped
  EXPECT_EQ(entries[2].senses, (std::vector<int>{0, 0}));  // one sense, not numbered
  EXPECT_EQ(entries[0].senses, std::vector<int>{0});       // "2." after a word is no sense of its own
}

// --- JSON --------------------------------------------------------------------

TEST(JsonTest, ParsesAndRefuses) {
  const Json j = ParseOrDie(R"({"a": ["x\u00e4", "y"], "b": {"c": true, "d": null}, "n": -1.5e3})");
  EXPECT_EQ(j.Find("a")->Str(), "xä");  // an array reads as its first string
  EXPECT_TRUE(j.Find("b")->Find("c")->boolean);
  EXPECT_EQ(j.Find("n")->text, "-1.5e3");
  EXPECT_EQ(j.Find("missing"), nullptr);
  for (const char* bad : {"{", "[1,]", "{\"a\" 1}", "\"open", "[1] 2", "{\"a\":\"\\q\"}"}) {
    Json out;
    std::string error;
    EXPECT_FALSE(ParseJson(bad, out, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

// --- German lexicon ------------------------------------------------------------

TEST(GermanNounTest, GenderPluralGenitiveAndUmlaut) {
  const struct {
    const char* word;
    char gender;
    const char* entry;
    int plural, genitive, umlaut_pos, umlaut_row;
    std::vector<std::string> variants;
  } cases[] = {
      // Umlaut plurals: the stem variant is indexed, the row builds it.
      {"Haus", '4', R"({"NOM":{"SIN":"Haus","PLU":"Häuser"},"GEN":{"SIN":"Hauses"},"G":"N"})", 5, 2, 2, 80, {"Häus"}},
      {"Apfel", '1', R"({"NOM":{"SIN":"Apfel","PLU":"Äpfel"},"GEN":{"SIN":"Apfels"},"G":"M"})", 0, 1, 1, 84, {"Äpfel"}},
      // Plain plurals and feminine nouns without a genitive ending.
      {"Frau", '3', R"({"NOM":{"SIN":"Frau","PLU":"Frauen"},"GEN":{"SIN":"Frau"},"G":"F"})", 3, 0, 0, 0, {}},
      {"Auto", '4', R"({"NOM":{"SIN":"Auto","PLU":"Autos"},"GEN":{"SIN":"Autos"},"G":"N"})", 4, 1, 0, 0, {}},
      // A plural no class builds: the plural is indexed whole.
      {"Museum",
       '4',
       R"({"NOM":{"SIN":"Museum","PLU":"Museen"},"GEN":{"SIN":"Museums"},"G":"N"})",
       -1,
       1,
       0,
       0,
       {"Museen"}},
      // -se: the class builds it, the analysis reads it only whole.
      {"Ergebnis",
       '4',
       R"({"NOM":{"SIN":"Ergebnis","PLU":"Ergebnisse"},"GEN":{"SIN":"Ergebnisses"},"G":"N"})",
       6,
       7,
       0,
       0,
       {"Ergebnisse"}},
      // A masculine in -se keeps its genitive -ses, or it would decline as a
      // weak noun (den Busen).
      {"Bus", '1', R"({"NOM":{"SIN":"Bus","PLU":"Busse"},"GEN":{"SIN":"Busses"},"G":"M"})", 6, 7, 0, 0, {"Busse"}},
      // No gender in the bilingual dictionary: the lexicon's.
      {"Tisch", 0, R"({"NOM":{"SIN":"Tisch","PLU":"Tische"},"GEN":{"SIN":"Tisches"},"G":"M"})", 1, 2, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const Json entry = ParseOrDie(c.entry);
    GermanNoun n;
    ASSERT_TRUE(CodeGermanNoun(c.word, c.gender, &entry, n));
    EXPECT_EQ(n.plural, c.plural);
    EXPECT_EQ(n.genitive, c.genitive);
    EXPECT_EQ(n.umlaut_pos, c.umlaut_pos);
    EXPECT_EQ(n.umlaut_row, c.umlaut_row);
    EXPECT_EQ(n.variants, c.variants);
  }
  GermanNoun n;
  EXPECT_FALSE(CodeGermanNoun("Haus", 0, nullptr, n)) << "no gender anywhere";
  EXPECT_FALSE(CodeGermanNoun("Café", '4', nullptr, n)) << "a letter the dictionaries cannot store";
}

TEST(GermanNounTest, CompoundTheLexiconLacksDeclinesAsItsLastPart) {
  const Json lexicon = ParseOrDie(R"({
      "Haus":{"NOM":{"SIN":"Haus","PLU":"Häuser"},"GEN":{"SIN":"Hauses"},"G":"N"},
      "Arzt":{"NOM":{"SIN":"Arzt","PLU":"Ärzte"},"GEN":{"SIN":"Arztes"},"G":"M"},
      "Hof":{"NOM":{"SIN":"Hof","PLU":"Höfe"},"GEN":{"SIN":"Hofes"},"G":"M"},
      "Gabe":{"NOM":{"SIN":"Gabe","PLU":"Gaben"},"GEN":{"SIN":"Gabe"},"G":"F"},
      "Aufgabe":{"NOM":{"SIN":"Aufgabe","PLU":"Aufgaben"},"GEN":{"SIN":"Aufgabe"},"G":"F"},
      "Kosten":{"NOM":{"PLU":"Kosten"},"G":""}})");
  const GermanNounLookup nouns = [&](const std::string& w) { return lexicon.Find(w); };
  const struct {
    const char* word;
    char gender;
    bool coded;
    int plural, genitive, umlaut_pos, umlaut_row;
    std::vector<std::string> variants;
  } cases[] = {
      // The umlaut moves into the compound, as a small letter's row.
      {"Krankenhaus", '4', true, 5, 2, 9, 80, {"Krankenhäus"}},
      {"Zahnarzt", '1', true, 1, 2, 5, 80, {"Zahnärzt"}},
      // No gender in the bilingual dictionary: the last part's.
      {"Bauernhof", 0, true, 1, 2, 8, 81, {"Bauernhöf"}},
      // The longest last part: Aufgabe, not Gabe.
      {"Hausaufgabe", '3', true, 2, 0, 0, 0, {}},
      // A gender other than the last part's: no compound of it.
      {"Bauernhof", '3', false, 0, 0, 0, 0, {}},
      // Nothing the lexicon has at the end, or only a plural-only noun.
      {"Zeitgeist", '1', false, 0, 0, 0, 0, {}},
      {"Baukosten", '2', false, 0, 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    GermanNoun n;
    ASSERT_EQ(CodeGermanCompoundNoun(c.word, c.gender, nouns, n), c.coded);
    if (!c.coded) continue;
    EXPECT_EQ(n.word, c.word);
    EXPECT_TRUE(n.by_last_part);
    EXPECT_EQ(n.plural, c.plural);
    EXPECT_EQ(n.genitive, c.genitive);
    EXPECT_EQ(n.umlaut_pos, c.umlaut_pos);
    EXPECT_EQ(n.umlaut_row, c.umlaut_row);
    EXPECT_EQ(n.variants, c.variants);
  }
}

TEST(GermanVerbTest, StrongSeparableWeakAndWithoutGe) {
  const Json anfangen = ParseOrDie(R"({"hasPrefix":true,"INF":"anfangen","PA2":["angefangen"],
      "KJ2":{"S":{"1":["finge","an"]}},"PRÄ":{"S":{"3":["fängt","an"]}},"PRT":{"S":{"1":["fing","an"]}}})");
  GermanVerb v;
  ASSERT_TRUE(CodeGermanVerb(anfangen, v));
  EXPECT_EQ(v.particle, "an");
  EXPECT_EQ(v.prefix_number, 66);
  EXPECT_EQ(v.stem, "fang");
  EXPECT_NE(v.alt_row, 0);
  EXPECT_FALSE(v.irregular);
  EXPECT_FALSE(v.no_ge);
  EXPECT_NE(std::find(v.variants.begin(), v.variants.end(), "fäng"), v.variants.end());
  EXPECT_NE(std::find(v.variants.begin(), v.variants.end(), "fing"), v.variants.end());

  const Json machen = ParseOrDie(R"({"INF":"machen","PA2":["gemacht"],"KJ2":{"S":{"1":"machte"}},
      "PRÄ":{"S":{"3":"macht"}},"PRT":{"S":{"1":"machte"}}})");
  ASSERT_TRUE(CodeGermanVerb(machen, v));
  EXPECT_EQ(v.stem, "mach");
  EXPECT_EQ(v.alt_row, 0);
  EXPECT_TRUE(v.variants.empty());

  const Json studieren = ParseOrDie(R"({"INF":"studieren","PA2":["studiert"],"KJ2":{"S":{"1":"studierte"}},
      "PRÄ":{"S":{"3":"studiert"}},"PRT":{"S":{"1":"studierte"}}})");
  ASSERT_TRUE(CodeGermanVerb(studieren, v));
  EXPECT_TRUE(v.no_ge);

  // A separable verb of motion takes sein.
  const Json ankommen = ParseOrDie(R"({"hasPrefix":true,"INF":"ankommen","PA2":["angekommen"],
      "KJ2":{"S":{"1":["käme","an"]}},"PRÄ":{"S":{"3":["kommt","an"]}},"PRT":{"S":{"1":["kam","an"]}}})");
  ASSERT_TRUE(CodeGermanVerb(ankommen, v));
  EXPECT_TRUE(v.sein);
}

// The lexicon merges a weak and a strong verb of one infinitive (bereiten:
// bereitete, prepare, and beritt, ride): a weak participle it lists first,
// beside a strong one, makes the verb weak, whose forms the rules build and
// which translates in gen_RD; with the strong participle first, or the weak
// one alone beside a strong past, it stays the strong or irregular verb.
TEST(GermanVerbTest, MergedWeakAndStrongVerbIsTheWeakOneWhereListedFirst) {
  struct Case {
    const char* json;
    bool weak;
  };
  const Case cases[] = {
      {R"({"INF":"bereiten","PA2":["bereitet","beritten"],"KJ2":{"S":{"1":"beritte"}},
          "PRÄ":{"S":{"3":"bereitet"}},"PRT":{"S":{"1":"beritt"}}})", true},
      {R"({"INF":"bewegen","PA2":["bewegt","bewogen"],"KJ2":{"S":{"1":"bewöge"}},
          "PRÄ":{"S":{"3":"bewegt"}},"PRT":{"S":{"1":"bewog"}}})", true},
      {R"({"INF":"bereiten","PA2":["beritten","bereitet"],"KJ2":{"S":{"1":"beritte"}},
          "PRÄ":{"S":{"3":"bereitet"}},"PRT":{"S":{"1":"beritt"}}})", false},
      {R"({"INF":"bereiten","PA2":["bereitet"],"KJ2":{"S":{"1":"beritte"}},
          "PRÄ":{"S":{"3":"bereitet"}},"PRT":{"S":{"1":"beritt"}}})", false},
  };
  for (const Case& c : cases) {
    GermanVerb v;
    ASSERT_TRUE(CodeGermanVerb(ParseOrDie(c.json), v)) << c.json;
    EXPECT_EQ(v.alt_row == 0 && !v.irregular, c.weak) << c.json;
    if (c.weak) {
      EXPECT_FALSE(GermanVerbTarget(v, false).empty()) << c.json;
    }
  }
}

// The lexicon marks every verb that opens with a particle separable; a
// participle without ge after the particle makes it one word.
TEST(GermanVerbTest, ParticleWithoutGeIsPartOfTheStem) {
  struct Case {
    const char* json;
    const char* particle;
    const char* stem;
    int no_ge;  // -1: not asked
  };
  const Case cases[] = {
      {R"({"hasPrefix":true,"INF":"überprüfen","PA2":["überprüft"],"KJ2":{"S":{"1":["prüfte","über"]}},
          "PRÄ":{"S":{"3":["prüft","über"]}},"PRT":{"S":{"1":["prüfte","über"]}}})", "", "überprüf", true},
      {R"({"hasPrefix":true,"INF":"wiederholen","PA2":["wiederholt"],"KJ2":{"S":{"1":["holte","wieder"]}},
          "PRÄ":{"S":{"3":["holt","wieder"]}},"PRT":{"S":{"1":["holte","wieder"]}}})", "", "wiederhol", true},
      // A strong verb: its vowel rows work on the whole stem.
      {R"({"hasPrefix":true,"INF":"unterschreiben","PA2":["unterschrieben"],"KJ2":{"S":{"1":["schriebe","unter"]}},
          "PRÄ":{"S":{"3":["schreibt","unter"]}},"PRT":{"S":{"1":["schrieb","unter"]}}})", "", "unterschreib", true},
      // Both participles given: the one-word verb (übersetzt) is the commoner.
      {R"({"hasPrefix":true,"INF":"übersetzen","PA2":["übergesetzt","übersetzt"],"KJ2":{"S":{"1":["setzte","über"]}},
          "PRÄ":{"S":{"3":["setzt","über"]}},"PRT":{"S":{"1":["setzte","über"]}}})", "", "übersetz", true},
      // Separable: ge after the particle, or after a second particle.
      {R"({"hasPrefix":true,"INF":"umsteigen","PA2":["umgestiegen"],"KJ2":{"S":{"1":["stiege","um"]}},
          "PRÄ":{"S":{"3":["steigt","um"]}},"PRT":{"S":{"1":["stieg","um"]}}})", "um", "steig", false},
      {R"({"hasPrefix":true,"INF":"wiederherstellen","PA2":["wiederhergestellt"],"KJ2":{"S":{"1":["herstellte","wieder"]}},
          "PRÄ":{"S":{"3":["herstellt","wieder"]}},"PRT":{"S":{"1":["herstellte","wieder"]}}})", "wieder", "herstell",
       -1},
      // No ge after the particle because the verb after it takes none.
      {R"({"hasPrefix":true,"INF":"umprogrammieren","PA2":["umprogrammiert"],"KJ2":{"S":{"1":["programmierte","um"]}},
          "PRÄ":{"S":{"3":["programmiert","um"]}},"PRT":{"S":{"1":["programmierte","um"]}}})", "um", "programmier",
       true},
      {R"({"hasPrefix":true,"INF":"vorbereiten","PA2":["vorbereitet"],"KJ2":{"S":{"1":["bereitete","vor"]}},
          "PRÄ":{"S":{"3":["bereitet","vor"]}},"PRT":{"S":{"1":["bereitete","vor"]}}})", "vor", "bereit", true},
  };
  for (const Case& c : cases) {
    GermanVerb v;
    ASSERT_TRUE(CodeGermanVerb(ParseOrDie(c.json), v)) << c.json;
    SCOPED_TRACE(v.infinitive);
    EXPECT_EQ(v.particle, c.particle);
    EXPECT_EQ(v.stem, c.stem);
    if (c.no_ge >= 0) {
      EXPECT_EQ(v.no_ge, c.no_ge != 0);
    }
  }
}

// Partizip I and II, particle included: from the verb table, for a separable
// verb the table knows only unsplit from its base verb, and for a weak verb
// the table lacks by rule.
TEST(GermanVerbTest, Participles) {
  const Json verbs = ParseOrDie(R"({"kommen":{"INF":"kommen","PA1":"kommend","PA2":["gekommen"],
      "KJ2":{"S":{"1":"käme"}},"PRÄ":{"S":{"3":"kommt"}},"PRT":{"S":{"1":"kam"}}},
      "einschalten":{"hasPrefix":true,"INF":"einschalten","PA1":"einschaltend","PA2":["eingeschaltet"],
      "KJ2":{"S":{"1":["schaltete","ein"]}},"PRÄ":{"S":{"3":["schaltet","ein"]}},"PRT":{"S":{"1":["schaltete","ein"]}}}})");
  const auto lookup = [&](const std::string& w) { return verbs.Find(w); };
  const struct {
    const char* infinitive;
    const char* first;
    const char* second;
    bool no_ge;  // the verb's code says so too, which builds its forms
  } cases[] = {
      {"kommen", "kommend", "gekommen", false},
      {"einschalten", "einschaltend", "eingeschaltet", false},
      {"mitkommen", "mitkommend", "mitgekommen", false},  // particle and the table's verb
      {"sammeln", "sammelnd", "gesammelt", false},        // weak, by rule
      {"reden", "redend", "geredet", false},              // -et after d and t
      {"besuchen", "besuchend", "besucht", true},         // no ge- after an unstressed prefix
      {"probieren", "probierend", "probiert", true},      // nor before -ieren
      {"gebrauchen", "gebrauchend", "gebraucht", true},   // nor after ge-
  };
  for (const auto& c : cases) {
    GermanVerb v;
    ASSERT_TRUE(CodeGermanVerbWord(c.infinitive, lookup, v)) << c.infinitive;
    EXPECT_EQ(v.participle1, c.first) << c.infinitive;
    EXPECT_EQ(v.participle2, c.second) << c.infinitive;
    EXPECT_EQ(v.no_ge, c.no_ge) << c.infinitive;
  }
}

// A particle the verb table does not give is ours; but where the table marks
// the verb separable and cuts its particle short before a verb it marks
// separable again (her and ausstellen), the longer particle is the table's.
// A verb of a particle of ours is a translation in gen_RD only where no
// inseparable prefix is spelt as the particle (umstellen may be one word)
// and the particle is one (aber is ab before erkennen).
TEST(GermanVerbTest, ParticleCutShortByTheTable) {
  const Json verbs = ParseOrDie(R"({
      "stellen":{"INF":"stellen","PA2":["gestellt"],"KJ2":{"S":{"1":"stellte"}},"PRÄ":{"S":{"3":"stellt"}},
        "PRT":{"S":{"1":"stellte"}}},
      "ausstellen":{"hasPrefix":true,"INF":"ausstellen","PA2":["ausgestellt"],"KJ2":{"S":{"1":["stellte","aus"]}},
        "PRÄ":{"S":{"3":["stellt","aus"]}},"PRT":{"S":{"1":["stellte","aus"]}}},
      "herausstellen":{"hasPrefix":true,"INF":"herausstellen","PA2":["herausgestellt"],
        "KJ2":{"S":{"1":["ausstellte","her"]}},"PRÄ":{"S":{"3":["ausstellt","her"]}},"PRT":{"S":{"1":["ausstellte","her"]}}},
      "kennen":{"INF":"kennen","PA2":["gekannt"],"KJ2":{"S":{"1":"kennte"}},"PRÄ":{"S":{"3":"kennt"}},
        "PRT":{"S":{"1":"kannte"}}},
      "erkennen":{"INF":"erkennen","PA2":["erkannt"],"KJ2":{"S":{"1":"erkennte"}},"PRÄ":{"S":{"3":"erkennt"}},
        "PRT":{"S":{"1":"erkannte"}}},
      "aberkennen":{"hasPrefix":true,"INF":"aberkennen","PA2":["aberkannt"],"KJ2":{"S":{"1":["erkennte","ab"]}},
        "PRÄ":{"S":{"3":["erkennt","ab"]}},"PRT":{"S":{"1":["erkannte","ab"]}}}})");
  const auto lookup = [&](const std::string& w) { return verbs.Find(w); };
  const struct {
    const char* infinitive;
    const char* particle;
    bool split;
    bool target;  // a German word of gen_RD
  } cases[] = {
      {"ausstellen", "aus", false, true},        // the table's particle
      {"herausstellen", "heraus", false, true},  // cut short by the table: its own
      {"hinstellen", "hin", true, true},         // the table lacks it: ours
      {"umstellen", "um", true, false},          // ours, and um may be inseparable
      {"aberkennen", "aber", true, false},       // ab and erkennen, no separable verb: ours stays ours
  };
  for (const auto& c : cases) {
    GermanVerb v;
    ASSERT_TRUE(CodeGermanVerbWord(c.infinitive, lookup, v)) << c.infinitive;
    EXPECT_EQ(v.particle, c.particle) << c.infinitive;
    EXPECT_EQ(v.split, c.split) << c.infinitive;
    EXPECT_EQ(!GermanVerbTarget(v, false).empty(), c.target) << c.infinitive;
  }
}

TEST(GermanAdjectiveTest, StemsOfEndingsAndComparison) {
  const Json hoch = ParseOrDie(R"({"NOM":{"SOL":{"M":"hoher"}}})");
  const Json dunkel = ParseOrDie(R"({"NOM":{"SOL":{"M":"dunkler"}}})");
  const struct {
    const char* word;
    const Json* entry;
    std::vector<std::string> variants;
    const char* comparative;
  } cases[] = {
      {"schön", nullptr, {}, "schöner"},
      {"dunkel", &dunkel, {"dunkl"}, "dunkler"},
      // Umlaut for the comparative (länger); before -ste, -e- after a
      // dental (kälteste: kälte + ste).
      {"lang", nullptr, {"läng"}, "länger"},
      {"kalt", nullptr, {"kält", "kälte"}, "kälter"},
      {"gesund", nullptr, {"gesünd", "gesünde"}, "gesünder"},
      {"hoch", &hoch, {"höh", "höch", "hoh"}, "höher"},
      {"leise", nullptr, {}, "leiser"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(GermanAdjectiveVariants(c.word, c.entry), c.variants);
    EXPECT_EQ(GermanComparative(c.word, c.entry), c.comparative);
  }
}

// The lexicon's forms as it writes them: ß and ss mixed, a subjunctive no row
// builds. Each verb gets a rule that inflects it.
TEST(GermanVerbTest, SpellingsAndSubjunctivesTheRowsDoNotHave) {
  struct Case {
    const char* json;
    bool strong;
    const char* variant;  // a stem the analysis indexes, or ""
  };
  const Case cases[] = {
      {R"({"INF":"passen","PA2":["gepasst","gepaßt"],"KJ2":{"S":{"1":"paßte"}},"PRÄ":{"S":{"3":"paßt"}},
          "PRT":{"S":{"1":"paßte"}}})", false, ""},
      {R"({"INF":"stehen","PA2":["gestanden"],"KJ2":{"S":{"1":"stünde"}},"PRÄ":{"S":{"3":"steht"}},
          "PRT":{"S":{"1":"stand"}}})", true, "stand"},
      {R"({"INF":"essen","PA2":["gegessen"],"KJ2":{"S":{"1":"äße"}},"PRÄ":{"S":{"3":"isst"}},
          "PRT":{"S":{"1":"aß"}}})", true, "iss"},
      {R"({"INF":"schließen","PA2":["geschlossen"],"KJ2":{"S":{"1":"schlösse"}},"PRÄ":{"S":{"3":"schließt"}},
          "PRT":{"S":{"1":"schloß"}}})", true, "schloss"},
  };
  for (const Case& c : cases) {
    GermanVerb v;
    ASSERT_TRUE(CodeGermanVerb(ParseOrDie(c.json), v)) << c.json;
    SCOPED_TRACE(v.infinitive);
    EXPECT_FALSE(v.irregular);
    EXPECT_EQ(v.alt_row != 0, c.strong);
    if (*c.variant) {
      EXPECT_NE(std::find(v.variants.begin(), v.variants.end(), c.variant), v.variants.end());
    }
  }
}

// --- Russian lexicon -----------------------------------------------------------

// Paradigms written out: suffix and tag per form, form 0 the lemma.
struct FakeLexicon : RussianLexicon {
  std::map<std::string, std::pair<std::string, RuParadigm>> words;  // lemma -> stem, paradigm
  std::map<std::string, std::pair<std::string, int>> forms;         // other form -> lemma, form
  void Add(const std::string& lemma, const std::string& stem, std::vector<std::pair<std::string, std::string>> list) {
    RuParadigm p;
    for (auto& [suffix, tag] : list) p.forms.push_back({suffix, Grammemes(tag), false});
    words[lemma] = {stem, p};
  }
  std::vector<RuLexeme> Lemma(std::string_view lemma) const override {
    if (auto it = words.find(std::string(lemma)); it != words.end()) return {{&it->second.second, it->second.first, 0}};
    if (auto it = forms.find(std::string(lemma)); it != forms.end()) {
      const auto& [stem, paradigm] = words.at(it->second.first);
      return {{&paradigm, stem, it->second.second}};
    }
    return {};
  }
};

// Adjectives in un- the data lacks: не- and the adjective's translation, only
// where the Russian lexicon knows that word as an adjective.
TEST(NegatedAdjectivesTest, FormedOnlyWhereTheLexiconHasTheWord) {
  FakeLexicon russian;
  russian.Add("невежливый", "невежлив", {{"ый", "ADJF,Qual masc,sing,nomn"}});
  russian.Add("неготовый", "неготов", {{"ый", "NOUN,anim,masc sing,nomn"}});  // not as an adjective
  std::vector<DictdEntry> entries = {
      {"höflich", "adj", "", {"вежливый", "учтивый"}, 0},
      {"sicher", "adj", "", {"небезопасный"}, 0},
      {"fertig", "adj", "", {"готовый"}, 0},
      {"freundlich", "adj", "", {"дружелюбный"}, 0},
      {"unfreundlich", "adj", "", {"недружелюбный"}, 0},
      {"Glück", "n", "neut", {"счастье"}, 0},
  };
  Json adjectives;
  std::string error;
  ASSERT_TRUE(ParseJson(R"({"unhöflich":{},"unsicher":{},"unfertig":{},"unfreundlich":{},"unbekannt":{},"unglück":{}})",
                        adjectives, error))
      << error;
  const std::size_t before = entries.size();
  EXPECT_EQ(AddNegatedAdjectives(entries, adjectives, russian), 1);
  ASSERT_EQ(entries.size(), before + 1);
  EXPECT_EQ(entries.back().headword, "unhöflich");
  EXPECT_EQ(entries.back().pos, "adj");
  EXPECT_EQ(entries.back().translations, std::vector<std::string>{"невежливый"});
}

std::vector<std::pair<std::string, std::string>> NounForms(const std::vector<std::string>& sg,
                                                           const std::vector<std::string>& pl, const std::string& g) {
  static const char* kCases[] = {"nomn", "gent", "datv", "accs", "ablt", "loct"};
  std::vector<std::pair<std::string, std::string>> f;
  for (int i = 0; i < 6; ++i) f.push_back({sg[i], "NOUN,inan," + g + " sing," + kCases[i]});
  for (int i = 0; i < 6 && !pl.empty(); ++i) f.push_back({pl[i], "NOUN,inan," + g + " plur," + kCases[i]});
  return f;
}

FakeLexicon SampleLexicon() {
  FakeLexicon lx;
  lx.Add("дом", "дом", NounForms({"", "а", "у", "", "ом", "е"}, {"а", "ов", "ам", "а", "ами", "ах"}, "masc"));
  // ребёнок, дети: no stem the two numbers share.
  lx.Add("ребёнок", "",
         NounForms({"ребёнок", "ребёнка", "ребёнку", "ребёнка", "ребёнком", "ребёнке"},
                   {"дети", "детей", "детям", "детей", "детьми", "детях"}, "masc"));
  std::vector<std::pair<std::string, std::string>> read = {{"ть", "INFN,impf,tran"},
                                                           {"ют", "VERB,impf,tran plur,3per,pres,indc"},
                                                           {"ет", "VERB,impf,tran sing,3per,pres,indc"},
                                                           {"л", "VERB,impf,tran masc,sing,past,indc"},
                                                           {"ли", "VERB,impf,tran plur,past,indc"},
                                                           {"ла", "VERB,impf,tran femn,sing,past,indc"},
                                                           {"ло", "VERB,impf,tran neut,sing,past,indc"},
                                                           {"ю", "VERB,impf,tran sing,1per,pres,indc"},
                                                           {"ем", "VERB,impf,tran plur,1per,pres,indc"},
                                                           {"ешь", "VERB,impf,tran sing,2per,pres,indc"},
                                                           {"ете", "VERB,impf,tran plur,2per,pres,indc"},
                                                           {"й", "VERB,impf,tran sing,impr,excl"}};
  lx.Add("читать", "чита", read);
  std::vector<std::pair<std::string, std::string>> rejoice;
  for (auto [suffix, tag] :
       std::vector<std::pair<std::string, std::string>>{{"оваться", "INFN,impf,intr"},
                                                        {"уются", "VERB,impf,intr plur,3per,pres,indc"},
                                                        {"уется", "VERB,impf,intr sing,3per,pres,indc"},
                                                        {"овался", "VERB,impf,intr masc,sing,past,indc"},
                                                        {"овались", "VERB,impf,intr plur,past,indc"},
                                                        {"овалась", "VERB,impf,intr femn,sing,past,indc"},
                                                        {"овалось", "VERB,impf,intr neut,sing,past,indc"},
                                                        {"уюсь", "VERB,impf,intr sing,1per,pres,indc"},
                                                        {"уемся", "VERB,impf,intr plur,1per,pres,indc"},
                                                        {"уешься", "VERB,impf,intr sing,2per,pres,indc"},
                                                        {"уетесь", "VERB,impf,intr plur,2per,pres,indc"}}) {
    rejoice.push_back({suffix, tag});
  }
  lx.Add("радоваться", "рад", rejoice);
  lx.Add("сегодня", "сегодня", {{"", "ADVB"}});
  return lx;
}

std::array<std::string, kForms> Endings(std::vector<std::string> e) {
  std::array<std::string, kForms> a;
  a.fill("-");
  std::copy(e.begin(), e.end(), a.begin());
  return a;
}

TEST(RussianWordTest, NounAndVerbParadigms) {
  const FakeLexicon lx = SampleLexicon();
  const RussianWord dom = CodeRussianWord(lx, "дом", 'n');
  EXPECT_EQ(dom.pos, 'n');
  EXPECT_EQ(dom.stem, "дом");
  EXPECT_EQ(dom.gender, '1');
  ASSERT_EQ(dom.a.size(), 1u);
  EXPECT_EQ(dom.a[0].group, "33");
  EXPECT_EQ(dom.a[0].selector, '1');
  EXPECT_EQ(dom.a[0].endings, Endings({"", "а", "у", "", "ом", "е"}));
  ASSERT_EQ(dom.b.size(), 1u);
  EXPECT_EQ(dom.b[0].selector, '2');
  EXPECT_EQ(dom.b[0].endings, Endings({"а", "ов", "ам", "а", "ами", "ах"}));

  const RussianWord read = CodeRussianWord(lx, "читать", 'v');
  EXPECT_EQ(read.pos, 'v');
  EXPECT_EQ(read.stem, "чита");
  EXPECT_TRUE(read.transitive);
  EXPECT_FALSE(read.perfective);
  ASSERT_EQ(read.a.size(), 1u);
  EXPECT_EQ(read.a[0].group, "4а");
  EXPECT_EQ(read.a[0].endings, Endings({"ть", "ют", "ет", "л", "ли", "ла", "ло", "ю", "ем", "ешь", "ете"}));
  ASSERT_EQ(read.b.size(), 1u);  // the polite form
  EXPECT_EQ(read.b[0].endings, Endings({"-", "-", "ете"}));

  // A reflexive verb: read without the particle (4а) and with it (4б).
  const RussianWord rejoice = CodeRussianWord(lx, "радоваться", 'v');
  EXPECT_EQ(rejoice.pos, 'w');
  EXPECT_EQ(rejoice.stem, "рад");
  ASSERT_EQ(rejoice.a.size(), 2u);
  EXPECT_EQ(rejoice.a[0].endings[1], "уют");
  EXPECT_EQ(rejoice.a[1].group, "4б");
  EXPECT_EQ(rejoice.a[1].endings[1], "уются");

  EXPECT_EQ(CodeRussianWord(lx, "сегодня", 'd').pos, 'd');
  EXPECT_EQ(CodeRussianWord(lx, "нет такого", 'n').pos, 0);
}

// An adjective's feminine that the lexicon knows only as a form (безработная)
// is a noun where a noun is wanted: a woman's, with the feminine and plural
// forms, the plural accusative a person's; as an adjective it is no word, and
// a plural noun's nominative (деньги, of the feminine деньга) stays a
// plural-only noun.
TEST(RussianWordTest, AnAdjectivesFeminineAsANoun) {
  FakeLexicon lx;
  static const char* kCases[] = {"nomn", "gent", "datv", "accs", "ablt", "loct"};
  const std::vector<std::string> masc = {"ый", "ого", "ому", "ый", "ым", "ом"},
                                 femn = {"ая", "ой", "ой", "ую", "ой", "ой"},
                                 plur = {"ые", "ых", "ым", "ые", "ыми", "ых"};
  std::vector<std::pair<std::string, std::string>> forms;
  for (int i = 0; i < 6; ++i) forms.push_back({masc[i], std::string("ADJF,Qual masc,sing,") + kCases[i]});
  for (int i = 0; i < 6; ++i) forms.push_back({femn[i], std::string("ADJF,Qual femn,sing,") + kCases[i]});
  for (int i = 0; i < 6; ++i) forms.push_back({plur[i], std::string("ADJF,Qual plur,") + kCases[i]});
  lx.Add("безработный", "безработн", forms);
  lx.forms["безработная"] = {"безработный", 6};
  lx.Add("деньга", "деньг", NounForms({"а", "и", "е", "у", "ой", "е"}, {"и", "ег", "ам", "и", "ами", "ах"}, "femn"));
  lx.forms["деньги"] = {"деньга", 6};

  const RussianWord jobless = CodeRussianWord(lx, "безработная", 'n');
  EXPECT_EQ(jobless.pos, 'n');
  EXPECT_EQ(jobless.gender, '3');
  EXPECT_TRUE(jobless.animate);
  EXPECT_EQ(jobless.stem, "безработн");
  ASSERT_EQ(jobless.a.size(), 1u);
  EXPECT_EQ(jobless.a[0].endings, Endings(femn));
  ASSERT_EQ(jobless.b.size(), 1u);
  EXPECT_EQ(jobless.b[0].endings, Endings({"ые", "ых", "ым", "ых", "ыми", "ых"}));
  EXPECT_EQ(CodeRussianWord(lx, "безработная", 'a').pos, 0);

  const RussianWord money = CodeRussianWord(lx, "деньги", 'n');
  EXPECT_EQ(money.pos, 'n');
  EXPECT_EQ(money.gender, '2');
}

// The lexicon may list a literary or archaic spelling before the plain one
// (огнь, nominative and accusative, before огонь): the plain one is the form.
TEST(RussianWordTest, PlainFormBeforeALiteraryOrArchaicOne) {
  for (const char* mark : {"Litr", "Arch", "Erro", "Dist", "V-oy"}) {
    FakeLexicon lx;
    std::vector<std::pair<std::string, std::string>> forms;
    for (auto& [suffix, tag] : NounForms({"онь", "ня", "ню", "онь", "нём", "не"},
                                         {"ни", "ней", "ням", "ни", "нями", "нях"}, "masc")) {
      if (tag.find("sing,nomn") != std::string::npos || tag.find("sing,accs") != std::string::npos)
        forms.push_back({"нь", tag + "," + mark});
      forms.push_back({suffix, tag});
    }
    lx.Add("огонь", "ог", forms);
    const RussianWord fire = CodeRussianWord(lx, "огонь", 'n');
    ASSERT_EQ(fire.a.size(), 1u) << mark;
    EXPECT_EQ(fire.stem, "ог") << mark;
    EXPECT_EQ(fire.a[0].endings, Endings({"онь", "ня", "ню", "онь", "нем", "не"})) << mark;
  }
}

// A verb of both aspects lists each non-past form as a perfective's future
// and as an imperfective's present (атакует): it stays a perfective, which
// the rules may take for the past, and is marked as of both aspects, so that
// a text's атакуют reads as the present. A verb with only a future is not.
TEST(RussianWordTest, AVerbOfBothAspects) {
  const auto verb = [](const std::string& infinitive, bool present) {
    std::vector<std::pair<std::string, std::string>> forms = {{"овать", "INFN,perf,tran"}};
    for (const auto& [suffix, person] : std::vector<std::pair<std::string, std::string>>{
             {"уют", "plur,3per"}, {"ует", "sing,3per"}, {"ую", "sing,1per"}, {"уем", "plur,1per"},
             {"уешь", "sing,2per"}, {"уете", "plur,2per"}}) {
      forms.push_back({suffix, "VERB,perf,tran " + person + ",futr,indc"});
      if (present) forms.push_back({suffix, "VERB,impf,tran " + person + ",pres,indc"});
    }
    for (const auto& [suffix, form] : std::vector<std::pair<std::string, std::string>>{
             {"овал", "masc,sing"}, {"овали", "plur"}, {"овала", "femn,sing"}, {"овало", "neut,sing"}})
      forms.push_back({suffix, "VERB,perf,tran " + form + ",past,indc"});
    FakeLexicon lx;
    lx.Add(infinitive, infinitive.substr(0, infinitive.size() - std::string("овать").size()), forms);
    return CodeRussianWord(lx, infinitive, 'v');
  };
  const struct {
    const char* infinitive;
    bool present, both_aspects;
  } cases[] = {
      {"атаковать", true, true},     // a present beside the future
      {"нарисовать", false, false},  // a perfective alone
  };
  for (const auto& c : cases) {
    const RussianWord w = verb(c.infinitive, c.present);
    ASSERT_EQ(w.pos, 'v') << c.infinitive;
    EXPECT_TRUE(w.perfective) << c.infinitive;
    EXPECT_EQ(w.both_aspects, c.both_aspects) << c.infinitive;
    ASSERT_FALSE(w.a.empty()) << c.infinitive;
    EXPECT_EQ(w.a[0].endings, Endings({"овать", "уют", "ует", "овал", "овали", "овала", "овало", "ую", "уем", "уешь", "уете"}))
        << c.infinitive;
  }
}

// A verb whose past has another stem (идти, шёл): unusable for the general
// dictionaries, whose rows of it would lack the past; asked for, its present
// and infinitive over their own stem, the past left out, as a noun's plural
// of another stem is.
TEST(RussianWordTest, AVerbWhosePastHasAnotherStem) {
  const auto code = [](const std::string& pastStem, OtherStemPast past = OtherStemPast::LeaveOut) {
    std::vector<std::pair<std::string, std::string>> forms = {{"идти", "INFN,impf,intr"}};
    for (const auto& [suffix, person] : std::vector<std::pair<std::string, std::string>>{
             {"идут", "plur,3per"}, {"идёт", "sing,3per"}, {"иду", "sing,1per"}, {"идём", "plur,1per"},
             {"идёшь", "sing,2per"}, {"идёте", "plur,2per"}})
      forms.push_back({suffix, "VERB,impf,intr " + person + ",pres,indc"});
    for (const auto& [suffix, form] : std::vector<std::pair<std::string, std::string>>{
             {"ёл", "masc,sing"}, {"ли", "plur"}, {"ла", "femn,sing"}, {"ло", "neut,sing"}})
      forms.push_back({pastStem + suffix, "VERB,impf,intr " + form + ",past,indc"});
    forms.push_back({"иди", "VERB,impf,intr sing,impr,excl"});
    FakeLexicon lx;
    lx.Add("идти", "", forms);
    return CodeRussianWord(lx, "идти", 'v', past);
  };
  EXPECT_EQ(code("ш", OtherStemPast::Unusable).pos, 0);
  const RussianWord go = code("ш");
  ASSERT_EQ(go.pos, 'v');
  EXPECT_EQ(go.stem, "ид");
  ASSERT_EQ(go.a.size(), 1u);
  EXPECT_EQ(go.a[0].endings, Endings({"ти", "ут", "ет", "-", "-", "-", "-", "у", "ем", "ешь", "ете"}));
  EXPECT_EQ(go.a[0].imperative[0], "и");
  ASSERT_EQ(go.b.size(), 1u);  // the polite form
  EXPECT_EQ(go.b[0].endings, Endings({"-", "-", "ете"}));

  // The same forms, the past of the present's stem: kept.
  const RussianWord same = code("ид");
  ASSERT_EQ(same.pos, 'v');
  EXPECT_EQ(same.a[0].endings[3], "ел");
}

// A verb of two conjugations in one lexeme (болеть: болеет, be ill, and
// болит, hurt): the stem shrinks so that the second spellings are endings
// of it; not below three letters (тыкать, тычет keeps тыка), and only after
// a stem's theme vowel.
TEST(RussianWordTest, SecondSpellingsOfAShorterStem) {
  const auto code = [](const std::string& lemma, const std::string& stem,
                       const std::vector<std::pair<std::string, std::string>>& persons) {
    std::vector<std::pair<std::string, std::string>> forms = {{lemma.substr(stem.size()), "INFN,impf,intr"}};
    for (const auto& [suffix, person] : persons) forms.push_back({suffix, "VERB,impf,intr " + person + ",pres,indc"});
    for (const auto& [suffix, form] : std::vector<std::pair<std::string, std::string>>{
             {"л", "masc,sing"}, {"ли", "plur"}, {"ла", "femn,sing"}, {"ло", "neut,sing"}})
      forms.push_back({forms[0].first.substr(0, forms[0].first.size() - std::string("ть").size()) + suffix,
                       "VERB,impf,intr " + form + ",past,indc"});
    FakeLexicon lx;
    lx.Add(lemma, stem, forms);
    return CodeRussianWord(lx, lemma, 'v');
  };
  const RussianWord hurt = code("болеть", "бол",
                                {{"еют", "plur,3per"}, {"ят", "plur,3per"}, {"еет", "sing,3per"}, {"ит", "sing,3per"}});
  ASSERT_EQ(hurt.pos, 'v');
  EXPECT_EQ(hurt.stem, "бол");
  ASSERT_EQ(hurt.a.size(), 1u);
  EXPECT_EQ(hurt.a[0].endings[2], "еет");
  const std::vector<std::pair<int, std::string>> seconds = {{1, "ят"}, {2, "ит"}};
  EXPECT_EQ(hurt.a[0].seconds, seconds);

  const RussianWord poke = code("тыкать", "ты",
                                {{"кают", "plur,3per"}, {"чут", "plur,3per"}, {"кает", "sing,3per"}, {"чет", "sing,3per"}});
  ASSERT_EQ(poke.pos, 'v');
  EXPECT_EQ(poke.stem, "тыка");
  EXPECT_TRUE(poke.a[0].seconds.empty());

  // A stem in a consonant keeps it (поднять: подн-, beside подымет).
  const RussianWord lift = code("поднять", "под",
                                {{"нимут", "plur,3per"}, {"ымут", "plur,3per"}, {"нимет", "sing,3per"}, {"ымет", "sing,3per"}});
  ASSERT_EQ(lift.pos, 'v');
  EXPECT_EQ(lift.stem, "подн");
}

// Two nouns spelt alike, the captive (animate) listed before the language.
struct HomonymLexicon : RussianLexicon {
  RuParadigm animate, inanimate;
  std::vector<RuLexeme> Lemma(std::string_view lemma) const override {
    if (lemma != "язык") return {};
    return {{&animate, "язык", 0}, {&inanimate, "язык", 0}};
  }
};

TEST(RussianWordTest, InanimateNounOfTwoSpeltAlike) {
  HomonymLexicon lx;
  for (auto& [suffix, tag] : NounForms({"", "а", "у", "", "ом", "е"}, {"и", "ов", "ам", "и", "ами", "ах"}, "masc")) {
    lx.inanimate.forms.push_back({suffix, Grammemes(tag), false});
    std::string anim = tag;
    anim.replace(anim.find("inan"), 4, "anim");
    lx.animate.forms.push_back({suffix, Grammemes(anim), false});
  }
  const RussianWord language = CodeRussianWord(lx, "язык", 'n');
  EXPECT_EQ(language.pos, 'n');
  EXPECT_FALSE(language.animate);
}

TEST(RussianWordTest, WordsFoundByAnotherForm) {
  FakeLexicon lx = SampleLexicon();
  // фрукты: the plural of фрукт, used as a plural-only noun.
  lx.Add("фрукт", "фрукт", NounForms({"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}, "masc"));
  lx.forms["фрукты"] = {"фрукт", 6};
  const RussianWord fruit = CodeRussianWord(lx, "фрукты", 'n');
  EXPECT_EQ(fruit.pos, 'n');
  EXPECT_EQ(fruit.gender, '2');
  ASSERT_EQ(fruit.a.size(), 1u);
  EXPECT_EQ(fruit.a[0].endings, Endings({"ы", "ов", "ам", "ы", "ами", "ах"}));
  EXPECT_TRUE(fruit.b.empty());

  // растерянный: a participle of растерять, inflected as an adjective.
  std::vector<std::pair<std::string, std::string>> lose = {{"ть", "INFN,perf,tran"}};
  const char* kCase[] = {"nomn", "gent", "datv", "accs", "ablt", "loct"};
  const std::vector<std::pair<const char*, std::vector<const char*>>> blocks = {
      {"masc,sing", {"нный", "нного", "нному", "нный", "нным", "нном"}},
      {"plur", {"нные", "нных", "нным", "нные", "нными", "нных"}},
      {"femn,sing", {"нная", "нной", "нной", "нную", "нной", "нной"}},
      {"neut,sing", {"нное", "нного", "нному", "нное", "нным", "нном"}}};
  for (const auto& [gn, endings] : blocks) {
    for (int c = 0; c < 6; ++c)
      lose.push_back({endings[c], std::string("PRTF,perf,tran,past,pssv ") + gn + "," + kCase[c]});
  }
  lx.Add("растерять", "растеря", lose);
  lx.forms["растерянный"] = {"растерять", 1};
  // An adjective of a place (Geox) is a common word, not a name.
  std::vector<std::pair<std::string, std::string>> ukrainian;
  const std::vector<std::pair<const char*, std::vector<const char*>>> adj_blocks = {
      {"masc,sing", {"ий", "ого", "ому", "ий", "им", "ом"}},
      {"plur", {"ие", "их", "им", "ие", "ими", "их"}},
      {"femn,sing", {"ая", "ой", "ой", "ую", "ой", "ой"}},
      {"neut,sing", {"ое", "ого", "ому", "ое", "им", "ом"}}};
  for (const auto& [gn, endings] : adj_blocks) {
    for (int c = 0; c < 6; ++c) ukrainian.push_back({endings[c], std::string("ADJF,Geox ") + gn + "," + kCase[c]});
  }
  lx.Add("украинский", "украинск", ukrainian);
  const RussianWord ua = CodeRussianWord(lx, "украинский", 'a');
  EXPECT_EQ(ua.pos, 'a');
  EXPECT_EQ(ua.stem, "украинск");

  const RussianWord lost = CodeRussianWord(lx, "растерянный", 'a');
  EXPECT_EQ(lost.pos, 'a');
  EXPECT_EQ(lost.stem, "растерянн");
  ASSERT_EQ(lost.a.size(), 4u);
  EXPECT_EQ(lost.a[0].group, "22");
  EXPECT_EQ(lost.a[0].endings, Endings({"ый", "ого", "ому", "ый", "ым", "ом"}));
  EXPECT_EQ(lost.a[2].endings, Endings({"ая", "ой", "ой", "ую", "ой", "ой"}));
}

TEST(RussianWordTest, ParadigmThatDoesNotFit) {
  const FakeLexicon lx = SampleLexicon();
  // ребёнок: the plural shares no stem, so only the singular is kept; ё is
  // stored as е.
  const RussianWord child = CodeRussianWord(lx, "ребёнок", 'n');
  EXPECT_EQ(child.stem, "ребен");
  EXPECT_TRUE(child.b.empty());

  // сестра, сёстры, сестёр: the stem is cut after the letters all forms
  // share once ё is read as е, not before the ё of the plural.
  FakeLexicon sister = lx;
  sister.Add("сестра", "сестр",
             NounForms({"а", "ы", "е", "у", "ой", "е"}, {"ёстры", "ёстер", "ёстрам", "ёстер", "ёстрами", "ёстрах"}, "femn"));
  sister.words["сестра"].first = "с";
  for (auto& f : sister.words["сестра"].second.forms) {
    if (f.grammemes.count("sing")) f.suffix = "естр" + f.suffix;
  }
  const RussianWord s = CodeRussianWord(sister, "сестра", 'n');
  EXPECT_EQ(s.stem, "сест");
  ASSERT_EQ(s.b.size(), 1u);
  EXPECT_EQ(s.b[0].endings, Endings({"ры", "ер", "рам", "ер", "рами", "рах"}));

  // A table at its capacity takes no further rows.
  ParadigmTable table;
  std::string error;
  ASSERT_TRUE(table.LoadSource("group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\nм1 1 _ а у _ ом е\n", error))
      << error;
  table.limits.rows = 2;
  const RussianWord dom = CodeRussianWord(lx, "дом", 'n');
  EXPECT_FALSE(table.Add(dom.a).empty()) << "the second row fits";
  EXPECT_TRUE(table.Add(dom.b).empty()) << "the third does not";
  EXPECT_EQ(table.Add(dom.a), table.Add(dom.a)) << "a unit already added keeps its key";
  EXPECT_EQ(table.rows(), 2u);
}

// A form the lexicon spells two ways, neither a variant (цветок: цветки and
// цветы), keeps the first in the row and is read in the second too, through
// analysis rows of the key that the table writes and reads back; a variant
// spelling (V-oy) and one of another stem (год: лет) are no second spelling.
TEST(RussianWordTest, SecondSpellingsReadBesideTheFirst) {
  FakeLexicon lx = SampleLexicon();
  std::vector<std::pair<std::string, std::string>> flower =
      NounForms({"ок", "ка", "ку", "ок", "ком", "ке"}, {"ки", "ков", "кам", "ки", "ками", "ках"}, "masc");
  const char* kCase[] = {"nomn", "gent", "datv", "accs", "ablt", "loct"};
  const char* kPlain[] = {"ы", "ов", "ам", "ы", "ами", "ах"};
  for (int c = 0; c < 6; ++c) flower.push_back({kPlain[c], std::string("NOUN,inan,masc plur,") + kCase[c]});
  lx.Add("цветок", "цвет", flower);
  std::vector<std::pair<std::string, std::string>> year =
      NounForms({"год", "года", "году", "год", "годом", "годе"}, {"годы", "годов", "годам", "годы", "годами", "годах"}, "masc");
  year.push_back({"лет", "NOUN,inan,masc plur,gent"});
  year.push_back({"годою", "NOUN,inan,masc,V-oy sing,ablt"});
  lx.Add("год", "", year);

  const RussianWord f = CodeRussianWord(lx, "цветок", 'n');
  EXPECT_EQ(f.stem, "цвет");
  ASSERT_EQ(f.b.size(), 1u);
  EXPECT_EQ(f.b[0].endings, Endings({"ки", "ков", "кам", "ки", "ками", "ках"}));
  EXPECT_EQ(f.b[0].seconds,
            (std::vector<std::pair<int, std::string>>{{0, "ы"}, {1, "ов"}, {2, "ам"}, {3, "ы"}, {4, "ами"}, {5, "ах"}}));
  const RussianWord y = CodeRussianWord(lx, "год", 'n');
  EXPECT_EQ(y.stem, "год");
  EXPECT_TRUE(y.a[0].seconds.empty());
  EXPECT_TRUE(y.b[0].seconds.empty());

  const std::string features = "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n";
  ParadigmTable table;
  std::string error;
  ASSERT_TRUE(table.LoadSource(features, error)) << error;
  const std::string key = table.Add(f.b);
  ASSERT_FALSE(key.empty());
  const std::string source = table.GeneratedSource();
  EXPECT_NE(source.find("analyse 33 " + key + " ы 12\n"), std::string::npos) << source;
  EXPECT_NE(source.find("analyse 33 " + key + " ов 22\n"), std::string::npos) << source;
  EXPECT_EQ(table.analysis(), 12u);
  ParadigmTable reread;
  ASSERT_TRUE(reread.LoadSource(features + source, error)) << error;
  EXPECT_EQ(reread.KeyOf(f.b), key) << "mkdict finds the key of a word coded again";
  // A table without the unit gives the rows without their second spellings.
  ParadigmTable plain;
  ASSERT_TRUE(plain.LoadSource(features + "п9 2 ки ков кам ки ками ках\n", error)) << error;
  EXPECT_EQ(plain.KeyOf(f.b), "п9");
}

// A superlative the lexicon lists among its adjective's forms (ближайший of
// близкий) is an adjective of its own, inflected through the superlative's
// forms; one of several spellings only where its first is the word asked
// for (наилучший before лучший).
TEST(RussianWordTest, ASuperlativeAsAnAdjective) {
  FakeLexicon lx = SampleLexicon();
  const char* kCase[] = {"nomn", "gent", "datv", "accs", "ablt", "loct"};
  const std::vector<std::pair<const char*, std::vector<const char*>>> blocks = {
      {"masc,sing", {"ий", "его", "ему", "ий", "им", "ем"}},
      {"plur", {"ие", "их", "им", "ие", "ими", "их"}},
      {"femn,sing", {"ая", "ей", "ей", "ую", "ей", "ей"}},
      {"neut,sing", {"ее", "его", "ему", "ее", "им", "ем"}}};
  auto adjective = [&](const std::string& head, const std::vector<std::string>& supr) {
    std::vector<std::pair<std::string, std::string>> forms;
    for (const auto& [gn, endings] : blocks) {
      for (int c = 0; c < 6; ++c) forms.push_back({head + endings[c], std::string("ADJF,Qual ") + gn + "," + kCase[c]});
    }
    for (const std::string& s : supr) {
      for (const auto& [gn, endings] : blocks) {
        for (int c = 0; c < 6; ++c) forms.push_back({s + endings[c], std::string("ADJF,Supr,Qual ") + gn + "," + kCase[c]});
      }
    }
    return forms;
  };
  lx.Add("близкий", "бли", adjective("зк", {"жайш"}));
  lx.forms["ближайший"] = {"близкий", 24};
  lx.Add("хороший", "", adjective("хорош", {"наилучш", "лучш"}));
  lx.forms["лучший"] = {"хороший", 48};

  const RussianWord near = CodeRussianWord(lx, "близкий", 'a');
  EXPECT_EQ(near.stem, "близк") << "the adjective keeps its own forms";
  const RussianWord nearest = CodeRussianWord(lx, "ближайший", 'a');
  EXPECT_EQ(nearest.pos, 'a');
  EXPECT_EQ(nearest.stem, "ближайш");
  ASSERT_EQ(nearest.a.size(), 4u);
  EXPECT_EQ(nearest.a[0].endings, Endings({"ий", "его", "ему", "ий", "им", "ем"}));
  EXPECT_EQ(nearest.a[2].endings, Endings({"ая", "ей", "ей", "ую", "ей", "ей"}));
  EXPECT_EQ(CodeRussianWord(lx, "лучший", 'a').pos, 0);
}

// An adjective's short masculine with a vowel its stem lacks (опасен beside
// опасн-а) is kept for gen_RD to index the word by; one spelt as the bare
// stem (нов) is read from the stem already.
TEST(RussianWordTest, AShortMasculineSpeltOtherwiseThanTheStem) {
  FakeLexicon lx = SampleLexicon();
  const char* kCase[] = {"nomn", "gent", "datv", "accs", "ablt", "loct"};
  const std::vector<std::pair<const char*, std::vector<const char*>>> blocks = {
      {"masc,sing", {"ый", "ого", "ому", "ый", "ым", "ом"}},
      {"plur", {"ые", "ых", "ым", "ые", "ыми", "ых"}},
      {"femn,sing", {"ая", "ой", "ой", "ую", "ой", "ой"}},
      {"neut,sing", {"ое", "ого", "ому", "ое", "ым", "ом"}}};
  auto adjective = [&](const std::string& stem_end, const std::string& short_masculine) {
    std::vector<std::pair<std::string, std::string>> forms;
    for (const auto& [gn, endings] : blocks) {
      for (int c = 0; c < 6; ++c) forms.push_back({stem_end + endings[c], std::string("ADJF,Qual ") + gn + "," + kCase[c]});
    }
    forms.push_back({short_masculine, "ADJS,Qual masc,sing"});
    forms.push_back({stem_end + "а", "ADJS,Qual femn,sing"});
    return forms;
  };
  lx.Add("опасный", "опас", adjective("н", "ен"));
  lx.Add("новый", "нов", adjective("", ""));
  EXPECT_EQ(CodeRussianWord(lx, "опасный", 'a').short_masculine, "опасен");
  EXPECT_EQ(CodeRussianWord(lx, "новый", 'a').short_masculine, "");
}

// A paradigm source read back: the key of a word's rows, and a key's rows.
TEST(RussianWordTest, KeysOfTheLoadedSource) {
  const FakeLexicon lx = SampleLexicon();
  ParadigmTable table;
  std::string error;
  ASSERT_TRUE(table.LoadSource("group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n"
                               "м1 1 _ а у _ ом е\nп1 2 а ов ам а ами ах\nж1 3 а ы е у ой е\n"
                               "analyse 47 е3 гла 03\n",
                               error))
      << error;
  const RussianWord dom = CodeRussianWord(lx, "дом", 'n');
  EXPECT_EQ(table.KeyOf(dom.a), "м1");
  EXPECT_EQ(table.KeyOf(dom.b), "п1");
  EXPECT_EQ(table.RowsOf("м1"), dom.a);
  EXPECT_EQ(table.RowsOf("ж1").at(0).endings, Endings({"а", "ы", "е", "у", "ой", "е"}));
  EXPECT_TRUE(table.RowsOf("е3").empty()) << "analysis rows only";
  EXPECT_TRUE(table.RowsOf("zz").empty());

  // A row written with ё is the key of a unit coded with е only when asked.
  ParadigmUnit withE = table.RowsOf("ж1");
  ASSERT_TRUE(table.LoadSource("group 33\nё1 3 ё ы е у ой е\n", error)) << error;
  withE[0].endings[0] = "е";
  EXPECT_EQ(table.KeyOf(withE), "");
  EXPECT_EQ(table.KeyOfReadingYoAsE(withE), "ё1");
  EXPECT_EQ(table.KeyOfReadingYoAsE(dom.a), "м1") << "an exact match";

  const RussianWord child = CodeRussianWord(lx, "ребёнок", 'n');
  EXPECT_EQ(table.KeyOf(child.a), "") << "no such rows";
  const std::string added = table.Add(child.a);
  ASSERT_FALSE(added.empty());
  EXPECT_EQ(table.KeyOf(child.a), added);
  EXPECT_EQ(table.RowsOf(added), child.a);
}

// --- The Russian lexicon's files, with a DAWG built here ------------------------

// A trie laid out as a dawgdic double array (unit: label bits 0-7, has-leaf
// bit 8, offset from bit 10; a child sits at parent ^ offset ^ label) with
// its guide. Small tries only: no offset extension.
std::string BuildDawg(const std::vector<std::string>& keys) {
  struct Node {
    std::map<unsigned char, int> next;
    bool end = false;
    std::uint32_t index = 0;
  };
  std::vector<Node> nodes(1);
  for (const std::string& k : keys) {
    int n = 0;
    for (char c : k) {
      auto [it, fresh] = nodes[static_cast<std::size_t>(n)].next.try_emplace(static_cast<unsigned char>(c), 0);
      if (fresh) {
        it->second = static_cast<int>(nodes.size());
        nodes.emplace_back();
      }
      n = it->second;
    }
    nodes[static_cast<std::size_t>(n)].end = true;
  }
  std::vector<std::uint32_t> units(4096, 0);
  std::vector<std::uint8_t> guide(2 * units.size(), 0);
  std::vector<bool> used(units.size(), false);
  used[0] = true;
  std::vector<int> queue{0};
  for (std::size_t q = 0; q < queue.size(); ++q) {
    Node& node = nodes[static_cast<std::size_t>(queue[q])];
    if (node.end) units[node.index] |= 1u << 8;
    if (node.next.empty()) continue;
    std::uint32_t offset = 1;
    for (;; ++offset) {
      bool free = true;
      for (const auto& [label, child] : node.next) {
        const std::uint32_t at = node.index ^ offset ^ label;
        free = free && at < units.size() && !used[at];
      }
      if (free) break;
    }
    units[node.index] |= offset << 10;
    guide[2 * node.index] = node.next.begin()->first;
    unsigned char previous = 0;
    for (const auto& [label, child] : node.next) {
      Node& c = nodes[static_cast<std::size_t>(child)];
      c.index = node.index ^ offset ^ label;
      used[c.index] = true;
      units[c.index] |= label;
      if (previous != 0) guide[2 * nodes[static_cast<std::size_t>(node.next.at(previous))].index + 1] = label;
      previous = label;
      queue.push_back(child);
    }
  }
  std::string out;
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  put32(static_cast<std::uint32_t>(units.size()));
  for (std::uint32_t u : units) put32(u);
  put32(static_cast<std::uint32_t>(units.size()));
  out.append(reinterpret_cast<const char*>(guide.data()), guide.size());
  return out;
}

TEST(DawgTest, FollowsAndCompletes) {
  Dawg d;
  ASSERT_TRUE(d.Load(BuildDawg({"ab", "abc", "abd", "b"})));
  std::uint32_t at = 0;
  ASSERT_TRUE(d.Follow("ab", at));
  std::vector<std::string> rest;
  d.Complete(at, [&](std::string_view s) { rest.emplace_back(s); });
  EXPECT_EQ(rest, (std::vector<std::string>{"", "c", "d"}));
  EXPECT_FALSE(d.Follow("ac", at));
  EXPECT_FALSE(d.Load("short"));
}

std::string Cp1251(const std::string& utf8) {
  std::string out;
  for (char32_t c : Decode(utf8)) out.push_back(static_cast<char>(c < 0x80 ? c : c == U'ё' ? 0xB8 : 0xC0 + (c - U'А')));
  return out;
}

// A word's key: the word, byte 1, then paradigm and form as az writes them.
std::string WordKey(const std::string& word, unsigned paradigm, unsigned form) {
  std::string k = Cp1251(word) + '\x01';
  for (unsigned v : {paradigm, form}) {
    k.push_back(static_cast<char>((v >> 6) ^ 1));
    k.push_back(static_cast<char>(((v & 0x3F) << 1) | 1));
  }
  return k;
}

TEST(AzLexiconTest, ReadsTheFiles) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "az_fixture";
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  };
  write("suffixes.json", R"(["", "а", "ы"])");
  write("gramtab-opencorpora-int.json",
        R"(["NOUN,inan,femn sing,nomn", "NOUN,inan,femn sing,gent", "NOUN,inan,femn plur,nomn"])");
  // One paradigm of three forms: suffixes, tags, prefixes.
  std::string para;
  for (unsigned v : {1u, 9u, 1u, 2u, 2u, 0u, 1u, 2u, 0u, 0u, 0u}) {
    para.push_back(static_cast<char>(v & 0xFF));
    para.push_back(static_cast<char>(v >> 8));
  }
  write("paradigms.array", para);
  write("words.dawg", BuildDawg({WordKey("вода", 0, 0), WordKey("воды", 0, 1), WordKey("воды", 0, 2)}));
  AzLexicon lx;
  std::string error;
  ASSERT_TRUE(lx.Load(dir.string(), error)) << error;
  const auto water = lx.Lemma("вода");
  ASSERT_EQ(water.size(), 1u);
  EXPECT_EQ(water[0].stem, "вод");
  EXPECT_EQ(water[0].paradigm->forms[2].suffix, "ы");
  // Not a lemma, but a plural nominative: the noun in the plural.
  const auto waters = lx.Lemma("воды");
  ASSERT_EQ(waters.size(), 1u);
  EXPECT_EQ(waters[0].form, 2);
  EXPECT_TRUE(lx.Lemma("огонь").empty());
}

// --- Whole sources ---------------------------------------------------------------

TEST(BuildSourcesTest, AddsToTheHandWrittenSources) {
  const FakeLexicon russian = SampleLexicon();
  GermanLexicon german;
  german.nouns = ParseOrDie(R"({"Haus":{"NOM":{"SIN":"Haus","PLU":"Häuser"},"GEN":{"SIN":"Hauses"},"G":"N"}})");
  german.verbs = ParseOrDie(R"({"lesen":{"INF":"lesen","PA2":["gelesen"],"KJ2":{"S":{"1":"läse"}},
      "PRÄ":{"S":{"3":"liest"}},"PRT":{"S":{"1":"las"}}}})");
  german.adjectives = ParseOrDie("{}");
  std::vector<DictdEntry> entries = {
      {"Haus", "n", "neut", {"дом"}, 10},
      {"lesen", "v", "", {"читать"}, 10},
      {"heute", "adv", "", {"сегодня"}, 10},              // the hand-written entry wins
      {"Kind", "n", "neut", {"ребёнок"}, 10},             // a singular-only paradigm still fits
      {"Nichts", "n", "neut", {"нет такого слова"}, 10},  // no translation: left out
  };
  HandWritten hand;
  hand.dr = "heute [d] = сегодня [d]\n";
  hand.rd = "сегодня [d] = heute [d]\n";
  hand.paradigms =
      "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\nм1 1 _ а у _ ом е\n"
      "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
      "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  EXPECT_TRUE(out.dr.starts_with(hand.dr));
  EXPECT_NE(out.dr.find("Haus/Häus [n 4] = дом [n 1 _ _ _ _ A="), std::string::npos) << out.dr;
  EXPECT_NE(out.dr.find("les/lies/las/läs [v _ t _ _ _ B=#2#"), std::string::npos) << out.dr;
  // The Russian verb with its aspect, by which the rules build its future.
  EXPECT_NE(out.dr.find("= чита [v 0 4 _ _ _ A="), std::string::npos) << out.dr;
  EXPECT_NE(out.dr.find("Kind [n 4] = ребен [n 1 _ _ _ _ A="), std::string::npos) << out.dr;
  EXPECT_EQ(out.dr.find("heute [d] = сегодня [d]\n", hand.dr.size()), std::string::npos) << "not generated again";
  EXPECT_EQ(out.dr.find("Nichts"), std::string::npos);
  EXPECT_NE(out.rd.find("чита [v 0 4 _ _ _ A="), std::string::npos) << out.rd;
  EXPECT_NE(out.rd.find("= les [v _ _ _ _ _ B=#2#"), std::string::npos) << out.rd;
  EXPECT_NE(out.rd.find("= Haus [n 4 #5 #2 _ _ B=#2#80]"), std::string::npos) << out.rd;
  // The generated rows continue the hand-written groups under new keys.
  EXPECT_TRUE(out.paradigms.starts_with(hand.paradigms));
  EXPECT_NE(out.paradigms.find("\ngroup 33\n"), std::string::npos);
  EXPECT_NE(out.paradigms.find(" 2 а ов ам а ами ах\n"), std::string::npos) << out.paradigms;
  // A verb's imperative, in no form column, is read through analysis rows
  // of its own (читай).
  EXPECT_NE(out.paradigms.find(" й 41\n"), std::string::npos) << out.paradigms;
  EXPECT_NE(out.paradigms.find("\nanalyse 4а "), std::string::npos) << out.paradigms;
  EXPECT_EQ(out.stats.dr_generated, 3);

  // The same input gives the same bytes.
  BuildResult again;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, again, error));
  EXPECT_EQ(again.dr, out.dr);
  EXPECT_EQ(again.rd, out.rd);
  EXPECT_EQ(again.paradigms, out.paradigms);
}

// Verbs no alternation row builds, and verbs whose stem a hand-written word
// of another class has.
TEST(BuildSourcesTest, IrregularVerbsAndStemsOfHandWrittenWords) {
  const FakeLexicon russian = SampleLexicon();
  GermanLexicon german;
  german.nouns = ParseOrDie("{}");
  german.verbs = ParseOrDie(R"({
      "wissen":{"INF":"wissen","PA2":["gewusst"],"KJ2":{"S":{"1":"wüsste"}},"PRÄ":{"S":{"3":"weiß"}},
                "PRT":{"S":{"1":"wusste"}}},
      "fallen":{"INF":"fallen","PA2":["gefallen"],"KJ2":{"S":{"1":"fiele"}},"PRÄ":{"S":{"3":"fällt"}},
                "PRT":{"S":{"1":"fiel"}}},
      "gefallen":{"INF":"gefallen","PA2":["gefallen"],"KJ2":{"S":{"1":"gefiele"}},"PRÄ":{"S":{"3":"gefällt"}},
                "PRT":{"S":{"1":"gefiel"}}},
      "kennen":{"INF":"kennen","PA2":["gekannt"],"KJ2":{"S":{"1":"kennte"}},"PRÄ":{"S":{"3":"kennt"}},
                "PRT":{"S":{"1":"kannte"}}},
      "machen":{"INF":"machen","PA2":["gemacht"],"KJ2":{"S":{"1":"machte"}},"PRÄ":{"S":{"3":"macht"}},
                "PRT":{"S":{"1":"machte"}}},
      "kaufen":{"INF":"kaufen","PA2":["gekauft"],"KJ2":{"S":{"1":"kaufte"}},"PRÄ":{"S":{"3":"kauft"}},
                "PRT":{"S":{"1":"kaufte"}}},
      "einkaufen":{"hasPrefix":true,"INF":"einkaufen","PA2":["eingekauft"],"KJ2":{"S":{"1":["kaufte","ein"]}},
                "PRÄ":{"S":{"3":["kauft","ein"]}},"PRT":{"S":{"1":["kaufte","ein"]}}},
      "achten":{"INF":"achten","PA2":["geachtet"],"KJ2":{"S":{"1":"achtete"}},"PRÄ":{"S":{"3":"achtet"}},
                "PRT":{"S":{"1":"achtete"}}},
      "schönen":{"INF":"schönen","PA2":["geschönt"],"KJ2":{"S":{"1":"schönte"}},"PRÄ":{"S":{"3":"schönt"}},
                "PRT":{"S":{"1":"schönte"}}}})");
  german.adjectives = ParseOrDie("{}");
  const std::vector<DictdEntry> entries = {
      {"wissen", "v", "", {"читать"}, 10}, {"fallen", "v", "", {"читать"}, 10},
      {"kennen", "v", "", {"читать"}, 10}, {"achten", "v", "", {"читать"}, 10},
      {"gefallen", "v", "", {"читать"}, 10}, {"kaufen", "v", "", {"читать"}, 10},
      {"einkaufen", "v", "", {"читать"}, 10}, {"zumachen", "v", "", {"читать"}, 10},
      {"schönen", "v", "", {"читать"}, 10},
  };
  HandWritten hand;
  hand.dr = "acht [a] = восем [a #2 _ _ _ _ A=н5]\nschön [a] = красив [a _ _ _ _ _ A=01]\n"
            "kauf [v _ t] = чита [v 0 4 _ _ _ A=01]\n";
  hand.paradigms =
      "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
      "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  const struct {
    const char* text;
    bool present;
  } expect[] = {
      // A bare stem among the forms (weiß, fiel): the row that changes
      // nothing, so the analysis reads it without an ending.
      {"\nwiss/weiß/wuss/wüsst [v _ t _ _ _ B=#1#1] =", true},
      // fallen is a verb of motion: its perfect takes sein.
      {"\nfall/fäll/fiel [v _ t f _ _ B=#1#1] =", true},
      // The ge of gefallen is its stem's, not a participle's.
      {"\ngefall/gefäll/gefiel [v _ t _ _ #128 B=#1#1] =", true},
      // A mixed verb's past stem takes endings only (kannte, not kann).
      {"\nkenn/kann/kennt [v _ t] =", true},
      // The numeral's stem is the verb's too; a hand-written adjective
      // keeps its stem to itself.
      {"\nacht [v _ t] =", true},
      {"\nschön [v", false},
      // A hand-written verb leaves its separable compounds to the data.
      {"\nkauf [v #72 t] =", true},
      {"\nkauf [v _ t] = чита [v 0 4 _ _ _ A=A", false},
      // A separable verb the lexicon lacks: its particle and the lexicon's verb.
      {"\nmach [v #", true},
      {"\nzumach", false},
  };
  for (const auto& e : expect) {
    EXPECT_EQ(out.dr.find(e.text) != std::string::npos, e.present) << e.text << "\n" << out.dr;
  }
  // Only the lexicon's own verbs are German translations of Russian words.
  EXPECT_EQ(out.rd.find("= mach [v #"), std::string::npos) << out.rd;
  // A mixed verb (weak present, past in -te) translates as a weak one, whose
  // participle the synthesis builds (gekannt); a verb with a bare stem among
  // its forms no rule builds.
  const struct {
    const char* text;
    bool present;
  } rd[] = {{" kenn [v]", true}, {" fall [v", false}, {" wiss [v", false}, {" gefall [v", false}};
  for (const auto& e : rd) EXPECT_EQ(out.rd.find(e.text) != std::string::npos, e.present) << e.text << "\n" << out.rd;
}

// Everyday words the bilingual dictionary lacks, from a list of ours.
TEST(BuildSourcesTest, WordList) {
  std::vector<DictdEntry> entries = {{"Tisch", "n", "masc", {"стол"}, 10}};
  std::string error;
  ASSERT_TRUE(ReadWordList("# comment\n\nTisch [n masc] = сон ; стол\nlesen [v] = читать\n", entries, error)) << error;
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].headword, "Tisch");
  EXPECT_EQ(entries[1].pos, "n");
  EXPECT_EQ(entries[1].gender, "masc");
  EXPECT_EQ(entries[1].translations, (std::vector<std::string>{"сон", "стол"}));
  EXPECT_EQ(entries[2].gender, "");
  for (const char* bad : {"Tisch = стол\n", "Tisch [n masc] стол\n", "Tisch [n masc neut] = стол\n", "Tisch [n] = \n"}) {
    std::vector<DictdEntry> none;
    EXPECT_FALSE(ReadWordList(bad, none, error)) << bad;
    EXPECT_NE(error.find("word list line 1"), std::string::npos) << error;
  }

  // Built as the dictionary's entries, and before its homographs.
  FakeLexicon russian = SampleLexicon();
  russian.Add("стол", "стол", NounForms({"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}, "masc"));
  russian.Add("сон", "с", NounForms({"он", "на", "ну", "он", "ном", "не"}, {"ны", "нов", "нам", "ны", "нами", "нах"}, "masc"));
  russian.Add("семья", "сем",
              NounForms({"ья", "ьи", "ье", "ью", "ьей", "ье"}, {"ьи", "ей", "ьям", "ьи", "ьями", "ьях"}, "femn"));
  GermanLexicon german;
  german.nouns = ParseOrDie(R"({"Tisch":{"NOM":{"SIN":"Tisch","PLU":"Tische"},"GEN":{"SIN":"Tisches"},"G":"M"}})");
  german.verbs = ParseOrDie("{}");
  german.adjectives = ParseOrDie("{}");
  HandWritten hand;
  hand.paradigms = "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n"
      "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
      "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  BuildResult out;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  const std::size_t list = out.dr.find("\nTisch [n 1 #1] = с [n 1");
  const std::size_t data = out.dr.find("\nTisch [n 1 #1] = стол [n 1");
  ASSERT_NE(list, std::string::npos) << out.dr;
  ASSERT_NE(data, std::string::npos) << out.dr;
  EXPECT_LT(list, data);
}

TEST(BuildSourcesTest, FurtherHandWrittenWordsReplaceTheSamples) {
  struct Case {
    const char* base;
    const char* more;
    const char* out;
  };
  for (const Case& c : std::vector<Case>{
           // A headword of both: every group of the base's record goes, with its phrase items.
           {"in [p 3] = в [p 6]\n+ Hause = дома [d]\nin [p 4] = в [p 4]\nauf [p 3] = на [p 6]\n",
            "# note\nin [p 3] = в [p 6]\nan [p 3] = на [p 6]\n",
            "auf [p 3] = на [p 6]\n# note\nin [p 3] = в [p 6]\nan [p 3] = на [p 6]\n"},
           // A stem variant of either side names the same record.
           {"меня/мне [n 1] = ich [n 1]\nя [n 1] = ich [n 1]\n", "мне [n 1] = mir [d]\n",
            "я [n 1] = ich [n 1]\nмне [n 1] = mir [d]\n"},
           {"les/lies [v] = чита [v]\n", "lies [d] = x [d]\n", "lies [d] = x [d]\n"},
           // Comments of the base stay; a base without a last newline still ends its line.
           {"# head\nund [c] = и [c]", "oder [c] = или [c]\n", "# head\nund [c] = и [c]\noder [c] = или [c]\n"},
       }) {
    EXPECT_EQ(AppendHandWritten(c.base, c.more), c.out) << c.base;
  }
}

// What the hand-written words leave to the generated ones, and the codes
// the German side needs for its plurals.
TEST(BuildSourcesTest, HandWrittenWordsAndGeneratedOnesTogether) {
  FakeLexicon russian = SampleLexicon();
  std::vector<std::pair<std::string, std::string>> buy;
  for (auto [suffix, tag] : std::vector<std::pair<std::string, std::string>>{
           {"ить", "INFN,perf,tran"},
           {"ят", "VERB,perf,tran plur,3per,futr,indc"},
           {"ит", "VERB,perf,tran sing,3per,futr,indc"},
           {"ил", "VERB,perf,tran masc,sing,past,indc"},
           {"или", "VERB,perf,tran plur,past,indc"},
           {"ила", "VERB,perf,tran femn,sing,past,indc"},
           {"ило", "VERB,perf,tran neut,sing,past,indc"}}) {
    buy.push_back({suffix, tag});
  }
  russian.Add("купить", "куп", buy);
  russian.Add("с", "с", {{"", "PREP"}});
  russian.Add("стол", "стол", NounForms({"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}, "masc"));
  russian.Add("небо", "неб", NounForms({"о", "а", "у", "о", "ом", "е"}, {"еса", "ес", "есам", "еса", "есами", "есах"}, "neut"));
  // A one-letter stem, as a hand-written preposition has.
  russian.Add("сон", "с", NounForms({"он", "на", "ну", "он", "ном", "не"}, {"ны", "нов", "нам", "ны", "нами", "нах"}, "masc"));
  russian.Add("семья", "сем",
              NounForms({"ья", "ьи", "ье", "ью", "ьей", "ье"}, {"ьи", "ей", "ьям", "ьи", "ьями", "ьях"}, "femn"));
  GermanLexicon german;
  german.nouns = ParseOrDie(R"({"Tisch":{"NOM":{"SIN":"Tisch","PLU":"Tische"},"GEN":{"SIN":"Tisches"},"G":"M"},
      "Auto":{"NOM":{"SIN":"Auto","PLU":"Autos"},"GEN":{"SIN":"Autos"},"G":"N"},
      "Traum":{"NOM":{"SIN":"Traum","PLU":"Träume"},"GEN":{"SIN":"Traums"},"G":"M"}})");
  german.verbs = ParseOrDie("{}");
  german.adjectives = ParseOrDie("{}");
  const std::vector<DictdEntry> entries = {
      {"kaufen", "v", "", {"купить"}, 10},  // headword written by hand
      {"Tisch", "n", "masc", {"стол"}, 10},
      {"Auto", "n", "neut", {"машина"}, 10},  // no lexeme: written as it stands
      {"Traum", "n", "masc", {"сон"}, 10},
      {"Gaumen", "n", "masc", {"нёбо"}, 10},  // no lexeme, but небо is a word
  };
  HandWritten hand;
  hand.dr = "kauf [v _ t] = чита [v 0 4 _ _ _ A=01]\n";
  hand.rd = "с [p 5] = mit [p 3]\nкуп [v 0 4 _ _ _ A=01] = kauf [v]\n";
  hand.paradigms =
      "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\nм1 1 _ а у _ ом е\n"
      "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
      "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  const struct {
    const std::string* source;
    const char* text;
    bool present;
  } expect[] = {
      // A hand-written verb without a perfective gets the data's.
      {&out.dr, "kauf [v _ t] = чита [v 0 4 _ _ _ A=01] ; куп [v 3 4 _ _ _ A=", true},
      // The hand-written German entry stays alone; its data still gives
      // the Russian word its German translation, beside a hand-written
      // Russian word of the stem in the other aspect.
      {&out.dr, "\nkauf [v", false},
      {&out.rd, "\nкуп [v 3 4 _ _ _ A=", true},
      {&out.rd, "] = kauf [v]\n", true},
      // Plurals the analysis reads by their code: -e and -s.
      {&out.dr, "\nTisch [n 1 #1] = стол", true},
      {&out.dr, "\nAuto [n 4 #4] = машина [n 3]", true},
      {&out.dr, "\nTraum/Träum [n 1 #1] = с [n 1", true},
      // A stem the hand-written preposition has, but forms of its own: the
      // noun сон is a word beside it.
      {&out.rd, "\nс [n 1 _ _ _ _ A=", true},
      // Written as it stands: offered as a source word, unless it is a
      // known word under its е spelling.
      {&out.rd, "\nмашина [n 3] = Auto", true},
      {&out.rd, "\nнебо [n", false},
      {&out.dr, "\nGaumen [n 1] = небо [n 4]", true},
  };
  for (const auto& e : expect) {
    EXPECT_EQ(e.source->find(e.text) != std::string::npos, e.present) << e.text << "\n" << *e.source;
  }
}

// A German lexicon with no words, for what needs none of its forms.
GermanLexicon EmptyGermanLexicon() {
  GermanLexicon german;
  german.nouns = ParseOrDie("{}");
  german.verbs = ParseOrDie("{}");
  german.adjectives = ParseOrDie("{}");
  return german;
}

// A generated word beside a hand-written word of its stem: it yields to the
// same word, and to one that has one of its forms; a word of another lemma
// with forms of its own is kept (искать beside идти, stem и).
TEST(BuildSourcesTest, GeneratedWordsBesideHandWrittenOnesOfTheirStem) {
  FakeLexicon russian = SampleLexicon();
  // Forms 1..11 of group 4а: infinitive, present 3rd plural and singular,
  // past masculine, plural, feminine, neuter, present 1st and 2nd persons.
  const auto verb = [](const std::string& aspect, const std::vector<std::string>& f) {
    const char* kTags[] = {"INFN,%",
                           "VERB,% plur,3per,pres,indc",
                           "VERB,% sing,3per,pres,indc",
                           "VERB,% masc,sing,past,indc",
                           "VERB,% plur,past,indc",
                           "VERB,% femn,sing,past,indc",
                           "VERB,% neut,sing,past,indc",
                           "VERB,% sing,1per,pres,indc",
                           "VERB,% plur,1per,pres,indc",
                           "VERB,% sing,2per,pres,indc",
                           "VERB,% plur,2per,pres,indc"};
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i < f.size(); ++i) {
      std::string tag = kTags[i];
      tag.replace(tag.find('%'), 1, aspect);
      out.push_back({f[i], tag});
    }
    return out;
  };
  auto seek = verb("impf,tran", {"скать", "щут", "щет", "скал", "скали", "скала", "скало", "щу", "щем", "щешь", "щете"});
  seek.push_back({"щи", "VERB,impf,tran sing,impr,excl"});
  russian.Add("искать", "и", seek);
  russian.Add("идти", "и", verb("impf,intr", {"дти", "дут", "дет", "шел", "шли", "шла", "шло", "ду", "дем", "дешь", "дете"}));
  // вышли: выслать's imperative and выйти's past.
  auto send = verb("impf,tran", {"слать", "шлют", "шлет", "слал", "слали", "слала", "слало", "шлю", "шлем", "шлешь", "шлете"});
  send.push_back({"шли", "VERB,impf,tran sing,impr,excl"});
  russian.Add("выслать", "вы", send);
  russian.Add("выйти", "вы", verb("impf,intr", {"йти", "йдут", "йдет", "шел", "шли", "шла", "шло", "йду", "йдем", "йдешь", "йдете"}));
  russian.Add("сорока", "сорок", NounForms({"а", "и", "е", "у", "ой", "е"}, {"и", "", "ам", "", "ами", "ах"}, "femn"));
  russian.Add("сон", "с", NounForms({"он", "на", "ну", "он", "ном", "не"}, {"ны", "нов", "нам", "ны", "нами", "нах"}, "masc"));
  russian.Add("семья", "сем",
              NounForms({"ья", "ьи", "ье", "ью", "ьей", "ье"}, {"ьи", "ей", "ьям", "ьи", "ьями", "ьях"}, "femn"));
  GermanLexicon german = EmptyGermanLexicon();
  const std::vector<DictdEntry> entries = {
      {"suchen", "v", "", {"искать"}, 10},  {"gehen", "v", "", {"идти"}, 10},
      {"Elster", "n", "fem", {"сорока"}, 10}, {"Schlaf", "n", "masc", {"сон"}, 10},
      {"schicken", "v", "", {"выслать"}, 10}, {"laufen", "v", "", {"выйти"}, 10},
      {"Familie", "n", "fem", {"семья"}, 10},
  };
  HandWritten hand;
  // ищи written by hand: the imperative would read it as a verb form too.
  hand.rd = "и [v 0 _ _ _ _ A=05] = geh [v]\nсорок [a #2] = vierzig [a #2]\nс [p 5] = mit [p 3]\nищи [d] = such [d]\n"
            "сем [n 1 _ _ _ _ A=н7] = Sieben [n 3]\n";
  hand.paradigms =
      "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\nм1 1 _ а у _ ом е\nн7 1 ь и и ь ью и\n"
      "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n05 0 дти дут дет\n"
      "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  const std::string generated = out.rd.substr(hand.rd.size());
  const struct {
    const char* text;
    bool present;
  } expect[] = {
      {"\nи [v 0 4 _ _ _ A=", true},     // искать: another lemma, forms of its own
      {"] = such [v]", true},
      {"\nи [v 0 _ _ _ _ A=", false},    // идти: the hand-written word itself
      {"\nсорок [n 3", false},           // its genitive plural is the numeral
      {"\nс [n 1 _ _ _ _ A=", true},     // сон beside the preposition с
      {"\nсем [n 3 _ _ _ _ A=", true},   // семья beside семь: one oblique form alike (семью)
  };
  for (const auto& e : expect) {
    EXPECT_EQ(generated.find(e.text) != std::string::npos, e.present) << e.text << "\n" << out.rd;
  }
  EXPECT_EQ(out.stats.losses.rd_hand, 2);
  EXPECT_EQ(out.paradigms.find(" щи 41"), std::string::npos) << out.paradigms;
  EXPECT_EQ(out.paradigms.find(" шли 41"), std::string::npos) << out.paradigms;  // the past of выйти
}

// The order of the translations: the senses file first, then the German
// word that builds more compounds; junk left out.
TEST(BuildSourcesTest, SenseOrderAndJunk) {
  FakeLexicon russian = SampleLexicon();
  const auto fem = NounForms({"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "ы", "ами", "ах"}, "femn");
  const auto masc = NounForms({"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}, "masc");
  russian.Add("машина", "машин", fem);
  russian.Add("рука", "рук", fem);
  russian.Add("вагон", "вагон", masc);
  russian.Add("магазин", "магазин", masc);
  russian.Add("это", "это", {{"", "PRCL"}});
  GermanLexicon german = EmptyGermanLexicon();
  const std::vector<DictdEntry> entries = {
      {"Wagen", "n", "masc", {"вагон", "машина"}, 10},
      {"Es", "n", "neut", {"рука"}, 10},                 // the pronoun es with a capital
      {"behandeln", "v", "", {"читать", "это"}, 10},     // a particle for a verb
      {"Handfläche", "n", "fem", {"рука"}, 50},
      {"Hand", "n", "fem", {"рука"}, 10},
      {"Handschuh", "n", "masc", {"вагон"}, 10},          // compounds of Hand
      {"Handtasche", "n", "fem", {"вагон"}, 10},
      {"Schuh", "n", "masc", {"вагон"}, 10},
      {"Tasche", "n", "fem", {"вагон"}, 10},
      {"Para", "n", "neut", {"рука"}, 10},
      {"Paradies", "n", "neut", {"вагон"}, 10},           // no compound of Para: dies is no headword
      {"Magazin", "n", "neut", {"магазин"}, 10},
      {"Geschäft", "n", "neut", {"вагон", "магазин"}, 10},
  };
  HandWritten hand;
  hand.dr = "es [n 4] = оно [n 4]\n";
  hand.paradigms = "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n"
      "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
      "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  hand.senses = "# comment\nDR Wagen = машина\nRD магазин = Geschäft\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  auto has = [](const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; };
  EXPECT_TRUE(has(out.dr, "\nWagen [n 1] = машин [n 3")) << out.dr;
  EXPECT_FALSE(has(out.dr, "\nEs [")) << out.dr;
  EXPECT_FALSE(has(out.dr, "это")) << out.dr;
  EXPECT_EQ(out.stats.losses.junk, 2);
  EXPECT_TRUE(has(out.rd, "] = Hand [n 3] ; Handfläche [n 3] ; Para [n 4]\n")) << out.rd;
  EXPECT_TRUE(has(out.rd, "] = Geschäft [n 4] ; Magazin [n 4]\n")) << out.rd;

  hand.senses = "Wagen = машина\n";
  EXPECT_FALSE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error));
  EXPECT_NE(error.find("senses line 1"), std::string::npos) << error;
}


// Nouns in -in the data lacks: the Russian feminine of the masculine's
// translation where the lexicon has it, else that masculine; only persons.
TEST(FeminineNounsTest, FormedFromTheMasculine) {
  FakeLexicon russian;
  russian.Add("учитель", "учител", {{"ь", "NOUN,anim,masc sing,nomn"}});
  russian.Add("учительница", "учительниц", {{"а", "NOUN,anim,femn sing,nomn"}});
  russian.Add("студент", "студент", {{"", "NOUN,anim,masc sing,nomn"}});
  russian.Add("студентка", "студентк", {{"а", "NOUN,anim,femn sing,nomn"}});
  russian.Add("водитель", "водител", {{"ь", "NOUN,anim,masc sing,nomn"}});
  russian.Add("бегун", "бегун", {{"", "NOUN,anim,masc sing,nomn"}});
  russian.Add("ковёр", "ков", {{"ёр", "NOUN,inan,masc sing,nomn"}});
  std::vector<DictdEntry> entries = {
      {"Lehrer", "n", "masc", {"учитель"}, 0},   {"Student", "n", "masc", {"студент"}, 0},
      {"Fahrer", "n", "masc", {"водитель"}, 0},  {"Läufer", "n", "masc", {"ковёр"}, 0},
      {"Studentin", "n", "fem", {"студентка"}, 0},
  };
  Json nouns;
  std::string error;
  ASSERT_TRUE(ParseJson(R"({"Lehrerin":{"G":"F"},"Studentin":{"G":"F"},"Fahrerin":{"G":"F"},"Läuferin":{"G":"F"},)"
                        R"("Termin":{"G":"M"}})",
                        nouns, error))
      << error;
  EXPECT_EQ(AddFeminineNouns(entries, nouns, russian), 2);
  std::map<std::string, std::vector<std::string>> got;
  for (const DictdEntry& e : entries) {
    if (e.headword.ends_with("in") && e.gender == "fem") got[e.headword] = e.translations;
  }
  EXPECT_EQ(got["Lehrerin"], std::vector<std::string>{"учительница"});  // the lexicon's feminine
  EXPECT_EQ(got["Fahrerin"], std::vector<std::string>{"водитель"});     // none: the masculine
  EXPECT_EQ(got["Studentin"], std::vector<std::string>{"студентка"});   // the data's own, unchanged
  EXPECT_FALSE(got.count("Läuferin") && !got["Läuferin"].empty());       // ковёр is no person
  const std::pair<const char*, std::vector<std::string>> spellings[] = {
      {"работник", {"работница"}}, {"учитель", {"учительница"}}, {"немец", {"немка"}},
      {"студент", {"студентка", "студентша"}}};
  for (const auto& [masculine, expected] : spellings) EXPECT_EQ(FeminineSpellings(masculine), expected) << masculine;
}

// --- Words formed from the data's words -----------------------------------------

TEST(WordPartnersTest, SpellingsOfTheOtherAspectAndTheAdverb) {
  struct Case {
    const char* word;
    bool perfective;
    const char* expected;  // one of the spellings
  };
  const Case cases[] = {
      {"отвечать", false, "ответить"},        // ч: т
      {"решать", false, "решить"},
      {"объяснять", false, "объяснить"},
      {"влюбляться", false, "влюбиться"},      // бл: б, the particle kept
      {"рождаться", false, "родиться"},        // жд: д
      {"узнавать", false, "узнать"},
      {"рассказывать", false, "рассказать"},
      {"выучивать", false, "выучить"},
      {"открывать", false, "открыть"},
      {"приходить", false, "прийти"},
      {"входить", false, "войти"},
      {"помогать", false, "помочь"},
      {"спасать", false, "спасти"},
      {"попадать", false, "попасть"},
      {"ответить", true, "отвечать"},
      {"пригласить", true, "приглашать"},      // с: ш
      {"представить", true, "представлять"},  // в: вл
      {"извиниться", true, "извиняться"},
      {"узнать", true, "узнавать"},
      {"показать", true, "показывать"},
      {"прийти", true, "приходить"},
      {"подойти", true, "подходить"},
      {"помочь", true, "помогать"},
      {"спасти", true, "спасать"},
      // Stems that change inside.
      {"принимать", false, "принять"},
      {"нажимать", false, "нажать"},
      {"собирать", false, "собрать"},
      {"посылать", false, "послать"},
      {"называть", false, "назвать"},
      {"происходить", false, "произойти"},
      {"понять", true, "понимать"},
      {"нажать", true, "нажимать"},
      {"выбрать", true, "выбирать"},
      {"послать", true, "посылать"},
      {"назвать", true, "называть"},
      {"произойти", true, "происходить"},
      // The root's о as а before -ывать, -ивать.
      {"опаздывать", false, "опоздать"},
      {"спрашивать", false, "спросить"},
      {"успокаивать", false, "успокоить"},
      {"опоздать", true, "опаздывать"},
      {"спросить", true, "спрашивать"},
      {"заработать", true, "зарабатывать"},
      // Motion verbs in -езжать, -бегать; -евать, -инать.
      {"переезжать", false, "переехать"},
      {"прибегать", false, "прибежать"},
      {"успевать", false, "успеть"},
      {"застревать", false, "застрять"},
      {"вспоминать", false, "вспомнить"},
      {"начинать", false, "начать"},
      {"переехать", true, "переезжать"},
      {"прибежать", true, "прибегать"},
      {"успеть", true, "успевать"},
      {"вспомнить", true, "вспоминать"},
      // A perfective in -нуть after a consonant.
      {"исчезать", false, "исчезнуть"},
      {"возникать", false, "возникнуть"},
      {"привыкать", false, "привыкнуть"},
      {"исчезнуть", true, "исчезать"},
      {"достигнуть", true, "достигать"},
      // т as щ before -ать (the ст of простить: прощать stays).
      {"сокращать", false, "сократить"},
      {"посещать", false, "посетить"},
      {"сократить", true, "сокращать"},
      {"превратить", true, "превращать"},
      {"прощать", false, "простить"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> got = AspectPartnerSpellings(c.word, c.perfective);
    EXPECT_NE(std::find(got.begin(), got.end(), c.expected), got.end()) << c.word << " -> " << c.expected;
    EXPECT_EQ(std::find(got.begin(), got.end(), c.word), got.end()) << c.word << " is no partner of itself";
  }
  EXPECT_TRUE(AspectPartnerSpellings("сон", false).empty());
  // A root without a prefix (капать: капнуть does it once) or a verb in -ять
  // (влиять) has no partner in -нуть.
  for (const auto& [word, none] : {std::pair{"капать", "капнуть"}, {"толкать", "толкнуть"}, {"влиять", "влинуть"}}) {
    const std::vector<std::string> got = AspectPartnerSpellings(word, false);
    EXPECT_EQ(std::find(got.begin(), got.end(), none), got.end()) << word;
  }
  // The lexicon has простить, another verb.
  const std::vector<std::string> cold = AspectPartnerSpellings("простывать", false);
  EXPECT_NE(std::find(cold.begin(), cold.end(), "простыть"), cold.end());
  EXPECT_EQ(std::find(cold.begin(), cold.end(), "простить"), cold.end());
  // The lexicon has поворочать, another verb.
  const std::vector<std::string> turn = AspectPartnerSpellings("поворачивать", false);
  EXPECT_EQ(std::find(turn.begin(), turn.end(), "поворочать"), turn.end());

  const std::pair<const char*, std::vector<std::string>> lemmas[] = {
      {"автобусная", {"автобусный", "автобусной", "автобусний"}}, {"вечернее", {"вечерний"}},
      {"жилой", {"жилой"}}, {"дом", {}}};
  for (const auto& [form, expected] : lemmas) EXPECT_EQ(AdjectiveLemmaSpellings(form), expected) << form;
  const std::pair<const char*, const char*> adverbs[] = {
      {"вкусный", "вкусно"}, {"широкий", "широко"}, {"английский", "английски"}, {"плохой", "плохо"}, {"дом", ""}};
  for (const auto& [adjective, adverb] : adverbs) EXPECT_EQ(AdverbSpelling(adjective), adverb) << adjective;
}

// The sample lexicon with both aspects of отвечать, the perfective
// прочитать and the adjective вкусный with its adverb.
// An intransitive verb's forms as the lexicon tags them: the infinitive, the
// third persons of the non-past, the past's four.
std::vector<std::pair<std::string, std::string>> IntransitiveVerb(
    const char* aspect, const std::vector<std::pair<std::string, std::string>>& forms) {
  std::vector<std::pair<std::string, std::string>> out;
  const char* tense = std::string(aspect) == "perf" ? "futr" : "pres";
  const char* tags[] = {"INFN,", "VERB,X plur,3per,T,indc", "VERB,X sing,3per,T,indc", "VERB,X masc,sing,past,indc",
                        "VERB,X plur,past,indc", "VERB,X femn,sing,past,indc", "VERB,X neut,sing,past,indc"};
  for (std::size_t i = 0; i < forms.size(); ++i) {
    std::string t = i == 0 ? std::string("INFN,") + aspect + ",intr" : tags[i];
    if (auto x = t.find('X'); x != std::string::npos) t.replace(x, 1, std::string(aspect) + ",intr");
    if (auto x = t.find('T'); x != std::string::npos) t.replace(x, 1, tense);
    out.push_back({forms[i].first, t});
  }
  return out;
}

FakeLexicon PartnerLexicon() {
  FakeLexicon russian = SampleLexicon();
  const auto verb = IntransitiveVerb;
  const std::vector<std::pair<std::string, std::string>> answer_impf = {
      {"ать", ""}, {"ают", ""}, {"ает", ""}, {"ал", ""}, {"али", ""}, {"ала", ""}, {"ало", ""}};
  const std::vector<std::pair<std::string, std::string>> answer_perf = {
      {"ить", ""}, {"ят", ""}, {"ит", ""}, {"ил", ""}, {"или", ""}, {"ила", ""}, {"ило", ""}};
  russian.Add("отвечать", "отвеч", verb("impf", answer_impf));
  russian.Add("ответить", "ответ", verb("perf", answer_perf));
  russian.Add("прочитать", "прочит", verb("perf", answer_impf));
  russian.Add("вкусный", "вкусн",
              {{"ый", "ADJF,Qual masc,sing,nomn"}, {"ого", "ADJF,Qual masc,sing,gent"},
               {"ому", "ADJF,Qual masc,sing,datv"}, {"ый", "ADJF,Qual masc,sing,accs,inan"},
               {"ым", "ADJF,Qual masc,sing,ablt"}, {"ом", "ADJF,Qual masc,sing,loct"},
               {"ые", "ADJF,Qual plur,nomn"}, {"ых", "ADJF,Qual plur,gent"}, {"ым", "ADJF,Qual plur,datv"},
               {"ые", "ADJF,Qual plur,accs,inan"}, {"ыми", "ADJF,Qual plur,ablt"}, {"ых", "ADJF,Qual plur,loct"},
               {"ая", "ADJF,Qual femn,sing,nomn"}, {"ой", "ADJF,Qual femn,sing,gent"},
               {"ой", "ADJF,Qual femn,sing,datv"}, {"ую", "ADJF,Qual femn,sing,accs"},
               {"ой", "ADJF,Qual femn,sing,ablt"}, {"ой", "ADJF,Qual femn,sing,loct"},
               {"ое", "ADJF,Qual neut,sing,nomn"}, {"ого", "ADJF,Qual neut,sing,gent"},
               {"ому", "ADJF,Qual neut,sing,datv"}, {"ое", "ADJF,Qual neut,sing,accs"},
               {"ым", "ADJF,Qual neut,sing,ablt"}, {"ом", "ADJF,Qual neut,sing,loct"},
               {"ее", "COMP,Qual"}, {"ей", "COMP,Qual V-ej"}});
  russian.Add("вкусно", "вкусно", {{"", "ADVB"}});
  return russian;
}

// Paradigm groups enough for the verbs and adjectives of PartnerLexicon.
HandWritten PartnerParadigms() {
  HandWritten hand;
  hand.paradigms =
      "group 22\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n"
      "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
      "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  return hand;
}

// A hand-written word in its citation form, which mkdict codes from the
// table's rows, brings its rows where no generated word does; they come
// after the generated ones.
TEST(BuildSourcesTest, RowsOfHandWrittenCitationForms) {
  FakeLexicon russian = PartnerLexicon();
  GermanLexicon german = EmptyGermanLexicon();
  HandWritten hand = PartnerParadigms();
  hand.rd = "вкусный [a] = lecker [a]\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources({{"antworten", "v", "", {"отвечать"}, 10}}, german, russian, hand, TableLimits{}, out,
                           error))
      << error;
  const std::size_t generated = out.paradigms.find("# --- Generated");
  ASSERT_NE(generated, std::string::npos) << out.paradigms;
  // The generated words' keys first: отвечать, its partner ответить.
  EXPECT_NE(out.paradigms.find("\nA0 0 ть ют ет л ли ла ло\n", generated), std::string::npos) << out.paradigms;
  EXPECT_NE(out.paradigms.find("\nA1 0 ить ят ит ил или ила ило\n", generated), std::string::npos) << out.paradigms;
  EXPECT_NE(out.paradigms.find("\nA2 1 ый ого ому ый ым ом\n", generated), std::string::npos) << out.paradigms;
}

TEST(BuildSourcesTest, WordsTheDataLacksTakeTheGermanOfTheirPartners) {
  FakeLexicon russian = PartnerLexicon();
  GermanLexicon german = EmptyGermanLexicon();
  const std::vector<DictdEntry> entries = {
      {"antworten", "v", "", {"отвечать"}, 10},
      {"lesen", "v", "", {"читать"}, 10},
      {"lecker", "adj", "", {"вкусный"}, 10},
  };
  HandWritten hand = PartnerParadigms();
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  auto has = [&](const std::string& what) { return out.rd.find(what) != std::string::npos; };
  EXPECT_TRUE(has("\nответ [v 3 _ _ _ _ A=")) << out.rd;              // by the suffix
  EXPECT_TRUE(has("\nпрочита [v 3 _ _ _ _ A=")) << out.rd;            // by the prefix
  EXPECT_TRUE(has("\nвкусно [d] = lecker [d]\n")) << out.rd;         // the adverb, uninflected
  EXPECT_TRUE(has("\nвкуснее [d] = leckerer [d]\n")) << out.rd;      // the comparative, not the colloquial -ей
  EXPECT_FALSE(has("\nвкусней")) << out.rd;
  // gen_DR takes only the suffix's partner, after the data's verb.
  EXPECT_EQ(out.dr.find("прочита"), std::string::npos) << out.dr;
  EXPECT_EQ(out.stats.derived, 3);
  EXPECT_EQ(out.stats.derived_in_table, 3);
}

TEST(BuildSourcesTest, AVerbOfOneAspectTakesItsPartner) {
  FakeLexicon russian = PartnerLexicon();
  GermanLexicon german = EmptyGermanLexicon();
  const std::vector<DictdEntry> entries = {
      {"beantworten", "v", "", {"ответить"}, 10},  // the imperfective after the perfective
      {"antworten", "v", "", {"отвечать"}, 10},    // the perfective after the imperfective
      {"lesen", "v", "", {"читать"}, 10},          // no partner by the suffix: alone
  };
  HandWritten hand = PartnerParadigms();
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  const std::size_t be = out.dr.find("\nbeantwort ");
  ASSERT_NE(be, std::string::npos) << out.dr;
  const std::string line = out.dr.substr(be + 1, out.dr.find('\n', be + 1) - be - 1);
  EXPECT_NE(line.find("= ответ [v 3 "), std::string::npos) << line;
  EXPECT_NE(line.find(" ; отвеч"), std::string::npos) << line;
  EXPECT_NE(line.find("[v 0 "), std::string::npos) << line;
  const std::size_t an = out.dr.find("\nantwort ");
  ASSERT_NE(an, std::string::npos) << out.dr;
  const std::string answer = out.dr.substr(an + 1, out.dr.find('\n', an + 1) - an - 1);
  EXPECT_NE(answer.find("= отвеч"), std::string::npos) << answer;
  EXPECT_NE(answer.find(" ; ответ [v 3 "), std::string::npos) << answer;
  const std::size_t le = out.dr.find("\nles ");
  ASSERT_NE(le, std::string::npos) << out.dr;
  EXPECT_EQ(out.dr.substr(le + 1, out.dr.find('\n', le + 1) - le - 1).find(" ; "), std::string::npos);
}

// A German noun translated by an adjective and a noun gives the Russian
// phrase its German word, as an item of the adjective in gen_RD.
TEST(BuildSourcesTest, AdjectiveAndNounPhrasesAreItemsOfTheAdjective) {
  FakeLexicon russian = PartnerLexicon();
  russian.Add("машина", "машин",
              NounForms({"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "ы", "ами", "ах"}, "femn"));
  GermanLexicon german = EmptyGermanLexicon();
  const std::vector<DictdEntry> entries = {
      {"Naschauto", "n", "neut", {"вкусная машина"}, 10},  // a feminine form: the lemma вкусный
      {"Naschhaus", "n", "neut", {"вкусный дом"}, 10},
      {"Wohnhaus", "n", "neut", {"жилой дом"}, 10},        // no such adjective in the lexicon
      {"Heim", "n", "neut", {"дом", "вкусный дом"}, 10},   // the noun alone too: not the German word's phrase
  };
  HandWritten hand = PartnerParadigms();
  hand.paradigms += "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  const std::size_t at = out.rd.find("\nвкусн [a _ _ _ _ _ A=");
  ASSERT_NE(at, std::string::npos) << out.rd;
  const std::vector<std::string> lines = Split(out.rd.substr(at + 1), '\n');
  ASSERT_GE(lines.size(), 3u) << out.rd;
  EXPECT_EQ(lines[0].find(" = "), std::string::npos) << lines[0];  // no translation of its own
  EXPECT_TRUE(lines[1].starts_with("+ дом [n 1 ")) << lines[1];      // in byte order
  EXPECT_TRUE(lines[1].ends_with("] = Naschhaus [n 4]")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("+ машин [n 3 ")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with("] = Naschauto [n 4]")) << lines[2];
  EXPECT_EQ(out.rd.find("жил"), std::string::npos) << out.rd;
  EXPECT_EQ(out.stats.rd_phrases, 2);
}

// The perfect takes the first perfective, the present the first
// imperfective: after the main translation comes its own partner, not a
// verb of a rarer sense.
TEST(BuildSourcesTest, TheMainTranslationsPartnerComesNext) {
  FakeLexicon russian = PartnerLexicon();
  // Seven forms: the infinitive, the third persons, the past.
  auto verb = [](const std::string& aspect, bool second) {
    const std::string a = aspect + ",tran", tense = aspect == "perf" ? "futr" : "pres";
    const std::vector<std::string> e = second ? std::vector<std::string>{"ить", "ят", "ит", "ил", "или", "ила", "ило"}
                                              : std::vector<std::string>{"ать", "ают", "ает", "ал", "али", "ала", "ало"};
    const std::string tags[] = {"INFN," + a, "VERB," + a + " plur,3per," + tense + ",indc",
                                "VERB," + a + " sing,3per," + tense + ",indc", "VERB," + a + " masc,sing,past,indc",
                                "VERB," + a + " plur,past,indc", "VERB," + a + " femn,sing,past,indc",
                                "VERB," + a + " neut,sing,past,indc"};
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i < e.size(); ++i) out.push_back({e[i], tags[i]});
    return out;
  };
  russian.Add("дарить", "дар", verb("impf", true));
  russian.Add("подарить", "подар", verb("perf", true));
  russian.Add("звонить", "звон", verb("impf", true));
  russian.Add("позвонить", "позвон", verb("perf", true));
  russian.Add("позвать", "позв", verb("perf", false));
  russian.Add("выслушать", "выслуш", verb("perf", false));
  GermanLexicon german = EmptyGermanLexicon();
  const std::vector<DictdEntry> entries = {
      {"schenken", "v", "", {"дарить", "выслушать"}, 10, {1, 2}},              // the partner from the lexicon
      {"beschenken", "v", "", {"подарить"}, 10},                                 // ... which the data knows
      {"anrufen", "v", "", {"звонить", "позвать", "позвонить"}, 10, {1, 2, 1}},  // the main sense's moves up
      {"lesen", "v", "", {"читать", "прочитать"}, 10, {1, 2}},                  // already in place
      {"schreien", "v", "", {"выслушать", "звонить"}, 10, {1, 2}},              // no partner known: as it was
      {"sprechen", "v", "", {"звонить", "позвать"}, 10, {1, 1}},                // one sense: its own partner
  };
  HandWritten hand = PartnerParadigms();
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  const auto line = [&](const std::string& head) {
    const std::size_t at = out.dr.find("\n" + head + " ");
    return at == std::string::npos ? std::string() : out.dr.substr(at + 1, out.dr.find('\n', at + 1) - at - 1);
  };
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"schenk", {"= дар ", " ; подар ", " ; выслуша "}},
      {"anruf", {"= звон ", " ; позвон ", " ; позва "}},
      {"les", {"= чита ", " ; прочита "}},
      {"schrei", {"= выслуша ", " ; звон "}},
      {"sprech", {"= звон ", " ; позва "}},
  };
  for (const auto& [head, order] : cases) {
    const std::string l = line(head);
    std::size_t at = 0;
    for (const std::string& word : order) {
      const std::size_t found = l.find(word, at);
      EXPECT_NE(found, std::string::npos) << head << ": " << word << " in " << l;
      if (found != std::string::npos) at = found;
    }
  }
}

// --- third languages ---------------------------------------------------------

TEST(PivotTest, WordsOfTheThirdLanguage) {
  struct {
    const char* body;
    std::vector<std::string> expected;
  } cases[] = {
      // WikDict: the first line and the numbered senses, not the glosses.
      {"1. aller, marcher 2.\nsich schreitend fortbewegen\n 3.\nfunktionieren\n2. partir, Aller\neinen Ort verlassen\n",
       {"aller", "marcher", "partir"}},
      // Ding: notes in brackets, English infinitives; synonyms below are left.
      {" [Ös.]  [med.] catch a cold <v>, To go <went; gone>\n   Synonym: {sich verkühlen}\n", {"catch a cold", "go"}},
      // Longer phrases and words of other letters are left; Polish letters kept.
      {"one two three four five, сила, Siła\n", {"siła"}},
  };
  for (const auto& c : cases) EXPECT_EQ(LatinTranslations(c.body), c.expected) << c.body;
}

TEST(PivotTest, MuellersSensesAndExamples) {
  const std::string text =
      "cold\n   [k\u0259uld]\n   1. _n.\n      1) холод, стужа; to catch cold простудиться,\n      схватить насморк\n"
      "      2) _мед. простуда (обыкн. common cold)\n   2. _a. холодный\n"
      "force\n   [f\u0254:s]\n   _n. сила; by force силой\n";
  const auto m = ReadMueller(DictdIndex(text, {"cold", "force"}), text);
  ASSERT_TRUE(m.count("cold") && m.count("catch cold") && m.count("force"));
  EXPECT_EQ(m.at("cold"), (std::vector<std::string>{"холод", "стужа", "простуда", "холодный"}));
  EXPECT_EQ(m.at("catch cold"), (std::vector<std::string>{"простудиться", "схватить насморк"}));
  EXPECT_EQ(m.at("force"), std::vector<std::string>{"сила"});
  EXPECT_EQ(m.at("by force"), std::vector<std::string>{"силой"});
}

DictdEntry Pair(const std::string& head, const std::string& pos, const std::string& gender,
                std::vector<std::string> translations) {
  DictdEntry e;
  e.headword = head;
  e.pos = pos;
  e.gender = gender;
  e.translations = std::move(translations);
  return e;
}

Agreement SampleAgreement() {
  Agreement a;
  a.AddLanguage("eng",
                {Pair("Wagen", "n", "masc", {"car", "carriage"}), Pair("sich erkälten", "v", "", {"catch cold"}),
                 Pair("Lenkrad", "n", "neut", {"steering wheel"})},
                {{"car", {"машина", "автомобиль"}}, {"carriage", {"вагон"}}, {"catch cold", {"простудиться"}},
                 {"steering wheel", {"руль"}}});
  a.AddLanguage("fra", {Pair("Wagen", "n", "masc", {"voiture"}), Pair("erkälten", "v", "", {"prendre froid"}),
                        Pair("Lenkrad", "n", "neut", {"volant"})},
                {{"voiture", {"машина", "карета"}}, {"prendre froid", {"простудиться", "простыть"}},
                 {"volant", {"руль", "волан"}}});
  // English again, through its second dictionary: the same language.
  a.AddLanguage("eng", {}, {{"car", {"машина"}}, {"steering wheel", {"баранка"}}});
  return a;
}

TEST(PivotTest, AgreementCountsEachLanguageOnce) {
  const Agreement a = SampleAgreement();
  const auto wagen = a.Reached("Wagen");
  EXPECT_EQ(wagen.at("машина"), 2);
  EXPECT_EQ(wagen.at("вагон"), 1);
  EXPECT_EQ(a.Reached("erkälten").at("простудиться"), 2);  // "sich" or not, one word
  EXPECT_TRUE(a.Reached("Haus").empty());

  // Words the bilingual dictionary lacks: the Russian words two languages reach.
  const auto entries = a.Entries({Pair("Wagen", "n", "masc", {"вагон"})});
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].headword, "Lenkrad");
  EXPECT_EQ(entries[0].gender, "neut");
  EXPECT_TRUE(entries[0].agreed);
  EXPECT_EQ(entries[0].translations, std::vector<std::string>{"руль"});
  EXPECT_EQ(GermanKey(entries[1].headword), "erkälten");
  EXPECT_EQ(entries[1].translations, std::vector<std::string>{"простудиться"});
}

// Dictionaries that write no class (German-Italian, German-Dutch) carry a
// capitalised word for the noun another language gives: Seite, which only
// English classes, enters where they agree; a word in small letters, which
// may be of any class, counts for none (mühsam), and a language that writes
// the word both with and without a class counts once (Haken).
TEST(PivotTest, LanguagesWithoutClassesCarryTheNounsOthersGive) {
  Agreement a;
  a.AddLanguage("eng",
                {Pair("Seite", "n", "fem", {"side", "page"}), Pair("Haken", "n", "masc", {"hook"}),
                 Pair("Haken", "", "", {"catch"}), Pair("mühsam", "adj", "", {"laborious"})},
                {{"side", {"сторона"}}, {"page", {"страница"}}, {"hook", {"крюк"}}, {"catch", {"крюк"}},
                 {"laborious", {"трудный"}}});
  a.AddLanguage("ita", {Pair("Seite", "", "", {"lato", "pagina"}), Pair("mühsam", "", "", {"faticoso"})},
                {{"lato", {"сторона", "бок"}}, {"pagina", {"страница"}}, {"faticoso", {"трудный"}}});
  a.AddLanguage("nld", {Pair("Seite", "", "", {"zijde"})}, {{"zijde", {"сторона", "шелк"}}});
  std::map<std::string, std::vector<std::string>> entered;
  for (const DictdEntry& e : a.Entries({})) entered[e.headword + " " + e.pos] = e.translations;
  const std::map<std::string, std::vector<std::string>> expect = {{"Seite n", {"сторона", "страница"}}};
  EXPECT_EQ(entered, expect);
}

// A word the pair lacks, entered by agreement: a verb's two aspects from two
// languages agree, and the imperfective stands for both; among equals the
// word more X words lead to.
TEST(PivotTest, EntriesByAgreementJoinTheAspectsAndWeighTheXWords) {
  Agreement a;
  a.AddLanguage("eng",
                {Pair("erfolgen", "v", "", {"happen", "occur", "become"}), Pair("Nutzung", "n", "fem", {"use", "usage"})},
                {{"happen", {"случаться"}}, {"occur", {"случаться"}}, {"become", {"бытовать"}},
                 {"use", {"использование"}}, {"usage", {"использование", "обычай"}}});
  a.AddLanguage("fra", {Pair("erfolgen", "v", "", {"arriver"}), Pair("Nutzung", "n", "fem", {"usage"})},
                {{"arriver", {"случиться", "бытовать"}}, {"usage", {"обычай", "использование"}}});
  EXPECT_EQ(a.Reached("erfolgen").at("случаться"), 1);  // the pair's ranking keeps the aspects apart
  EXPECT_EQ(a.Reached("erfolgen", true).at("случаться"), 2);
  EXPECT_EQ(a.Reached("erfolgen", true).at("случиться"), 2);
  const auto entries = a.Entries({});
  const struct {
    const char* headword;
    std::vector<std::string> translations;
  } expect[] = {
      // случаться: two X words and its other aspect's one; бытовать two.
      {"erfolgen", {"случаться", "бытовать"}},
      // использование: two X words of English, one of French.
      {"Nutzung", {"использование", "обычай"}},
  };
  ASSERT_EQ(entries.size(), std::size(expect));
  for (const auto& e : expect) {
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const DictdEntry& d) { return d.headword == e.headword; });
    ASSERT_NE(it, entries.end()) << e.headword;
    EXPECT_EQ(it->translations, e.translations) << e.headword;
  }
}

// A verb the pair gives without sich takes it where two languages that
// write sich list it with sich only; one listing it plain, or a language
// that writes no sich, keeps it as it is.
TEST(PivotTest, ReflexiveMarkWhereTwoLanguagesWriteSichOnly) {
  Agreement a;
  a.AddLanguage("eng",
                {Pair("sich verspäten", "v", "", {"be late"}), Pair("sich retten", "v", "", {"escape"}),
                 Pair("sich beeilen", "v", "", {"hurry"}), Pair("sich erholen", "v", "", {"recover"})},
                {});
  a.AddLanguage("nld", {Pair("sich verspäten", "", "", {"zich verlaten"}), Pair("retten", "", "", {"redden"}),
                        Pair("sich beeilen", "", "", {"zich haasten"})},
                {});
  a.AddLanguage("ita", {Pair("beeilen", "v", "", {"affrettarsi"})}, {});
  a.AddLanguage("fra", {Pair("sich erholen", "v", "", {"se remettre"})}, {});
  std::vector<DictdEntry> pair = {Pair("verspäten", "v", "", {"опаздывать"}), Pair("retten", "v", "", {"спасать"}),
                                  Pair("beeilen", "v", "", {"спешить"}), Pair("erholen", "v", "", {"отдыхать"}),
                                  Pair("sich verspäten", "v", "", {"опаздывать"})};
  EXPECT_EQ(a.GiveReflexiveMark(pair, {"eng", "nld", "ita"}), 1);
  std::vector<std::string> heads;
  for (const DictdEntry& e : pair) heads.push_back(e.headword);
  EXPECT_EQ(heads, (std::vector<std::string>{"sich verspäten", "retten", "beeilen", "erholen", "sich verspäten"}));
}

// A word one language labels a region's in all its entries of a class is
// regional, though another language does not label it; a word labelled in
// one sense only, or in a later line, is not.
TEST(PivotTest, RegionalWhereALanguageLabelsEveryEntryOfTheClass) {
  const std::string text =
      "heuer /h/ <adv>\n [Süddt.]  [Ös.] this year <adv>\n"
      "Heuer /h/ <fem, n, sg>\n [naut.] pay <n>\n"
      "Jänner /j/ <masc, n, sg>\n [Ös.] January <n>\n"
      "Jänner /ja/ <masc, n, sg>\n January <n>\n"
      "Semmel /z/ <fem, n, sg>\n roll <n>\n   Note: [Bayr.] [Ös.]\n";
  const std::vector<DictdEntry> eng = ReadDictd(
      DictdIndex(text, {"heuer /h/ <adv>", "Heuer /h/ <fem, n, sg>", "Jänner /j/ <masc, n, sg>",
                        "Jänner /ja/ <masc, n, sg>", "Semmel /z/ <fem, n, sg>"}),
      text, true);
  ASSERT_EQ(eng.size(), 5u);
  Agreement a;
  a.AddLanguage("eng", eng, {});
  a.AddLanguage("fra", {Pair("heuer", "adv", "", {"cette année"})}, {});
  EXPECT_TRUE(a.Regional("heuer", "adv"));
  EXPECT_FALSE(a.Regional("Heuer", "n"));
  EXPECT_FALSE(a.Regional("Jänner", "n"));
  EXPECT_FALSE(a.Regional("Semmel", "n"));
  EXPECT_FALSE(a.Regional("morgen", "adv"));
}

// A word out of use: a label before the first sense of each entry of its
// class in a language; one after a translation is that translation's.
TEST(PivotTest, DatedWhereALanguageLabelsTheWordBeforeEveryEntry) {
  const std::string text =
      "dünken /d/ <v>\n [obs.] think <v>\n"
      "Omnibus /o/ <masc, n, sg>\n [veraltend]  [auto] motorbus <n>, omnibus <n> [Br.]  [dated]\n"
      "Wette /w/ <fem, n, sg>\n bet <n>, wager <n> [dated]\n"
      "harren /h/ <v>\n [poet.] wait <v>\n"
      "harren /ha/ <v>\n await <v>\n";
  const std::vector<DictdEntry> eng =
      ReadDictd(DictdIndex(text, {"dünken /d/ <v>", "Omnibus /o/ <masc, n, sg>", "Wette /w/ <fem, n, sg>",
                                  "harren /h/ <v>", "harren /ha/ <v>"}),
                text, true);
  ASSERT_EQ(eng.size(), 5u);
  Agreement a;
  a.AddLanguage("eng", eng, {});
  const std::pair<const char*, bool> cases[] = {
      {"dünken", true}, {"Omnibus", true}, {"Wette", false}, {"harren", false}, {"warten", false}};
  for (const auto& [word, dated] : cases) {
    const char* pos = word[0] >= 'a' ? "v" : "n";
    EXPECT_EQ(a.Dated(word, pos), dated) << word;
  }
}

// A German word out of use comes after the others of its class among a
// Russian word's German words, though the dictionary lists it first.
TEST(BuildSourcesTest, AWordOutOfUseAfterTheOthersInGenRd) {
  for (const bool dated : {true, false}) {
    DictdEntry lesen = Pair("lesen", "v", "", {"read"});
    lesen.dated = dated;
    Agreement agreement;
    agreement.AddLanguage("eng", {Pair("studieren", "v", "", {"read"}), lesen}, {{"read", {"читать"}}});
    BuildResult out;
    std::string error;
    ASSERT_TRUE(BuildSources({Pair("studieren", "v", "", {"читать"}), Pair("lesen", "v", "", {"читать"})},
                             EmptyGermanLexicon(), SampleLexicon(), PartnerParadigms(), TableLimits{}, out, error,
                             &agreement))
        << error;
    const std::size_t at = out.rd.find("\nчита [v 0 ");
    ASSERT_NE(at, std::string::npos) << out.rd;
    const std::string line = out.rd.substr(at + 1, out.rd.find('\n', at + 1) - at - 1);
    EXPECT_NE(line.find(dated ? "= studier [v _ _ _ _ #128] ; les [v]" : "= les [v] ; studier [v _ _ _ _ #128]"), std::string::npos)
        << dated << ": " << line;
  }
}

// An adverb the pair lacks enters by agreement, but not beside a word the
// pair has in another class (an adjective that serves as its adverb), nor
// one a language gives as a conjunction.
TEST(PivotTest, AdverbsByAgreementOnlyForWordsThePairLacks) {
  Agreement a;
  a.AddLanguage("eng", {Pair("nahezu", "adv", "", {"almost"}), Pair("schnell", "adv", "", {"quickly"})},
                {{"almost", {"почти"}}, {"quickly", {"быстро"}}});
  a.AddLanguage("fra",
                {Pair("nahezu", "adv", "", {"presque"}), Pair("schnell", "adv", "", {"vite"}),
                 Pair("indem", "adv", "", {"en"}), Pair("indem", "conj", "", {"en"})},
                {{"presque", {"почти"}}, {"vite", {"быстро"}}, {"en", {"что"}}});
  a.AddLanguage("ita", {Pair("indem", "adv", "", {"mentre"})}, {{"mentre", {"что"}}});
  // The pair's entry without a class takes the adverb's, its own
  // translations kept; one a language gives as a conjunction stays as it is.
  std::vector<DictdEntry> pair = {Pair("nahezu", "", "", {"почти что"}), Pair("indem", "", "", {"тем что"})};
  EXPECT_EQ(a.GiveAdverbClass(pair), 1);
  EXPECT_EQ(pair[0].pos, "adv");
  EXPECT_EQ(pair[1].pos, "");
  const auto entries = a.Entries({Pair("schnell", "adj", "", {"быстрый"})});
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].headword, "nahezu");
  EXPECT_EQ(entries[0].pos, "adv");
  EXPECT_EQ(entries[0].translations, std::vector<std::string>{"почти"});
}

// From an adjective only third languages give, the negation is formed only
// where they reach it from the word in un- too, or know that word not at all.
TEST(NegatedAdjectivesTest, FromAnAgreedBaseOnlyWhereTheAgreementAllows) {
  FakeLexicon russian;
  for (const char* w : {"неважный", "невежливый", "неудобный"}) {
    const std::string word(w);
    russian.Add(word, word.substr(0, word.size() - 4), {{"ый", "ADJF,Qual masc,sing,nomn"}});
  }
  const auto agreed = [](const char* head, const char* translation) {
    DictdEntry e = Pair(head, "adj", "", {translation});
    e.agreed = true;
    return e;
  };
  std::vector<DictdEntry> entries = {
      agreed("mündig", "важный"),      // a sense of major, not of mündig
      agreed("höflich", "вежливый"),   // unhöflich: no third language knows it
      {"bequem", "adj", "", {"удобный"}, 0},  // from the pair: kept whatever they say
  };
  Agreement agreement;
  agreement.AddLanguage("swe", {Pair("unmündig", "adj", "", {"omyndig"}), Pair("unbequem", "adj", "", {"obekväm"})},
                        {{"omyndig", {"несовершеннолетний"}}, {"obekväm", {"неловкий"}}});
  Json adjectives;
  std::string error;
  ASSERT_TRUE(ParseJson(R"({"unmündig":{},"unhöflich":{},"unbequem":{}})", adjectives, error)) << error;
  const std::size_t before = entries.size();
  EXPECT_EQ(AddNegatedAdjectives(entries, adjectives, russian, &agreement), 2);
  std::set<std::string> added;
  for (std::size_t i = before; i < entries.size(); ++i) added.insert(entries[i].headword + " " + entries[i].translations[0]);
  EXPECT_EQ(added, (std::set<std::string>{"unhöflich невежливый", "unbequem неудобный"}));
}

TEST(BuildSourcesTest, TranslationsRankedByAgreement) {
  FakeLexicon russian = SampleLexicon();
  const auto fem = NounForms({"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "ы", "ами", "ах"}, "femn");
  const auto masc = NounForms({"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}, "masc");
  russian.Add("машина", "машин", fem);
  russian.Add("карета", "карет", fem);
  russian.Add("вагон", "вагон", masc);
  russian.Add("руль", "рул", NounForms({"ь", "я", "ю", "ь", "ем", "е"}, {"и", "ей", "ям", "и", "ями", "ях"}, "masc"));
  GermanLexicon german = EmptyGermanLexicon();
  const Agreement agreement = SampleAgreement();
  std::vector<DictdEntry> entries = {Pair("Wagen", "n", "masc", {"вагон", "карета", "машина"})};
  const auto agreed = agreement.Entries(entries);
  entries.insert(entries.end(), agreed.begin(), agreed.end());
  HandWritten hand;
  hand.paradigms = "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n"
      "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
      "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error, &agreement)) << error;
  auto has = [](const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; };
  // машина: three paths (the pair, English, French); вагон and карета two
  // each, in the pair's order.
  EXPECT_TRUE(has(out.dr, "\nWagen [n 1] = машин [n 3")) << out.dr;
  EXPECT_LT(out.dr.find("вагон [n 1", out.dr.find("\nWagen")), out.dr.find("карет [n 3", out.dr.find("\nWagen")));
  EXPECT_TRUE(has(out.dr, "\nLenkrad [n 4] = рул [n 1")) << out.dr;  // entered by agreement
  EXPECT_EQ(out.stats.agreed_entered, 1);  // erkälten: простудиться unknown to the lexicon
  EXPECT_EQ(out.stats.reranked, 1);
  // Without the agreement, the bilingual dictionary's order.
  ASSERT_TRUE(BuildSources({entries[0]}, german, russian, hand, TableLimits{}, out, error)) << error;
  EXPECT_TRUE(has(out.dr, "\nWagen [n 1] = вагон [n 1")) << out.dr;
}

// Words of running text: a label after _ is none, a stress mark stays inside
// its word, a lemma sums the forms of its class only.
TEST(TextCountsTest, RussianWordsOfADictionarysText) {
  const std::string text =
      "grain\n   _n. 1) зерно; зерно\u0301 пшеницы\n   2) _уст. злак\n"
      "corn\n   _n. зерна, Зерном; _мор. зерно\n";
  TextCounts counts;
  counts.AddRussianText(DictdIndex(text, {"grain", "corn"}), text);
  EXPECT_EQ(counts.Russian("зерно"), 3);
  EXPECT_EQ(counts.Russian("уст"), 0);
  EXPECT_EQ(counts.Russian("мор"), 0);
  EXPECT_EQ(counts.Russian("злак"), 1);
  FakeLexicon russian;
  russian.Add("зерно", "зерн", NounForms({"о", "а", "у", "о", "ом", "е"}, {"а", "", "ам", "а", "ами", "ах"}, "neut"));
  EXPECT_EQ(counts.RussianLemma(russian, "зерно", 'n'), 5);  // зерно 3, зерна, зерном
  EXPECT_EQ(counts.RussianLemma(russian, "зерно", 'v'), 0);  // no verb of that lemma
  EXPECT_EQ(counts.RussianLemma(russian, "злак", 'n'), 1);   // unknown to the lexicon: as written
  const struct {
    int count, frequency_class;
  } classes[] = {{0, 0}, {-1, 0}, {1, 1}, {500, 1}};
  for (const auto& c : classes) EXPECT_EQ(FrequencyClass(c.count), c.frequency_class) << c.count;
}

// Among synonyms of one sense that as many dictionaries give, a noun or
// adjective the running text never uses (злак) goes after one it uses
// (зерно); two words it uses (семя once, зерно 16 times) keep the pair's
// order, and so do words of two numbered senses.
TEST(BuildSourcesTest, ASynonymTheTextNeverUsesAfterOneItUses) {
  FakeLexicon russian = SampleLexicon();
  const auto neut = NounForms({"о", "а", "у", "о", "ом", "е"}, {"а", "", "ам", "а", "ами", "ах"}, "neut");
  const auto masc = NounForms({"", "а", "у", "", "ом", "е"}, {"и", "ов", "ам", "и", "ами", "ах"}, "masc");
  russian.Add("злак", "злак", masc);
  russian.Add("зерно", "зерн", neut);
  russian.Add("семя", "сем", NounForms({"я", "ени", "ени", "я", "енем", "ени"}, {"ена", "ян", "енам", "ена", "енами", "енах"}, "neut"));
  std::string text = "grain\n";
  for (int i = 0; i < 16; ++i) text += " зерно";
  text += " семени\n";
  TextCounts counts;
  counts.AddRussianText(DictdIndex(text, {"grain"}), text);
  DictdEntry senses = Pair("Frucht", "n", "fem", {"злак", "зерно"});
  senses.senses = {1, 2};
  const std::vector<DictdEntry> entries = {Pair("Getreide", "n", "neut", {"злак", "зерно"}),
                                           Pair("Korn", "n", "neut", {"семя", "зерно"}), senses};
  HandWritten hand;
  hand.paradigms = "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n"
      "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
      "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, EmptyGermanLexicon(), russian, hand, TableLimits{}, out, error, nullptr, &counts))
      << error;
  const auto first = [&](const std::string& head) {
    const std::size_t at = out.dr.find("\n" + head + " [");
    const std::size_t eq = out.dr.find(" = ", at);
    return at == std::string::npos ? std::string() : out.dr.substr(eq + 3, out.dr.find(' ', eq + 3) - eq - 3);
  };
  EXPECT_EQ(first("Getreide"), "зерн") << out.dr;
  EXPECT_EQ(first("Korn"), "сем") << out.dr;
  EXPECT_EQ(first("Frucht"), "злак") << out.dr;
  // Without the counts, the pair's order.
  ASSERT_TRUE(BuildSources(entries, EmptyGermanLexicon(), russian, hand, TableLimits{}, out, error)) << error;
  EXPECT_EQ(first("Getreide"), "злак") << out.dr;
}

// A verb listed among verbs of the other aspect still takes its own partner
// (gewinnen: выигрывать ; выиграть ; ... заинтересовать), which the past
// needs, where a third language leads to it and the list lacks it; gen_RD
// gives that partner no German word by it.
TEST(BuildSourcesTest, AVerbAmongVerbsOfTheOtherAspectTakesItsPartner) {
  FakeLexicon russian = PartnerLexicon();
  const std::vector<DictdEntry> entries = {
      {"erwidern", "v", "", {"отвечать", "прочитать"}, 10},   // ответить reached: added
      {"entgegnen", "v", "", {"отвечать", "прочитать"}, 10},  // reached by none: left
      {"beantworten", "v", "", {"отвечать", "ответить"}, 10}, // the partner listed: once
  };
  Agreement agreement;
  agreement.AddLanguage("eng", {Pair("erwidern", "v", "", {"answer"})}, {{"answer", {"ответить"}}});
  HandWritten hand = PartnerParadigms();
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, EmptyGermanLexicon(), russian, hand, TableLimits{}, out, error, &agreement))
      << error;
  const auto line = [&](const std::string& head) {
    const std::size_t at = out.dr.find("\n" + head + " [");
    return at == std::string::npos ? std::string() : out.dr.substr(at + 1, out.dr.find('\n', at + 1) - at - 1);
  };
  const auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  // The translations' stems in order, without their codes.
  const auto stems = [&](const std::string& head) {
    std::string l = line(head), joined;
    l = l.substr(l.find(" = ") + 3);
    for (const std::string& t : Split(l, ';')) joined += (joined.empty() ? "" : " ") + Trim(t).substr(0, Trim(t).find(' '));
    return joined;
  };
  EXPECT_EQ(stems("erwider"), "отвеча ответ прочита");
  EXPECT_EQ(stems("entgegn"), "отвеча прочита");
  EXPECT_EQ(count(line("beantwort"), "ответ [v 3"), 1) << line("beantwort");
  const std::size_t perfective = out.rd.find("\nответ [v 3");
  ASSERT_NE(perfective, std::string::npos) << out.rd;
  EXPECT_EQ(out.rd.substr(perfective, out.rd.find('\n', perfective + 1) - perfective).find("erwider"),
            std::string::npos)
      << out.rd;
}

// A hand-written word list names the senses it wants in its order: the third
// languages' agreement, which ranks the pair's (машина by three paths before
// карета by two), does not reorder it.
TEST(BuildSourcesTest, TheWordListsOrderStandsBeforeTheAgreement) {
  FakeLexicon russian = SampleLexicon();
  const auto fem = NounForms({"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "ы", "ами", "ах"}, "femn");
  russian.Add("машина", "машин", fem);
  russian.Add("карета", "карет", fem);
  std::vector<DictdEntry> entries = {Pair("Wagen", "n", "masc", {"карета", "машина"})};
  std::string error;
  ASSERT_TRUE(ReadWordList("Wagen [n masc] = карета ; машина\n", entries, error)) << error;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_FALSE(entries[0].hand_listed);
  EXPECT_TRUE(entries[1].hand_listed);
  const Agreement agreement = SampleAgreement();
  HandWritten hand;
  hand.paradigms = "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n";
  BuildResult out;
  ASSERT_TRUE(BuildSources(entries, EmptyGermanLexicon(), russian, hand, TableLimits{}, out, error, &agreement))
      << error;
  EXPECT_NE(out.dr.find("\nWagen [n 1] = машин [n 3"), std::string::npos) << out.dr;  // the pair's, reordered
  EXPECT_NE(out.dr.find("\nWagen [n 1] = карет [n 3 _ _ _ _ A=A0 B=A1] ; машин [n 3"), std::string::npos) << out.dr;
}

TEST(BuildSourcesTest, WordOnlyThirdLanguagesGiveOutranksARarePairSense) {
  FakeLexicon russian = SampleLexicon();
  const auto masc = NounForms({"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}, "masc");
  russian.Add("воздух", "воздух", masc);
  russian.Add("люфт", "люфт", masc);
  russian.Add("эфир", "эфир", masc);
  russian.Add("атмосфера", "атмосфер",
              NounForms({"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "ы", "ами", "ах"}, "femn"));
  GermanLexicon german = EmptyGermanLexicon();
  Agreement agreement;
  agreement.AddLanguage("eng", {Pair("Luft", "n", "fem", {"air"})}, {{"air", {"воздух", "атмосфера", "эфир"}}});
  agreement.AddLanguage("fra", {Pair("Luft", "n", "fem", {"air"})}, {{"air", {"воздух", "атмосфера"}}});
  agreement.AddLanguage("ita", {Pair("Luft", "n", "fem", {"aria"})}, {{"aria", {"воздух", "эфир"}}});
  const std::vector<DictdEntry> entries = {Pair("Luft", "n", "fem", {"люфт"}), Pair("Himmel", "n", "masc", {"воздух"})};
  HandWritten hand;
  hand.paradigms = "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error, &agreement)) << error;
  auto has = [](const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; };
  // воздух: three languages against the pair alone; атмосфера and эфир, two
  // each, are left out.
  EXPECT_TRUE(has(out.dr, "\nLuft [n 3] = воздух [n 1")) << out.dr;
  EXPECT_TRUE(has(out.dr, "люфт [n 1")) << out.dr;
  EXPECT_FALSE(has(out.dr, "атмосфер")) << out.dr;
  EXPECT_FALSE(has(out.dr, "эфир")) << out.dr;
  // Its German words are those the pair gives it, and Luft, which three
  // languages lead to it from, first.
  EXPECT_TRUE(has(out.rd, "\nлюфт [n 1")) << out.rd;
  EXPECT_TRUE(has(out.rd, "\nвоздух [n 1 _ _ _ _ A=A0 B=A1] = Luft [n 3] ; Himmel [n 1]\n")) << out.rd;

  // A word the pair never gives takes the German word it outranks for.
  ASSERT_TRUE(BuildSources({entries[0]}, german, russian, hand, TableLimits{}, out, error, &agreement)) << error;
  EXPECT_TRUE(has(out.rd, "\nвоздух [n 1 _ _ _ _ A=A0 B=A1] = Luft [n 3]\n")) << out.rd;
}

// A Russian word no dictionary translates takes, in gen_RD only, the German
// word one third language leads to it from through their main senses (Flug:
// flight: рейс); not a word reached through a later X word or a later Russian
// one, an adverb, or a word spelt in a form as one the data translates (дела,
// дело's genitive).
TEST(BuildSourcesTest, OnePathGivesAWordNoDictionaryTranslatesItsGermanWord) {
  FakeLexicon russian = SampleLexicon();
  const auto masc = NounForms({"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}, "masc");
  for (const char* noun : {"полет", "рейс", "бегство", "побег", "перелет"}) russian.Add(noun, noun, masc);
  russian.Add("дело", "дел", NounForms({"о", "а", "у", "о", "ом", "е"}, {"а", "", "ам", "а", "ами", "ах"}, "neut"));
  russian.Add("дела", "дел", NounForms({"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "ы", "ами", "ах"}, "femn"));
  russian.Add("ранее", "ранее", {{"", "ADVB"}});
  Agreement agreement;
  agreement.AddLanguage(
      "eng",
      {Pair("Flug", "n", "masc", {"flight", "trip", "escape"}), Pair("Sache", "n", "fem", {"matter"})},
      {{"flight", {"полет", "рейс", "перелет", "ранее", "бегство"}}, {"escape", {"побег"}}, {"matter", {"дела"}}});
  const std::vector<DictdEntry> entries = {Pair("Flug", "n", "masc", {"полет"}), Pair("Sache", "n", "fem", {"дело"})};
  HandWritten hand;
  hand.paradigms = "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, EmptyGermanLexicon(), russian, hand, TableLimits{}, out, error, &agreement))
      << error;
  auto has = [](const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; };
  EXPECT_TRUE(has(out.rd, "\nрейс [n 1") && has(out.rd, "] = Flug [n 1]\n")) << out.rd;
  EXPECT_TRUE(has(out.rd, "\nперелет [n 1")) << out.rd;
  EXPECT_FALSE(has(out.dr, "рейс")) << out.dr;            // gen_DR keeps the pair's
  EXPECT_FALSE(has(out.rd, "\nбегство ")) << out.rd;     // the fifth Russian word of its X word
  EXPECT_FALSE(has(out.rd, "\nпобег ")) << out.rd;       // through the third X word
  EXPECT_FALSE(has(out.rd, "\nранее ")) << out.rd;       // an adverb
  EXPECT_FALSE(has(out.rd, "\nдел [n 3")) << out.rd;     // дела: a form of дело's
  EXPECT_EQ(out.stats.rd_single_path, 2);
}

// The other aspect of a German verb's translation gives that verb to the
// Russian word in gen_RD as the translation does, before a rare verb whose
// first translation the word is: given by the pair beside it, or added as its
// partner where a third language leads to it too; the paths that lead to the
// translation lead to it, also where fewer lead to it alone than to the rare
// verb's.
TEST(BuildSourcesTest, TheOtherAspectRanksAsItsTranslationInGenRd) {
  FakeLexicon russian = PartnerLexicon();
  GermanLexicon german = EmptyGermanLexicon();
  HandWritten hand = PartnerParadigms();
  const DictdEntry rare = Pair("entgegnen", "v", "", {"ответить"});
  struct Case {
    const char* name;
    DictdEntry common;
    bool agreement;
    const char* expected;  // the gen_RD line of ответить, from its translations on
    bool rare_reached = false;  // English leads to ответить from the rare verb, French to отвечать from the common
  };
  const Case cases[] = {
      {"added partner, a third language agrees", Pair("antworten", "v", "", {"отвечать"}), true,
       "= antwort [v] ; entgegn [v _ _ _ _ #128]\n"},
      {"added partner, no third language: a spelling may be another verb", Pair("antworten", "v", "", {"отвечать"}),
       false, "= entgegn [v _ _ _ _ #128]\n"},
      {"given by the pair beside its first translation", Pair("beantworten", "v", "", {"отвечать", "ответить"}),
       true, "= beantwort [v _ _ _ _ #128] ; entgegn [v _ _ _ _ #128]\n"},
      {"added partner: three paths to its translation, two to the rare verb's",
       Pair("antworten", "v", "", {"отвечать"}), true, "= antwort [v] ; entgegn [v _ _ _ _ #128]\n", true},
  };
  for (const Case& c : cases) {
    Agreement agreement;
    std::vector<DictdEntry> english = {Pair(c.common.headword, "v", "", {"answer"})};
    if (c.rare_reached) {
      english.push_back(Pair(rare.headword, "v", "", {"reply"}));
      agreement.AddLanguage("fra", {Pair(c.common.headword, "v", "", {"répondre"})}, {{"répondre", {"отвечать"}}});
    }
    agreement.AddLanguage("eng", english, {{"answer", {"отвечать", "ответить"}}, {"reply", {"ответить"}}});
    BuildResult out;
    std::string error;
    ASSERT_TRUE(BuildSources({c.common, rare}, german, russian, hand, TableLimits{}, out, error,
                             c.agreement ? &agreement : nullptr))
        << error;
    const std::size_t at = out.rd.find("\nответ [v 3 ");
    ASSERT_NE(at, std::string::npos) << c.name << "\n" << out.rd;
    const std::size_t eq = out.rd.find(" = ", at);
    EXPECT_EQ(out.rd.substr(eq + 1, out.rd.find('\n', eq) - eq), c.expected) << c.name;
  }
}

// Among German verbs as many paths lead to, the one whose own first
// translation a Russian verb is comes before one whose first translation is
// its other aspect (закончить: beenden before erledigen, which gives
// заканчивать first), whatever the order of the entries.
TEST(BuildSourcesTest, TheOwnFirstTranslationBeforeTheOtherAspectsInGenRd) {
  FakeLexicon russian = PartnerLexicon();
  GermanLexicon german = EmptyGermanLexicon();
  const std::vector<DictdEntry> entries = {Pair("entgegnen", "v", "", {"отвечать", "ответить"}),
                                           Pair("antworten", "v", "", {"ответить", "отвечать"})};
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, PartnerParadigms(), TableLimits{}, out, error)) << error;
  const std::size_t at = out.rd.find("\nответ [v 3 ");
  ASSERT_NE(at, std::string::npos) << out.rd;
  const std::size_t eq = out.rd.find(" = ", at);
  EXPECT_EQ(out.rd.substr(eq + 1, out.rd.find('\n', eq) - eq), "= antwort [v] ; entgegn [v _ _ _ _ #128]\n");
  const std::size_t impf = out.rd.find("\nотвеча [v 0 ");
  ASSERT_NE(impf, std::string::npos) << out.rd;
  const std::size_t eq2 = out.rd.find(" = ", impf);
  EXPECT_EQ(out.rd.substr(eq2 + 1, out.rd.find('\n', eq2) - eq2), "= entgegn [v _ _ _ _ #128] ; antwort [v]\n");
}

// gen_RD: a Russian word's German words of its own class first, then those
// more paths lead to (the word whose first translation it is counting one
// more); a word two third languages reach and gen_DR leaves out goes to
// gen_RD where the data never translates it; a German noun is no
// translation of an adverb.
TEST(BuildSourcesTest, InversionKeepsTheClassAndTakesSparedWords) {
  FakeLexicon russian = SampleLexicon();
  const auto fem = NounForms({"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "ы", "ами", "ах"}, "femn");
  const auto masc = NounForms({"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}, "masc");
  russian.Add("ссора", "ссор", fem);
  russian.Add("спор", "спор", masc);
  russian.Add("русский", "русск",
              {{"ий", "ADJF,Qual masc,sing,nomn"}, {"ого", "ADJF,Qual masc,sing,gent"},
               {"ому", "ADJF,Qual masc,sing,datv"}, {"ий", "ADJF,Qual masc,sing,accs,inan"},
               {"им", "ADJF,Qual masc,sing,ablt"}, {"ом", "ADJF,Qual masc,sing,loct"},
               {"ие", "ADJF,Qual plur,nomn"}, {"их", "ADJF,Qual plur,gent"}, {"им", "ADJF,Qual plur,datv"},
               {"ие", "ADJF,Qual plur,accs,inan"}, {"ими", "ADJF,Qual plur,ablt"}, {"их", "ADJF,Qual plur,loct"},
               {"ая", "ADJF,Qual femn,sing,nomn"}, {"ой", "ADJF,Qual femn,sing,gent"},
               {"ой", "ADJF,Qual femn,sing,datv"}, {"ую", "ADJF,Qual femn,sing,accs"},
               {"ой", "ADJF,Qual femn,sing,ablt"}, {"ой", "ADJF,Qual femn,sing,loct"},
               {"ое", "ADJF,Qual neut,sing,nomn"}, {"ого", "ADJF,Qual neut,sing,gent"},
               {"ому", "ADJF,Qual neut,sing,datv"}, {"ое", "ADJF,Qual neut,sing,accs"},
               {"им", "ADJF,Qual neut,sing,ablt"}, {"ом", "ADJF,Qual neut,sing,loct"}});
  russian.Add("вдруг", "вдруг", {{"", "ADVB"}});
  russian.Add("власть", "власт", NounForms({"ь", "и", "и", "ь", "ью", "и"}, {"и", "ей", "ям", "и", "ями", "ях"}, "femn"));
  GermanLexicon german = EmptyGermanLexicon();
  Agreement agreement;
  agreement.AddLanguage("eng", {Pair("Zank", "n", "masc", {"quarrel"}), Pair("Macht", "n", "fem", {"power"})},
                        {{"quarrel", {"спор"}}, {"power", {"власть"}}});
  agreement.AddLanguage("fra", {Pair("Zank", "n", "masc", {"dispute"}), Pair("Macht", "n", "fem", {"pouvoir"})},
                        {{"dispute", {"спор"}}, {"pouvoir", {"власть"}}});
  const std::vector<DictdEntry> entries = {
      Pair("Russe", "n", "masc", {"русский"}), Pair("russisch", "adj", "", {"русский"}),
      Pair("Zank", "n", "masc", {"ссора"}), Pair("Ruck", "n", "masc", {"вдруг"}),
      // власть: Herrschaft's first translation, the pair alone; Macht's
      // second, with two third languages.
      Pair("Herrschaft", "n", "fem", {"власть"}), Pair("Macht", "n", "fem", {"ссора", "власть"})};
  HandWritten hand;
  hand.paradigms = "group 22\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n"
                   "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error, &agreement)) << error;
  const auto line = [](const std::string& text, const std::string& head) {
    const std::size_t at = text.find("\n" + head);
    return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
  };
  EXPECT_NE(line(out.rd, "русск [a").find("= russisch [a] ; Russe [n 1"), std::string::npos) << out.rd;
  EXPECT_NE(line(out.rd, "спор [n 1").find("= Zank [n 1"), std::string::npos) << out.rd;
  EXPECT_EQ(line(out.dr, "Zank").find("спор"), std::string::npos) << out.dr;
  EXPECT_EQ(line(out.rd, "вдруг [d]"), "") << out.rd;
  EXPECT_NE(line(out.rd, "власт [n 3").find("= Macht [n 3] ; Herrschaft [n 3]"), std::string::npos) << out.rd;
}

// A Russian word the data translates takes a German word that three third
// languages lead to it from as well (спор: Zank); two are not enough (Krach).
TEST(BuildSourcesTest, AWordThreeLanguagesReachJoinsTheDatasGermanWords) {
  FakeLexicon russian = SampleLexicon();
  const auto fem = NounForms({"а", "ы", "е", "у", "ой", "е"}, {"ы", "", "ам", "ы", "ами", "ах"}, "femn");
  const auto masc = NounForms({"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}, "masc");
  russian.Add("ссора", "ссор", fem);
  russian.Add("спор", "спор", masc);
  Agreement agreement;
  for (const auto& [language, x] : {std::pair<std::string, std::string>{"eng", "dispute"}, {"fra", "dispute"}, {"swe", "tvist"}}) {
    std::vector<DictdEntry> german = {Pair("Zank", "n", "masc", {x})};
    if (language != "swe") german.push_back(Pair("Krach", "n", "masc", {x}));
    agreement.AddLanguage(language, german, {{x, {"спор"}}});
  }
  const std::vector<DictdEntry> entries = {Pair("Streit", "n", "masc", {"спор"}), Pair("Zank", "n", "masc", {"ссора"}),
                                           Pair("Krach", "n", "masc", {"ссора"})};
  HandWritten hand;
  hand.paradigms = "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, EmptyGermanLexicon(), russian, hand, TableLimits{}, out, error, &agreement))
      << error;
  const std::size_t at = out.rd.find("\nспор [n 1");
  ASSERT_NE(at, std::string::npos) << out.rd;
  const std::string line = out.rd.substr(at + 1, out.rd.find('\n', at + 1) - at - 1);
  EXPECT_NE(line.find("Streit [n 1"), std::string::npos) << line;
  EXPECT_NE(line.find("Zank [n 1"), std::string::npos) << line;
  EXPECT_EQ(line.find("Krach"), std::string::npos) << line;
}

// A sense the bilingual dictionary labels of a register (Ross: 1. скакун,
// gehoben) comes after a plain one that as many dictionaries give, and its
// Russian word is not the German word's main sense in gen_RD.
TEST(BuildSourcesTest, ASenseOfARegisterAfterAPlainOne) {
  FakeLexicon russian = SampleLexicon();
  const auto masc = NounForms({"", "а", "у", "", "ом", "е"}, {"и", "ей", "ям", "ей", "ями", "ях"}, "masc");
  russian.Add("скакун", "скакун", masc);
  russian.Add("конь", "кон", NounForms({"ь", "я", "ю", "я", "ем", "е"}, {"и", "ей", "ям", "ей", "ями", "ях"}, "masc"));
  DictdEntry ross = Pair("Ross", "n", "neut", {"скакун", "конь"});
  ross.senses = {1, 2};
  ross.size = 500;  // a longer entry than Renner's: the commoner word, unmarked
  HandWritten hand;
  hand.paradigms = "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n";
  BuildResult out;
  std::string error;
  for (const bool marked : {false, true}) {
    SCOPED_TRACE(marked);
    ross.marked_senses = marked ? std::vector<int>{1} : std::vector<int>{};
    const std::vector<DictdEntry> entries = {ross, Pair("Renner", "n", "masc", {"скакун"})};
    ASSERT_TRUE(BuildSources(entries, EmptyGermanLexicon(), russian, hand, TableLimits{}, out, error)) << error;
    EXPECT_NE(out.dr.find(marked ? "\nRoss [n 4] = кон [n 1" : "\nRoss [n 4] = скакун [n 1"), std::string::npos)
        << out.dr;
    EXPECT_NE(out.rd.find(marked ? "] = Renner [n 1] ; Ross [n 4]\n" : "] = Ross [n 4] ; Renner [n 1]\n"),
              std::string::npos)
        << out.rd;
  }
}

// A German plural-only noun translates a Russian one in gen_RD, and that
// group comes before the singular noun's of its stem, so that a plural form
// of both reads as the plural's word (родители: Eltern, not Elternteile). A
// plural-only noun a singular translates (часы: Uhr) stays after the
// singular's: its genitive plural after a numeral is the singular's hours.
TEST(BuildSourcesTest, PluralOnlyNounsInGenRd) {
  FakeLexicon russian = SampleLexicon();
  russian.Add("родитель", "родител",
              NounForms({"ь", "я", "ю", "я", "ем", "е"}, {"и", "ей", "ям", "ей", "ями", "ях"}, "masc"));
  russian.forms["родители"] = {"родитель", 6};
  russian.Add("час", "час", NounForms({"", "а", "у", "", "ом", "е"}, {"ы", "ов", "ам", "ы", "ами", "ах"}, "masc"));
  russian.forms["часы"] = {"час", 6};
  GermanLexicon german = EmptyGermanLexicon();
  german.nouns = ParseOrDie(R"({"Eltern":{"NOM":{"PLU":"Eltern"}}})");
  const std::vector<DictdEntry> entries = {
      Pair("Elternteil", "n", "masc", {"родитель"}), Pair("Eltern", "n", "", {"родители"}),
      Pair("Stunde", "n", "fem", {"час"}), Pair("Uhr", "n", "fem", {"часы"})};
  HandWritten hand;
  hand.paradigms = "group 33\nfeatures 1=1s 2=2s 3=3s 4=4s 5=5s 6=6s\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  const std::size_t plural = out.rd.find("\nродител [n 2"), singular = out.rd.find("\nродител [n 1");
  ASSERT_NE(plural, std::string::npos) << out.rd;
  ASSERT_NE(singular, std::string::npos) << out.rd;
  EXPECT_LT(plural, singular) << out.rd;
  EXPECT_NE(out.rd.find("] = Eltern [n 2]\n", plural), std::string::npos) << out.rd;
  EXPECT_LT(out.rd.find("\nчас [n 1"), out.rd.find("\nчас [n 2")) << out.rd;
}

// A verb and its -ся form both reached by third languages: the pair's own
// verb tells which of them the German verb is.
TEST(BuildSourcesTest, ThePairsVerbChoosesBetweenAVerbAndItsReflexive) {
  FakeLexicon russian = SampleLexicon();
  std::vector<std::pair<std::string, std::string>> gladden;
  for (const auto& [suffix, tag] : std::vector<std::pair<std::string, std::string>>{
           {"овать", "INFN,impf,tran"}, {"уют", "VERB,impf,tran plur,3per,pres,indc"},
           {"ует", "VERB,impf,tran sing,3per,pres,indc"}, {"овал", "VERB,impf,tran masc,sing,past,indc"},
           {"овали", "VERB,impf,tran plur,past,indc"}, {"овала", "VERB,impf,tran femn,sing,past,indc"},
           {"овало", "VERB,impf,tran neut,sing,past,indc"}, {"ую", "VERB,impf,tran sing,1per,pres,indc"},
           {"уем", "VERB,impf,tran plur,1per,pres,indc"}, {"уешь", "VERB,impf,tran sing,2per,pres,indc"},
           {"уете", "VERB,impf,tran plur,2per,pres,indc"}})
    gladden.push_back({suffix, tag});
  russian.Add("радовать", "рад", gladden);
  GermanLexicon german = EmptyGermanLexicon();
  HandWritten hand;
  hand.paradigms = "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
                   "group 4б\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
                   "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  struct Case {
    const char* pair;      // the pair's only translation
    const char* kept;      // the class of рад- in the German verb's line
    const char* left_out;
  };
  const Case cases[] = {
      {"радоваться жизни", "рад [w ", "рад [v "},  // reflexive: радоваться, though радовать has more paths
      {"читать", "рад [v ", "рад [w "},
  };
  for (const Case& c : cases) {
    Agreement agreement;
    for (const char* x : {"eng", "fra"})
      agreement.AddLanguage(x, {Pair("jauchzen", "v", "", {"joy"})}, {{"joy", {"радовать", "радоваться"}}});
    agreement.AddLanguage("ita", {Pair("jauchzen", "v", "", {"gioia"})}, {{"gioia", {"радовать"}}});
    BuildResult out;
    std::string error;
    ASSERT_TRUE(BuildSources({Pair("jauchzen", "v", "", {c.pair})}, german, russian, hand, TableLimits{}, out, error,
                             &agreement))
        << error;
    const std::size_t at = out.dr.find("\njauchz");
    ASSERT_NE(at, std::string::npos) << out.dr;
    const std::string line = out.dr.substr(at + 1, out.dr.find('\n', at + 1) - at - 1);
    EXPECT_NE(line.find(c.kept), std::string::npos) << c.pair << ": " << line;
    EXPECT_EQ(line.find(c.left_out), std::string::npos) << c.pair << ": " << line;
  }
}

// A Russian verb in -ся takes its German verb with sich in gen_RD where a
// language that writes sich lists that verb with it; a verb without -ся
// keeps the German verb as it stands, and so does a verb no such language
// lists with sich, or one only a language that writes no sich lists so.
TEST(BuildSourcesTest, AVerbInSjaTakesTheReflexiveUseThirdLanguagesWrite) {
  FakeLexicon russian = SampleLexicon();
  GermanLexicon german = EmptyGermanLexicon();
  HandWritten hand;
  hand.paradigms = "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
                   "group 4б\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
                   "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  struct Case {
    const char* language;  // the third language that lists sich freuen and sich lesen
    bool sich;             // рад- (радоваться) takes freu with sich
  };
  const Case cases[] = {{"eng", true}, {"nld", true}, {"fra", false}, {"", false}};
  for (const Case& c : cases) {
    Agreement agreement;
    if (*c.language != 0)
      agreement.AddLanguage(c.language, {Pair("sich freuen", "v", "", {"x"}), Pair("sich lesen", "v", "", {"y"})}, {});
    BuildResult out;
    std::string error;
    ASSERT_TRUE(BuildSources({Pair("freuen", "v", "", {"радоваться"}), Pair("lesen", "v", "", {"читать"})}, german,
                             russian, hand, TableLimits{}, out, error, &agreement))
        << error;
    const auto line = [&](const std::string& stem) {
      const std::size_t at = out.rd.find("\n" + stem + " [");
      return at == std::string::npos ? std::string() : out.rd.substr(at + 1, out.rd.find('\n', at + 1) - at - 1);
    };
    const std::string rejoice = line("рад"), read = line("чита");
    EXPECT_NE(rejoice.find(c.sich ? "= freu [v _ s" : "= freu [v]"), std::string::npos) << c.language << ": " << rejoice;
    EXPECT_NE(read.find("= les [v"), std::string::npos) << c.language << ": " << read;
    EXPECT_EQ(read.find(" s"), std::string::npos) << c.language << ": " << read;
  }
}

// A perfective the suffix pairs with nothing takes the verb without its
// prefix, where a third language leads to it too (прочитать: читать).
TEST(BuildSourcesTest, APerfectiveTakesTheVerbWithoutItsPrefix) {
  FakeLexicon russian = PartnerLexicon();
  GermanLexicon german = EmptyGermanLexicon();
  HandWritten hand = PartnerParadigms();
  const std::pair<const char*, bool> cases[] = {{"read", true}, {"", false}};
  for (const auto& [x, reached] : cases) {
    Agreement agreement;
    if (reached) agreement.AddLanguage("eng", {Pair("durchlesen", "v", "", {x})}, {{x, {"читать"}}});
    BuildResult out;
    std::string error;
    ASSERT_TRUE(BuildSources({Pair("durchlesen", "v", "", {"прочитать"})}, german, russian, hand, TableLimits{}, out,
                             error, &agreement))
        << error;
    const std::size_t at = out.dr.find("\ndurchles");
    ASSERT_NE(at, std::string::npos) << out.dr;
    const std::string line = out.dr.substr(at + 1, out.dr.find('\n', at + 1) - at - 1);
    EXPECT_NE(line.find("= прочита [v 3 "), std::string::npos) << line;
    EXPECT_EQ(line.find(" ; чита [v 0 ") != std::string::npos, reached) << line;
  }
}


// A prefixed perfective takes the German words of the imperfective it is
// formed from only where it conjugates as that verb: нажать, нажмут is no
// perfective of жать, жнут (mähen), whose homograph жать, жмут it belongs to.
TEST(BuildSourcesTest, APrefixedPerfectiveOfAnotherConjugationIsAnotherVerb) {
  FakeLexicon russian = PartnerLexicon();
  const auto forms = [](const std::string& n) {
    return std::vector<std::pair<std::string, std::string>>{{"ать", ""}, {n + "ут", ""}, {n + "ет", ""}, {"ал", ""},
                                                            {"али", ""}, {"ала", ""}, {"ало", ""}};
  };
  russian.Add("жать", "ж", IntransitiveVerb("impf", forms("н")));
  russian.Add("пожать", "пож", IntransitiveVerb("perf", forms("н")));
  russian.Add("нажать", "наж", IntransitiveVerb("perf", forms("м")));
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources({Pair("mähen", "v", "", {"жать"})}, EmptyGermanLexicon(), russian, PartnerParadigms(),
                           TableLimits{}, out, error))
      << error;
  const std::pair<const char*, bool> cases[] = {{"\nж [v 0 ", true}, {"\nпож [v 3 ", true}, {"\nнаж [v ", false}};
  for (const auto& [group, mows] : cases) {
    const std::size_t at = out.rd.find(group);
    const std::string line = at == std::string::npos ? "" : out.rd.substr(at + 1, out.rd.find('\n', at + 1) - at - 1);
    EXPECT_EQ(line.find("= mäh [v]") != std::string::npos, mows) << group << "\n" << out.rd;
  }
}

// A -ся verb takes the German verb of the verb without -ся, with sich, where
// a third language writes that verb with sich, one leads from it to the -ся
// verb, and no German word has the -ся verb first (читать:
// lesen, so читаться: sich lesen beside lauten, whose first translation is
// отвечать); else only its own.
TEST(BuildSourcesTest, AVerbInSjaTakesTheReflexiveOfItsVerbsGermanVerb) {
  FakeLexicon russian = PartnerLexicon();
  russian.Add("читаться", "чита",
              IntransitiveVerb("impf", {{"ться", ""}, {"ются", ""}, {"ется", ""}, {"лся", ""}, {"лись", ""},
                                        {"лась", ""}, {"лось", ""}}));
  struct Case {
    bool sich;        // the third language writes sich lesen
    bool reached;     // the third language leads from lesen to читаться
    bool sja_first;   // lauten's first translation is читаться
    bool takes_lesen;
  };
  const Case cases[] = {
      {true, true, false, true}, {false, true, false, false}, {true, false, false, false}, {true, true, true, false}};
  for (const Case& c : cases) {
    Agreement agreement;
    const std::vector<std::string> read =
        c.reached ? std::vector<std::string>{"читать", "читаться"} : std::vector<std::string>{"читать"};
    agreement.AddLanguage("eng", {Pair(c.sich ? "sich lesen" : "lesen", "v", "", {"read"})}, {{"read", read}});
    const std::vector<std::string> lauten =
        c.sja_first ? std::vector<std::string>{"читаться", "отвечать"} : std::vector<std::string>{"отвечать", "читаться"};
    BuildResult out;
    std::string error;
    HandWritten hand = PartnerParadigms();
    hand.paradigms += "group 4б\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n";
    ASSERT_TRUE(BuildSources({Pair("lesen", "v", "", {"читать"}), Pair("lauten", "v", "", lauten)},
                             EmptyGermanLexicon(), russian, hand, TableLimits{}, out, error, &agreement))
        << error;
    const std::size_t at = out.rd.find("\nчита [v 0 _ ");
    ASSERT_NE(at, std::string::npos) << out.rd;
    const std::string line = out.rd.substr(at + 1, out.rd.find('\n', at + 1) - at - 1);
    EXPECT_NE(line.find("laut [v]"), std::string::npos) << line;
    EXPECT_EQ(line.find("les [v _ s") != std::string::npos, c.takes_lesen) << c.sich << c.reached << c.sja_first << ": " << line;
  }
}

// --- Participles and gerunds -------------------------------------------------

// A verb's forms as the lexicon tags them: the conjugation (the PartnerLexicon
// shape, transitive) and, by their endings, the declined participles and the
// gerunds.
struct VerbForms {
  const char* aspect;  // "impf" or "perf"
  std::vector<std::string> conjugation;  // infinitive, 3rd plural and singular, past m pl f n
  std::vector<std::pair<std::string, std::string>> participles;  // "нн" + "ый"-endings kind, ...
  std::vector<std::pair<std::string, std::string>> gerunds;      // suffix, "pres" or "past"
};

std::vector<std::pair<std::string, std::string>> VerbParadigm(const VerbForms& v) {
  const std::string a = std::string(v.aspect) + ",tran";
  const char* tense = std::string(v.aspect) == "perf" ? "futr" : "pres";
  const std::vector<std::string> tags = {"INFN," + a,
                                         "VERB," + a + " plur,3per," + tense + ",indc",
                                         "VERB," + a + " sing,3per," + tense + ",indc",
                                         "VERB," + a + " masc,sing,past,indc",
                                         "VERB," + a + " plur,past,indc",
                                         "VERB," + a + " femn,sing,past,indc",
                                         "VERB," + a + " neut,sing,past,indc"};
  std::vector<std::pair<std::string, std::string>> out;
  for (std::size_t i = 0; i < v.conjugation.size(); ++i) out.push_back({v.conjugation[i], tags[i]});
  const char* kCase[] = {"nomn", "gent", "datv", "accs", "ablt", "loct"};
  for (const auto& [base, kind] : v.participles) {
    // base "нн|ый" or "ющ|ий": the participle's suffix before its ending, and the ending type.
    const std::string before = base.substr(0, base.find('|')), type = base.substr(base.find('|') + 1);
    const bool hard = type == "ый";
    const std::vector<std::pair<const char*, std::vector<const char*>>> blocks = {
        {"masc,sing", hard ? std::vector<const char*>{"ый", "ого", "ому", "ый", "ым", "ом"}
                           : std::vector<const char*>{"ий", "его", "ему", "ий", "им", "ем"}},
        {"plur", hard ? std::vector<const char*>{"ые", "ых", "ым", "ые", "ыми", "ых"}
                      : std::vector<const char*>{"ие", "их", "им", "ие", "ими", "их"}},
        {"femn,sing", hard ? std::vector<const char*>{"ая", "ой", "ой", "ую", "ой", "ой"}
                           : std::vector<const char*>{"ая", "ей", "ей", "ую", "ей", "ей"}},
        {"neut,sing", hard ? std::vector<const char*>{"ое", "ого", "ому", "ое", "ым", "ом"}
                           : std::vector<const char*>{"ее", "его", "ему", "ее", "им", "ем"}}};
    for (const auto& [gn, endings] : blocks) {
      for (int c = 0; c < 6; ++c) out.push_back({before + endings[c], "PRTF," + a + "," + kind + " " + gn + "," + kCase[c]});
    }
  }
  for (const auto& [suffix, when] : v.gerunds) out.push_back({suffix, "GRND," + a + " " + when});
  return out;
}

TEST(RussianWordTest, ParticiplesAndGerundsOfAVerb) {
  FakeLexicon lx;
  lx.Add("прочитать", "прочита",
         VerbParadigm({"perf",
                       {"ть", "ют", "ет", "л", "ли", "ла", "ло"},
                       {{"нн|ый", "past,pssv"}, {"вш|ий", "past,actv"}},
                       {{"в", "past"}, {"вши", "past V-sh"}}}));
  const std::vector<ParticipleForm> got = RussianParticiples(lx, "прочитать", true);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].kind, ParticipleKind::ActivePast);
  EXPECT_EQ(got[0].form, "прочитавший");
  EXPECT_EQ(got[1].kind, ParticipleKind::PassivePast);
  EXPECT_EQ(got[1].form, "прочитанный");
  // The plain gerund, not its variant in -вши.
  EXPECT_EQ(got[2].kind, ParticipleKind::GerundPast);
  EXPECT_EQ(got[2].form, "прочитав");
  // Another aspect, or a word that is no verb: none.
  EXPECT_TRUE(RussianParticiples(lx, "прочитать", false).empty());
  EXPECT_TRUE(RussianParticiples(lx, "прочитанный", true).empty());
}

// gen_RD carries a verb's participles as adjectives and its gerunds as
// adverbs, translated by the participles of the verb's German verbs:
// Partizip II for the passive and the perfective gerund, Partizip I for the
// active present and the imperfective gerund, and for the active past unless
// the German verb takes sein. A short passive participle is read from the
// long one's stem without its second н; a participle the data has as a word
// of its own keeps the data's translation.
TEST(BuildSourcesTest, ParticiplesAndGerundsTakeTheGermanVerbsParticiples) {
  FakeLexicon russian;
  const std::vector<std::string> read = {"ть", "ют", "ет", "л", "ли", "ла", "ло"};
  russian.Add("читать", "чита",
              VerbParadigm({"impf", read, {{"ющ|ий", "pres,actv"}, {"вш|ий", "past,actv"}}, {{"я", "pres"}}}));
  russian.Add("прочитать", "прочита",
              VerbParadigm({"perf", read, {{"нн|ый", "past,pssv"}, {"вш|ий", "past,actv"}}, {{"в", "past"}}}));
  russian.Add("прибыть", "прибы", VerbParadigm({"perf", {"ть", "дут", "дет", "л", "ли", "ла", "ло"},
                                                   {{"вш|ий", "past,actv"}}, {{"в", "past"}}}));
  // The participles are found by their masculine nominative.
  for (const auto& [form, lemma, at] : std::vector<std::tuple<std::string, std::string, int>>{
           {"читающий", "читать", 7}, {"читавший", "читать", 31}, {"прочитанный", "прочитать", 7},
           {"прочитавший", "прочитать", 31}, {"прибывший", "прибыть", 7}})
    russian.forms[form] = {lemma, at};
  GermanLexicon german;
  german.nouns = ParseOrDie("{}");
  german.verbs = ParseOrDie(R"({"lesen":{"INF":"lesen","PA1":"lesend","PA2":["gelesen"],"KJ2":{"S":{"1":"läse"}},
      "PRÄ":{"S":{"3":"liest"}},"PRT":{"S":{"1":"las"}}},
      "ankommen":{"hasPrefix":true,"INF":"ankommen","PA1":"ankommend","PA2":["angekommen"],
      "KJ2":{"S":{"1":["käme","an"]}},"PRÄ":{"S":{"3":["kommt","an"]}},"PRT":{"S":{"1":["kam","an"]}}}})");
  german.adjectives = ParseOrDie("{}");
  HandWritten hand = PartnerParadigms();
  const std::vector<DictdEntry> entries = {Pair("lesen", "v", "", {"читать", "прочитать"}),
                                           Pair("ankommen", "v", "", {"прибыть"}),
                                           Pair("belesen", "adj", "", {"читавший"})};
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  const std::pair<const char*, const char*> cases[] = {
      {"прочитанн/прочитан [a _ _ _ _ _ A=", " = gelesen [a]"},  // passive past
      {"прочитав [d]", " = gelesen [d]"},                       // perfective gerund
      {"прочитавш [a _ _ _ _ _ A=", " = lesend [a]"},           // active past, haben
      {"читающ [a _ _ _ _ _ A=", " = lesend [a]"},              // active present
      {"читая [d]", " = lesend [d]"},                           // imperfective gerund
      {"прибывш [a _ _ _ _ _ A=", " = angekommen [a]"},         // active past, sein
      {"прибыв [d]", " = angekommen [d]"},
      {"читавш [a _ _ _ _ _ A=", " = belesen [a]"},             // the data's adjective alone
  };
  for (const auto& [head, rest] : cases) {
    const std::size_t at = out.rd.find(std::string("\n") + head);
    ASSERT_NE(at, std::string::npos) << head << "\n" << out.rd;
    const std::string line = out.rd.substr(at + 1, out.rd.find('\n', at + 1) - at - 1);
    EXPECT_TRUE(line.ends_with(rest)) << line;
  }
  EXPECT_EQ(out.stats.rd_participles, 7);
  // gen_DR is not touched: no German headword has a participle.
  EXPECT_EQ(out.dr.find("прочитанн"), std::string::npos);
}

// A hand-written German verb's perfective partner takes the German verb in
// gen_RD (сделать: machen, not only the rare verbs the data gives it), and
// so does an imperfective's prefixed perfective that a third language
// reaches, by a prefix of the list or another after which it conjugates as
// the verb (подождать); gen_DR keeps the hand-written line and the data's
// own lines as they are.
TEST(BuildSourcesTest, PerfectivesOfHandWrittenAndPrefixedVerbsInGenRd) {
  FakeLexicon russian = PartnerLexicon();
  const std::vector<std::string> make = {"ть", "ют", "ет", "л", "ли", "ла", "ло"};
  russian.Add("делать", "дела", VerbParadigm({"impf", make, {}, {}}));
  russian.Add("сделать", "сдела", VerbParadigm({"perf", make, {}, {}}));
  russian.Add("ждать", "жда", VerbParadigm({"impf", make, {}, {}}));
  russian.Add("подождать", "подожда", VerbParadigm({"perf", make, {}, {}}));
  GermanLexicon german = EmptyGermanLexicon();
  const std::vector<DictdEntry> entries = {Pair("antworten", "v", "", {"отвечать"}),
                                           Pair("entgegnen", "v", "", {"ответить"}),
                                           Pair("machen", "v", "", {"делать"}),
                                           Pair("verfertigen", "v", "", {"сделать"}),
                                           Pair("warten", "v", "", {"ждать"}),
                                           Pair("harren", "v", "", {"ждать", "подождать"})};
  Agreement agreement;
  agreement.AddLanguage(
      "eng",
      {Pair("antworten", "v", "", {"answer"}), Pair("machen", "v", "", {"do"}), Pair("warten", "v", "", {"wait"})},
      {{"answer", {"отвечать", "ответить"}}, {"do", {"делать", "сделать"}}, {"wait", {"ждать", "подождать"}}});
  HandWritten hand = PartnerParadigms();
  hand.dr = "antwort [v] = отвеча [v 0 _ _ _ _ A=01]\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error, &agreement)) << error;
  const auto line = [&](const std::string& text, const std::string& head) {
    const std::size_t at = text.find("\n" + head);
    return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
  };
  EXPECT_NE(line(out.rd, "ответ [v 3 ").find("= antwort [v] ; entgegn [v _ _ _ _ #128]"), std::string::npos) << out.rd;
  EXPECT_NE(line(out.rd, "сдела [v 3 ").find("= mach [v] ; verfertig [v _ _ _ _ #128]"), std::string::npos) << out.rd;
  EXPECT_NE(line(out.rd, "подожда [v 3 ").find("= wart [v] ; harr [v]"), std::string::npos) << out.rd;
  EXPECT_EQ(line(out.dr, "wart ").find("подожда"), std::string::npos) << out.dr;
  EXPECT_TRUE(out.dr.starts_with(hand.dr)) << out.dr;
  EXPECT_EQ(line(out.dr, "mach ").find("сдела"), std::string::npos) << out.dr;
}

// A verb of motion or sending with по- gives its German words to the verb of
// its root with при- the data lacks (посылать: присылать), and one with
// при- to the verb with от- (принести: отнести); a root of no motion keeps
// its prefixed verbs out (полагать: no прилагать).
TEST(BuildSourcesTest, MotionVerbsWithAnotherPrefixInGenRd) {
  FakeLexicon russian = PartnerLexicon();
  const std::vector<std::string> send = {"ть", "ют", "ет", "л", "ли", "ла", "ло"};
  const std::vector<std::string> carry = {"ти", "ут", "ет", "", "ли", "ла", "ло"};
  russian.Add("посылать", "посыла", VerbParadigm({"impf", send, {}, {}}));
  russian.Add("присылать", "присыла", VerbParadigm({"impf", send, {}, {}}));
  russian.Add("отсылать", "отсыла", VerbParadigm({"impf", send, {}, {}}));
  russian.Add("принести", "принес", VerbParadigm({"perf", carry, {}, {}}));
  russian.Add("отнести", "отнес", VerbParadigm({"perf", carry, {}, {}}));
  russian.Add("полагать", "полага", VerbParadigm({"impf", send, {}, {}}));
  russian.Add("прилагать", "прилага", VerbParadigm({"impf", send, {}, {}}));
  GermanLexicon german = EmptyGermanLexicon();
  const std::vector<DictdEntry> entries = {Pair("schicken", "v", "", {"посылать"}),
                                           Pair("versenden", "v", "", {"отсылать"}),
                                           Pair("bringen", "v", "", {"принести"}),
                                           Pair("glauben", "v", "", {"полагать"})};
  HandWritten hand = PartnerParadigms();
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  const auto line = [&](const std::string& head) {
    const std::size_t at = out.rd.find("\n" + head);
    return at == std::string::npos ? std::string() : out.rd.substr(at + 1, out.rd.find('\n', at + 1) - at - 1);
  };
  EXPECT_TRUE(line("присыла [v 0 ").ends_with("= schick [v]")) << out.rd;
  EXPECT_TRUE(line("отнес [v 3 ").ends_with("= bring [v]")) << out.rd;
  // The data's own verb keeps its German words alone.
  EXPECT_NE(line("отсыла [v 0 ").find("= versend [v"), std::string::npos) << out.rd;
  EXPECT_EQ(line("прилага "), "") << out.rd;
}

// --- Particle verbs the data lacks ------------------------------------------------

TEST(ParticleVerbsTest, ParticleBeforeAVerb) {
  const std::set<std::string> verbs = {"kühlen", "fahren", "auffahren", "laden"};
  const struct {
    const char* infinitive;
    const char* particle;
  } cases[] = {
      {"abkühlen", "ab"},
      {"zurückfahren", "zurück"},  // not zu before rückfahren
      {"hinauffahren", "hinauf"},  // the longest particle, though auffahren is a verb
      {"verladen", ""},            // ver- is no separable particle
      {"abmähen", ""},             // mähen is none of the verbs
      {"ab", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SeparableParticle(c.infinitive, verbs), c.particle) << c.infinitive;
}

TEST(ParticleVerbsTest, TheVerbWithoutItsParticleTranslates) {
  std::vector<DictdEntry> entries = {
      Pair("kühlen", "v", "", {"охлаждать"}),
      Pair("laden", "v", "", {"грузить"}),
      Pair("laden", "v", "", {"заряжать", "загружать"}),
      Pair("sich freuen", "v", "", {"радоваться"}),  // reflexive only: no base
      Pair("kommen", "v", "", {"приходить"}),
      Pair("ankommen", "v", "", {"прибывать"}),      // the pair's own stays alone
      Pair("zocken", "v", "", {"играть"}),
  };
  entries[2].size = 50;  // the commonest entry of laden gives its translations
  DictdEntry agreed = Pair("abkühlen", "v", "", {"прохлада"});
  agreed.agreed = true;  // may give no verb: the guess stands beside it
  entries.push_back(agreed);
  const Json verbs = ParseOrDie(R"({"kühlen":{},"laden":{},"kommen":{},
      "abkühlen":{"hasPrefix":true},"aufladen":{"hasPrefix":true},"ankommen":{"hasPrefix":true},
      "auffreuen":{"hasPrefix":true},"verladen":{},"umladen":{"hasPrefix":true},"zuladen":{"hasPrefix":false}})");
  const std::vector<Agreement::GermanWord> carried = {
      {"abkühlen", "v", "", 1},       // with the German lexicon, two sources
      {"aufladen", "v", "", 2},
      {"ankommen", "v", "", 3},
      {"auffreuen", "v", "", 1},
      {"verladen", "v", "", 3},
      {"zuladen", "v", "", 3},        // the German lexicon says it is not separable
      {"nachkühlen", "v", "", 2},     // not in the German lexicon, its verb is
      {"sich abzocken", "v", "", 3},  // zocken is not in the German lexicon: no split
      {"Abkühlung", "n", "fem", 3},
      // umladen: the German lexicon alone carries it
  };
  const std::size_t before = entries.size();
  EXPECT_EQ(AddParticleVerbs(entries, verbs, carried), 3);
  std::map<std::string, std::vector<std::string>> added;
  for (std::size_t i = before; i < entries.size(); ++i) {
    EXPECT_TRUE(entries[i].agreed && entries[i].from_base) << entries[i].headword;
    EXPECT_EQ(entries[i].pos, "v");
    added[entries[i].headword] = entries[i].translations;
  }
  EXPECT_EQ(added, (std::map<std::string, std::vector<std::string>>{{"abkühlen", {"охлаждать"}},
                                                                    {"aufladen", {"заряжать", "загружать"}},
                                                                    {"nachkühlen", {"охлаждать"}}}));
}

// A particle that only adds to its verb's sense (mit, nach, weiter, zurück)
// needs the German lexicon alone; another (um) a third language too.
TEST(ParticleVerbsTest, AParticleThatAddsOnlyNeedsTheLexiconAlone) {
  std::vector<DictdEntry> entries = {Pair("laden", "v", "", {"грузить"}), Pair("tanken", "v", "", {"заправляться"})};
  const Json verbs = ParseOrDie(R"({"laden":{},"tanken":{},"nachtanken":{"hasPrefix":true},
      "mitladen":{"hasPrefix":true},"umladen":{"hasPrefix":true}})");
  const std::size_t before = entries.size();
  EXPECT_EQ(AddParticleVerbs(entries, verbs, {}), 2);
  std::set<std::string> added;
  for (std::size_t i = before; i < entries.size(); ++i) added.insert(entries[i].headword);
  EXPECT_EQ(added, (std::set<std::string>{"mitladen", "nachtanken"}));
}

// Where two third languages lead from a particle verb to a Russian verb and
// none to its verb's translations, the particle makes another verb: those
// verbs stand for the guess (ankündigen: объявлять, not kündigen's
// увольнять). A guess a third language confirms, or that no two languages
// contradict with a verb of their own, stays.
TEST(ParticleVerbsTest, ThirdLanguagesOverruleAGuessTheyContradict) {
  std::vector<DictdEntry> entries = {
      Pair("kündigen", "v", "", {"увольнять"}),
      Pair("laden", "v", "", {"заряжать", "загружать"}),
      Pair("sagen", "v", "", {"говорить"}),
  };
  const Json verbs = ParseOrDie(R"({"kündigen":{},"laden":{},"sagen":{},
      "ankündigen":{"hasPrefix":true},"aufladen":{"hasPrefix":true},"absagen":{"hasPrefix":true}})");
  Agreement a;
  a.AddLanguage("eng",
                {Pair("ankündigen", "v", "", {"announce"}), Pair("aufladen", "v", "", {"charge", "load"}),
                 Pair("absagen", "v", "", {"cancel"})},
                {{"announce", {"объявлять", "объявление"}}, {"charge", {"заряжать"}}, {"cancel", {"отменять"}}});
  a.AddLanguage("fra", {Pair("ankündigen", "v", "", {"annoncer"}), Pair("aufladen", "v", "", {"charger"})},
                {{"annoncer", {"объявлять", "анонсировать"}}, {"charger", {"грузить"}}});
  const std::size_t before = entries.size();
  ASSERT_EQ(AddParticleVerbs(entries, verbs, a.GermanWords(), &a), 3);
  std::map<std::string, std::vector<std::string>> added;
  for (std::size_t i = before; i < entries.size(); ++i) added[entries[i].headword] = entries[i].translations;
  EXPECT_EQ(added, (std::map<std::string, std::vector<std::string>>{
                       {"ankündigen", {"объявлять"}},               // two languages' verb, not their noun
                       {"aufladen", {"заряжать", "загружать"}},      // confirmed by one
                       {"absagen", {"говорить"}}}));                 // one language alone: the guess
  EXPECT_TRUE(IsRussianInfinitive("беречь") && IsRussianInfinitive("нестись") && !IsRussianInfinitive("объявление"));
}

TEST(ParticleVerbsTest, AVerbWithManyGroupsTakesTheMostCarriedOnly) {
  std::vector<DictdEntry> entries = {Pair("machen", "v", "", {"делать"})};
  const char* const particles[] = {"ab", "an", "auf", "aus", "bei", "ein", "mit", "nach",
                                   "vor", "weg", "zu", "zurück", "fort", "los", "her"};
  for (int i = 0; i + 2 < kMaxVerbGroups; ++i) entries.push_back(Pair(std::string(particles[i]) + "machen", "v", "", {"делать"}));
  const Json verbs = ParseOrDie(R"({"machen":{},"hochmachen":{"hasPrefix":true},"herummachen":{"hasPrefix":true}})");
  EXPECT_EQ(AddParticleVerbs(entries, verbs, {{"hochmachen", "v", "", 1}, {"herummachen", "v", "", 2}}), 1);
  EXPECT_EQ(entries.back().headword, "herummachen");
}

// A guess stands in gen_DR only: the Russian word keeps the German words the
// data gives it.
TEST(ParticleVerbsTest, GuessesStayOutOfTheRussianGerman) {
  const FakeLexicon russian = SampleLexicon();
  GermanLexicon german;
  german.nouns = ParseOrDie("{}");
  german.verbs = ParseOrDie(R"({"lesen":{"INF":"lesen","PA2":["gelesen"],"KJ2":{"S":{"1":"läse"}},
      "PRÄ":{"S":{"3":"liest"}},"PRT":{"S":{"1":"las"}}},
      "vorlesen":{"hasPrefix":true,"INF":"vorlesen","PA2":["vorgelesen"],"KJ2":{"S":{"1":["läse","vor"]}},
      "PRÄ":{"S":{"3":["liest","vor"]}},"PRT":{"S":{"1":["las","vor"]}}}})");
  german.adjectives = ParseOrDie("{}");
  std::vector<DictdEntry> entries = {{"lesen", "v", "", {"читать"}, 10}};
  ASSERT_EQ(AddParticleVerbs(entries, german.verbs, {{"vorlesen", "v", "", 1}}), 1);
  HandWritten hand;
  hand.paradigms =
      "group 4а\nfeatures 1=00 2=32 3=31 4=01 5=02 6=03 7=04 8=11 9=12 10=21 11=22\n"
      "group 40\nfeatures 1=00 2=32 3=22 4=01 5=02 6=03 7=04\n";
  BuildResult out;
  std::string error;
  ASSERT_TRUE(BuildSources(entries, german, russian, hand, TableLimits{}, out, error)) << error;
  const std::string vor = "#" + std::to_string(mireld::SeparablePrefixes().Find("vor"));
  EXPECT_NE(out.dr.find("les/lies/las/läs [v " + vor + " t _ _ _ B=#2#"), std::string::npos) << out.dr;
  EXPECT_EQ(out.rd.find(vor), std::string::npos) << out.rd;
  EXPECT_NE(out.rd.find("= les [v _ _ _ _ _ B=#2#"), std::string::npos) << out.rd;
  EXPECT_EQ(out.stats.agreed_entered, 0);
}

}  // namespace
}  // namespace opendict
