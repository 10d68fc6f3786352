#pragma once
// The two interfaces of the engine's one class, TranslationEngine, as
// abstract classes whose virtual functions come in the hosts' slot order
// after IDispatch's, and the error-information query it also answers.

#include "platform/com/bstr.h"
#include "platform/com/unknown.h"

inline constexpr IID IID_IZQSTranslationEngine = {
    0xB0E170DA, 0xB653, 0x4B68, {0x82, 0x92, 0xB8, 0x99, 0xCC, 0xB0, 0xBE, 0xA9}};
inline constexpr IID IID_IZQSDictionaryBrowsing = {
    0x394346FC, 0x60EC, 0x41D1, {0x8E, 0xE9, 0x95, 0x2B, 0xF5, 0x48, 0xB2, 0x23}};
inline constexpr IID IID_ISupportErrorInfo = {
    0xDF0B3D60, 0x548F, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

// A call the server failed inside, and a call refused because it came back
// in on a thread that already holds the engine.
inline constexpr HRESULT RPC_E_SERVERFAULT = static_cast<HRESULT>(0x80010105u);
inline constexpr HRESULT RPC_E_CALL_REJECTED = static_cast<HRESULT>(0x80010001u);

struct IZQSTranslationEngine : IDispatch {
  // What the engine supports; `features` receives the Features document.
  virtual HRESULT Features(BSTR curOptions, BSTR* features) = 0;
  // Runs a translation job from the host's source into its sink; returns
  // once the sink has been told the job is done.
  virtual HRESULT Translate(BSTR options, IDispatch* translationSource, IDispatch* translationSink) = 0;
  virtual HRESULT TranslateText(BSTR options, BSTR source, BSTR* translation) = 0;
  virtual HRESULT AlternateWords(BSTR options, BSTR currentTranslation, BSTR* alternates) = 0;
  virtual HRESULT SetAlternateWord(BSTR options, BSTR currentTranslation, BSTR alternativeToUse,
                                   BSTR* newTranslation) = 0;
  virtual HRESULT ScanSentences(BSTR options, IDispatch* translationSource, IDispatch* translationSink) = 0;

 protected:
  ~IZQSTranslationEngine() = default;
};

struct IZQSDictionaryBrowsing : IDispatch {
  virtual HRESULT GetDictionaryMetaData(BSTR options, BSTR* result) = 0;
  virtual HRESULT BrowseDictionary(BSTR options, BSTR query, IUnknown* browsingSink) = 0;
  virtual HRESULT GetFieldValues(BSTR options, BSTR* result) = 0;
  virtual HRESULT GetDictionaryInfo(BSTR options, BSTR* result) = 0;
  virtual HRESULT UpdateUserDictionaryEntry(BSTR options, BSTR oldEntry, BSTR newEntry, BSTR* result) = 0;
  virtual HRESULT CreateUserDictionary(BSTR options, BSTR dictionaryName) = 0;
  virtual HRESULT DeleteUserDictionary(BSTR options, BSTR dictionaryName) = 0;
  virtual HRESULT ExecuteCommand(BSTR options, BSTR request, BSTR* result) = 0;

 protected:
  ~IZQSDictionaryBrowsing() = default;
};

struct ISupportErrorInfo : IUnknown {
  virtual HRESULT InterfaceSupportsErrorInfo(REFIID iid) = 0;

 protected:
  ~ISupportErrorInfo() = default;
};
