// Tests of the morphology, the rule passes and the text driver work on a
// context of their own; the fixture's sentence is the context's.
#pragma once

#include <memory>

#include "module/morphology/morphology_context.h"
#include "testkit/sentence_cases.h"
#include "testkit/sentence_fixture.h"

namespace mireld::testkit {

class ContextTest : public SentenceTest {
 protected:
  ContextTest() : ContextTest(std::make_unique<MorphologyContext>()) {}
  // A context the test does not own.
  explicit ContextTest(MorphologyContext& context) : ContextTest(context, nullptr) {}

 private:
  explicit ContextTest(std::unique_ptr<MorphologyContext> owned) : ContextTest(*owned, std::move(owned)) {}
  ContextTest(MorphologyContext& context, std::unique_ptr<MorphologyContext>&& owned)
      : SentenceTest(context.sentence),
        owned_(std::move(owned)),
        cx(context),
        lookup(context.lookup),
        dicts(context.dictionaries),
        tables(context.dictionaries.Tables) {}

  std::unique_ptr<MorphologyContext> owned_;

 protected:
  MorphologyContext& cx;
  LookupState& lookup;
  Dictionaries& dicts;
  InflectionTables& tables;
};

using ContextCaseTest = SentenceCaseTestOf<ContextTest>;

}  // namespace mireld::testkit
