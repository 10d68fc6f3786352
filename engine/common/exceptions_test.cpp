/*
 * Tests the exception types and helpers: localized system and HRESULT messages for each language
 * table and the English fallback, and call names and user names treated as data rather than
 * format. It also covers failed-login text with and without a name, catching by type and by root,
 * copying, ThrowIfFailed's sign test, and GlobalMemory's ownership and allocation failure. Each
 * UiLanguageSwitch sets the language until the end of its scope.
 */
#include "engine/common/exceptions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/common/global_memory_holder.h"
#include "engine/common/ui_language.h"

namespace engine {
namespace {

// Written as a cast so that its two printed forms, 80004005 under %x and -2147467259 under %d, can
// be checked below.
constexpr HRESULT kEFail = static_cast<HRESULT>(0x80004005u);

// The three texts of every language, formatted with call name "GlobalAlloc"
// and error 8, without call name and error 5, and with E_FAIL.
TEST(Exceptions, MessagesInEveryLanguage) {
  struct Case {
    int id;
    const char* withCall;
    const char* withoutCall;
    const char* hresult;
  };
  // English and Chinese texts use %x, so the HRESULT prints as unsigned hex. The other languages
  // use %d and print it signed.
  const Case cases[] = {
      {kUiEnglish, "Error when calling GlobalAlloc, error = 8.", "System error, error = 5.",
       "System error, hresult = 80004005."},
      {kUiChinese, "当呼叫GlobalAlloc出现错误, 错误 = 8.", "System error, error = 5.",
       "系统错误, hresult = 80004005."},
      {kUiDutch, "Fout tijdens het aanroepen GlobalAlloc, fout = 8.", "System fout, fout = 5.",
       "Systeem fout, hresult = -2147467259."},
      {kUiFrench, "Erreur en cours d'appel GlobalAlloc, erreur = 8.", "Erreur système, erreur = 5.",
       "Erreur système, résultat = -2147467259."},
      {kUiGerman, "Fehler beim Aufruf von GlobalAlloc, Fehler = 8.", "Systemfehler, Fehler = 5.",
       "Systemfehler, hresult = -2147467259."},
      {kUiItalian, "Errore durante la chiamata di GlobalAlloc, errore = 8.", "Errore di sistema, errore = 5.",
       "Errore di sistema, hresult = -2147467259."},
      {kUiPortuguese, "Erro ao chamar GlobalAlloc, erro = 8.", "Erro de sistema, erro = 5.",
       "Erro de sistema, hresult = -2147467259."},
      {kUiSpanish, "Error al llamar a GlobalAlloc, error = 8.", "Error del sistema, error = 5.",
       "Error del sistema, hresult = -2147467259."},
  };
  for (const Case& c : cases) {
    UiLanguageSwitch scope(c.id);
    EXPECT_EQ(SystemErrorException("GlobalAlloc", 8).Message(), c.withCall) << c.id;
    EXPECT_EQ(SystemErrorException("", 5).Message(), c.withoutCall) << c.id;
    EXPECT_EQ(HResultException(kEFail).Message(), c.hresult) << c.id;
  }
  // Every other id reads English.
  for (int id : {0, 1, 5, 8, 9, 11, 12, 13, 14, 16, 18, 19, 20, 21, 99}) {
    // Ids with no entry in kTexts fall through to kEnglishTexts in CurrentTexts.
    UiLanguageSwitch scope(id);
    EXPECT_EQ(SystemErrorException("CreateEvent", 6).Message(), "Error when calling CreateEvent, error = 6.");
    EXPECT_EQ(HResultException(0x1234ABCD).Message(), "System error, hresult = 1234abcd.");
  }
}

TEST(Exceptions, NegativeCodesAndUnusualCallNames) {
  UiLanguageSwitch scope(kUiEnglish);
  // FormatNumber casts to unsigned for %x, so -1 prints as ffffffff.
  EXPECT_EQ(SystemErrorException("", -1).Message(), "System error, error = ffffffff.");
  // A call name is data, never a format.
  EXPECT_EQ(SystemErrorException("%s%n", 2).Message(), "Error when calling %s%n, error = 2.");
  std::string longName(5000, 'a');
  // 31 is the English text around the name: "Error when calling " has 19 characters and ", error =
  // 2." has 12.
  EXPECT_EQ(SystemErrorException(longName, 2).Message().size(), longName.size() + 31);
  // German uses %d, so -5 keeps its sign.
  UiLanguageSwitch german(kUiGerman);
  EXPECT_EQ(SystemErrorException("", -5).Message(), "Systemfehler, Fehler = -5.");
}

// Every language reads the one text there is; the name is data, never cut.
TEST(Exceptions, FailedLoginMessage) {
  struct Case {
    std::string userName;
    bool missing;
    std::string expected;
  };
  // With no name, the slot goes together with its following blank, so "User %s failed" becomes
  // "User failed" with a single space. Setting missing drops a given name as well.
  const Case cases[] = {
      {"anna", false, "User anna failed authentication"},
      {"Jürgen Groß", false, "User Jürgen Groß failed authentication"},
      {"%s%n%x", false, "User %s%n%x failed authentication"},
      // No user name: the message names none.
      {"", false, "User failed authentication"},
      {"", true, "User failed authentication"},
      {"anna", true, "User failed authentication"},
  };
  // Ids 0 through 22 all read the one English failed-login text.
  for (int id = 0; id <= 22; ++id) {
    UiLanguageSwitch scope(id);
    for (const Case& c : cases) {
      EXPECT_EQ(FailedLoginMessage(c.userName, c.missing), c.expected) << id << " " << c.userName;
    }
  }
  const std::string longName(3000, 'x');
  // The name is spliced in with replace rather than formatted, so 3000 characters pass through
  // whole.
  EXPECT_EQ(FailedLoginMessage(longName, false), "User " + longName + " failed authentication");
}

TEST(Exceptions, EachTypeIsCaughtAsItselfAndAsTheRoot) {
  UiLanguageSwitch scope(kUiGerman);
  try {
    throw RegistryKeyMissing("Software\\Tavmor\\X");
  } catch (const BrunhaltException& e) {
    EXPECT_EQ(e.Message(), "Software\\Tavmor\\X");
    // Each derived type passes flag 1 to the root constructor, while a bare root keeps the flag it
    // is given.
    EXPECT_EQ(e.flag(), 1);
  }
  try {
    throw StringException("Modul fehlt");
  } catch (const StringException& e) {
    EXPECT_EQ(e.Message(), "Modul fehlt");
  }
  try {
    throw BrunhaltException(0);
  } catch (const BrunhaltException& e) {
    EXPECT_EQ(e.Message(), "Unknown exception.");
    EXPECT_EQ(e.flag(), 0);
  }
  // A copy keeps every field.
  SystemErrorException original("CFile::Open", 2);
  SystemErrorException copy(original);
  EXPECT_EQ(copy.callName(), "CFile::Open");
  EXPECT_EQ(copy.errorCode(), 2);
  EXPECT_EQ(copy.flag(), 1);
}

TEST(Exceptions, ThrowIfFailedThrowsOnlyForFailures) {
  // Zero and positive values, including 1, return quietly. Only negative HRESULTs throw, and they
  // carry the same code.
  for (HRESULT ok : {0, 1, 0x7FFFFFFF}) EXPECT_NO_THROW(ThrowIfFailed(ok));
  for (HRESULT bad : {kEFail, static_cast<HRESULT>(0x8007000Eu), -1}) {
    try {
      ThrowIfFailed(bad);
      ADD_FAILURE() << bad;
    } catch (const HResultException& e) {
      EXPECT_EQ(e.hr(), bad);
    }
  }
}

TEST(GlobalMemoryHolder, OwnsOneBlockAndThrowsWhenAllocationFails) {
  SIZE_T before = platform::GlobalBlockCount();
  {
    // GlobalMemory owns the block. A move leaves the source handle null, and Free releases the
    // block once, so leaving the scope frees nothing more.
    GlobalMemory block(GMEM_MOVEABLE, 16);
    ASSERT_NE(block.handle, nullptr);
    EXPECT_EQ(GlobalSize(block.handle), 16u);
    GlobalMemory moved(std::move(block));
    EXPECT_EQ(block.handle, nullptr);
    EXPECT_EQ(platform::GlobalBlockCount(), before + 1);
    moved.Free();
    EXPECT_EQ(platform::GlobalBlockCount(), before);
  }
  EXPECT_EQ(platform::GlobalBlockCount(), before);
  // The returned limit is restored below. A 65-byte request past the 64 limit must make
  // GlobalMemory throw a SystemErrorException naming GlobalAlloc and carrying a nonzero code.
  SIZE_T limit = platform::SetGlobalBlockLimit(64);
  UiLanguageSwitch scope(kUiEnglish);
  try {
    GlobalMemory tooBig(GMEM_FIXED, 65);
    ADD_FAILURE();
  } catch (const SystemErrorException& e) {
    EXPECT_EQ(e.callName(), "GlobalAlloc");
    EXPECT_NE(e.errorCode(), 0);
  }
  platform::SetGlobalBlockLimit(limit);
  EXPECT_EQ(platform::GlobalBlockCount(), before);
}

}  // namespace
}  // namespace engine
