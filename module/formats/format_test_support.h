// Helpers the document-format tests share: memory streams over test bytes,
// token items built from numbers and shown as text, a reader loop and a word
// loop standing in for the text driver, and a writer fed from a call list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "module/driver/context.h"
#include "module/driver/format_core.h"
#include "module/model/streams.h"
#include "module/model/token_items.h"
#include "module/model/word_table.h"
#include "testkit/memory_streams.h"

namespace mireld::format_test {

using InputStream = ::testkit::InputStream;
using OutputStream = ::testkit::OutputStream;

// Reader items as P<extra lines>.<indent>.<bullets>.<bullet char>, I<indent>,
// R<run id> and Q, with the quote character's number after it when
// `quoteChars` and "o" or "c" when the quote opens or closes; joined by '+'.
inline std::string RenderTextItems(const TTokenItem* items, bool quoteChars) {
  std::string s;
  for (; items != nullptr; items = items->Next) {
    if (!s.empty()) s += '+';
    switch (items->Kind) {
      case kItemParagraph:
        s += "P" + std::to_string(items->ExtraLines()) + "." + std::to_string(items->ParaIndent()) + "." +
             std::to_string(items->BulletCount()) + "." + std::to_string(items->BulletChar());
        break;
      case kItemEllipsis: s += "E"; break;
      case kItemIndent: s += "I" + std::to_string(items->Value16()); break;
      case kItemQuote:
        s += quoteChars ? "Q" + std::to_string(items->QuoteChar()) : std::string("Q");
        if (items->PayloadSize() > 1 && items->Payload()[1] == 1) s += 'o';
        if (items->PayloadSize() > 1 && items->Payload()[1] == 2) s += 'c';
        break;
      case kItemSourceRun: s += "R" + std::to_string(items->Value16()); break;
      default: s += "?"; break;
    }
  }
  return s;
}

// Reads the started run like the text driver: items are taken at each
// ItemMark and kept to the end (so a later indentation item can still join its
// paragraph item); the end-of-input test follows each 26. 26 shows as '#',
// 0x7F as `shown7F`, item lists as {...} (see RenderTextItems).
inline std::string ReadLikeTextDriver(Context& cx, bool quoteChars, char shown7F) {
  FormatRunCore& run = cx.Format;
  std::string text;
  std::vector<TTokenItem*> lists;
  for (int guard = 0; guard < 100000; ++guard) {
    const std::uint8_t c = run.Reader->ReadChar();
    if (c == ItemMark) {
      lists.push_back(TakePendingItems(run));
      text += "{" + std::to_string(lists.size() - 1) + "}";
    } else if (c == 26) {
      text += '#';
      if (run.Reader->EndOfInput()) break;
    } else {
      text += c == 0x7F ? shown7F : static_cast<char>(c);
    }
  }
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const std::string key = "{" + std::to_string(i) + "}";
    text.replace(text.find(key), key.size(), "{" + RenderTextItems(lists[i], quoteChars) + "}");
    FreeItemList(lists[i]);
  }
  return text;
}

// The text driver's part in miniature, once a driver has started: characters
// are gathered into words, items go with the open word or straight out
// between words, a 26 ends the sentence and asks the end-of-input hook. Every
// word is written back as it was read with `flags` (a translation that changes
// nothing); `transform` may change it. Ends the run into `out`.
inline void CopyWords(Context& cx, TStreamObj* out, std::uint16_t flags,
                      std::string (*transform)(const std::string&), int maxSentences) {
  FormatRunCore& run = cx.Format;
  std::string word;
  TTokenItem* items = nullptr;
  auto endWord = [&] {
    if (word.empty()) return;
    run.CurWriter->WriteWord(transform != nullptr ? transform(word) : word, items, flags);
    word.clear();
    items = nullptr;
  };
  int guard = 0;
  while (!run.Reader->EndOfInput() && ++guard < maxSentences) {
    for (;;) {
      const std::uint8_t c = run.Reader->ReadChar();
      if (c == ItemMark) {
        TTokenItem* taken = TakePendingItems(run);
        if (word.empty()) {
          if (taken != nullptr) run.CurWriter->WriteItems(taken);
        } else {
          AppendItem(items, taken);
        }
        continue;
      }
      if (c == 26) {
        endWord();
        break;
      }
      if (run.WordDelimSet.test(c)) {
        endWord();
        if (c != ' ') run.CurWriter->WriteWord(std::string(1, static_cast<char>(c)), nullptr, 4);
        continue;
      }
      if (word.empty()) run.Reader->NewWord(items);
      word += static_cast<char>(c);
    }
  }
  endWord();
  run.CurWriter->Flush();
  run.Reader->Finish(false, out);
  DisposeCurWriter(cx, false);
}

