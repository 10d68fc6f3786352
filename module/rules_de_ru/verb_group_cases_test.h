// Table runner for the verb-group tests: builds a sentence, resolves one verb
// and compares the sentence and the retry flag.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "module/rules_de_ru/verb_groups.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_cases.h"

namespace mireld {

class VerbGroupTest : public testkit::ContextCaseTest {
 protected:
  struct Case {
    const char* name;
    const char* sentence;
    int slot;
    char direction;
    const char* expected;
    int retry = 0;
    int givenSlot = 0;
    int givenMember = 0;
    int kind = 0;
  };
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Build(c.sentence);
      std::uint8_t retry = 7;
      ResolveGermanVerbGroup(sn, static_cast<std::uint8_t>(c.kind), static_cast<std::int16_t>(c.slot), 1,
                             static_cast<std::int16_t>(c.givenSlot), static_cast<std::int16_t>(c.givenMember),
                             c.direction == 'l' ? Direction::TowardStart : Direction::TowardEnd, retry);
      EXPECT_EQ(Dump(), c.expected);
      EXPECT_EQ(retry, c.retry);
    }
  }
};

}  // namespace mireld
