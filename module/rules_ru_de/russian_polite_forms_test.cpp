#include "module/rules_ru_de/russian_polite_forms.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

class RussianPoliteFormsTest : public testkit::ContextCaseTest {
 protected:
  void Run(void (*step)(Sentence&), const std::vector<PassCase>& cases) {
    RunPass(cases, testkit::Direction::RussianToGerman, step);
  }
};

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

}  // namespace
}  // namespace mireld