// The text driver's part in miniature for a started run: word characters
// (all but blanks) are gathered, the source-run hook runs at each word's first
// letter and the word-end hook at its end, each word is written back with
// `flags`, and the end-of-input test follows every 26. Finishes the run into
// `out`; gives the words read, each followed by "|".
inline std::string CopyRunWords(Context& cx, std::uint16_t flags, TStreamObj* out) {
  FormatRunCore& run = cx.Format;
  std::string word;
  TTokenItem* items = nullptr;
  std::string collected;
  auto endWord = [&] {
    if (word.empty()) return;
    run.Reader->WordEnd();
    run.CurWriter->WriteWord(word, items, flags);
    collected += word + "|";
    word.clear();
    items = nullptr;
  };
  for (int guard = 0; guard < 100000; ++guard) {
    const std::uint8_t c = run.Reader->ReadChar();
    if (c == ItemMark) {
      TTokenItem* taken = TakePendingItems(run);
      if (word.empty()) {
        run.CurWriter->WriteItems(taken);
      } else {
        AppendItem(items, taken);
      }
    } else if (c == 26 || c == ' ') {
      endWord();
      if (c == 26 && run.Reader->EndOfInput()) break;
    } else {
      if (word.empty()) run.Reader->NewWord(items);
      word += static_cast<char>(c);
    }
  }
  endWord();
  run.CurWriter->Flush();
  run.Reader->Finish(false, out);
  return collected;
}

// One writer call of a test: a word with its flags and items, or "!items" for
// WriteItems alone.
struct Call {
  std::string word;
  std::uint16_t flags;
  std::vector<std::vector<int>> items;  // per item: kind and 16-bit payload fields
};

inline TTokenItem* MakeItems(const std::vector<std::vector<int>>& wanted) {
  TTokenItem* list = nullptr;
  for (const auto& fields : wanted) {
    TTokenItem* item = NewReaderItem(static_cast<std::uint8_t>(fields[0]));
    for (std::size_t i = 1; i < fields.size(); ++i) item->SetWord(i - 1, static_cast<std::uint16_t>(fields[i]));
    if (fields[0] == kItemQuote) item->Payload()[0] = static_cast<std::uint8_t>(fields[1]);
    AppendItem(list, item);
  }
  return list;
}

// The bytes a `Writer` (constructed on the context, a stream and the markers
// setting) writes for `calls`.
template <class Writer>
std::string WriteCalls(Context& cx, const std::vector<Call>& calls, bool markers, bool showAlternatives,
                       bool russianSource) {
  Sentence& sn = cx.sentence;
  FormatRunCore& run = cx.Format;
  OutputStream out;
  sn.Source = &SourceLanguageOf(russianSource);
  run.ShowAlternatives = showAlternatives;
  Writer w(cx, &out, markers);
  for (const auto& c : calls) {
    TTokenItem* items = MakeItems(c.items);
    if (c.word == "!items") {
      w.WriteItems(items);
    } else {
      w.WriteWord(c.word, items, c.flags);
    }
  }
  w.Flush();
  run.ShowAlternatives = false;
  sn.Source = &SourceLanguageOf(false);
  return out.Text();
}

}  // namespace mireld::format_test
