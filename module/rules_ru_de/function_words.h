// The function words the Russian-to-German rules look for in the source and
// write into the translation, each spelled once: Russian in Windows-1251,
// German in Latin-1, as the sentence holds them.
#pragma once

#include <string_view>

#include "platform/strings/literals.h"

namespace mireld::rules_ru::words {

// --- Russian personal pronouns ---------------------------------------------------
inline constexpr auto kYa = platform::cp1251("я");
inline constexpr auto kTy = platform::cp1251("ты");
inline constexpr auto kOn = platform::cp1251("он");
inline constexpr auto kOna = platform::cp1251("она");
inline constexpr auto kOno = platform::cp1251("оно");
inline constexpr auto kMy = platform::cp1251("мы");
inline constexpr auto kVy = platform::cp1251("вы");
inline constexpr auto kOni = platform::cp1251("они");
// Their oblique forms; after a preposition the third person takes н- (у него).
inline constexpr auto kMenya = platform::cp1251("меня");
inline constexpr auto kMne = platform::cp1251("мне");
inline constexpr auto kMnoj = platform::cp1251("мной");
inline constexpr auto kMnoyu = platform::cp1251("мною");
inline constexpr auto kTebya = platform::cp1251("тебя");
inline constexpr auto kTebe = platform::cp1251("тебе");
inline constexpr auto kToboj = platform::cp1251("тобой");
inline constexpr auto kEgo = platform::cp1251("его");
inline constexpr auto kEmu = platform::cp1251("ему");
inline constexpr auto kIm = platform::cp1251("им");
inline constexpr auto kEe = platform::cp1251("ее");
inline constexpr auto kEj = platform::cp1251("ей");
inline constexpr auto kNego = platform::cp1251("него");
inline constexpr auto kNemu = platform::cp1251("нему");
inline constexpr auto kNem = platform::cp1251("нем");
inline constexpr auto kNim = platform::cp1251("ним");
inline constexpr auto kNee = platform::cp1251("нее");
inline constexpr auto kNej = platform::cp1251("ней");
inline constexpr auto kNas = platform::cp1251("нас");
inline constexpr auto kNam = platform::cp1251("нам");
inline constexpr auto kNami = platform::cp1251("нами");
inline constexpr auto kVas = platform::cp1251("вас");
inline constexpr auto kVam = platform::cp1251("вам");
inline constexpr auto kVami = platform::cp1251("вами");
inline constexpr auto kIh = platform::cp1251("их");
inline constexpr auto kImi = platform::cp1251("ими");
inline constexpr auto kNih = platform::cp1251("них");
inline constexpr auto kNimi = platform::cp1251("ними");

// --- Russian pronoun and auxiliary stems of the dictionary -------------------------
inline constexpr auto kEt = platform::cp1251("эт");    // этот
inline constexpr auto kCh = platform::cp1251("ч");     // что, чей
inline constexpr auto kSvo = platform::cp1251("сво");  // свой
inline constexpr auto kBud = platform::cp1251("буд");  // будет
inline constexpr auto kByl = platform::cp1251("был");  // был, была, было, были

// --- Russian быть ------------------------------------------------------------------
inline constexpr auto kBylo = platform::cp1251("было");
inline constexpr auto kBudet = platform::cp1251("будет");
inline constexpr auto kEst = platform::cp1251("есть");
inline constexpr auto kNet = platform::cp1251("нет");

// --- Russian particles, conjunctions and prepositions -------------------------------
inline constexpr auto kNe = platform::cp1251("не");
inline constexpr auto kNeCap = platform::cp1251("Не");
inline constexpr auto kBy = platform::cp1251("бы");
inline constexpr auto kNi = platform::cp1251("ни");
inline constexpr auto kLi = platform::cp1251("ли");
inline constexpr auto kChto = platform::cp1251("что");
inline constexpr auto kChtoby = platform::cp1251("чтобы");
inline constexpr auto kKto = platform::cp1251("кто");
inline constexpr auto kEto = platform::cp1251("это");
inline constexpr auto kKak = platform::cp1251("как");
inline constexpr auto kTak = platform::cp1251("так");
inline constexpr auto kTakKak = platform::cp1251("так как");
inline constexpr auto kTem = platform::cp1251("тем");
inline constexpr auto kKogda = platform::cp1251("когда");
inline constexpr auto kEsli = platform::cp1251("если");
inline constexpr auto kVTomSluchae = platform::cp1251("в том случае");
inline constexpr auto kVTom = platform::cp1251("в том");
inline constexpr auto kTom = platform::cp1251("том");
inline constexpr auto kSluchae = platform::cp1251("случае");
inline constexpr auto kNuzhno = platform::cp1251("нужно");
inline constexpr auto kPozhaluysta = platform::cp1251("пожалуйста");
inline constexpr auto kV = platform::cp1251("в");
inline constexpr auto kNa = platform::cp1251("на");
inline constexpr auto kS = platform::cp1251("с");
inline constexpr auto kU = platform::cp1251("у");
inline constexpr auto kO = platform::cp1251("о");
inline constexpr auto kPosle = platform::cp1251("после");
inline constexpr auto kGde = platform::cp1251("где");
// Words of quantity that take the genitive: много книг, мало времени.
inline constexpr auto kMnogo = platform::cp1251("много");
inline constexpr auto kMnogoCap = platform::cp1251("Много");
inline constexpr auto kMalo = platform::cp1251("мало");
inline constexpr auto kNemnogo = platform::cp1251("немного");
inline constexpr auto kNeskolko = platform::cp1251("несколько");
inline constexpr auto kSkolko = platform::cp1251("сколько");
inline constexpr auto kSkolkoCap = platform::cp1251("Сколько");
inline constexpr auto kStolko = platform::cp1251("столько");

inline bool IsQuantityWord(std::string_view s) {
  for (std::string_view q : {kMnogo.view(), kMnogoCap.view(), kMalo.view(), kNemnogo.view(), kNeskolko.view(),
                             kSkolko.view(), kSkolkoCap.view(), kStolko.view()})
    if (s == q) return true;
  return false;
}
// Adverbs of place that stand as a predicate without a verb: "Он здесь."
inline constexpr auto kZdes = platform::cp1251("здесь");
inline constexpr auto kTut = platform::cp1251("тут");
inline constexpr auto kTam = platform::cp1251("там");
inline constexpr auto kVezde = platform::cp1251("везде");
inline constexpr auto kNigde = platform::cp1251("нигде");

// --- Russian words of the verb rules ---------------------------------------------------
// Negative pronouns and adverbs: with them German drops the nicht of не.
inline constexpr auto kNikto = platform::cp1251("никто");
inline constexpr auto kNikogo = platform::cp1251("никого");
inline constexpr auto kNikomu = platform::cp1251("никому");
inline constexpr auto kNikem = platform::cp1251("никем");
inline constexpr auto kNichto = platform::cp1251("ничто");
inline constexpr auto kNichego = platform::cp1251("ничего");
inline constexpr auto kNichem = platform::cp1251("ничем");
inline constexpr auto kNichemu = platform::cp1251("ничему");
inline constexpr auto kNikogda = platform::cp1251("никогда");
inline constexpr auto kNikuda = platform::cp1251("никуда");
inline constexpr auto kNiotkuda = platform::cp1251("ниоткуда");
inline constexpr auto kNikak = platform::cp1251("никак");  // and никакой
inline constexpr auto kDavaj = platform::cp1251("давай");
inline constexpr auto kDavajte = platform::cp1251("давайте");
inline constexpr auto kZna = platform::cp1251("зна");  // знать
inline constexpr auto kKogo = platform::cp1251("кого");
inline constexpr auto kVse = platform::cp1251("все");
inline constexpr auto kVsyo = platform::cp1251("всё");
inline constexpr auto kOb = platform::cp1251("об");
// Predicative words that German says with a modal verb and man.
inline constexpr auto kMozhno = platform::cp1251("можно");
inline constexpr auto kNelzya = platform::cp1251("нельзя");
inline constexpr auto kNado = platform::cp1251("надо");
// должен, должна, должно, должны: the modal of obligation (muss).
inline constexpr auto kDolzh = platform::cp1251("долж");
inline constexpr auto kDolzhen = platform::cp1251("должен");

// --- German words the rules write or test ---------------------------------------------
inline constexpr std::string_view kIch = "ich";
inline constexpr std::string_view kDu = "du";
inline constexpr std::string_view kEr = "er";
inline constexpr std::string_view kSie = "sie";
inline constexpr std::string_view kEs = "es";
inline constexpr std::string_view kWir = "wir";
inline constexpr std::string_view kIhr = "ihr";
inline constexpr std::string_view kDas = "das";
inline constexpr std::string_view kWelch = "welch";
inline constexpr std::string_view kWelche = "welche";
inline constexpr std::string_view kSolch = "solch";
inline constexpr std::string_view kWessen = "wessen";
inline constexpr std::string_view kSein = "sein";  // his: the possessive
inline constexpr auto kKoennStem = platform::latin1("könn");
inline constexpr auto kDuerfStem = platform::latin1("dürf");
inline constexpr auto kMuessStem = platform::latin1("müß");  // the stem of the irregular forms
inline constexpr std::string_view kMan = "man";
inline constexpr std::string_view kNicht = "nicht";
inline constexpr std::string_view kSieCap = "Sie";
inline constexpr std::string_view kJemand = "jemand";
inline constexpr std::string_view kNiemand = "niemand";

// --- Closed word sets of the rules ---------------------------------------------------
// Oblique personal pronouns that stand as a verb's object (Я вас жду, я его
// знаю).
inline bool IsObjectPronoun(std::string_view s) {
  for (std::string_view p :
       {kMenya.view(), kTebya.view(), kEgo.view(), kEe.view(), kNas.view(), kVas.view(), kIh.view()})
    if (s == p) return true;
  return false;
}

// Negative pronouns and adverbs (никто, ничего, никогда, никакой in every
// form): with them German drops the nicht of не.
inline bool IsNegativeWord(std::string_view s) {
  for (std::string_view p : {kNikto.view(), kNikogo.view(), kNikomu.view(), kNikem.view(), kNichto.view(),
                             kNichego.view(), kNichem.view(), kNichemu.view(), kNikogda.view(), kNigde.view(),
                             kNikuda.view(), kNiotkuda.view()})
    if (s == p) return true;
  return s.substr(0, kNikak.view().size()) == kNikak.view();
}

// Words after знать that make what is known a fact, not a person or thing
// (знаю, что ...; знаю это; не знаю): wissen.
inline bool IsFactAfterKnow(std::string_view s) {
  for (std::string_view p : {kEto.view(), kVse.view(), kVsyo.view(), kNichego.view(), kO.view(), kOb.view(),
                             kNe.view(), kLi.view(), kChto.view()})
    if (s == p) return true;
  return false;
}

// Predicative words and forms that German says with a modal verb: the modal's
// stem, the one asked in a question (darf man ...?), whether the word is a
// form of a verb (придётся), not the adverb, and whether it is the past
// (пришлось: musste).
inline constexpr auto kPridyotsya = platform::cp1251("придётся");
inline constexpr auto kPridetsya = platform::cp1251("придется");
inline constexpr auto kPrishlos = platform::cp1251("пришлось");
struct ModalPredicative {
  std::string_view word;
  std::string_view modal;
  std::string_view asked;
  bool verb = false;
  bool past = false;
};
inline const ModalPredicative* ModalPredicativeOf(std::string_view word) {
  static const ModalPredicative kRows[] = {
      {kMozhno.view(), kKoennStem.view(), kDuerfStem.view()},
      {kNelzya.view(), kDuerfStem.view(), kDuerfStem.view()},
      {kNado.view(), kMuessStem.view(), kMuessStem.view()},
      {kNuzhno.view(), kMuessStem.view(), kMuessStem.view()},
      {kPridyotsya.view(), kMuessStem.view(), kMuessStem.view(), true},
      {kPridetsya.view(), kMuessStem.view(), kMuessStem.view(), true},
      {kPrishlos.view(), kMuessStem.view(), kMuessStem.view(), true, true},
  };
  for (const ModalPredicative& p : kRows)
    if (word == p.word) return &p;
  return nullptr;
}

// A dative pronoun beside a modal predicative word is the one who may or
// must (мне нужно идти: ich muss gehen): its German subject (empty: the
// pronoun's own nominative), person and number.
inline constexpr auto kKomuTo = platform::cp1251("кому-то");
inline constexpr auto kKomuNibud = platform::cp1251("кому-нибудь");
struct DativeSubject {
  std::string_view dative;
  std::string_view nominative;
  char person, number;
};
inline const DativeSubject* DativeSubjectOf(std::string_view word) {
  static const DativeSubject kRows[] = {
      {kMne.view(), {}, '1', '1'},  {kTebe.view(), {}, '2', '1'}, {kEmu.view(), {}, '3', '1'},
      {kEj.view(), {}, '3', '1'},   {kNam.view(), {}, '1', '2'},  {kVam.view(), kSieCap, '3', '2'},
      {kIm.view(), {}, '3', '2'},
      // кому-то придётся: jemand muss; никому нельзя: niemand darf.
      {kKomuTo.view(), kJemand, '3', '1'}, {kKomuNibud.view(), kJemand, '3', '1'},
      {kNikomu.view(), kNiemand, '3', '1'},
  };
  for (const DativeSubject& d : kRows)
    if (word == d.dative) return &d;
  return nullptr;
}


}  // namespace mireld::rules_ru::words
