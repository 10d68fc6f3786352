#include "module/formats/rtf_driver.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "module/driver/context.h"
#include "module/formats/font_choice.h"
#include "module/driver/format_core.h"
#include "module/formats/rtf_reader.h"
#include "module/formats/rtf_writer.h"
#include "module/model/streams.h"
#include "module/model/word_table.h"

namespace mireld {

namespace {

void WriteList(TTextWriter& writer, TTokenItem*& list) {
  if (list != nullptr) writer.WriteItems(list);
  list = nullptr;
}

void WriteChain(TTextWriter& writer, ItemChain& chain) {
  if (TTokenItem* items = chain.Take()) writer.WriteItems(items);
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

struct FontTableState {
  std::int32_t Depth = 0;
  std::uint32_t MaxFont = 0;
  std::uint8_t Family = 0;
  std::uint8_t Charset = 0;
  // The entry names its character set (readers take \'xx bytes in it).
  bool CharsetMarked = false;
  // A destination's first word was met: its text is read in place.
  bool ReadInPlace = false;
};

// One item inside the font table, before it is written.
TTokenItem* TreatFontItem(const Context& cx, TTokenItem* item, FontTableState& st) {
  const Sentence& sn = cx.sentence;
  if (item->Kind == kRtfDeferred) {
    item->Kind = kRtfControl;
    st.ReadInPlace = true;
    return item;
  }
  if (item->Kind != kRtfControl) return item;
  const std::string_view name = ItemName(item);
  if (name == "f") {
    st.MaxFont = std::max<std::uint32_t>(st.MaxFont, ItemNumber(item, 1));
    st.Family = 0;
  } else if (name == "fcharset") {
    st.Charset = static_cast<std::uint8_t>(std::min<std::uint16_t>(ItemNumber(item, 8), 255));
    st.CharsetMarked = true;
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

void WriteTreatedItems(const Context& cx, TTextWriter& writer, TTokenItem* items, FontTableState& st) {
  TTokenItem* out = nullptr;
  while (items != nullptr) {
    TTokenItem* next = items->Next;
    items->Next = nullptr;
    AppendItem(out, TreatFontItem(cx, items, st));
    items = next;
  }
  WriteList(writer, out);
}

}  // namespace

// The rest of a group whose first control word has been read, unchanged.
void RtfReader::PassGroupRaw() {
  state_.SkipDepth = 1;
  mode_ = ReadMode::SkipGroup;
  while (mode_ == ReadMode::SkipGroup && state_.EndOfDocument == 0) {
    ReadChar();
    TTokenItem* chunk = TakePendingItems(run_);
    WriteList(writer_, chunk);
  }
}

// The extra entry for text left in the source language; the untranslated
// words are then set in it.
void RtfReader::WriteExtraFont(std::uint32_t number) {
  Sentence& sn = cx_.sentence;
  platform::String255 name;
  std::uint8_t pitchAndFamily = 0;
  std::uint8_t charSet = 0;
  if (!DefaultCyrillicFont(InstalledFonts()[sn.Source->Is(Language::Russian) ? 1 : 0], name, pitchAndFamily, charSet)) return;
  const std::string n = std::to_string(number);
  std::string entry = "{\\f" + n + "\\f" + FamilyWord(static_cast<std::uint8_t>(pitchAndFamily >> 4)) +
                      "\\fcharset" + std::to_string(charSet) + "\\fprq" + std::to_string(pitchAndFamily & 0xF) + " ";
  writer_.WriteStr(entry);
  WriteHexEscaped(writer_, name.view());
  writer_.WriteStr(";}");
  std::string& formOpen = writer_.Markup.FormOpen;
  if (!formOpen.empty() && formOpen[0] == '{') formOpen.insert(1, "\\f" + n);
}

// Entered with the font-table control word written.
void RtfReader::FontTable() {
  Sentence& sn = cx_.sentence;
  FontTableState st;
  auto writeTreated = [&](TTokenItem* items) {
    WriteTreatedItems(cx_, writer_, items, st);
    if (st.ReadInPlace) mode_ = ReadMode::Text;
    st.ReadInPlace = false;
  };
  st.Depth = state_.GroupDepth;
  while (state_.GroupDepth >= st.Depth && state_.EndOfDocument == 0) {
    st.Charset = 0;
    st.CharsetMarked = false;
    std::uint8_t c = ReadChar();
    while (c == ItemMark && state_.GroupDepth >= st.Depth) {
      writeTreated(TakePendingItems(run_));
      if (state_.EndOfDocument != 0) break;
      c = ReadChar();
    }
    if (state_.GroupDepth < st.Depth || state_.EndOfDocument != 0) break;

    // A font name, up to its ";" or the next item.
    const std::int32_t nameDepth = state_.GroupDepth;
    std::string name;
    while (c != ItemMark && c != ';' && state_.EndOfDocument == 0) {
      if (c != 26) name += static_cast<char>(c);
      c = ReadChar();
    }
    if (st.Charset != 2 && name.size() <= kFontNameField) {
      platform::String255 replaced(name);
      FindCyrillicFont(InstalledFonts()[sn.Source->Is(Language::Russian) ? 0 : 1], replaced, st.Family, false);
      name = replaced.str();
    }
    // A font without its character set would show the translation's bytes in
    // the reader's default code page.
    if (!st.CharsetMarked && !name.empty()) {
      writer_.WriteStr("\\fcharset" + std::string(sn.Source->Target.Charset) + " ");
    }
    WriteHexEscaped(writer_, name);
    // What stands between the name and its ";" is dropped, but never the
    // brace that closes the entry: a table without ";" stays balanced.
    while (c == ItemMark) {
      if (state_.GroupDepth < nameDepth) {
        if (state_.GroupDepth >= st.Depth) writeTreated(TakePendingItems(run_));
        break;
      }
      FreeItemList(TakePendingItems(run_));
      if (state_.EndOfDocument != 0) break;
      c = ReadChar();
    }
    if (c == ';') writer_.WriteStr(";");
  }
  if (state_.GroupDepth < st.Depth && writer_.Markup.FontMode == 0) WriteExtraFont(st.MaxFont + 1);
  // The table's closing brace.
  TTokenItem* rest = TakePendingItems(run_);
  WriteList(writer_, rest);
}

void RtfReader::RestoreDocumentInput() {
  run_.InStream = deferred_.SavedIn;
  run_.InBufEnd = run_.InBuffer + kInBufSize;
  const std::size_t n = std::min(deferred_.Unread.size(), static_cast<std::size_t>(run_.InBufEnd - run_.InBufStart));
  run_.InCur = run_.InBufEnd - n;
  if (n > 0) std::memcpy(run_.InCur, deferred_.Unread.data(), n);
  deferred_.Unread.clear();
  state_.EndOfDocument = deferred_.EndOfDocument;
  state_.GroupDepth = deferred_.GroupDepth;
  state_.UcValue = deferred_.UcValue;
  state_.UcStack = deferred_.UcStack;
  mode_ = deferred_.Mode;
  savedMode_ = deferred_.SavedMode;
  run_.ItemsReady = deferred_.ItemsReady;
  run_.PushedChar = deferred_.PushedChar;
  deferred_.InPass = false;
}

// Copies the already translated bytes of the scratch stream from the read
// position up to `end` to the output.
void RtfReader::CopyTranslatedUpTo(std::int32_t end) {
  std::int32_t pos = run_.InStream->GetPos() - static_cast<std::int32_t>(run_.InBufEnd - run_.InCur);
  if (end <= pos) return;
  const auto fromBuffer = static_cast<std::size_t>(std::min<std::int64_t>(end - pos, run_.InBufEnd - run_.InCur));
  writer_.WriteBytes(run_.InCur, fromBuffer);
  run_.InCur += fromBuffer;
  pos += static_cast<std::int32_t>(fromBuffer);
  if (pos < end) {
    std::string rest(static_cast<std::size_t>(end - pos), '\0');
    run_.InStream->Read(rest.data(), static_cast<std::uint32_t>(rest.size()));
    writer_.WriteStr(rest);
    run_.InBufEnd = run_.InBuffer + kInBufSize;
    run_.InCur = run_.InBufEnd;
  }
}

std::string TargetLanguageText(const Context& cx) { return std::string(cx.sentence.Source->Target.LanguageId); }

std::uint16_t RtfDriver(Context& cx, TStreamObj* inStream, TStreamObj* outStream, std::uint16_t options) {
  FormatRunCore& run = cx.Format;
  auto* aux = new (std::nothrow) TScratchMemStream(kAuxStreamSize);
  if (aux == nullptr) return 4;
  if (aux->Status != kStreamOk) {
    DisposeStream(aux);
    return 4;
  }
  if (!StartFormatRun(cx, inStream, 1, false)) {
    DisposeStream(aux);
    return 3;
  }
  auto* writer = new (std::nothrow) TRtfWriter(cx, outStream, options);
  auto* reader = writer != nullptr ? new (std::nothrow) RtfReader(cx, *writer, aux) : nullptr;
  if (reader == nullptr || !writer->Ok()) {
    delete reader;
    if (reader == nullptr) DisposeStream(aux);
    delete writer;
    ReleaseInputBuffer(run);
    return 3;
  }
  SetCurWriter(cx, writer);
  run.Reader.reset(reader);
  run.QuoteChars[0] = run.QuoteChars[1] = 0;
  InstallCharSets(run, std::string_view("\0\r\x1A !(),./:;<>?[\\]{}", 21), std::string_view("\0\r\x1A!.:;?", 8));
  run.WordPos.Init(1);
  return 0;
}

bool RtfReader::HeaderEndOfInput() {
  ItemChain list;
  std::uint8_t c = ItemMark;
  bool readAny = false;
  while (state_.EndOfDocument == 0) {
    c = ReadChar();
    readAny = true;
    TTokenItem* fresh = TakePendingItems(run_);
    while (fresh != nullptr) {
      TTokenItem* item = fresh;
      fresh = fresh->Next;
      item->Next = nullptr;
      if (item->Kind == kRtfDeferred) {
        item->Kind = kRtfControl;  // read and translated in place
        mode_ = ReadMode::Text;
        list.Append(item);
        continue;
      }
      const std::string_view name = item->Kind == kRtfControl ? ItemName(item) : std::string_view();
      if (name == "ansi") {
        state_.QuotesFromHighBytes = 1;
        list.Append(item);
        list.Append(NewTextItem(kRtfControl, "ansicpg" + std::string(cx_.sentence.Source->Target.CodePage) + "\\uc1 "));
      } else if (name == "ascii") {
        state_.QuotesFromHighBytes = 0;
        list.Append(item);
      } else if (name == "ansicpg") {
        FreeTokenItem(item);
      } else if (name == "deflang") {
        list.Append(item);
        list.Append(NewTextItem(kRtfControl, "deflangfe" + TargetLanguageText(cx_) + " "));
      } else if (name == "colortbl" || name == "stylesheet" || name == "info") {
        list.Append(item);
        list.Append(fresh);
        fresh = nullptr;
        WriteChain(writer_, list);
        PassGroupRaw();
      } else if (name == "userprops") {
        FreeTokenItem(item);
        list.Append(NewTokenItem(kRtfClose, 0));
      } else if (name == "fonttbl") {
        list.Append(item);
        list.Append(fresh);
        fresh = nullptr;
        WriteChain(writer_, list);
        FontTable();
      } else {
        list.Append(item);
      }
    }
    if (c != ItemMark) break;
  }
  WriteChain(writer_, list);
  if (readAny && (state_.EndOfDocument == 0 || c != ItemMark)) {
    run_.PushedChar = c;
    savedMode_ = mode_;
    run_.ItemsReady = true;
  }
  if (end_ == EndMode::Header) end_ = EndMode::Text;
  return false;
}

void RtfReader::DeferredItemWritten(TRtfWriter& writer) {
  // Within a pass the destinations are the pass's own text.
  if (state_.EndAtTop == 1 || aux_ == nullptr) return;
  if (!deferred_.Diverted && !deferred_.InPass && end_ == EndMode::Text) {
    // The rest of the sentence goes to the scratch stream until the
    // destination's text has been translated.
    writer.Flush();
    aux_->Truncate();
    deferred_.SavedOut = writer.Stream;
    writer.Stream = aux_;
    deferred_.Diverted = true;
    deferredEnds_.clear();
    end_ = EndMode::BeginDeferred;
  } else if (deferred_.Diverted) {
    deferredEnds_.push_back(writer.GetPos());
  }
}

bool RtfReader::BeginDeferredPass() {
  if (!deferred_.Diverted) {
    end_ = EndMode::Text;
    return TextEndOfInput();
  }
  deferredEnds_.push_back(writer_.GetPos());
  writer_.SavedNoSpace = writer_.NoSpaceNext;
  writer_.NoSpaceNext = 1;
  writer_.Flush();
  writer_.Stream = deferred_.SavedOut;
  deferred_.Diverted = false;
  deferred_.Items = TakePendingItems(run_);

  // The document's reader is put aside as it stands, bytes already changed
  // in the buffer included, and given back after the pass.
  deferred_.SavedIn = run_.InStream;
  deferred_.Unread.assign(reinterpret_cast<const char*>(run_.InCur),
                          static_cast<std::size_t>(run_.InBufEnd - run_.InCur));
  deferred_.EndOfDocument = state_.EndOfDocument;
  deferred_.GroupDepth = state_.GroupDepth;
  deferred_.UcValue = state_.UcValue;
  deferred_.UcStack = state_.UcStack;
  deferred_.Mode = mode_;
  deferred_.SavedMode = savedMode_;
  deferred_.ItemsReady = run_.ItemsReady;
  deferred_.PushedChar = run_.PushedChar;
  deferred_.InPass = true;

  aux_->Seek(0);
  run_.InStream = aux_;
  run_.InBufEnd = run_.InBuffer + kInBufSize;
  run_.InCur = run_.InBufEnd;
  state_.EndOfDocument = 0;
  mode_ = ReadMode::Text;
  savedMode_ = ReadMode::Text;
  run_.ItemsReady = false;
  state_.UcStack.clear();
  state_.GroupDepth = 1;
  state_.EndAtTop = 1;
  deferred_.Pos = 0;
  end_ = EndMode::Deferred;
  return false;
}

bool RtfReader::DeferredEndOfInput() {
  if (state_.GroupDepth > 0 && state_.EndOfDocument == 0) return TextEndOfInput();
  // A destination is done: what follows it is already translated. Reading
  // starts afresh here, so no earlier delivery of items is still due.
  mode_ = ReadMode::Text;
  run_.ItemsReady = false;
  if (deferred_.Pos < deferredEnds_.size())
    CopyTranslatedUpTo(deferredEnds_[deferred_.Pos]);
  ++deferred_.Pos;
  if (deferred_.Pos < deferredEnds_.size() && state_.EndOfDocument == 0) {
    // The next destination's text starts right after its control word, as
    // the first one's did.
    state_.GroupDepth = 1;
    writer_.NoSpaceNext = 1;
    return false;
  }
  state_.EndAtTop = 0;
  RestoreDocumentInput();
  if (deferred_.Items != nullptr) {
    if (run_.InCur > run_.InBuffer) *--run_.InCur = ItemMark;
    AppendItem(run_.PendingItems, deferred_.Items);
    deferred_.Items = nullptr;
  }
  aux_->Truncate();
  end_ = EndMode::Text;
  writer_.NoSpaceNext = writer_.SavedNoSpace;
  return TextEndOfInput();
}

void RtfReader::Finish(bool /*cancelled*/, TStreamObj* /*outStream*/) {
  // The document's own closing brace reaches the output as an item. Text
  // still diverted when the input ended goes out as it is.
  if (!deferred_.Diverted || aux_ == nullptr) return;
  writer_.Flush();
  writer_.Stream = deferred_.SavedOut;
  deferred_.Diverted = false;
  aux_->Seek(0);
  std::string rest(static_cast<std::size_t>(aux_->GetSize()), '\0');
  aux_->Read(rest.data(), static_cast<std::uint32_t>(rest.size()));
  writer_.WriteStr(rest);
  writer_.Flush();
}

void RtfReader::ReleaseStreams(TRtfWriter& writer) {
  if (deferred_.Diverted) writer.Stream = deferred_.SavedOut;
  if (deferred_.InPass) run_.InStream = deferred_.SavedIn;
  FreeItemList(deferred_.Items);
  deferred_ = DeferredState{};
  deferredEnds_.clear();
  if (aux_ != nullptr) DisposeStream(aux_);
  aux_ = nullptr;
}

}  // namespace mireld
