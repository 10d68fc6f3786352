// User-dictionary entries on both of their ways: the host's entry markup
// encoded into the dictionary server's pair of records and decoded back, and
// records as the server hands them decoded into markup; the dictionary
// commands a host sends; and an inflection table file read from disk.
// Input: one byte choosing the way and the direction (or the table's width),
// then the markup, the two records or the table file.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/dictionaries/dict_server_record.h"
#include "engine/dictionaries/dictionary_commands.h"
#include "engine/dictionaries/inflection_table.h"
#include "engine/dictionaries/user_dictionary_vocabulary.h"
#include "fuzz/fuzz_support.h"

namespace {

// Made once in LLVMFuzzerInitialize; TableFromFile writes Fuzz.txt into it, and the inflection
// table is opened by that name within this folder.
std::string g_tableFolder;

// The words of each record are read in the code page of its own side. Markup is written only when
// the grammar codes decode; a failed decode ends the call without output.
void RecordsToMarkup(const engine::DictServerRecord& sourceSide, const engine::DictServerRecord& translationSide,
                     const engine::DirectionSettings& direction) {
  engine::DictionaryEntryFields fields;
  fields.source = engine::ReadRecordWords(sourceSide, static_cast<int>(direction.sourceCodePage));
  fields.translation = engine::ReadRecordWords(translationSide, static_cast<int>(direction.translationCodePage));
  // The grammar codes come from the first code slot of the record the direction marks as the
  // Russian side.
  const engine::DictServerRecord& russianSide = direction.russianOnSourceSide ? sourceSide : translationSide;
  if (fields.DecodeGrammarCodes(russianSide.Codes(0), engine::UserDictionarySchema::kAnyPartOfSpeech, false,
                                direction)) {
    (void)fields.ToMarkup(direction);
  }
}

// A full round trip: markup into fields, fields into the two server records, fields back into
// markup, and then those same records decoded again through RecordsToMarkup. The raw text also
// goes through the dictionary command parser.
void EntryFromMarkup(const std::u16string& markup, const engine::DirectionSettings& direction) {
  engine::DictionaryEntryFields fields;
  fields.ReadFromMarkup(markup, direction);
  engine::DictServerRecord sourceSide;
  engine::DictServerRecord translationSide;
  fields.EncodeRecords(sourceSide, translationSide, direction);
  (void)fields.ToMarkup(direction);
  RecordsToMarkup(sourceSide, translationSide, direction);
  (void)engine::ExecuteDictionaryCommand(markup);
}

// For each pattern name the loaded table lists, the pattern's row is looked up, a sample word is
// inflected with it, and the key is found by name. The search by ending uses columns - 1 as its
// last column.
void TableFromFile(const std::uint8_t* data, std::size_t size, int columns) {
  tavmor_fuzz::WriteFile(g_tableFolder + "/Fuzz.txt", data, size);
  engine::InflectionTable table("Fuzz.txt", columns, g_tableFolder);
  table.Load();
  for (const std::u16string& name : engine::ListAllPatterns(table)) {
    engine::InflectionCells cells;
    if (engine::FindPatternRow(name, table, cells)) {
      std::u16string forms;
      std::vector<std::u16string> seen;
      engine::AppendInflectedForms(u"Wort", forms, seen, cells);
    }
    (void)table.FindKeyByPatternName(name);
  }
  (void)engine::FindPatternsByEnding(table, u"Hand", 1, columns - 1, 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // mkdtemp fills in the six X's in place, so the name must be a writable array.
  char folder[] = "/tmp/tavmor-fuzz-tables-XXXXXX";
  if (::mkdtemp(folder) == nullptr) tavmor_fuzz::Fail("cannot make a folder for the table file");
  g_tableFolder = folder;
  std::atexit([] {
    ::unlink((g_tableFolder + "/Fuzz.txt").c_str());
    ::rmdir(g_tableFolder.c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t way = tavmor_fuzz::TakeByte(data, size);
  // way % 3 picks the path and (way / 3) % 2 the direction; for example, way 7 gives 7 % 3 = 1,
  // the records path, and 7 / 3 = 2, which is even, so German to Russian.
  const engine::DirectionSettings& direction = (way / 3) % 2 == 0 ? engine::kGermanToRussian : engine::kRussianToGerman;
  switch (way % 3) {
    case 0:
      EntryFromMarkup(tavmor_fuzz::TextOf(data, size), direction);
      break;
    case 1: {
      engine::DictServerRecord sourceSide;
      engine::DictServerRecord translationSide;
      // The input fills the source record first and the translation record with what is left.
      // Bytes past both records are dropped, and a short input leaves the rest of each record as
      // constructed.
      const std::size_t first = std::min(size, sourceSide.bytes.size());
      std::memcpy(sourceSide.bytes.data(), data, first);
      std::memcpy(translationSide.bytes.data(), data + first, std::min(size - first, translationSide.bytes.size()));
      RecordsToMarkup(sourceSide, translationSide, direction);
      break;
    }
    default:
      // The column count runs from 2 to 9; for example, way 20 gives 20 / 6 = 3, then 3 % 8 = 3,
      // so 5 columns.
      TableFromFile(data, size, 2 + way / 6 % 8);
      break;
  }
  return 0;
}
