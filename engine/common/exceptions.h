#pragma once
// The engine's own exceptions. Thrown by value, caught by reference to
// BrunhaltException; Message gives the text in the user-interface language
// in force when it is called, as narrow text in the ANSI code page (UTF-8).

#include <cstdint>
#include <string>

#include "platform/com/com_types.h"

namespace engine {

class BrunhaltException {
 public:
  explicit BrunhaltException(int flag);
  BrunhaltException(const BrunhaltException&) = default;
  BrunhaltException& operator=(const BrunhaltException&) = default;
  virtual ~BrunhaltException() = default;

  virtual std::string Message() const;
  int flag() const { return flag_; }

 protected:
  // Called last by every constructor (not by copies); a hook for debugging.
  void OnConstructed() {}

 private:
  std::int32_t flag_;
};

class StringException : public BrunhaltException {
 public:
  explicit StringException(const std::string& text);
  std::string Message() const override;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

class SystemErrorException : public BrunhaltException {
 public:
  SystemErrorException(const std::string& callName, int errorCode);
  std::string Message() const override;
  const std::string& callName() const { return callName_; }
  int errorCode() const { return errorCode_; }

 private:
  std::string callName_;
  std::int32_t errorCode_;
};

class HResultException : public BrunhaltException {
 public:
  explicit HResultException(HRESULT hr);
  // `detail` says what failed in words (a file and the cause); the message
  // is still the code's.
  HResultException(HRESULT hr, std::string detail);
  std::string Message() const override;
  HRESULT hr() const { return hr_; }
  const std::string& detail() const { return detail_; }

 private:
  HRESULT hr_;
  std::string detail_;
};

class RegistryKeyMissing : public BrunhaltException {
 public:
  explicit RegistryKeyMissing(const std::string& keyPath);
  std::string Message() const override;  // the key path itself
  const std::string& keyPath() const { return keyPath_; }

 private:
  std::string keyPath_;
};

// The message for a failed login to a remote translation service, in the
// user-interface language in force. With `userNameMissing` (or an empty
// name) the login was tried without a user name, and the message names none.
std::string FailedLoginMessage(const std::string& userName, bool userNameMissing);

// Returns for a success or informational HRESULT; throws HResultException
// for a failure (negative) one.
void ThrowIfFailed(HRESULT hr);

}  // namespace engine
