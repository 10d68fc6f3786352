// The Russian word of a user's entry as the module inflects it: its stem and
// paradigm keys, worked out from the Russian lexicon and the paradigm table
// as mkdict works out the words of the general dictionaries
// (tools/mkdict/russian_word_keys.h).
//
// An entry keeps its Russian word in the citation form (корюшка); the module
// record holds the stem (корюш) under the keys, and a record read back gives
// the citation form again.
#pragma once

#include <memory>
#include <string>

#include "engine/dictionaries/dict_server_record.h"
#include "tools/opendict/opencorpora.h"
#include "tools/opendict/russian_words.h"

namespace engine::dictserver {

class RussianWordForms {
 public:
  // `lexicon` may be null: words then keep what the entry gives them.
  // `paradigms` names the table's source in messages.
  RussianWordForms(std::unique_ptr<const opendict::RussianLexicon> lexicon, opendict::ParadigmTable table,
                   std::string paradigms);

  // Completes the one Russian word of a new entry (Windows-1251 `word`, its
  // `codes`) of a noun, an adjective or a verb. Without keys, the lexicon
  // gives them, the stem and the class codes the entry leaves open (a noun's
  // gender always: its rows are chosen by it); the word becomes the citation
  // form the keys give back (ё as е). With a key, it must name rows of the
  // table whose citation ending the word has. Anything else is refused:
  // HResultException E_INVALIDARG whose detail says why and what to give.
  void Complete(std::string& word, CodeBytes codes, bool source) const;

  // The word as the module record holds it (the stem), and back.
  std::string Stem(const std::string& word, ConstCodeBytes codes) const;
  std::string Citation(const std::string& stem, ConstCodeBytes codes) const;

  // Reads the lexicon (`folder` + "lexicon/") and the paradigm source
  // (`folder` + "paradigms.txt"); null without the paradigm source, no
  // lexicon without the lexicon. `folder` ends in "/".
  static std::shared_ptr<const RussianWordForms> LoadFrom(const std::string& folder);

 private:
  std::unique_ptr<const opendict::RussianLexicon> lexicon_;
  opendict::ParadigmTable table_;
  std::string paradigms_;
};

// What the store uses: the forms read from `folder` on first use.
void UseRussianWordFormsFrom(const std::string& folder);
// Tests: exactly these (null: words stay as the entries give them).
void UseRussianWordForms(std::shared_ptr<const RussianWordForms> forms);
std::shared_ptr<const RussianWordForms> CurrentRussianWordForms();

}  // namespace engine::dictserver
