/*
 * Sets up and drives RTF runs on the shared FormatRun from Formats() and the sentence in
 * ModuleContext(). RtfDriver allocates the scratch stream, the input buffer and the writer, then
 * installs the reader hooks. The first end-of-input call goes to RtfHeaderEndOfInput. It rewrites
 * the header items, hands colour, style and info groups to PassGroupRaw and the font table to
 * RtfFontTable, then hands over to RtfEndOfInput. A destination met inside a sentence goes through
 * three steps. DeferredItemWritten diverts the writer into the scratch stream, BeginDeferredPass
 * rereads that stream as input so the destination's text is translated, and DeferredEndOfInput
 * copies what was already translated and restores the document's reader. RtfFinish and
 * ReleaseRtfRunStreams give back whatever is still diverted.
 */
#include "module/interface/rtf_driver.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "module/interface/context.h"
#include "module/interface/font_choice.h"
#include "module/interface/format_core.h"
#include "module/interface/format_run.h"
#include "module/interface/rtf_reader.h"
#include "module/interface/rtf_writer.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"

namespace mireld {

namespace {

// Null when the current writer is not an RTF writer, so every caller checks before using it.
TRtfWriter* RunWriter() { return dynamic_cast<TRtfWriter*>(Formats().CurWriter); }

std::string CodePageText() {
  Sentence& sn = ModuleContext().sentence;
  return std::string(sn.Source->Target.CodePage);
}

// The explicit lengths keep the leading NUL in both sets; a string_view built from the literal
// alone would stop before it.
void InstallRtfCharSets() {
  FormatRun& run = Formats();
  run.WordDelimSet.reset();
  for (unsigned char c : std::string_view("\0\r\x1A !(),./:;<>?[\\]{}", 21)) run.WordDelimSet.set(c);
  run.PartEndSet = run.WordDelimSet;
  run.PartEndSet.reset(' ');
  run.SentenceEndSet.reset();
  for (unsigned char c : std::string_view("\0\r\x1A!.:;?", 8)) run.SentenceEndSet.set(c);
}

// Takes ownership and nulls the caller's pointer, so the same list cannot be written twice.
void WriteList(TTokenItem*& list) {
  if (list != nullptr) Formats().CurWriter->WriteItems(list);
  list = nullptr;
}

void WriteChain(TItemChain& chain) {
  if (TTokenItem* items = chain.Take()) Formats().CurWriter->WriteItems(items);
}

// The rest of a group whose first control word has been read, unchanged.
void PassGroupRaw() {
  FormatRun& run = Formats();
  // Depth 1 because the group's opening brace is already consumed; SkipGroupReadChar puts
  // RtfReadChar back once the matching closing brace is found, which ends this loop. Each call
  // leaves one raw chunk pending, and it is written at once.
  run.RtfReader.SkipDepth = 1;
  run.ReadCharProc = SkipGroupReadChar;
  while (run.ReadCharProc == SkipGroupReadChar && run.RtfReader.EndOfDocument == 0) {
    run.ReadCharProc();
    TTokenItem* chunk = TakePendingItems();
    WriteList(chunk);
  }
}

// Inverse of FamilyOf without the leading "f"; fed with the high nibble of a pitch-and-family
// byte, so 0x12 gives "roman".
const char* FamilyWord(std::uint8_t family) {
  switch (family) {
    case 1: return "roman";
    case 2: return "swiss";
    case 3: return "modern";
    case 4: return "script";
    case 5: return "decor";
    default: return "nil";
  }
}

std::uint8_t FamilyOf(std::string_view name) {
  if (name == "froman") return 1;
  if (name == "fswiss") return 2;
  if (name == "fmodern") return 3;
  if (name == "fscript") return 4;
  if (name == "fdecor") return 5;
  return 0;  // fnil
}

bool IsFamilyWord(std::string_view name) {
  return name == "fnil" || name == "froman" || name == "fswiss" || name == "fmodern" || name == "fscript" ||
         name == "fdecor";
}

// Font names longer than this are written as they stand.
constexpr std::size_t kFontNameField = 64;

// Depth is the group depth at the table's start; MaxFont is the highest \f number seen, used to
// number the extra entry; Family and Charset belong to the entry being read, and Charset is reset
// for each entry.
struct TFontTableState {
  std::int32_t Depth = 0;
  std::uint32_t MaxFont = 0;
  std::uint8_t Family = 0;
  std::uint8_t Charset = 0;
};

// One item inside the font table, before it is written.
TTokenItem* TreatFontItem(TTokenItem* item, TFontTableState& st) {
  Sentence& sn = ModuleContext().sentence;
  // A destination in the table is not deferred: it becomes an ordinary control word and normal
  // reading resumes, so its text is read in place.
  if (item->Kind == kRtfDeferred) {
    item->Kind = kRtfControl;
    Formats().ReadCharProc = RtfReadChar;
    return item;
  }
  if (item->Kind != kRtfControl) return item;
  const std::string_view name = ItemName(item);
  if (name == "f") {
    // ItemNumber from offset 1 skips the "f": "f12 " gives 12.
    st.MaxFont = std::max<std::uint32_t>(st.MaxFont, ItemNumber(item, 1));
    st.Family = 0;
  } else if (name == "fcharset") {
    // Offset 8 skips "fcharset"; the value is capped at 255. Any charset but 2 is replaced by the
    // target's; if the replacement cannot be allocated the original item stays.
    st.Charset = static_cast<std::uint8_t>(std::min<std::uint16_t>(ItemNumber(item, 8), 255));
    if (st.Charset != 2) {
      TTokenItem* replaced = NewTextItem(kRtfControl, "fcharset" + std::string(sn.Source->Target.Charset) + " ");
      if (replaced != nullptr) {
        FreeTokenItem(item);
        return replaced;
      }
    }
  } else if (IsFamilyWord(name)) {
    st.Family = FamilyOf(name);
  }
  return item;
}

// Each item is cut loose before treatment so TreatFontItem can free it and hand back a replacement
// without breaking the chain.
void WriteTreatedItems(TTokenItem* items, TFontTableState& st) {
  TTokenItem* out = nullptr;
  while (items != nullptr) {
    TTokenItem* next = items->Next;
    items->Next = nullptr;
    AppendItem(out, TreatFontItem(items, st));
    items = next;
  }
  WriteList(out);
}

// The extra entry for text left in the source language; the untranslated
// words are then set in it.
void WriteExtraFont(std::uint32_t number) {
  FormatRun& run = Formats();
  Sentence& sn = ModuleContext().sentence;
  platform::String255 name;
  std::uint8_t pitchAndFamily = 0;
  std::uint8_t charSet = 0;
  // Picks the font list by source language with index 1 for a Russian source, the reverse of the
  // choice in RtfFontTable. When no default font is found nothing is written and FormOpen stays as
  // it was.
  if (!DefaultCyrillicFont(LoadedModule().FontLists[sn.Source->Is(Language::Russian) ? 1 : 0], name, pitchAndFamily, charSet)) return;
  const std::string n = std::to_string(number);
  // For pitchAndFamily 0x12, charSet 204 and number 4 this gives "{\f4\froman\fcharset204\fprq2 "
  // before the escaped name and ";}".
  std::string entry = "{\\f" + n + "\\f" + FamilyWord(static_cast<std::uint8_t>(pitchAndFamily >> 4)) +
                      "\\fcharset" + std::to_string(charSet) + "\\fprq" + std::to_string(pitchAndFamily & 0xF) + " ";
  run.CurWriter->WriteStr(entry);
  WriteEscaped(*run.CurWriter, name.view());
  run.CurWriter->WriteStr(";}");
  // Untranslated words are then set in the new font, because its \fN goes straight after
  // FormOpen's opening brace; a FormOpen that does not start with "{" is left alone.
  if (!run.RtfMarkup.FormOpen.empty() && run.RtfMarkup.FormOpen[0] == '{') run.RtfMarkup.FormOpen.insert(1, "\\f" + n);
}

// Entered with the font-table control word written.
void RtfFontTable() {
  // Each pass of the outer loop handles one entry: its leading items, then its name up to ";". The
  // loop ends when the reader falls below the table's depth, which means its closing brace was
  // read, or when the document ends.
  FormatRun& run = Formats();
  Sentence& sn = ModuleContext().sentence;
  TFontTableState st;
  st.Depth = run.RtfReader.GroupDepth;
  while (run.RtfReader.GroupDepth >= st.Depth && run.RtfReader.EndOfDocument == 0) {
    st.Charset = 0;
    std::uint8_t c = run.ReadCharProc();
    while (c == ItemMark && run.RtfReader.GroupDepth >= st.Depth) {
      WriteTreatedItems(TakePendingItems(), st);
      if (run.RtfReader.EndOfDocument != 0) break;
      c = run.ReadCharProc();
    }
    if (run.RtfReader.GroupDepth < st.Depth || run.RtfReader.EndOfDocument != 0) break;

    // A font name, up to its ";" or the next item.
    const std::int32_t nameDepth = run.RtfReader.GroupDepth;
    std::string name;
    while (c != ItemMark && c != ';' && run.RtfReader.EndOfDocument == 0) {
      // 26 is the reader's end byte, returned for paragraph words and at the end of input; it
      // never becomes part of a name.
      if (c != 26) name += static_cast<char>(c);
      c = run.ReadCharProc();
    }
    // Names of charset-2 entries and names over kFontNameField bytes are kept; other names are
    // looked up by family in the list chosen by source language (index 0 for a Russian source).
    if (st.Charset != 2 && name.size() <= kFontNameField) {
      platform::String255 replaced(name);
      FindCyrillicFont(LoadedModule().FontLists[sn.Source->Is(Language::Russian) ? 0 : 1], replaced, st.Family, false);
      name = replaced.str();
    }
    WriteEscaped(*run.CurWriter, name);
    // What stands between the name and its ";" is dropped, but never the
    // brace that closes the entry: a table without ";" stays balanced.
    while (c == ItemMark) {
      // Leaving the name's group means the closing brace was among these items; it is written
      // rather than freed.
      if (run.RtfReader.GroupDepth < nameDepth) {
        if (run.RtfReader.GroupDepth >= st.Depth) WriteTreatedItems(TakePendingItems(), st);
        break;
      }
      FreeItemList(TakePendingItems());
      if (run.RtfReader.EndOfDocument != 0) break;
      c = run.ReadCharProc();
    }
    if (c == ';') run.CurWriter->WriteStr(";");
  }
  // Added only when the table closed normally and untranslated words are marked by language (font
  // mode 0). The number is one past the highest seen, so a table with \f0 to \f3 gets \f4.
  if (run.RtfReader.GroupDepth < st.Depth && run.RtfMarkup.FontMode == 0) WriteExtraFont(st.MaxFont + 1);
  // The table's closing brace.
  TTokenItem* rest = TakePendingItems();
  WriteList(rest);
}

// Undoes BeginDeferredPass. The saved unread bytes are copied to the end of the buffer so
// InCur..InBufEnd holds exactly them, at most as many as the buffer holds.
void RestoreDocumentInput() {
  FormatRun& run = Formats();
  run.InStream = run.Rtf.Deferred.SavedIn;
  run.InBufEnd = run.InBuffer + kInBufSize;
  const std::size_t n =
      std::min(run.Rtf.Deferred.Unread.size(), static_cast<std::size_t>(run.InBufEnd - run.InBufStart));
  run.InCur = run.InBufEnd - n;
  if (n > 0) std::memcpy(run.InCur, run.Rtf.Deferred.Unread.data(), n);
  run.Rtf.Deferred.Unread.clear();
  run.RtfReader.EndOfDocument = run.Rtf.Deferred.EndOfDocument;
  run.RtfReader.GroupDepth = run.Rtf.Deferred.GroupDepth;
  run.RtfReader.UcValue = run.Rtf.Deferred.UcValue;
  run.RtfReader.UcStack = run.Rtf.Deferred.UcStack;
  run.ReadCharProc = run.Rtf.Deferred.ReadChar;
  run.SavedReadCharProc = run.Rtf.Deferred.SavedReadChar;
  run.PushedChar = run.Rtf.Deferred.PushedChar;
  run.Rtf.Deferred.InPass = false;
}

// Copies the already translated bytes of the scratch stream from the read
// position up to `end` to the output.
void CopyTranslatedUpTo(std::int32_t end) {
  FormatRun& run = Formats();
  // The stream position minus the bytes still buffered is InCur's place in the stream: at 4096
  // with 100 unread bytes, pos is 3996.
  std::int32_t pos = run.InStream->GetPos() - static_cast<std::int32_t>(run.InBufEnd - run.InCur);
  if (end <= pos) return;
  const auto fromBuffer = static_cast<std::size_t>(std::min<std::int64_t>(end - pos, run.InBufEnd - run.InCur));
  run.CurWriter->WriteBytes(run.InCur, fromBuffer);
  run.InCur += fromBuffer;
  pos += static_cast<std::int32_t>(fromBuffer);
  // Bytes beyond the buffer are read directly, and the buffer is then emptied so the next read
  // refills from after `end`.
  if (pos < end) {
    std::string rest(static_cast<std::size_t>(end - pos), '\0');
    run.InStream->Read(rest.data(), static_cast<std::uint32_t>(rest.size()));
    run.CurWriter->WriteStr(rest);
    run.InBufEnd = run.InBuffer + kInBufSize;
    run.InCur = run.InBufEnd;
  }
}

}  // namespace

std::string TargetLanguageText() {
  Sentence& sn = ModuleContext().sentence;
  return std::string(sn.Source->Target.LanguageId);
}

// Untranslated words are source-language text: marked in the target
// language, a spelling checker would take every one of them for a mistake.
std::string SourceLanguageText() {
  Sentence& sn = ModuleContext().sentence;
  return std::string(sn.Source->Text.LanguageId);
}

void SetupRtfMarkup(std::uint16_t options) {
  FormatRun& run = Formats();
  run.RtfMarkup.AltAsField = 0;
  switch (options & 0xF) {
    case 1:
      run.RtfMarkup.AltOpen = "*{\\v ";
      run.RtfMarkup.AltClose = "}";
      break;
    case 2:
      run.RtfMarkup.AltOpen = "{\\field{\\fldinst  MACROBUTTON TrVar{\\v ";
      run.RtfMarkup.AltClose = "} *}}";
      run.RtfMarkup.AltAsField = 1;
      break;
    case 3:
      run.RtfMarkup.AltOpen = "*{\\v ";
      run.RtfMarkup.AltClose = "}";
      run.RtfMarkup.AltAsField = 1;
      break;
    default:
      run.RtfMarkup.AltOpen = "[";
      run.RtfMarkup.AltClose = "]";
      break;
  }
  run.RtfMarkup.FontMode = static_cast<std::uint8_t>((options >> 4) & 0xF);
  run.RtfMarkup.FormOpen.clear();
  run.RtfMarkup.FormClose.clear();
  if (run.RtfMarkup.FontMode == 0) {
    const std::string n = SourceLanguageText();
    run.RtfMarkup.FormOpen = "{\\lang" + n + "\\langnp" + n + " ";
    run.RtfMarkup.FormClose = "}";
  }
  switch ((options >> 8) & 0xF) {
    case 1:
      run.RtfMarkup.FormOpen += "{\\uld ";
      run.RtfMarkup.FormClose.insert(0, "}");
      break;
    case 2:
      run.RtfMarkup.FormOpen += "{\\strike ";
      run.RtfMarkup.FormClose.insert(0, "}");
      break;
    case 3:
      run.RtfMarkup.FormOpen += "{\\i ";
      run.RtfMarkup.FormClose.insert(0, "}");
      break;
    default: break;
  }
  run.RtfReader.RawHighChars = (options >> 12) & 1;
  run.RtfReader.UcValue = 1;
  run.RtfReader.UcStack.clear();
}

std::uint16_t RtfDriver(TStreamObj* inStream, TStreamObj* outStream, std::uint16_t options) {
  FormatRun& run = Formats();
  // The scratch stream comes first, then the input buffer, then the writer; each failure releases
  // what was acquired before it.
  auto* aux = new (std::nothrow) TScratchMemStream(kAuxStreamSize);
  if (aux == nullptr) return 4;
  if (aux->Status != kStreamOk) {
    DisposeStream(aux);
    return 4;
  }
  if (!StartFormatRun(inStream, 1, false)) {
    DisposeStream(aux);
    return 3;
  }
  auto* writer = new (std::nothrow) TRtfWriter(outStream);
  if (writer == nullptr || !writer->Ok()) {
    delete writer;
    DisposeStream(aux);
    ReleaseInputBuffer();
    return 3;
  }
  run.Rtf.AuxStream = aux;
  run.Rtf.DeferredEnds.clear();
  // Items left from an earlier run are freed before the deferred state is reset.
  FreeItemList(run.Rtf.Deferred.Items);
  run.Rtf.Deferred = TDeferredState{};
  SetCurWriter(writer);

  ResetRtfReader();  // every run starts its depth counters at 0
  run.ReadCharProc = RtfReadChar;
  run.SavedReadCharProc = RtfReadChar;
  // The header hook replaces itself with RtfEndOfInput after its first call.
  run.EndOfInputProc = RtfHeaderEndOfInput;
  run.FinishProc = RtfFinish;
  run.NewWordProc = RtfNewWord;
  run.WordEndProc = NoWordEnd;
  run.QuoteChars[0] = run.QuoteChars[1] = 0;
  SetupRtfMarkup(options);
  InstallRtfCharSets();
  run.WordPos.Init(1);
  return 0;
}

bool RtfHeaderEndOfInput() {
  FormatRun& run = Formats();
  TItemChain list;
  std::uint8_t c = ItemMark;
  bool readAny = false;
  while (run.RtfReader.EndOfDocument == 0) {
    c = run.ReadCharProc();
    readAny = true;
    TTokenItem* fresh = TakePendingItems();
    while (fresh != nullptr) {
      TTokenItem* item = fresh;
      fresh = fresh->Next;
      item->Next = nullptr;
      if (item->Kind == kRtfDeferred) {
        item->Kind = kRtfControl;  // read and translated in place
        run.ReadCharProc = RtfReadChar;
        list.Append(item);
        continue;
      }
      const std::string_view name = item->Kind == kRtfControl ? ItemName(item) : std::string_view();
      if (name == "ansi") {
        run.RtfReader.QuotesFromHighBytes = 1;
        list.Append(item);
        list.Append(NewTextItem(kRtfControl, "ansicpg" + CodePageText() + "\\uc1 "));
      } else if (name == "ascii") {
        run.RtfReader.QuotesFromHighBytes = 0;
        list.Append(item);
      } else if (name == "ansicpg") {
        FreeTokenItem(item);
      } else if (name == "deflang") {
        list.Append(item);
        list.Append(NewTextItem(kRtfControl, "deflangfe" + TargetLanguageText() + " "));
      } else if (name == "colortbl" || name == "stylesheet" || name == "info") {
        list.Append(item);
        list.Append(fresh);
        fresh = nullptr;
        WriteChain(list);
        PassGroupRaw();
      } else if (name == "userprops") {
        FreeTokenItem(item);
        list.Append(NewTokenItem(kRtfClose, 0));
      } else if (name == "fonttbl") {
        list.Append(item);
        list.Append(fresh);
        fresh = nullptr;
        WriteChain(list);
        RtfFontTable();
      } else {
        list.Append(item);
      }
    }
    // The first text character ends the header.
    if (c != ItemMark) break;
  }
  WriteChain(list);
  // The character that ended the loop and the reader that read it are parked in PushedChar and
  // SavedReadCharProc behind DeliverPendingItems. This is skipped when nothing was read, or when
  // the document ended on an item.
  if (readAny && (run.RtfReader.EndOfDocument == 0 || c != ItemMark)) {
    run.PushedChar = c;
    run.SavedReadCharProc = run.ReadCharProc;
    run.ReadCharProc = DeliverPendingItems;
  }
  // Only switched when no hook installed during this call has taken the slot.
  if (run.EndOfInputProc == RtfHeaderEndOfInput) run.EndOfInputProc = RtfEndOfInput;
  return false;
}

// The first deferred destination inside a sentence flushes the writer and diverts it into the
// emptied scratch stream, so the rest of the sentence waits there. Each later one records the
// scratch position where it is written, which is where the text after the previous destination
// ends.
void DeferredItemWritten(TRtfWriter& writer) {
  FormatRun& run = Formats();
  if (run.Rtf.AuxStream == nullptr) return;
  if (!run.Rtf.Deferred.Diverted && !run.Rtf.Deferred.InPass && run.EndOfInputProc == RtfEndOfInput) {
    // The rest of the sentence goes to the scratch stream until the
    // destination's text has been translated.
    writer.Flush();
    run.Rtf.AuxStream->Truncate();
    run.Rtf.Deferred.SavedOut = writer.Stream;
    writer.Stream = run.Rtf.AuxStream;
    run.Rtf.Deferred.Diverted = true;
    run.Rtf.DeferredEnds.clear();
    run.EndOfInputProc = BeginDeferredPass;
  } else if (run.Rtf.Deferred.Diverted) {
    run.Rtf.DeferredEnds.push_back(writer.GetPos());
  }
}

// Runs at the sentence end while diverted. The last end position is recorded and the writer gets
// its real stream back. NoSpaceNext is forced so the destination's text follows its control word
// directly; the saved value comes back after the pass.
bool BeginDeferredPass() {
  FormatRun& run = Formats();
  TRtfWriter* writer = RunWriter();
  if (writer == nullptr || !run.Rtf.Deferred.Diverted) {
    run.EndOfInputProc = RtfEndOfInput;
    return RtfEndOfInput();
  }
  run.Rtf.DeferredEnds.push_back(writer->GetPos());
  writer->SavedNoSpace = writer->NoSpaceNext;
  writer->NoSpaceNext = 1;
  writer->Flush();
  writer->Stream = run.Rtf.Deferred.SavedOut;
  run.Rtf.Deferred.Diverted = false;
  // Items still pending belong after the pass; they are kept and queued again in
  // DeferredEndOfInput.
  run.Rtf.Deferred.Items = TakePendingItems();

  // The document's reader is put aside as it stands, bytes already changed
  // in the buffer included, and given back after the pass.
  run.Rtf.Deferred.SavedIn = run.InStream;
  run.Rtf.Deferred.Unread.assign(reinterpret_cast<const char*>(run.InCur),
                                 static_cast<std::size_t>(run.InBufEnd - run.InCur));
  run.Rtf.Deferred.EndOfDocument = run.RtfReader.EndOfDocument;
  run.Rtf.Deferred.GroupDepth = run.RtfReader.GroupDepth;
  run.Rtf.Deferred.UcValue = run.RtfReader.UcValue;
  run.Rtf.Deferred.UcStack = run.RtfReader.UcStack;
  run.Rtf.Deferred.ReadChar = run.ReadCharProc;
  run.Rtf.Deferred.SavedReadChar = run.SavedReadCharProc;
  run.Rtf.Deferred.PushedChar = run.PushedChar;
  run.Rtf.Deferred.InPass = true;

  run.Rtf.AuxStream->Seek(0);
  run.InStream = run.Rtf.AuxStream;
  run.InBufEnd = run.InBuffer + kInBufSize;
  run.InCur = run.InBufEnd;
  run.RtfReader.EndOfDocument = 0;
  run.ReadCharProc = RtfReadChar;
  run.SavedReadCharProc = RtfReadChar;
  run.RtfReader.UcStack.clear();
  // The scratch stream is read as if inside the destination's group; with EndAtTop, the brace that
  // closes it brings the depth to 0 and plants an end byte, ending the sentence there.
  run.RtfReader.GroupDepth = 1;
  run.RtfReader.EndAtTop = 1;
  run.Rtf.Deferred.Pos = 0;
  run.EndOfInputProc = DeferredEndOfInput;
  return false;
}

// While the destination's group is open, this acts as RtfEndOfInput. Once it closes, the
// translated text up to the next recorded end is copied out. With ends {p1, p2}, the first close
// copies to p1 and starts the second destination, and the second close copies to p2 and restores
// the document.
bool DeferredEndOfInput() {
  FormatRun& run = Formats();
  if (run.RtfReader.GroupDepth > 0 && run.RtfReader.EndOfDocument == 0) return RtfEndOfInput();
  // A destination is done: what follows it is already translated.
  run.ReadCharProc = RtfReadChar;
  if (run.Rtf.Deferred.Pos < run.Rtf.DeferredEnds.size())
    CopyTranslatedUpTo(run.Rtf.DeferredEnds[run.Rtf.Deferred.Pos]);
  ++run.Rtf.Deferred.Pos;
  if (run.Rtf.Deferred.Pos < run.Rtf.DeferredEnds.size() && run.RtfReader.EndOfDocument == 0) {
    // The next destination's text starts right after its control word, as
    // the first one's did.
    run.RtfReader.GroupDepth = 1;
    if (TRtfWriter* writer = RunWriter()) writer->NoSpaceNext = 1;
    return false;
  }
  run.RtfReader.EndAtTop = 0;
  RestoreDocumentInput();
  if (run.Rtf.Deferred.Items != nullptr) {
    // The kept items are queued behind an ItemMark placed in front of the unread bytes, so the
    // reader delivers them first.
    if (run.InCur > run.InBuffer) *--run.InCur = ItemMark;
    AppendItem(run.PendingItems, run.Rtf.Deferred.Items);
    run.Rtf.Deferred.Items = nullptr;
  }
  run.Rtf.AuxStream->Truncate();
  run.EndOfInputProc = RtfEndOfInput;
  if (TRtfWriter* writer = RunWriter()) writer->NoSpaceNext = writer->SavedNoSpace;
  return RtfEndOfInput();
}

void RtfFinish(bool /*cancelled*/, TStreamObj* /*outStream*/) {
  FormatRun& run = Formats();
  // The document's own closing brace reaches the output as an item. Text
  // still diverted when the input ended goes out as it is.
  TRtfWriter* writer = RunWriter();
  // Nothing to do unless output is still diverted at the end of input; then the whole scratch
  // stream is appended untranslated.
  if (writer == nullptr || !run.Rtf.Deferred.Diverted || run.Rtf.AuxStream == nullptr) return;
  writer->Flush();
  writer->Stream = run.Rtf.Deferred.SavedOut;
  run.Rtf.Deferred.Diverted = false;
  run.Rtf.AuxStream->Seek(0);
  std::string rest(static_cast<std::size_t>(run.Rtf.AuxStream->GetSize()), '\0');
  run.Rtf.AuxStream->Read(rest.data(), static_cast<std::uint32_t>(rest.size()));
  writer->WriteStr(rest);
  writer->Flush();
}

// Usable in any state: the writer's stream and the document's input are put back first, then the
// kept items are freed, the state is reset and the scratch stream is disposed.
void ReleaseRtfRunStreams(TRtfWriter& writer) {
  FormatRun& run = Formats();
  if (run.Rtf.Deferred.Diverted) writer.Stream = run.Rtf.Deferred.SavedOut;
  if (run.Rtf.Deferred.InPass) run.InStream = run.Rtf.Deferred.SavedIn;
  FreeItemList(run.Rtf.Deferred.Items);
  run.Rtf.Deferred = TDeferredState{};
  run.Rtf.DeferredEnds.clear();
  if (run.Rtf.AuxStream != nullptr) DisposeStream(run.Rtf.AuxStream);
  run.Rtf.AuxStream = nullptr;
}

}  // namespace mireld
