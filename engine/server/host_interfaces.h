#pragma once
// The translation host's interfaces that the engine calls: a source of
// texts, a sink for their results and a sink for dictionary entries found
// by a browse. Abstract classes whose virtual functions come in slot order
// after IDispatch's; the engine calls them only through these slots.

#include "platform/com/bstr.h"
#include "platform/com/unknown.h"

inline constexpr IID IID_ITranslationSource = {
    0x85F6CB65, 0xC5F6, 0x43BD, {0xA2, 0x6B, 0x04, 0x32, 0x47, 0x44, 0xDC, 0x7C}};
inline constexpr IID IID_ITranslationSink = {
    0xD69453F4, 0x7C7B, 0x43D7, {0x87, 0xBD, 0x7E, 0x68, 0xE0, 0x5B, 0x4A, 0xDA}};
inline constexpr IID IID_IDictionaryBrowsingSink = {
    0xA80E3376, 0x9BB9, 0x4D35, {0x9D, 0x60, 0xFB, 0x11, 0xBC, 0x6F, 0x84, 0x49}};

struct ITranslationSource : IDispatch {
  // The next input text, which the caller frees. A failure ends the input.
  virtual HRESULT NextText(BSTR* text) = 0;

 protected:
  ~ITranslationSource() = default;
};

struct ITranslationSink : IDispatch {
  // One result, in input order; the caller keeps and frees the text.
  virtual HRESULT PutText(BSTR text) = 0;
  // Once at the end of a job: 1 finished, 0 failed. The result is ignored.
  virtual HRESULT Done(LONG flag) = 0;

 protected:
  ~ITranslationSink() = default;
};

struct IDictionaryBrowsingSink : IDispatch {
  // One entry found; a failure ends the search of the current dictionary.
  virtual HRESULT PutEntry(BSTR entry) = 0;
  // Once at the end: 1 after the search completed, 0 when it failed.
  virtual HRESULT Done(LONG flag) = 0;

 protected:
  ~IDictionaryBrowsingSink() = default;
};
