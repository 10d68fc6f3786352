// Test harness of the text driver and the word lookup: a reader over a string
// (an "@x" in the input is a token item labelled x), a dictionary of fixed
// readings standing in for the analyses, and a sentence hook that records each
// sentence in a compact form:
//
//   word:  Form[/ClassCode][~SemCode][^CapCode][{k:labels}]...
//   lead items of the sentence first as <labels>; words separated by blanks.
//
// Form is what the output would write for entry 1 (the whole text of an
// untranslated word); a class code holding byte 0 shows as \0.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/driver/text_driver.h"
#include "module/driver/word_lookup.h"
#include "testkit/context_fixture.h"
#include "testkit/sentence_fixture.h"

namespace mireld::testing_driver {

struct FakeWord {
  std::string key;  // engine text; a phrase's words separated by blanks
  std::string form;
  std::string cls;
  int dict = 1;
  std::string sem = " ";
  std::string wordCode;
  bool listedName = false;  // an entry of the names lists
};

// Readings of the fake dictionary, consulted for dictionary dictNo.
void SetFakeDictionary(std::vector<FakeWord> words);
void FakeAnalyse(MorphologyContext& cx, std::uint8_t dictNo, std::int16_t count, const LookAheadWordArray& words);

std::string DumpDriverSentence(Context& cx);

// Reads the test's input string; tests may choose which word parts it takes
// and where it says the input stands.
class StringReader final : public FormatReader {
 public:
  using FormatReader::FormatReader;
  bool EndOfInput() override;
  void Finish(bool /*cancelled*/, TStreamObj* /*outStream*/) override {}
  bool WordPart(TTokenItem* list) override;
  std::int32_t InputPos() override;

  std::function<bool(TTokenItem*)> AcceptPart;
  std::function<std::int32_t()> Position;

 protected:
  std::uint8_t NextChar() override;
};

// A fresh context of the test's own, with a text driver as a run has one.
class FreshContext {
 protected:
  FreshContext() : owned_(std::make_unique<Context>()), context(*owned_), runDriver_(context) {
    context.Driver = &runDriver_;
  }
  ~FreshContext() { runDriver_.ReleaseState(); }

 private:
  std::unique_ptr<Context> owned_;

 protected:
  Context& context;

 private:
  TextDriver runDriver_;
};

// The text driver of a fresh context with the fake dictionary and a sentence
// recorder as its pass set; tests change members of `passes`.
class DriverTest : protected FreshContext, public testkit::ContextTest {
 protected:
  DriverTest() : ContextTest(context) {}
  void SetUp() override;
  void TearDown() override;

  // Translates `input` (already in the module's single-byte text) and returns
  // the recorded sentences.
  std::vector<std::string> Run(std::string_view input, bool russian = false);
  static std::string Joined(const std::vector<std::string>& sentences);
  // The passes and the sentence pipeline of the sentence's direction, words
  // still from the fake dictionary.
  void UseDirectionPasses();

  PassSet passes;
  TextDriver& driver = *context.Driver;
  StringReader* reader = nullptr;
};

}  // namespace mireld::testing_driver
