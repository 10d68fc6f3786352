/*
 * Tests PolitePossessive and PoliteYouThroughout each on its own, Russian to German, with input
 * and expected sentences. The PolitePossessive cases show a capitalised Ваш after the first word
 * turning euer into Ihr on every reading. The same cases show lower-case and sentence-initial Ваша
 * staying euer. The PoliteYouThroughout cases show lower-case вы, вас and вам gaining cap=1 and a
 * capitalised source, and ваш becoming Ihr. This happens only when an imperative, a later capital
 * or an opening salutation is found.
 */
#include "module/rules_ru_de/russian_polite_forms.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianPoliteFormsTest : public testkit::ContextCaseTest {
 protected:
  // Takes the step as a function pointer, so both tests share one fixture and run only the step
  // named.
  void Run(void (*step)(Sentence&), const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, step);
  }
};

// The "every reading" case checks that each reading of Вашего changes; the inner loop stops at the
// first reading whose source does not start with Ваш.
TEST_F(RussianPoliteFormsTest, PolitePossessive) {
  Run(&PolitePossessive,
      {
          {"Ваша inside the sentence: Ihr", "src=Мария n n Maria f=11\nsrc=Ваша a a euer f=13\nsrc=сестра n n Schwester f=13\n? ? ?\n",
           "src=Мария n n Maria f=11\nsrc=Ваша a a Ihr f=13\nsrc=сестра n n Schwester f=13\n? ? ?\n"},
          {"every reading of Вашего", "src=знаю v v kenn f=11\nsrc=Вашего a a euer f=41 || src=Вашего a a euer f=24\nsrc=брата n n Bruder f=41\n. . .\n",
           "src=знаю v v kenn f=11\nsrc=Вашего a a Ihr f=41 || src=Вашего a a Ihr f=24\nsrc=брата n n Bruder f=41\n. . .\n"},
          {"ваша in lower case stays euer", "src=Мария n n Maria f=11\nsrc=ваша a a euer f=13\nsrc=сестра n n Schwester f=13\n? ? ?\n",
           "src=Мария n n Maria f=11\nsrc=ваша a a euer f=13\nsrc=сестра n n Schwester f=13\n? ? ?\n"},
          {"at the sentence start the capital says nothing", "src=Ваша a a euer f=13\nsrc=сестра n n Schwester f=13\n. . .\n",
           "src=Ваша a a euer f=13\nsrc=сестра n n Schwester f=13\n. . .\n"},
      });
}

// The first case shows that the imperative may stand in a later clause than вы, since SpeaksAsSie
// scans the whole sentence. The fourth shows that Вы as the first word does not count, so ваш
// keeps euer.
TEST_F(RussianPoliteFormsTest, PoliteYouThroughout) {
  // In the second case both readings of вам take the capital and ваша becomes Ihr, while Вас,
  // already capitalised, is left as it was and gains no cap=1.
  Run(&PoliteYouThroughout,
      {
          {"an imperative of Sie in another clause: вы takes its capital",
           "cap=1 src=Если 2 2 wenn\nsrc=вы n n ihr f=12\nsrc=уходите v v geh f=22\nsrc=, , , ,\n"
           "src=закройте v v schließ f=42\nsrc=дверь n n \"die Tür\" f=43\nsrc=. . . .\n",
           "cap=1 src=Если 2 2 wenn\ncap=1 src=Вы n n ihr f=12\nsrc=уходите v v geh f=22\nsrc=, , , ,\n"
           "src=закройте v v schließ f=42\nsrc=дверь n n \"die Tür\" f=43\nsrc=. . . .\n"},
          {"a capitalised Вас after the first word: вам and every reading of it, ваш is Ihr",
           "src=благодарим v v dank f=12\nsrc=Вас n n euch f=42\nsrc=и c c und\nsrc=вам n n euch f=32 || src=вам n n euch f=52\n"
           "src=ваша a a euer f=13\nsrc=. . . .\n",
           "src=благодарим v v dank f=12\nsrc=Вас n n euch f=42\nsrc=и c c und\n"
           "cap=1 src=Вам n n euch f=32 || src=Вам n n euch f=52\nsrc=ваша a a Ihr f=13\nsrc=. . . .\n"},
          {"a formal salutation opening the sentence",
           "cap=1 src=\"Уважаемые коллеги\" a a \"liebe Kollegen\"\nsrc=, , , ,\nsrc=благодарим v v dank f=12\n"
           "src=вас n n euch f=42\nsrc=. . . .\n",
           "cap=1 src=\"Уважаемые коллеги\" a a \"liebe Kollegen\"\nsrc=, , , ,\nsrc=благодарим v v dank f=12\n"
           "cap=1 src=Вас n n euch f=42\nsrc=. . . .\n"},
          {"no imperative, no capital after the first word: ihr stays",
           "cap=1 src=Вы n n Sie f=12\nsrc=знаете v v wiss f=22\nsrc=, , , ,\nsrc=где d d wo\nsrc=ваш a a euer f=11\n"
           "src=паспорт n n Pass f=11\nsrc=? ? ? ?\n",
           "cap=1 src=Вы n n Sie f=12\nsrc=знаете v v wiss f=22\nsrc=, , , ,\nsrc=где d d wo\nsrc=ваш a a euer f=11\n"
           "src=паспорт n n Pass f=11\nsrc=? ? ? ?\n"},
          {"a second person plural that is no imperative: ihr stays",
           "src=вы n n ihr f=12\nsrc=работаете v v arbeit f=22\nsrc=. . . .\n",
           "src=вы n n ihr f=12\nsrc=работаете v v arbeit f=22\nsrc=. . . .\n"},
      });
}

}  // namespace
}  // namespace mireld
