#include "module/rules_de_ru/name_titles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/sentence_fixture.h"

namespace mireld {
namespace {

using testkit::German;
using testkit::Russian;

// The sentence's last word is the one the lookup meets: the steps see the
// words before it and its first reading.
class NameTitlesTest : public testkit::SentenceTest {
 protected:
  struct Case {
    const char* name;
    const char* sentence;  // the title (and any words before it), then the word met
    const char* text;      // the word's whole text, UTF-8
    bool listed;           // the word's reading is a listed name
    bool made;
    const char* written;   // the whole name written (GermanNameAfterTitle), UTF-8
    const char* expected;
  };

  template <class Step>
  void Check(const std::vector<Case>& cases, Step step) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Build(c.sentence);
      TReading& r = *FirstReadingOf(sn, sn.WordCount);
      r.ListedName = c.listed;
      sn.WordCount = static_cast<std::int16_t>(sn.WordCount - 1);
      platform::String255 name;
      const bool made = step(sn, r, German(c.text), name);
      sn.WordCount = static_cast<std::int16_t>(sn.WordCount + 1);
      EXPECT_EQ(made, c.made);
      EXPECT_EQ(name.view(), Russian(c.written));
      EXPECT_EQ(Dump(), c.expected);
    }
  }
};

TEST_F(NameTitlesTest, NameAfterTitleIsWrittenInRussianLetters) {
  const std::vector<Case> cases = {
      {"a title of the list", "cap=1 src=Herr base=Herr n n господин c30=1\ncap=1 src=Meier base=Meier n n фермер c30=1 c32=1 k1=01\n",
       "Meier", false, true, "Майер",
       "cap=1 src=Herr base=Herr n n господин c30=1\ncap=1 src=Meier base=Meier d d Майер\n"},
      // Written in Russian letters: a Latin-1 byte would be another letter.
      {"ß and ü transcribed", "cap=1 src=Herr base=Herr n n господин c30=1\ncap=1 src=Müller base=Müller n n мельник c30=1\n",
       "Müller", false, true, "Мюллер",
       "cap=1 src=Herr base=Herr n n господин c30=1\ncap=1 src=Müller base=Müller d d Мюллер\n"},
      // Frau before a name is the form of address госпожа.
      {"Frau takes its form of address",
       "cap=1 src=Frau base=Frau n n женщин c30=3 k1=ж1 k2=x\ncap=1 src=Schäfer base=Schäfer n n пастух c30=1\n",
       "Schäfer", false, true, "Шефер",
       "cap=1 src=Frau base=Frau n n госпож c30=3 k1=ж2\ncap=1 src=Schäfer base=Schäfer d d Шефер\n"},
      {"a place of the list", "cap=1 src=Stadt base=Stadt n n город c30=1\ncap=1 src=Bonn base=Bonn n n бонн c30=1\n",
       "Bonn", false, true, "Бонн",
       "cap=1 src=Stadt base=Stadt n n город c30=1\ncap=1 src=Bonn base=Bonn d d Бонн\n"},
      {"a noun the dictionary marks as one a name follows",
       "cap=1 src=Kapitän base=Kapitän sem=n n n капитан c30=1\ncap=1 src=Meier base=Meier n n фермер c30=1\n",
       "Meier", false, true, "Майер",
       "cap=1 src=Kapitän base=Kapitän sem=n n n капитан c30=1\ncap=1 src=Meier base=Meier d d Майер\n"},
      // The whole text, not the window's start, is transcribed.
      {"the whole text", "cap=1 src=Herr base=Herr n n господин c30=1\ncap=1 src=Meier base=Meier n n фермер c30=1\n",
       "Meierberg", false, true, "Майерберг",
       "cap=1 src=Herr base=Herr n n господин c30=1\ncap=1 src=Meier base=Meier d d Майерберг\n"},
      // The members past the first write nothing; trailing unsaid ones stay.
      {"further members cleared",
       "cap=1 src=Herr base=Herr n n господин c30=1\n"
       "cap=1 src=Weiß base=Weiß ec2=3 a a бел k1=01 ; a a цвет k1=02 ; a a *\n",
       "Weiß", false, true, "Вайс",
       "cap=1 src=Herr base=Herr n n господин c30=1\ncap=1 src=Weiß base=Weiß d d Вайс ; a a \"\" ; a a *\n"},
      // A compound's first part right after the title writes nothing.
      {"the title before a compound's first part",
       "cap=1 src=Herr base=Herr n n господин c30=1\ncap=1 src=Meier base=Meier wc=D n n фермер c30=1 || "
       "src=Meier base=Meier n n майер c30=1\ncap=1 src=Meier base=Meier wc=D n n фермер c30=1\n",
       "Meier", false, true, "Майер",
       "cap=1 src=Herr base=Herr n n господин c30=1\ncap=1 src=Meier base=Meier wc=D d d * c30=1\n"
       "cap=1 src=Meier base=Meier wc=D d d Майер\n"},
      // A listed name keeps its reading, which declines; Frau still takes its form.
      {"a listed name", "cap=1 src=Frau base=Frau n n женщин c30=3\ncap=1 src=Anna base=Anna n n Анн c30=3 k1=ж2\n",
       "Anna", true, false, "",
       "cap=1 src=Frau base=Frau n n госпож c30=3 k1=ж2\ncap=1 src=Anna base=Anna name=1 n n Анн c30=3 k1=ж2\n"},
      // The titles are whole words of the rule lexicon, not parts of one.
      {"no title", "cap=1 src=Haus base=Haus n n дом c30=4\ncap=1 src=Meier base=Meier n n фермер c30=1\n", "Meier",
       false, false, "", "cap=1 src=Haus base=Haus n n дом c30=4\ncap=1 src=Meier base=Meier n n фермер c30=1\n"},
      {"a title inside a compound",
       "cap=1 src=Generaldirektor base=Generaldirektor n n директор c30=1\ncap=1 src=Meier base=Meier n n фермер "
       "c30=1\n",
       "Meier", false, false, "",
       "cap=1 src=Generaldirektor base=Generaldirektor n n директор c30=1\ncap=1 src=Meier base=Meier n n фермер "
       "c30=1\n"},
      {"a title of the list's forms", "cap=1 src=Direktorin base=Direktorin n n директор c30=1\ncap=1 src=Meier base=Meier n n фермер c30=1\n",
       "Meier", false, true, "Майер",
       "cap=1 src=Direktorin base=Direktorin n n директор c30=1\ncap=1 src=Meier base=Meier d d Майер\n"},
      // A letter's salutation read as one phrase ends in its title.
      {"a salutation's phrase",
       "cap=1 span=2 src=\"Sehr geehrter Herr\" base=\"sehr geehrter Herr\" d d уважаемый ; \\0 d господин\n"
       "cap=1 src=Weber base=Weber n n ткач c30=1\n",
       "Weber", false, true, "Вебер",
       "cap=1 span=2 src=\"Sehr geehrter Herr\" base=\"sehr geehrter Herr\" d d уважаемый ; \\0 d господин\n"
       "cap=1 src=Weber base=Weber d d Вебер\n"},
      {"the first word of the sentence", "cap=1 src=Meier base=Meier n n фермер c30=1\n", "Meier", false, false, "",
       "cap=1 src=Meier base=Meier n n фермер c30=1\n"},
  };
  Check(cases, GermanNameAfterTitle);
}

