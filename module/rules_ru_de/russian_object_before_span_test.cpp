/*
 * Checks ObjectBeforeCountedSpan inside the whole RussianFunctionWordRules pass, Russian to
 * German, on sentences written one word per line with readings split by "||". Each case pairs an
 * input with its expected output, and in every case one reading of the pronoun survives. The first
 * three cases keep only the noun reading. The last three keep only the adjective reading: an
 * ordinary adjective (первый), a counted noun that is not time (дома), and no verb before the
 * pronoun.
 */
#include "module/rules_ru_de/russian_object_before_span.h"

#include <gtest/gtest.h>

#include <vector>

#include "module/rules_ru_de/russian_function_words.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

// Through the whole pass: the step must win over OwnerBeforeItsNoun, which
// keeps the owner before any noun.
class ObjectBeforeCountedSpanTest : public testkit::ContextCaseTest {
protected:
  // Runs each input through the full pass and compares it with the expected text, so the cases
  // test the interplay of the steps, not this step alone.
  void Run(const std::vector<PassCase> &cases) {
    RunPass(cases, testkit::Direction::RussianToGerman,
            &RussianFunctionWordRules);
  }
};

TEST_F(ObjectBeforeCountedSpanTest, PronounOrOwner) {
  // In the last case the pronoun opens the sentence, so w is 1 and the w < 2 guard returns before
  // any other check.
  Run({
      {"a numeral and a stretch of time: the object",
       "src=держите v v halt f=02\nsrc=ее a a ihr f=11 || src=ее n n sie "
       "f=13,13\nsrc=три a a drei c32=2 f=41\n"
       "src=секунды n n Sekunde f=21\n. . .\n",
       "src=держите v v halt f=02\nsrc=ее n n sie f=23,43\nsrc=три a a drei "
       "c32=2 f=41\n"
       "src=секунды n n Sekunde f=21\n. . .\n"},
      {"a number in digits",
       "src=жду v v wart f=11\nsrc=их a a ihr f=11 || src=их n n sie "
       "f=12,12\nsrc=5 a a 5\n"
       "src=минут n n Minute f=22\n. . .\n",
       "src=жду v v wart f=11\nsrc=их n n sie f=22,42\nsrc=5 a a 5\nsrc=минут "
       "n n Minute f=22\n. . .\n"},
      {"весь: the object",
       "src=ищем v v such f=12\nsrc=его a a sein f=11 || src=его n n er "
       "f=11,11\nsrc=весь a a ganz f=41\n"
       "src=день n n Tag f=41\n. . .\n",
       "src=ищем v v such f=12\nsrc=его n n er f=21,41\nsrc=весь a a ganz "
       "f=41\nsrc=день n n Tag f=41\n. . .\n"},
      {"an adjective that counts nothing: the owner",
       "src=помню v v erinner f=11\nsrc=его a a sein f=11 || src=его n n er "
       "f=11,11\nsrc=первый a a erst f=41\n"
       "src=день n n Tag f=41\n. . .\n",
       "src=помню v v erinner f=11\nsrc=его a a sein f=11\nsrc=первый a a erst "
       "f=41\nsrc=день n n Tag f=41\n. . .\n"},
      {"a counted noun that is no time: the owner",
       "src=видел v v seh f=01\nsrc=его a a sein f=11 || src=его n n er "
       "f=11,11\nsrc=два a a zwei c32=2 f=41\n"
       "src=дома n n Haus f=21\n. . .\n",
       "src=видел v v seh f=01\nsrc=его a a sein f=11\nsrc=два a a zwei c32=2 "
       "f=41\nsrc=дома n n Haus f=21\n. . .\n"},
      {"no verb before it: the owner",
       "src=его a a sein f=11 || src=его n n er f=11,11\nsrc=два a a zwei "
       "c32=2 f=11\nsrc=года n n Jahr f=21\n"
       "v v vergeh f=02\n. . .\n",
       "src=его a a sein f=11\nsrc=два a a zwei c32=2 f=11\nsrc=года n n Jahr "
       "f=21\nv v vergeh f=02\n. . .\n"},
  });
}

} // namespace
} // namespace mireld
