// Plain text in, RTF out: single-byte text is read by the plain-text reader
// and the translation is written as an RTF document with a fixed header, the
// RTF writer's words and markup, and each paragraph of the input as \par
// lines.
#pragma once

#include <cstdint>

#include "module/formats/rtf_writer.h"

namespace mireld {

class TStreamObj;
struct Context;

// The RTF writer's words; items write only paragraph breaks, and no quote of
// the input is restored.
class TTextRtfWriter : public TRtfWriter {
 public:
  TTextRtfWriter(Context& cx, TStreamObj* stream, std::uint16_t options);

  void Done(bool /*cancelled*/) override {}
  void WriteItems(TTokenItem* items) override;
  std::uint8_t ItemValue(std::uint8_t /*kind*/, TTokenItem* /*items*/) override { return 0; }
};

// 0 on success, 3 when a buffer or the writer cannot be allocated. The
// direction is the context's source language; `options` are the low 16 bits of the
// context's option word and choose the markup as for RTF documents.
std::uint16_t TextToRtfDriver(Context& cx, TStreamObj* inStream, TStreamObj* outStream, std::uint16_t options);

// Writes the document's closing brace unless the run was abandoned.
void TextRtfFinish(bool cancelled, TStreamObj* outStream);

}  // namespace mireld