TEST_F(NameTitlesTest, UnknownWordAfterAnAddressIsAName) {
  auto step = [](Sentence& s, TReading& r, std::string_view text, platform::String255&) {
    return GermanUnknownName(s, r, text);
  };
  const std::vector<Case> cases = {
      // Transcribed, as a noun whose stem declines by the name rows.
      {"Herr: a man's name", "cap=1 src=Herr base=Herr n n господин c30=1\ncap=1 span=0 src=Müller \"\" \"\" M\\xFCller\n",
       "Müller", false, true, "",
       "cap=1 src=Herr base=Herr n n господин c30=1\ncap=1 src=Müller name=1 n n Мюллер c30=1 c32=1 k1=и1\n"},
      // After Frau a woman's name, Frau itself the form of address.
      {"Frau: a woman's name", "cap=1 src=Frau base=Frau n n женщин c30=3\ncap=1 span=0 src=Anna \"\" \"\" Anna\n",
       "Anna", false, true, "",
       "cap=1 src=Frau base=Frau n n госпож c30=3 k1=ж2\ncap=1 src=Anna name=1 n n Анн c30=3 c32=3 k1=ж1\n"},
      // Herrn says no gender of its own: the ending's.
      {"Herrn: the gender of the ending", "cap=1 src=Herrn base=Herr n n господин c30=1\ncap=1 span=0 src=Tanja \"\" \"\" Tanja\n",
       "Tanja", false, true, "",
       "cap=1 src=Herrn base=Herr n n господин c30=1\ncap=1 src=Tanja name=1 n n Тан c30=3 c32=3 k1=и8\n"},
      {"after a salutation's phrase: a man's name",
       "cap=1 span=2 src=\"Lieber Herr\" base=\"lieber Herr\" d d дорогой ; \\0 d господин\n"
       "cap=1 span=0 src=Meier \"\" \"\" Meier\n",
       "Meier", false, true, "",
       "cap=1 span=2 src=\"Lieber Herr\" base=\"lieber Herr\" d d дорогой ; \\0 d господин\n"
       "cap=1 src=Meier name=1 n n Майер c30=1 c32=1 k1=и1\n"},
      // A German noun the dictionaries lack is no name.
      {"no word of address", "cap=1 src=Haus base=Haus n n дом c30=4\ncap=1 span=0 src=Xaver \"\" \"\" Xaver\n",
       "Xaver", false, false, "",
       "cap=1 src=Haus base=Haus n n дом c30=4\ncap=1 span=0 src=Xaver \"\" \"\" Xaver\n"},
      {"a name title but no word of address",
       "cap=1 src=Direktor base=Direktor n n директор c30=1\ncap=1 span=0 src=Xaver \"\" \"\" Xaver\n", "Xaver", false,
       false, "", "cap=1 src=Direktor base=Direktor n n директор c30=1\ncap=1 span=0 src=Xaver \"\" \"\" Xaver\n"},
  };
  Check(cases, step);
}

}  // namespace
}  // namespace mireld
