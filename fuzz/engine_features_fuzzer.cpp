// The engine's Features document read back, as a host or a composite engine
// reads it, and written again from what was read.
#include <cstdint>
#include <string>

#include "engine/server/features_document.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = tavmor_fuzz::TextOf(data, size);
  engine::EngineFeatures features(u"", 0, 0);
  engine::ReadFeaturesXml(features, text);
  const std::u16string written = engine::WriteFeaturesXml(features);
  engine::EngineFeatures again(u"", 0, 0);
  engine::ReadFeaturesXml(again, written);
  return 0;
}
