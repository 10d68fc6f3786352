#include "module/formats/text_to_rtf.h"

#include <new>
#include <string>
#include <string_view>

#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/formats/plain_text_format.h"
#include "module/formats/rtf_driver.h"
#include "module/formats/rtf_reader.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"

namespace mireld {

namespace {

// The plain-text reader; the run ends with the document's closing brace and
// records no correspondence runs.
class TextRtfReader final : public PlainReader {
 public:
  using PlainReader::PlainReader;
  void Finish(bool cancelled, TStreamObj* outStream) override { TextRtfFinish(cancelled, outStream); }
};

}  // namespace

TTextRtfWriter::TTextRtfWriter(Context& cx, TStreamObj* stream, std::uint16_t options)
    : TRtfWriter(cx, stream, options) {
  KindSet.reset();
}

void TTextRtfWriter::WriteItems(TTokenItem* items) {
  while (items != nullptr) {
    TTokenItem* next = items->Next;
    if (items->Kind == kItemParagraph) {
      for (unsigned i = 0; i <= items->ExtraLines(); ++i) WriteStr("\\par\r\n");
      WriteStr(std::string(items->ParaIndent(), ' '));
      const auto bullet = static_cast<char>(items->BulletChar() & 0xFF);
      WriteEscaped(*this, std::string(items->BulletCount(), bullet), !cx_.sentence.Source->Is(Language::Russian));
      // A new line starts without a blank; after bullets, as the text had it.
      NoSpaceNext = items->BulletCount() > 0 && items->BlankAfterBullets() ? 0 : 1;
    }
    FreeTokenItem(items);  // clears LastParaItem when it is this one
    items = next;
  }
}

std::uint16_t TextToRtfDriver(Context& cx, TStreamObj* inStream, TStreamObj* outStream, std::uint16_t options) {
  FormatRunCore& run = cx.Format;
  Sentence& sn = cx.sentence;
  // The plain-text reader steps back over up to two bytes before its data.
  if (!StartFormatRun(cx, inStream, 2, false)) return 3;
  run.Reader.reset(new (std::nothrow) TextRtfReader(cx));
  auto* writer = run.Reader ? new (std::nothrow) TTextRtfWriter(cx, outStream, options) : nullptr;
  if (writer == nullptr || !writer->Ok()) {
    delete writer;
    run.Reader.reset();
    ReleaseInputBuffer(run);
    return 3;
  }
  SetCurWriter(cx, writer);
  ForgetItem(run.LastParaItem);
  run.QuoteChars[0] = run.QuoteChars[1] = 0;
  // Braces stay text here: they are escaped in the output.
  InstallCharSets(run, std::string_view("\0\t\r\x1A !(),./:;<>?[\\]", 20), std::string_view("\0\t\r\x1A!.:;?", 9));
  run.WordPos.Init(1);

  // The control word before the text is delimited, so that text starting
  // with a digit does not become its parameter. The code page and the font's
  // character set tell readers that take the \'xx fallback how to read it.
  writer->WriteStr("{\\rtf1\\ansi\\ansicpg" + std::string(sn.Source->Target.CodePage) +
                   "\\uc1\\deff0{\\fonttbl {\\f0\\fnil\\fcharset" + std::string(sn.Source->Target.Charset) +
                   " Arial;}}\\pard\\f0\\fs20 ");
  return 0;
}

void TextRtfFinish(bool cancelled, TStreamObj* outStream) {
  if (cancelled || outStream == nullptr) return;
  outStream->Write("}", 1);
}

}  // namespace mireld
