/*
 * Drives ExecuteDictionaryCommand with whole request strings and the exact reply text each must
 * produce, checked against the sample inflection tables on disk. The dispatch cases show that a
 * missing command, a command in another letter case, or one the dispatcher does not route each
 * yield the empty text, and that the alteration and prefix-and-suffix commands answer empty with
 * these tables. The pattern cases check which rows fit a word's ending and gender. The inflection
 * cases check the comma-separated form lists a chosen pattern gives.
 */
#include "engine/dictionaries/dictionary_commands.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// The sample tables copied into build/bin/Tables beside this test program.
struct Case {
  // Names the case in the failure message; it is never part of the request.
  const char* what;
  std::u16string request;
  std::u16string reply;
};

// Walks the half-open range [begin, end). EXPECT_EQ rather than ASSERT_EQ lets every case run and
// report even after an earlier one fails.
void RunCases(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) EXPECT_EQ(ExecuteDictionaryCommand(c->request), c->reply) << c->what;
}

TEST(DictionaryCommands, Dispatch) {
  const Case cases[] = {
      {"no command", u"<Source>стол</Source><POS>Noun</POS>", u""},
      {"other letter case", u"<Command>inflect</Command><Source>стол</Source>", u""},
      {"not dispatched", u"<Command>ValidateEntry</Command>", u""},
      {"alteration patterns", u"<Command>GetAlterationPatterns</Command><Source>стол</Source>", u""},
      {"prefix and suffix lists", u"<Command>GetPrefixAndSuffixLists</Command>", u""},
  };
  RunCases(std::begin(cases), std::end(cases));
}

// Each fitting row becomes its own Inflection_Pattern line and each plural row a
// SpecialInflections line, every line ending in a newline. A verb, an adjective, or an empty or
// missing Source gives the empty text, with no element at all.
TEST(DictionaryCommands, GetInflectionPatterns) {
  const Case cases[] = {
      {"masculine noun: fitting singular rows, then every plural row",
       u"<Command>GetInflectionPatterns</Command><Source>стол</Source><POS>Noun</POS><Gender>Masculine</Gender>",
       u"<Inflection_Pattern>стол</Inflection_Pattern>\n<Inflection_Pattern>лес</Inflection_Pattern>\n"
       u"<SpecialInflections>столы</SpecialInflections>\n<SpecialInflections>леса</SpecialInflections>\n"
       u"<SpecialInflections>книги</SpecialInflections>\n"},
      {"the ending of a row must end the word",
       u"<Command>GetInflectionPatterns</Command><Source>книга</Source><POS>Noun</POS>",
       u"<Inflection_Pattern>книга</Inflection_Pattern>\n<Inflection_Pattern>стол</Inflection_Pattern>\n"
       u"<Inflection_Pattern>лес</Inflection_Pattern>\n"
       u"<SpecialInflections>столы</SpecialInflections>\n<SpecialInflections>леса</SpecialInflections>\n"
       u"<SpecialInflections>книги</SpecialInflections>\n"},
      {"plural-only noun: its own table, no plural patterns",
       u"<Command>GetInflectionPatterns</Command><Source>ножницы</Source><POS>Noun</POS><Gender>Plural</Gender>",
       u"<Inflection_Pattern>ножницы</Inflection_Pattern>\n"},
      {"empty source", u"<Command>GetInflectionPatterns</Command><Source></Source><POS>Noun</POS>", u""},
      {"missing source", u"<Command>GetInflectionPatterns</Command><POS>Noun</POS>", u""},
      {"verb", u"<Command>GetInflectionPatterns</Command><Source>идти</Source><POS>Verb</POS>", u""},
      {"adjective",
       u"<Command>GetInflectionPatterns</Command><Source>нов</Source><POS>Adjective</POS>"
       u"<Adjective_Short>1</Adjective_Short>",
       u""},
  };
  RunCases(std::begin(cases), std::end(cases));
}

// In every case here Inflect answers one Source_Inflections element, with its forms joined by a
// comma and a space. A pattern that yields nothing, such as an unknown one or an adjective with
// Adjective_Short 0, still gives the element, only empty. In the first case the singular pattern's
// forms come first and the plural pattern's follow, with no form repeated. The Alteration value in
// the short-adjective case leaves the reply unchanged.
TEST(DictionaryCommands, Inflect) {
  const Case cases[] = {
      {"singular then plural forms, each once",
       u"<Command>Inflect</Command><Source>стол</Source><POS>Noun</POS><Gender>Masculine</Gender>"
       u"<Inflection_Pattern>стол</Inflection_Pattern><SpecialInflections>столы</SpecialInflections>",
       u"<Source_Inflections>стол, стола, столу, столом, столе, столы, столов, столам, столами, столах"
       u"</Source_Inflections>\n"},
      {"plural-only noun ignores the plural pattern",
       u"<Command>Inflect</Command><Source>ножниц</Source><POS>Noun</POS><Gender>Plural</Gender>"
       u"<Inflection_Pattern>ножницы</Inflection_Pattern><SpecialInflections>столы</SpecialInflections>",
       u"<Source_Inflections>ножницы, ножниц, ножницам, ножницами, ножницах</Source_Inflections>\n"},
      {"short adjective",
       u"<Command>Inflect</Command><Source>нов</Source><POS>Adjective</POS><Adjective_Short>1</Adjective_Short>"
       u"<Inflection_Pattern>нов</Inflection_Pattern><Alteration>x</Alteration>",
       u"<Source_Inflections>нов, нова, ново, новы</Source_Inflections>\n"},
      {"adjective without short forms",
       u"<Command>Inflect</Command><Source>нов</Source><POS>Adjective</POS><Adjective_Short>0</Adjective_Short>"
       u"<Inflection_Pattern>нов</Inflection_Pattern>",
       u"<Source_Inflections></Source_Inflections>\n"},
      {"unknown pattern",
       u"<Command>Inflect</Command><Source>стол</Source><POS>Noun</POS><Inflection_Pattern>x</Inflection_Pattern>",
       u"<Source_Inflections></Source_Inflections>\n"},
      {"markup characters go out unescaped",
       u"<Command>Inflect</Command><Source>a&amp;<</Source><POS>Noun</POS><Inflection_Pattern>лес</Inflection_Pattern>",
       u"<Source_Inflections>a&amp;<, a&amp;<а, a&amp;<у, a&amp;<ом</Source_Inflections>\n"},
  };
  RunCases(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace engine
