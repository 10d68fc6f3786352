#include "module/model/name_transcription.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/strings/literals.h"

namespace mireld {
namespace {

using platform::cp1251;
using platform::latin1;

struct NameCase {
  std::string in;
  std::string out;
};

void ExpectName(bool to_latin, const NameCase& c) {
  platform::String255 result;
  TranscribeName(to_latin, c.in, result);
  EXPECT_EQ(result.str(), c.out) << c.in;
}

// --- German names in Russian letters ---

TEST(NameTranscriptionTest, GermanToRussian) {
  const NameCase cases[] = {
      {"Tom", cp1251("Том").str()},
      {"Maria", cp1251("Мария").str()},              // -ia at the end
      {latin1("Müller").str(), cp1251("Мюллер").str()},
      {latin1("Weiß").str(), cp1251("Вайс").str()},  // ei, final ß
      {latin1("Schäfer").str(), cp1251("Шефер").str()},
      {latin1("Strauß").str(), cp1251("Штраус").str()},  // st- at the start, au
      {"Neumann", cp1251("Нойманн").str()},
      {latin1("Häuser").str(), cp1251("Хойзер").str()},
      {"Bauer", cp1251("Бауэр").str()},
      {"Tschirner", cp1251("Чирнер").str()},
      {"Zimmermann", cp1251("Циммерманн").str()},
      {"Sabine", cp1251("Забине").str()},            // s before a vowel
      {"Hans", cp1251("Ханс").str()},
      {"Jochen", cp1251("Йохен").str()},
      {latin1("Jürgen").str(), cp1251("Юрген").str()},
      {"Tanja", cp1251("Таня").str()},               // ja after a consonant too
      {"Dieter", cp1251("Дитер").str()},
      {"Becker", cp1251("Бекер").str()},
      {"Kuhn", cp1251("Кун").str()},                 // h after a vowel is silent
      {"Johannes", cp1251("Йоханнес").str()},        // ... but not before one
      {"Michael", cp1251("Михаэль").str()},          // e after a vowel, soft final l
      {latin1("Köln").str(), cp1251("Кёльн").str()},
      {"Karl", cp1251("Карл").str()},
      {"Emma", cp1251("Эмма").str()},
      {latin1("Gauß").str(), cp1251("Гаус").str()},
      {latin1("Meißen").str(), cp1251("Майссен").str()},  // ß between vowels
      {"Fuchs", cp1251("Фукс").str()},
      {"Cecilie", cp1251("Цецили").str()},
      {"Philipp", cp1251("Филипп").str()},
      {"MAYER", cp1251("МАЙЕР").str()},              // all capitals stay so
      {"Lehmann-Schulz", cp1251("Леманн-Шульц").str()},
      {"McDonald", cp1251("МкДональд").str()},
      {latin1("René").str(), cp1251("Рене").str()},
      {"", ""},
  };
  for (const auto& c : cases) ExpectName(false, c);
}

// --- Russian names in German letters (Duden) ---

TEST(NameTranscriptionTest, RussianToGerman) {
  const NameCase cases[] = {
      {cp1251("Иван").str(), "Iwan"},
      {cp1251("Юрий").str(), "Juri"},              // -ий at the end
      {cp1251("Сергей").str(), "Sergei"},
      {cp1251("Наташа").str(), "Natascha"},
      {cp1251("Жуков").str(), "Schukow"},
      {cp1251("Щукин").str(), "Schtschukin"},
      {cp1251("Чехов").str(), "Tschechow"},
      {cp1251("Хрущёв").str(), "Chruschtschow"},   // ё after щ
      {cp1251("Пётр").str(), "Pjotr"},
      {cp1251("Евгений").str(), "Jewgeni"},        // е at the start
      {cp1251("Достоевский").str(), "Dostojewski"},  // е after a vowel
      {cp1251("Татьяна").str(), "Tatjana"},
      {cp1251("Василий").str(), "Wassili"},        // с between vowels
      {cp1251("Алексей").str(), "Alexei"},
      {cp1251("Цветаева").str(), "Zwetajewa"},
      {cp1251("Крылов").str(), "Krylow"},
      {cp1251("Толстой").str(), "Tolstoi"},
      {cp1251("Ксения").str(), "Xenija"},
      {cp1251("ЮРИЙ").str(), "JURI"},
      {cp1251("Ильич").str(), "Iljitsch"},
      {cp1251("Римский-Корсаков").str(), "Rimski-Korsakow"},
  };
  for (const auto& c : cases) ExpectName(true, c);
}

// No byte of the source layout survives: it would be another letter in the
// target's (ü is ь, ß is Я in Windows-1251).
TEST(NameTranscriptionTest, NoSourceByteReachesTheResult) {
  const std::string german[] = {latin1("Müßiggänger").str(), latin1("Ærø").str(), latin1("Björk").str()};
  for (const auto& w : german) {
    platform::String255 r;
    TranscribeName(false, w, r);
    for (char c : r.view()) {
      const auto b = static_cast<unsigned char>(c);
      EXPECT_TRUE(b < 0x80 || (b >= 0xC0) || b == 0xB8 || b == 0xA8) << w;
    }
  }
  platform::String255 r;
  TranscribeName(true, cp1251("Ёлкин №5").str(), r);
  for (char c : r.view()) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << r.str();
}

}  // namespace
}  // namespace mireld
