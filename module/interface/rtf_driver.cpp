#include "module/interface/rtf_driver.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "module/interface/context.h"
#include "module/interface/font_choice.h"
#include "module/interface/format_core.h"
#include "module/interface/rtf_reader.h"
#include "module/interface/rtf_writer.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"

namespace mireld {

TScratchMemStream* AuxStream = nullptr;
std::vector<std::int32_t> DeferredEnds;

namespace {

// What a deferred pass puts aside and gives back.
struct TDeferredState {
  TStreamObj* SavedOut = nullptr;  // the writer's own stream while diverted
  TStreamObj* SavedIn = nullptr;   // the document's input during a pass
  TTokenItem* Items = nullptr;     // items pending when the pass began
  std::size_t Pos = 0;             // next entry of DeferredEnds to copy up to
  bool Diverted = false;
  bool InPass = false;
  // The document's reader where it stopped.
  std::string Unread;
  std::uint8_t EndOfDocument = 0;
  std::int32_t GroupDepth = 0;
  std::uint8_t UcValue = 1;
  std::string UcStack;
  ReadCharFn ReadChar = nullptr;
  ReadCharFn SavedReadChar = nullptr;
  std::uint8_t PushedChar = ItemMark;
};
TDeferredState Deferred;

TRtfWriter* RunWriter() { return dynamic_cast<TRtfWriter*>(CurWriter); }

std::string CodePageText() {
  Sentence& sn = ModuleContext().sentence;
  return sn.Source->Russian ? "1252" : "1251";
}

void InstallRtfCharSets() {
  WordDelimSet.reset();
  for (unsigned char c : std::string_view("\0\r\x1A !(),./:;<>?[\\]", 19)) WordDelimSet.set(c);
  PartEndSet = WordDelimSet;
  PartEndSet.reset(' ');
  SentenceEndSet.reset();
  for (unsigned char c : std::string_view("\0\r\x1A!.:;?", 8)) SentenceEndSet.set(c);
}

void WriteList(TTokenItem*& list) {
  if (list != nullptr) CurWriter->WriteItems(list);
  list = nullptr;
}

void WriteChain(TItemChain& chain) {
  if (TTokenItem* items = chain.Take()) CurWriter->WriteItems(items);
}

// The rest of a group whose first control word has been read, unchanged.
void PassGroupRaw() {
  SkipDepth = 1;
  ReadCharProc = SkipGroupReadChar;
  while (ReadCharProc == SkipGroupReadChar && EndOfDocument == 0) {
    ReadCharProc();
    TTokenItem* chunk = TakePendingItems();
    WriteList(chunk);
  }
}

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

struct TFontTableState {
  std::int32_t Depth = 0;
  std::uint32_t MaxFont = 0;
  std::uint8_t Family = 0;
  std::uint8_t Charset = 0;
};

// One item inside the font table, before it is written.
TTokenItem* TreatFontItem(TTokenItem* item, TFontTableState& st) {
  Sentence& sn = ModuleContext().sentence;
  if (item->Kind == kRtfDeferred) {
    item->Kind = kRtfControl;
    ReadCharProc = RtfReadChar;
    return item;
  }
  if (item->Kind != kRtfControl) return item;
  const std::string_view name = ItemName(item);
  if (name == "f") {
    st.MaxFont = std::max<std::uint32_t>(st.MaxFont, ItemNumber(item, 1));
    st.Family = 0;
  } else if (name == "fcharset") {
    st.Charset = static_cast<std::uint8_t>(std::min<std::uint16_t>(ItemNumber(item, 8), 255));
    if (st.Charset != 2) {
      TTokenItem* replaced = NewTextItem(kRtfControl, sn.Source->Russian ? "fcharset0 " : "fcharset204 ");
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
  Sentence& sn = ModuleContext().sentence;
  platform::String255 name;
  std::uint8_t pitchAndFamily = 0;
  std::uint8_t charSet = 0;
  if (!DefaultCyrillicFont(FontLists[sn.Source->Russian ? 1 : 0], name, pitchAndFamily, charSet)) return;
  const std::string n = std::to_string(number);
  std::string entry = "{\\f" + n + "\\f" + FamilyWord(static_cast<std::uint8_t>(pitchAndFamily >> 4)) +
                      "\\fcharset" + std::to_string(charSet) + "\\fprq" + std::to_string(pitchAndFamily & 0xF) + " ";
  CurWriter->WriteStr(entry);
  WriteEscaped(*CurWriter, name.view());
  CurWriter->WriteStr(";}");
  if (!FormOpen.empty() && FormOpen[0] == '{') FormOpen.insert(1, "\\f" + n);
}

// Entered with the font-table control word written.
void RtfFontTable() {
  Sentence& sn = ModuleContext().sentence;
  TFontTableState st;
  st.Depth = GroupDepth;
  while (GroupDepth >= st.Depth && EndOfDocument == 0) {
    st.Charset = 0;
    std::uint8_t c = ReadCharProc();
    while (c == ItemMark && GroupDepth >= st.Depth) {
      WriteTreatedItems(TakePendingItems(), st);
      if (EndOfDocument != 0) break;
      c = ReadCharProc();
    }
    if (GroupDepth < st.Depth || EndOfDocument != 0) break;

    // A font name, up to its ";" or the next item.
    const std::int32_t nameDepth = GroupDepth;
    std::string name;
    while (c != ItemMark && c != ';' && EndOfDocument == 0) {
      if (c != 26) name += static_cast<char>(c);
      c = ReadCharProc();
    }
    if (st.Charset != 2 && name.size() <= kFontNameField) {
      platform::String255 replaced(name);
      FindCyrillicFont(FontLists[sn.Source->Russian ? 0 : 1], replaced, st.Family, false);
      name = replaced.str();
    }
    WriteEscaped(*CurWriter, name);
    // What stands between the name and its ";" is dropped, but never the
    // brace that closes the entry: a table without ";" stays balanced.
    while (c == ItemMark) {
      if (GroupDepth < nameDepth) {
        if (GroupDepth >= st.Depth) WriteTreatedItems(TakePendingItems(), st);
        break;
      }
      FreeItemList(TakePendingItems());
      if (EndOfDocument != 0) break;
      c = ReadCharProc();
    }
    if (c == ';') CurWriter->WriteStr(";");
  }
  if (GroupDepth < st.Depth && FontMode == 0) WriteExtraFont(st.MaxFont + 1);
  // The table's closing brace.
  TTokenItem* rest = TakePendingItems();
  WriteList(rest);
}

void RestoreDocumentInput() {
  InStream = Deferred.SavedIn;
  InBufEnd = InBuffer + kInBufSize;
  const std::size_t n = std::min(Deferred.Unread.size(), static_cast<std::size_t>(InBufEnd - InBufStart));
  InCur = InBufEnd - n;
  if (n > 0) std::memcpy(InCur, Deferred.Unread.data(), n);
  Deferred.Unread.clear();
  EndOfDocument = Deferred.EndOfDocument;
  GroupDepth = Deferred.GroupDepth;
  UcValue = Deferred.UcValue;
  UcStack = Deferred.UcStack;
  ReadCharProc = Deferred.ReadChar;
  SavedReadCharProc = Deferred.SavedReadChar;
  PushedChar = Deferred.PushedChar;
  Deferred.InPass = false;
}

// Copies the already translated bytes of the scratch stream from the read
// position up to `end` to the output.
void CopyTranslatedUpTo(std::int32_t end) {
  std::int32_t pos = InStream->GetPos() - static_cast<std::int32_t>(InBufEnd - InCur);
  if (end <= pos) return;
  const auto fromBuffer = static_cast<std::size_t>(std::min<std::int64_t>(end - pos, InBufEnd - InCur));
  CurWriter->WriteBytes(InCur, fromBuffer);
  InCur += fromBuffer;
  pos += static_cast<std::int32_t>(fromBuffer);
  if (pos < end) {
    std::string rest(static_cast<std::size_t>(end - pos), '\0');
    InStream->Read(rest.data(), static_cast<std::uint32_t>(rest.size()));
    CurWriter->WriteStr(rest);
    InBufEnd = InBuffer + kInBufSize;
    InCur = InBufEnd;
  }
}

}  // namespace

std::string TargetLanguageText() {
  Sentence& sn = ModuleContext().sentence;
  return sn.Source->Russian ? "1031" : "1049";
}

// Untranslated words are source-language text: marked in the target
// language, a spelling checker would take every one of them for a mistake.
std::string SourceLanguageText() {
  Sentence& sn = ModuleContext().sentence;
  return sn.Source->Russian ? "1049" : "1031";
}

void SetupRtfMarkup(std::uint16_t options) {
  AltAsField = 0;
  switch (options & 0xF) {
    case 1:
      AltOpen = "*{\\v ";
      AltClose = "}";
      break;
    case 2:
      AltOpen = "{\\field{\\fldinst  MACROBUTTON TrVar{\\v ";
      AltClose = "} *}}";
      AltAsField = 1;
      break;
    case 3:
      AltOpen = "*{\\v ";
      AltClose = "}";
      AltAsField = 1;
      break;
    default:
      AltOpen = "[";
      AltClose = "]";
      break;
  }
  FontMode = static_cast<std::uint8_t>((options >> 4) & 0xF);
  FormOpen.clear();
  FormClose.clear();
  if (FontMode == 0) {
    const std::string n = SourceLanguageText();
    FormOpen = "{\\lang" + n + "\\langnp" + n + " ";
    FormClose = "}";
  }
  switch ((options >> 8) & 0xF) {
    case 1: FormOpen += "{\\uld "; FormClose.insert(0, "}"); break;
    case 2: FormOpen += "{\\strike "; FormClose.insert(0, "}"); break;
    case 3: FormOpen += "{\\i "; FormClose.insert(0, "}"); break;
    default: break;
  }
  RawHighChars = (options >> 12) & 1;
  UcValue = 1;
  UcStack.clear();
}

std::uint16_t RtfDriver(TStreamObj* inStream, TStreamObj* outStream, std::uint16_t options) {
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
  AuxStream = aux;
  DeferredEnds.clear();
  FreeItemList(Deferred.Items);
  Deferred = TDeferredState{};
  SetCurWriter(writer);

  ResetRtfReader();  // every run starts its depth counters at 0
  ReadCharProc = RtfReadChar;
  SavedReadCharProc = RtfReadChar;
  EndOfInputProc = RtfHeaderEndOfInput;
  FinishProc = RtfFinish;
  NewWordProc = RtfNewWord;
  WordEndProc = NoWordEnd;
  QuoteChars[0] = QuoteChars[1] = 0;
  SetupRtfMarkup(options);
  InstallRtfCharSets();
  WordPos.Init(1);
  return 0;
}

bool RtfHeaderEndOfInput() {
  TItemChain list;
  std::uint8_t c = ItemMark;
  bool readAny = false;
  while (EndOfDocument == 0) {
    c = ReadCharProc();
    readAny = true;
    TTokenItem* fresh = TakePendingItems();
    while (fresh != nullptr) {
      TTokenItem* item = fresh;
      fresh = fresh->Next;
      item->Next = nullptr;
      if (item->Kind == kRtfDeferred) {
        item->Kind = kRtfControl;  // read and translated in place
        ReadCharProc = RtfReadChar;
        list.Append(item);
        continue;
      }
      const std::string_view name = item->Kind == kRtfControl ? ItemName(item) : std::string_view();
      if (name == "ansi") {
        QuotesFromHighBytes = 1;
        list.Append(item);
        list.Append(NewTextItem(kRtfControl, "ansicpg" + CodePageText() + "\\uc1 "));
      } else if (name == "ascii") {
        QuotesFromHighBytes = 0;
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
    if (c != ItemMark) break;
  }
  WriteChain(list);
  if (readAny && (EndOfDocument == 0 || c != ItemMark)) {
    PushedChar = c;
    SavedReadCharProc = ReadCharProc;
    ReadCharProc = DeliverPendingItems;
  }
  if (EndOfInputProc == RtfHeaderEndOfInput) EndOfInputProc = RtfEndOfInput;
  return false;
}

void DeferredItemWritten(TRtfWriter& writer) {
  if (AuxStream == nullptr) return;
  if (!Deferred.Diverted && !Deferred.InPass && EndOfInputProc == RtfEndOfInput) {
    // The rest of the sentence goes to the scratch stream until the
    // destination's text has been translated.
    writer.Flush();
    AuxStream->Truncate();
    Deferred.SavedOut = writer.Stream;
    writer.Stream = AuxStream;
    Deferred.Diverted = true;
    DeferredEnds.clear();
    EndOfInputProc = BeginDeferredPass;
  } else if (Deferred.Diverted) {
    DeferredEnds.push_back(writer.GetPos());
  }
}

bool BeginDeferredPass() {
  TRtfWriter* writer = RunWriter();
  if (writer == nullptr || !Deferred.Diverted) {
    EndOfInputProc = RtfEndOfInput;
    return RtfEndOfInput();
  }
  DeferredEnds.push_back(writer->GetPos());
  writer->SavedNoSpace = writer->NoSpaceNext;
  writer->NoSpaceNext = 1;
  writer->Flush();
  writer->Stream = Deferred.SavedOut;
  Deferred.Diverted = false;
  Deferred.Items = TakePendingItems();

  // The document's reader is put aside as it stands, bytes already changed
  // in the buffer included, and given back after the pass.
  Deferred.SavedIn = InStream;
  Deferred.Unread.assign(reinterpret_cast<const char*>(InCur), static_cast<std::size_t>(InBufEnd - InCur));
  Deferred.EndOfDocument = EndOfDocument;
  Deferred.GroupDepth = GroupDepth;
  Deferred.UcValue = UcValue;
  Deferred.UcStack = UcStack;
  Deferred.ReadChar = ReadCharProc;
  Deferred.SavedReadChar = SavedReadCharProc;
  Deferred.PushedChar = PushedChar;
  Deferred.InPass = true;

  AuxStream->Seek(0);
  InStream = AuxStream;
  InBufEnd = InBuffer + kInBufSize;
  InCur = InBufEnd;
  EndOfDocument = 0;
  ReadCharProc = RtfReadChar;
  SavedReadCharProc = RtfReadChar;
  UcStack.clear();
  GroupDepth = 1;
  EndAtTop = 1;
  Deferred.Pos = 0;
  EndOfInputProc = DeferredEndOfInput;
  return false;
}

bool DeferredEndOfInput() {
  if (GroupDepth > 0 && EndOfDocument == 0) return RtfEndOfInput();
  // A destination is done: what follows it is already translated.
  ReadCharProc = RtfReadChar;
  if (Deferred.Pos < DeferredEnds.size()) CopyTranslatedUpTo(DeferredEnds[Deferred.Pos]);
  ++Deferred.Pos;
  if (Deferred.Pos < DeferredEnds.size() && EndOfDocument == 0) {
    // The next destination's text starts right after its control word, as
    // the first one's did.
    GroupDepth = 1;
    if (TRtfWriter* writer = RunWriter()) writer->NoSpaceNext = 1;
    return false;
  }
  EndAtTop = 0;
  RestoreDocumentInput();
  if (Deferred.Items != nullptr) {
    if (InCur > InBuffer) *--InCur = ItemMark;
    AppendItem(PendingItems, Deferred.Items);
    Deferred.Items = nullptr;
  }
  AuxStream->Truncate();
  EndOfInputProc = RtfEndOfInput;
  if (TRtfWriter* writer = RunWriter()) writer->NoSpaceNext = writer->SavedNoSpace;
  return RtfEndOfInput();
}

void RtfFinish(bool /*cancelled*/, TStreamObj* /*outStream*/) {
  // The document's own closing brace reaches the output as an item. Text
  // still diverted when the input ended goes out as it is.
  TRtfWriter* writer = RunWriter();
  if (writer == nullptr || !Deferred.Diverted || AuxStream == nullptr) return;
  writer->Flush();
  writer->Stream = Deferred.SavedOut;
  Deferred.Diverted = false;
  AuxStream->Seek(0);
  std::string rest(static_cast<std::size_t>(AuxStream->GetSize()), '\0');
  AuxStream->Read(rest.data(), static_cast<std::uint32_t>(rest.size()));
  writer->WriteStr(rest);
  writer->Flush();
}

void ReleaseRtfRunStreams(TRtfWriter& writer) {
  if (Deferred.Diverted) writer.Stream = Deferred.SavedOut;
  if (Deferred.InPass) InStream = Deferred.SavedIn;
  FreeItemList(Deferred.Items);
  Deferred = TDeferredState{};
  DeferredEnds.clear();
  if (AuxStream != nullptr) DisposeStream(AuxStream);
  AuxStream = nullptr;
}

}  // namespace mireld
