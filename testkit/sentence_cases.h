// Table-driven cases on the sentence: each case builds a sentence, then
// either edits it and compares the dump, or asks a question of it and checks
// that asking changed nothing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "module/model/word_table.h"
#include "testkit/sentence_fixture.h"
#include "testkit/sentence_notation.h"

namespace mireld::testkit {

// An edit, query or pass is anything callable with nothing, with the
// fixture's sentence, or with its context (fixtures that have one).
template <class Fixture>
class SentenceCaseTestOf : public Fixture {
 protected:
  using Fixture::Fixture;

  template <class R>
  struct Step {
    template <class F>
    Step(F f) : run([f](SentenceCaseTestOf& t) mutable { return t.Call(f); }) {}  // NOLINT: implicit on purpose
    std::function<R(SentenceCaseTestOf&)> run;
  };

  template <class F>
  auto Call(F& f) {
    if constexpr (std::is_invocable_v<F&>) {
      return f();
    } else if constexpr (std::is_invocable_v<F&, Sentence&>) {
      return f(this->sn);
    } else {
      return f(this->cx);
    }
  }

  struct EditCase {
    const char* name;
    const char* sentence;
    Step<void> edit;
    const char* expected;
  };
  void RunEdits(const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
      SCOPED_TRACE(c.name);
      this->Build(c.sentence);
      c.edit.run(*this);
      EXPECT_EQ(this->Dump(), c.expected);
    }
  }

  struct QueryCase {
    const char* name;
    const char* sentence;
    Step<bool> query;
    bool expected;
  };
  void RunQueries(const std::vector<QueryCase>& cases) {
    for (const QueryCase& c : cases) {
      SCOPED_TRACE(c.name);
      this->Build(c.sentence);
      std::string before = this->Dump();
      EXPECT_EQ(c.query.run(*this), c.expected);
      EXPECT_EQ(this->Dump(), before) << "a query changed the sentence";
    }
  }

  // A whole pass over the sentence: before and after in the notation.
  struct PassCase {
    const char* name;
    const char* before;
    const char* after;
  };
  template <class Pass>
  void RunPass(const std::vector<PassCase>& cases, Direction direction, Pass pass) {
    for (const PassCase& c : cases) {
      SCOPED_TRACE(c.name);
      this->Build(c.before, direction);
      Call(pass);
      EXPECT_EQ(this->Dump(), c.after);
    }
  }

  // A step over a Russian→German sentence, compared with the German text
  // the sentence writes (UTF-8 in the table).
  struct GermanTextCase {
    const char* name;
    const char* sentence;
    const char* expected;
  };
  template <class Edit>
  void RunGermanText(Edit edit, const std::vector<GermanTextCase>& cases) {
    for (const GermanTextCase& c : cases) {
      SCOPED_TRACE(c.name);
      this->Build(c.sentence, Direction::RussianToGerman);
      Call(edit);
      EXPECT_EQ(WrittenForms(this->sn), German(c.expected));
    }
  }
};

using SentenceCaseTest = SentenceCaseTestOf<SentenceTest>;

}  // namespace mireld::testkit
