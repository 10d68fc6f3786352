// Table-driven cases on the sentence: each case builds a sentence, then
// either edits it and compares the dump, or asks a question of it and checks
// that asking changed nothing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testkit/sentence_fixture.h"

namespace mireld::testkit {

class SentenceCaseTest : public SentenceTest {
 protected:
  struct EditCase {
    const char* name;
    const char* sentence;
    std::function<void()> edit;
    const char* expected;
  };
  static void RunEdits(const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
      SCOPED_TRACE(c.name);
      Build(c.sentence);
      c.edit();
      EXPECT_EQ(Dump(), c.expected);
    }
  }

  struct QueryCase {
    const char* name;
    const char* sentence;
    std::function<bool()> query;
    bool expected;
  };
  static void RunQueries(const std::vector<QueryCase>& cases) {
    for (const QueryCase& c : cases) {
      SCOPED_TRACE(c.name);
      Build(c.sentence);
      std::string before = Dump();
      EXPECT_EQ(c.query(), c.expected);
      EXPECT_EQ(Dump(), before) << "a query changed the sentence";
    }
  }

  // A whole pass over the sentence: before and after in the notation.
  struct PassCase {
    const char* name;
    const char* before;
    const char* after;
  };
  static void RunPass(const std::vector<PassCase>& cases, Direction direction, void (*pass)()) {
    for (const PassCase& c : cases) {
      SCOPED_TRACE(c.name);
      Build(c.before, direction);
      pass();
      EXPECT_EQ(Dump(), c.after);
    }
  }
};

}  // namespace mireld::testkit
