// The four dictionary-browsing documents read as the host sends them (or as
// another engine writes them), each written again from what was read, and a
// browse query matched against a word.
#include <cstdint>
#include <string>

#include "engine/dictionaries/browsing_documents.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = tavmor_fuzz::TextOf(data, size);

  engine::DictionaryMetaData metaData;
  metaData.Read(text);
  (void)metaData.Format();

  engine::SearchParams query;
  query.Read(text);
  (void)query.Format();
  (void)query.IsComplete(2);
  (void)query.Matches(u"Haus", u"дом", u"n");

  engine::DictionaryInfoList sizes;
  sizes.Read(text);
  (void)sizes.Format();

  engine::FieldValueTable values;
  values.Read(text);
  (void)values.Format();
  return 0;
}
