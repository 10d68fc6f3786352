#include "module/morphology/morphology_context.h"
#include "module/rules_de_ru/german_rule_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "module/rules_de_ru/german_source_rules.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {
namespace {

using GermanRuleStepsTest = testkit::ContextCaseTest;

void StandardGermanRules(MorphologyContext& cx) { GermanSourceRules(cx); }

// The standard steps through the driver: an inverted clause gets its subject group in front of
// the verb, and the verb group resolution marks the subject nominative.
TEST_F(GermanRuleStepsTest, DriverMovesTheSubjectOfAnInvertedClause) {
  RunEdits({
      {"object first", "src=Buch n n книга f=44\nsrc=liest v v читать\nsrc=Mann n n мужчина f=11\nsrc=. \\0 \\0 .\n",
       StandardGermanRules,
       "src=Buch n n книга f=44\nsrc=Mann n n мужчина tc=1 f=11\nsrc=liest v v читать\nsrc=. \\0 \\0 .\n"},
  });
}

}  // namespace
}  // namespace mireld
