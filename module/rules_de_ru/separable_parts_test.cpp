/*
 * Checks JoinSeparatedParts on sentences built from text, one line per word with "||" between a
 * word's readings, by comparing the dumped sentence with the expected text. Cases are grouped by
 * rule in table-driven tests, each named through SCOPED_TRACE. The fixture swaps the markers AN
 * and AUF for the dictionary's prefix numbers of an and auf in both texts, so the cases hold
 * whatever numbers the table gives. KeepReadingsWithSameText is also tested on its own.
 */
#include "module/rules_de_ru/separable_parts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictfile/resource_tables.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class SeparablePartsTest : public testkit::ContextCaseTest {
 protected:
  // The prefix numbers are looked up for each test. A number of 0 stops the test, since PrefixText
  // gives index 0 no text.
  void SetUp() override {
    testkit::ContextCaseTest::SetUp();
    an_ = std::to_string(SeparablePrefixes().Find("an"));
    ASSERT_NE(an_, "0");
    auf_ = std::to_string(SeparablePrefixes().Find("auf"));
    ASSERT_NE(auf_, "0");
  }
  // The text with every "AN" and "AUF" replaced by the prefix number of "an"
  // and "auf".
  std::string P(std::string text) const {
    // Each loop searches from the start again until no marker is left. The digits put in contain
    // no marker, so the loop ends, but any other AN or AUF in a case text would be replaced too.
    for (std::size_t i = text.find("AN"); i != std::string::npos; i = text.find("AN")) text.replace(i, 2, an_);
    for (std::size_t i = text.find("AUF"); i != std::string::npos; i = text.find("AUF")) text.replace(i, 3, auf_);
    return text;
  }
  // Both texts go through P, so the expected dump names the same prefix numbers as the built
  // sentence.
  void Check(const std::string& sentence, const std::string& expected) {
    Build(P(sentence));
    JoinSeparatedParts(sn);
    EXPECT_EQ(Dump(), P(expected));
  }

 private:
  std::string an_;
  std::string auf_;
};

TEST_F(SeparablePartsTest, Particles) {
  // Each case holds a name for the trace, the sentence text and the expected dump.
  struct Case {
    const char* name;
    const char* sentence;
    const char* expected;
  };
  // Each sentence ends in a full stop. In the first case, ruft him an . has 4 words and an is word
  // 3, the one before the last, so it is joined and the reading without a prefix goes. In the
  // zu-infinitive case, rauchen has form class 43 and comes before the last word, so auf at word 2
  // is joined. With zu mir, mir is no verb, so the prefixed reading of kam goes.
  const Case cases[] = {
      {"particle before the sentence end is joined",
       "src=ruft v v звонить pi=AN || src=ruft v v звать\nn n him\nsrc=an p p к\nsrc=. d d .\n",
       "src=ruft v v звонить pi=AN\nn n him\n\\0 \\0 \"\"\nsrc=. d d .\n"},
      {"particle before a comma is joined",
       "src=ruft v v звонить pi=AN\nsrc=an p p к\nsrc=, ** ** ,\nv v x\nsrc=. d d .\n",
       "src=ruft v v звонить pi=AN\n\\0 \\0 \"\"\nsrc=, ** ** ,\nv v x\nsrc=. d d .\n"},
      {"particle inside the clause is not",
       "src=ruft v v звонить pi=AN || src=ruft v v звать\nsrc=an p p к\nn n him\nsrc=. d d .\n",
       "src=ruft v v звать\nsrc=an p p к\nn n him\nsrc=. d d .\n"},
      {"no particle in the sentence", "src=ruft v v звонить pi=AN || src=ruft v v звать\nn n him\nsrc=. d d .\n",
       "src=ruft v v звать\nn n him\nsrc=. d d .\n"},
      {"the only reading stays", "src=ruft v v звонить pi=AN\nn n him\nsrc=. d d .\n",
       "src=ruft v v звонить pi=AN\nn n him\nsrc=. d d .\n"},
      {"second reading with the same prefix keeps the particle",
       "src=ruft v v звонить pi=AN || src=ruft v v вызывать pi=AN\nsrc=an p p к\nsrc=. d d .\n",
       "src=ruft v v звонить pi=AN || src=ruft v v вызывать pi=AN\n\\0 \\0 \"\"\nsrc=. d d .\n"},
      {"readings whose particle is missing go, before and after the one joined",
       "src=ruft v v звать pi=AUF || src=ruft v v звонить pi=AN || src=ruft v v вызывать pi=AUF\n"
       "src=an p p к\nsrc=. d d .\n",
       "src=ruft v v звонить pi=AN\n\\0 \\0 \"\"\nsrc=. d d .\n"},
      {"particle before a zu-infinitive put after it is joined (Er hörte auf zu rauchen)",
       "src=hörte v v прекрати pi=AUF || src=hörte v v слыша\nsrc=auf p p на\nsrc=zu p p к\n"
       "src=rauchen v v кури fc=43\nsrc=. d d .\n",
       "src=hörte v v прекрати pi=AUF\n\\0 \\0 \"\"\nsrc=zu p p к\nsrc=rauchen v v кури fc=43\nsrc=. d d .\n"},
      {"but not before zu and a noun (Er kam auf zu mir)",
       "src=kam v v приходи pi=AUF || src=kam v v приходи\nsrc=auf p p на\nsrc=zu p p к\nsrc=mir n n мне\n"
       "src=. d d .\n",
       "src=kam v v приходи\nsrc=auf p p на\nsrc=zu p p к\nsrc=mir n n мне\nsrc=. d d .\n"},
      {"prefix written on the word is not detached", "src=anrufen v v звонить pi=AN\nsrc=an p p к\nsrc=. d d .\n",
       "src=anrufen v v звонить pi=AN\nsrc=an p p к\nsrc=. d d .\n"},
  };
  // Each case builds its own sentence and runs under its own trace, so a failure names the case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Check(c.sentence, c.expected);
  }
}

