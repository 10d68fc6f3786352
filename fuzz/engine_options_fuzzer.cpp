// The host's option list and the older request format, as the engine reads
// them at the start of every call, and the positions of a translated segment.
#include <cstdint>
#include <string>

#include "engine/server/older_request.h"
#include "engine/server/request_options.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = tavmor_fuzz::TextOf(data, size);

  engine::TranslationOptions options;
  options.SetOptions(text);
  (void)options.GetOptionList(u"UDs_");
  (void)options.GetReferencedOptions(u"TDs_");
  (void)options.LookupOption(engine::kOptionUILanguage, u"en", true);
  (void)options.GetBoolOption(engine::kOptionCorrespondingWord, false);
  (void)engine::FormatOptionList(engine::ReadOptionList(text));
  (void)options.DetectTranslationFormat(text);

  engine::TranslationOptions older;
  older.ReadOlderRequest(text);
  (void)older.DetectTranslationFormat(text);
  (void)engine::SameTranslationOptions(options, older);
  (void)engine::GetPrefixedElementText(text, u"t:sourceLang");

  (void)engine::IsConfinedName(text);
  engine::SegmentPositions positions;
  if (positions.Read(text)) (void)positions.Format();
  return 0;
}
