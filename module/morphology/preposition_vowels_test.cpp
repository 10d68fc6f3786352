#include "module/morphology/preposition_vowels.h"

#include <gtest/gtest.h>

#include "testkit/sentence_fixture.h"
#include "testkit/sentence_notation.h"

namespace mireld {
namespace {

using testkit::Russian;

TEST(PrepositionVowelsTest, FormBeforeWord) {
  struct Case {
    const char* preposition;
    const char* next;
    const char* expected;
  };
  const Case cases[] = {
      // о: об before а, о, у, э, и; обо before a few pronouns; not before е, я, ю or их.
      {"о", "этом", "об"},
      {"о", "изменении", "об"},
      {"о", "отпуске", "об"},
      {"о", "мне", "обо"},
      {"о", "всех", "обо"},
      {"о", "его", "о"},
      {"о", "языке", "о"},
      {"о", "их", "о"},
      {"о", "доме", "о"},
      // в: во before в or ф and a consonant, and мне, многом.
      {"в", "вторник", "во"},
      {"в", "время", "во"},
      {"в", "Франции", "во"},
      {"в", "мне", "во"},
      {"в", "многом", "во"},
      {"в", "воскресенье", "в"},
      {"в", "вечер", "в"},
      {"в", "школу", "в"},
      {"в", "1990", "в"},
      // с: со before с, з, ш, ж, щ and a consonant, вс, вт, мной.
      {"с", "стола", "со"},
      {"с", "своим", "со"},
      {"с", "всеми", "со"},
      {"с", "второго", "со"},
      {"с", "мной", "со"},
      {"с", "сестрой", "с"},
      {"с", "врачом", "с"},
      {"с", "детьми", "с"},
      // к: ко before мне, вс, вт, дн, мн.
      {"к", "мне", "ко"},
      {"к", "всем", "ко"},
      {"к", "дню", "ко"},
      {"к", "другу", "к"},
      // над, под, перед before мной.
      {"над", "мной", "надо"},
      {"перед", "мной", "передо"},
      {"под", "столом", "под"},
      // The capital stays; the next word's case says nothing.
      {"В", "Вторник", "во"},
      {"на", "этом", "на"},
      {"о", "", "о"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preposition) + " " + c.next);
    EXPECT_EQ(PrepositionBeforeWord(Russian(c.preposition), Russian(c.next)), Russian(c.expected));
  }
}

using PrepositionVowelsSentenceTest = testkit::SentenceTest;

TEST_F(PrepositionVowelsSentenceTest, WrittenWordsInOrder) {
  struct Case {
    const char* sentence;
    const char* written;
  };
  const Case cases[] = {
      {"src=über p p о\nsrc=dieses a a этом\nsrc=. d d .", "об этом ."},
      {"cap=1 src=Am d d В\nsrc=zweiten a a второй\nsrc=Tag n n день\nsrc=. d d .", "Во второй день ."},
      // An article between writes nothing; the preposition goes by the noun after it.
      {"src=mit p p с\nsrc=seiner t d *\nsrc=Schwester n n сестрой\nsrc=. d d .", "с сестрой ."},
      {"src=mit p p с\nsrc=dem t d *\nsrc=Tisch n n стола\nsrc=. d d .", "со стола ."},
      // The preposition inside a longer form, and before one.
      {"src=letzten a a \"в вторник\"\nsrc=. d d .", "во вторник ."},
      {"src=über p p о\nsrc=Urlaub n n \"отпуске летом\"\nsrc=. d d .", "об отпуске летом ."},
      // A preposition last in the sentence stays.
      {"src=er n n он\nsrc=mit d d с", "он с"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    Build(c.sentence);
    PrepositionVowels(sn);
    EXPECT_EQ(testkit::WrittenForms(sn), Russian(c.written));
  }
}

}  // namespace
}  // namespace mireld