TEST_F(SeparablePartsTest, Phrases) {
  struct Case {
    const char* name;
    const char* sentence;
    const char* expected;
  };
  // In nach Hause, Hause is word 2, within the five words a star phrase reaches, so it is rebuilt
  // from the one-member phrase. In the six-words case z is word 7 while w = 1 reaches only word 6,
  // so the phrase reading is deleted. The ampersand search steps over the article and adjective to
  // y, but stops at the noun and, not finding y there, drops its reading.
  const Case cases[] = {
      {"star phrase takes the word", "src=\"nach Hause\" sem=* d d домой || src=nach p p к\nsrc=Hause n n дом\nsrc=. d d .\n",
       "src=\"nach Hause\" sem=* d d домой\n\"\" \\0 *\nsrc=. d d .\n"},
      {"second member goes to the joined word",
       "src=\"Angst haben\" sem=* n n страх ; v v иметь fc=43\nd d very\nsrc=haben v v иметь\nsrc=. d d .\n",
       "src=\"Angst haben\" sem=* n n страх ; v \"\" \"\" fc=43\nd d very\n\"\" v иметь fc=43\nsrc=. d d .\n"},
      {"star phrase six words away is not joined",
       "src=\"a z\" sem=* d d x || d d y\nd d b\nd d c\nd d d\nd d e\nd d f\nsrc=z n n z\nsrc=. d d .\n",
       "d d y\nd d b\nd d c\nd d d\nd d e\nd d f\nsrc=z n n z\nsrc=. d d .\n"},
      {"ampersand phrase skips articles and adjectives",
       "src=\"x y\" sem=& v v a || v v b\nt t the\na a big\nsrc=y n n y\nsrc=. d d .\n",
       "src=\"x y\" sem=& v v a\nt t the\na a big\n\"\" \\0 *\nsrc=. d d .\n"},
      {"ampersand phrase stops at a noun",
       "src=\"x y\" sem=& v v a || v v b\nn n the\nsrc=y n n y\nsrc=. d d .\n",
       "v v b\nn n the\nsrc=y n n y\nsrc=. d d .\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Check(c.sentence, c.expected);
  }
}

TEST_F(SeparablePartsTest, Idioms) {
  struct Case {
    const char* name;
    const char* sentence;
    const char* expected;
  };
  // In the second case Rücksicht is nowhere, so the idiom, w's only reading, is blanked with span
  // 0 and its base text as form. In the fourth, the idiom is word 4 and its verb nahm word 2,
  // found backward, so man at word 3 moves behind it. The two participle cases differ in iv=t on
  // the idiom's verb member, which the case names tie to having an object.
  const Case cases[] = {
      {"verb first: the further word takes the preposition",
       "src=\"nimmt Rücksicht\" sem=^ v v считаться fc=38 ; p p с c32=5\nsrc=Rücksicht n n внимание\nsrc=. d d .\n",
       "src=\"nimmt Rücksicht\" sem=^ v v считаться fc=38 ; \\0 \\0 \"\" c32=5\np p с c32=5\nsrc=. d d .\n"},
      {"idiom not completed is given up",
       "src=\"nimmt Rücksicht\" base=nehmen sem=^ v v считаться\nn n x\nsrc=. d d .\n",
       "span=0 src=\"nimmt Rücksicht\" base=nehmen \"\" \"\" nehmen\nn n x\nsrc=. d d .\n"},
      {"verb found by its dictionary form and emptied",
       "src=\"Rücksicht nehmen\" base=Rücksicht sem=^ n n внимание ; v v обращать || src=Rücksicht n n учет\n"
       "src=nimmt base=nehmen v v брать fc=38 f=03\nsrc=er n n он\nsrc=. d d .\n",
       "src=\"Rücksicht nimmt\" base=Rücksicht sem=^ n n внимание ; v v обращать fc=38 f=03\n"
       "wc=с \\0 \\0 \"\" fc=38 f=03\nsrc=er n n он\nsrc=. d d .\n"},
      {"idiom completed backward puts man behind the verb",
       "src=Gestern d d вчера\nsrc=nahm base=nehmen v v брать fc=21\nsrc=man n n x\n"
       "src=\"Rücksicht nehmen\" base=Rücksicht sem=^ n n внимание ; v v обращать\nsrc=. d d .\n",
       "src=Gestern d d вчера\nwc=с \\0 \\0 \"\" fc=21\n"
       "src=\"Rücksicht nahm\" base=Rücksicht sem=^ n n внимание ; v v обращать fc=21\nsrc=man n n x\nsrc=. d d .\n"},
      {"a participle stays one; without an object its auxiliary is sein (ist in Kraft getreten: вступил)",
       "src=ist base=sein v v * vk=s\nsrc=in p p в || src=\"in Kraft treten\" base=in sem=^ p v вступать ; \\0 d в ; v d силу\n"
       "src=Kraft n n сила\nsrc=getreten base=treten v v ступать fc=43 pk=g\nsrc=. d d .\n",
       "src=ist base=sein v v * vk=s\nsrc=\"in Kraft getreten\" base=in sem=^ p v вступать ; \\0 d в ; v d силу vk=f pk=g "
       "fc=43\n\\0 \\0 \"\"\nwc=с \\0 \\0 \"\" pk=g fc=43\nsrc=. d d .\n"},
      {"... with an object it may be the passive: the auxiliary stays the verb's (ist zur Verfügung gestellt)",
       "src=ist base=sein v v * vk=s\nsrc=zu p p к || src=\"zu der Verfügung stellen\" base=zu sem=^ p v предоставлять ; \\0 d \"\" ; "
       "\\0 d \"\" ; v d \"\" iv=t\nsrc=der t d *\nsrc=Verfügung n n распоряжение\n"
       "src=gestellt base=stellen v v ставить fc=43 pk=g\nsrc=. d d .\n",
       "src=ist base=sein v v * vk=s\nsrc=\"zu der Verfügung gestellt\" base=zu sem=^ p v предоставлять ; \\0 d \"\" ; "
       "\\0 d \"\" ; v d \"\" iv=t pk=g fc=43\n\\0 \\0 \"\"\n\\0 \\0 \"\"\nwc=с \\0 \\0 \"\" pk=g fc=43\nsrc=. d d .\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Check(c.sentence, c.expected);
  }
}

TEST_F(SeparablePartsTest, KeepReadingsWithSameText) {
  // The readings are a1, b2, a3 and c4, with r on a3. a3 becomes the head and a1 follows it; b2
  // and c4 are freed; r ends on a1, the last reading kept.
  Build("src=a n n 1 || src=b n n 2 || src=a n n 3 || src=c n n 4\n");
  TReading* r = sn.WordTable[1].FirstReading->Next->Next;
  KeepReadingsWithSameText(sn, 1, r);
  EXPECT_EQ(Dump(), "src=a n n 3 || src=a n n 1\n");
  EXPECT_EQ(r, sn.WordTable[1].FirstReading->Next);
  EXPECT_EQ(sn.WordTable[1].ReadingCount, 2);
}

}  // namespace
}  // namespace mireld
