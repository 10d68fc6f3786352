#include "engine/common/exceptions.h"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/common/ui_language.h"

namespace engine {
namespace {

struct MessageTexts {
  int id;
  const char* withCall;
  const char* withoutCall;
  const char* hresult;
  const char* failedLogin;  // one %s, the user name
};

// The failed-login text exists only in English so far; every language reads it.
constexpr const char* kFailedLoginEnglish = "User %s failed authentication";

// UTF-8, which is what the ANSI code page widens from here.
constexpr MessageTexts kEnglishTexts = {kUiEnglish, "Error when calling %s, error = %x.",
                                        "System error, error = %x.", "System error, hresult = %x.",
                                        kFailedLoginEnglish};

constexpr MessageTexts kTexts[] = {
    {kUiChinese, "当呼叫%s出现错误, 错误 = %x.", "System error, error = %x.", "系统错误, hresult = %x.",
     kFailedLoginEnglish},
    {kUiDutch, "Fout tijdens het aanroepen %s, fout = %d.", "System fout, fout = %d.",
     "Systeem fout, hresult = %d.", kFailedLoginEnglish},
    {kUiFrench, "Erreur en cours d'appel %s, erreur = %d.", "Erreur système, erreur = %d.",
     "Erreur système, résultat = %d.", kFailedLoginEnglish},
    {kUiGerman, "Fehler beim Aufruf von %s, Fehler = %d.", "Systemfehler, Fehler = %d.",
     "Systemfehler, hresult = %d.", kFailedLoginEnglish},
    {kUiItalian, "Errore durante la chiamata di %s, errore = %d.", "Errore di sistema, errore = %d.",
     "Errore di sistema, hresult = %d.", kFailedLoginEnglish},
    {kUiPortuguese, "Erro ao chamar %s, erro = %d.", "Erro de sistema, erro = %d.",
     "Erro de sistema, hresult = %d.", kFailedLoginEnglish},
    {kUiSpanish, "Error al llamar a %s, error = %d.", "Error del sistema, error = %d.",
     "Error del sistema, hresult = %d.", kFailedLoginEnglish},
};

const MessageTexts& CurrentTexts() {
  int id = g_uiLanguage;
  for (const MessageTexts& texts : kTexts) {
    if (texts.id == id) return texts;
  }
  return kEnglishTexts;
}

// printf into a string of whatever length it takes.
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string result;
  if (length > 0) {
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, again);
    result.assign(buffer.data(), static_cast<std::size_t>(length));
  }
  va_end(again);
  return result;
}

// The tables hold one %s (with call name) and one %d or %x each; the number
// goes in signed for %d and unsigned for %x, as those conversions expect.
std::string FormatNumber(const char* format, const std::string* text, std::int32_t number) {
  std::string_view view(format);
  bool hex = view.find("%x") != std::string_view::npos;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat"
  if (text != nullptr) {
    return hex ? Format(format, text->c_str(), static_cast<unsigned>(number))
               : Format(format, text->c_str(), static_cast<int>(number));
  }
  return hex ? Format(format, static_cast<unsigned>(number)) : Format(format, static_cast<int>(number));
#pragma GCC diagnostic pop
}

}  // namespace

BrunhaltException::BrunhaltException(int flag) : flag_(flag) { OnConstructed(); }

std::string BrunhaltException::Message() const { return "Unknown exception."; }

StringException::StringException(const std::string& text) : BrunhaltException(1), text_(text) {
  OnConstructed();
}

std::string StringException::Message() const { return text_; }

SystemErrorException::SystemErrorException(const std::string& callName, int errorCode)
    : BrunhaltException(1), callName_(callName), errorCode_(errorCode) {
  OnConstructed();
}

std::string SystemErrorException::Message() const {
  const MessageTexts& texts = CurrentTexts();
  if (callName_.empty()) return FormatNumber(texts.withoutCall, nullptr, errorCode_);
  return FormatNumber(texts.withCall, &callName_, errorCode_);
}

HResultException::HResultException(HRESULT hr) : BrunhaltException(1), hr_(hr) { OnConstructed(); }

HResultException::HResultException(HRESULT hr, std::string detail)
    : BrunhaltException(1), hr_(hr), detail_(std::move(detail)) {
  OnConstructed();
}

std::string HResultException::Message() const { return FormatNumber(CurrentTexts().hresult, nullptr, hr_); }

RegistryKeyMissing::RegistryKeyMissing(const std::string& keyPath) : BrunhaltException(1), keyPath_(keyPath) {
  OnConstructed();
}

std::string RegistryKeyMissing::Message() const { return keyPath_; }

std::string FailedLoginMessage(const std::string& userName, bool userNameMissing) {
  // The name is placed by hand: it is the user's text, never a format.
  std::string text = CurrentTexts().failedLogin;
  const std::size_t slot = text.find("%s");
  if (slot == std::string::npos) return text;
  if (!userNameMissing && !userName.empty()) return text.replace(slot, 2, userName);
  // Without a name the slot goes with one blank beside it, so no double blank is left.
  std::size_t from = slot;
  std::size_t count = 2;
  if (slot + 2 < text.size() && text[slot + 2] == ' ') {
    ++count;
  } else if (slot > 0 && text[slot - 1] == ' ') {
    --from;
    ++count;
  }
  return text.erase(from, count);
}

void ThrowIfFailed(HRESULT hr) {
  if (hr < 0) throw HResultException(hr);
}

}  // namespace engine
