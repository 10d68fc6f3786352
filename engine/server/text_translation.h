#pragma once
// Translating one text of a job: the module call with its safety net (the
// bad-input record, the source echoed on failure, the module reloaded after
// a failure of its own).
#include <string>

#include "engine/common/files.h"

namespace engine {

// The Errors element of a result, with the message.
std::u16string ErrorsElement(const std::u16string& message);
// The result markup of a text that was not translated: the Errors element
// with the message, then the source text as its own translation.
std::u16string FailedTranslation(const std::u16string& message, const std::u16string& text);

// No-break spaces become blanks (the module reads an ellipsis itself).
std::u16string NormalizeInputText(const std::u16string& text);

// The on-disk copy of the text being translated, so that a text that brings
// the server down can be found afterwards. A copy left by an earlier text is
// moved into the "Bad Inputs" folder below `folder` first. Nothing is
// recorded unless both language codes are plain (letters, digits, "-", at
// most 16 each). The record is deleted when the object goes.
class BadInputRecord {
 public:
  BadInputRecord(const std::string& folder, const std::u16string& sourceLanguage,
                 const std::u16string& translationLanguage, const std::u16string& text);
  const std::string& path() const { return file_.path(); }

 private:
  TemporaryFile file_;
};

// The folder of the live record: the one holding the "Bad Inputs" folder.
std::string BadInputRecordFolder();

}  // namespace engine
