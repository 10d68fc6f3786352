// The function words the Russian-to-German rules look for in the source and
// write into the translation, each spelled once: Russian in Windows-1251,
// German in Latin-1, as the sentence holds them.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "module/grammar/german_words.h"
#include "module/model/vocabulary.h"
#include "platform/strings/literals.h"

namespace mireld::rules_ru::words {

// The German closed-class words both wings share (pronouns, articles,
// prepositions, conjunctions, the forms of sein and werden).
using namespace german;

// --- Russian personal pronouns ---------------------------------------------------
inline constexpr auto kYa = platform::cp1251("я");
inline constexpr auto kYaCap = platform::cp1251("Я");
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
// The reflexive pronoun's accusative, which a German reflexive verb says
// with sich (чувствовать себя: sich fühlen).
inline constexpr auto kSebya = platform::cp1251("себя");

// --- Russian pronoun and auxiliary stems of the dictionary -------------------------
inline constexpr auto kEt = platform::cp1251("эт");    // этот
inline constexpr auto kCh = platform::cp1251("ч");     // что, чей
inline constexpr auto kSvo = platform::cp1251("сво");  // свой
inline constexpr auto kBud = platform::cp1251("буд");  // будет
inline constexpr auto kByl = platform::cp1251("был");  // был, была, было, были
inline constexpr auto kTStem = platform::cp1251("т");  // ты, тот
inline constexpr auto kOdStem = platform::cp1251("од");  // один, одна

// --- Russian быть ------------------------------------------------------------------
inline constexpr auto kBylo = platform::cp1251("было");
inline constexpr auto kBudet = platform::cp1251("будет");
// The past and future of being that negated say what is absent (не было).
inline constexpr std::string_view kPastOrFutureOfBeing[] = {kBylo.view(), kBudet.view()};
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
inline constexpr auto kPoka = platform::cp1251("пока");
// Conjunctions that may join a second verb of the same subject (Он пришёл
// домой и сразу лёг спать).
inline constexpr auto kI = platform::cp1251("и");
inline constexpr auto kA = platform::cp1251("а");
inline constexpr auto kNo = platform::cp1251("но");
inline constexpr auto kIli = platform::cp1251("или");
inline bool JoinsVerbs(std::string_view s) {
  return s == kI.view() || s == kA.view() || s == kNo.view() || s == kIli.view();
}
inline constexpr auto kTak = platform::cp1251("так");
inline constexpr auto kTakoe = platform::cp1251("такое");
inline constexpr auto kTakoj = platform::cp1251("такой");
inline constexpr auto kTakaya = platform::cp1251("такая");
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
inline constexpr auto kCherez = platform::cp1251("через");
inline constexpr auto kS = platform::cp1251("с");
inline constexpr auto kDo = platform::cp1251("до");
inline constexpr auto kPo = platform::cp1251("по");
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

// In lower case, as a step's trigger names them.
inline constexpr std::string_view kQuantityWords[] = {kMnogo.view(),     kMalo.view(),   kNemnogo.view(),
                                                      kNeskolko.view(), kSkolko.view(), kStolko.view()};
inline bool IsQuantityWord(std::string_view s) {
  if (s == kMnogoCap.view() || s == kSkolkoCap.view()) return true;
  for (std::string_view q : kQuantityWords)
    if (s == q) return true;
  return false;
}
// Adverbs of place that stand as a predicate without a verb: "Он здесь."
inline constexpr auto kZdes = platform::cp1251("здесь");
inline constexpr auto kTut = platform::cp1251("тут");
inline constexpr auto kTam = platform::cp1251("там");
inline constexpr auto kVezde = platform::cp1251("везде");
inline constexpr auto kNigde = platform::cp1251("нигде");

// Question words that stand alone (кого ... зачем), and the stems of those
// that go with a noun (какой, чей, чья, который).
inline constexpr auto kChego = platform::cp1251("чего");
inline constexpr auto kKomu = platform::cp1251("кому");
inline constexpr auto kChemu = platform::cp1251("чему");
inline constexpr auto kKem = platform::cp1251("кем");
inline constexpr auto kKom = platform::cp1251("ком");
inline constexpr auto kChyom = platform::cp1251("чём");
inline constexpr auto kKuda = platform::cp1251("куда");
inline constexpr auto kOtkuda = platform::cp1251("откуда");
inline constexpr auto kPochemu = platform::cp1251("почему");
inline constexpr auto kZachem = platform::cp1251("зачем");
inline constexpr auto kChejStem = platform::cp1251("че");
inline constexpr auto kChyStem = platform::cp1251("чь");
inline constexpr auto kKotorStem = platform::cp1251("котор");
// из and про, which with для, без and от open a phrase that describes a noun
// (Жизнь без любви, Мяч для гольфа); во and со, в and с before some
// consonant groups.
inline constexpr auto kIz = platform::cp1251("из");
inline constexpr auto kPro = platform::cp1251("про");
inline constexpr auto kVo = platform::cp1251("во");
inline constexpr auto kSo = platform::cp1251("со");
// Words that open a sentence, as written there.
inline constexpr auto kUCap = platform::cp1251("У");
inline constexpr auto kEtoCap = platform::cp1251("Это");

// The mark that ends a salutation or a cry, as the sentence holds it.
inline constexpr std::string_view kExclamationMark = "!";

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
inline constexpr std::string_view kLetUsWords[] = {kDavaj.view(), kDavajte.view()};
inline constexpr auto kZna = platform::cp1251("зна");  // знать
inline constexpr auto kKogo = platform::cp1251("кого");
inline constexpr auto kVse = platform::cp1251("все");
// каждый in the forms the accusative of time takes (каждый день, каждую
// неделю, каждое утро, каждые три месяца).
inline constexpr auto kKazhdyj = platform::cp1251("каждый");
inline constexpr auto kKazhduyu = platform::cp1251("каждую");
inline constexpr auto kKazhdoe = platform::cp1251("каждое");
inline constexpr auto kKazhdye = platform::cp1251("каждые");
inline constexpr std::string_view kEveryWords[] = {kKazhdyj.view(), kKazhduyu.view(), kKazhdoe.view(),
                                                   kKazhdye.view()};
inline constexpr auto kVsyo = platform::cp1251("всё");
inline constexpr auto kOb = platform::cp1251("об");
// Predicative words that German says with a modal verb and man.
inline constexpr auto kMozhno = platform::cp1251("можно");
inline constexpr auto kNelzya = platform::cp1251("нельзя");
inline constexpr auto kNado = platform::cp1251("надо");
// должен, должна, должно, должны: the modal of obligation (muss). The
// dictionary has no entry to make them from.
inline constexpr auto kDolzhen = platform::cp1251("должен");
inline constexpr auto kDolzhna = platform::cp1251("должна");
inline constexpr auto kDolzhno = platform::cp1251("должно");
inline constexpr auto kDolzhny = platform::cp1251("должны");
inline constexpr std::string_view kFormsOfMust[] = {kDolzhen.view(), kDolzhna.view(), kDolzhno.view(),
                                                    kDolzhny.view()};
inline bool IsFormOfMust(std::string_view s) {
  for (std::string_view f : kFormsOfMust)
    if (s == f) return true;
  return false;
}

// --- Russian words of the construction steps ----------------------------------------
inline constexpr auto kEstCap = platform::cp1251("Есть");
inline constexpr auto kVyCap = platform::cp1251("Вы");
inline constexpr auto kVasCap = platform::cp1251("Вас");
inline constexpr auto kVamCap = platform::cp1251("Вам");
inline constexpr auto kVamiCap = platform::cp1251("Вами");
inline constexpr auto kVash = platform::cp1251("ваш");  // and ваша, ваше, ваши ...
// The forms of вы a trigger index looks for.
inline constexpr std::string_view kFormsOfVy[] = {kVy.view(), kVas.view(), kVam.view(), kVami.view(), kVash.view()};
inline constexpr auto kVashCap = platform::cp1251("Ваш");  // and Ваша, Ваше, Ваши ...
inline constexpr auto kVseCap = platform::cp1251("Все");
inline constexpr auto kVsego = platform::cp1251("всего");  // лучше всего: the superlative
inline constexpr auto kVseh = platform::cp1251("всех");
inline constexpr auto kTo = platform::cp1251("то");
inline constexpr auto kTogda = platform::cp1251("тогда");
inline constexpr auto kChem = platform::cp1251("чем");
inline constexpr auto kOkolo = platform::cp1251("около");
inline constexpr auto kK = platform::cp1251("к");
inline constexpr auto kOt = platform::cp1251("от");
inline constexpr auto kZa = platform::cp1251("за");
inline constexpr auto kDlya = platform::cp1251("для");
inline constexpr auto kBez = platform::cp1251("без");
// Pronouns and predicative words that govern an infinitive: нечего делать, пора идти.
inline constexpr auto kNechego = platform::cp1251("нечего");
inline constexpr auto kNekogo = platform::cp1251("некого");
inline constexpr auto kPora = platform::cp1251("пора");
// The comparatives of quantity: больше денег is more money, not a comparison.
inline constexpr auto kBolshe = platform::cp1251("больше");
inline constexpr auto kMenshe = platform::cp1251("меньше");
// друг друга, друг с другом: the reciprocal pronoun; its second word is a form of друг.
inline constexpr auto kDrug = platform::cp1251("друг");
// The last letter of a Russian comparative (старше), the ending of a German one (älter).
inline constexpr auto kComparativeE = platform::cp1251("е");

// The question words that stand alone (кто, что, где, куда, почему ...).
inline bool IsPlainQuestionWord(std::string_view s) {
  return s == kKto.view() || s == kChto.view() || s == kKogo.view() || s == kChego.view() || s == kKomu.view() ||
         s == kChemu.view() || s == kKem.view() || s == kChem.view() || s == kKom.view() || s == kChyom.view() ||
         s == kGde.view() || s == kKuda.view() || s == kOtkuda.view() || s == kKogda.view() || s == kPochemu.view() ||
         s == kZachem.view() || s == kKak.view();
}
// The prepositions of a phrase that describes a noun.
inline bool IsDescribingPreposition(std::string_view s) {
  return s == kDlya.view() || s == kBez.view() || s == kIz.view() || s == kOt.view() || s == kPro.view();
}

// --- German words the rules write or test ---------------------------------------------
// The reflexive pronouns a verb's form may end with (freut sich, haben uns).
inline constexpr std::string_view kDich = "dich";
inline constexpr std::string_view kSich = "sich";
inline constexpr std::string_view kUns = "uns";
inline constexpr std::string_view kEuch = "euch";
inline bool IsReflexivePronoun(std::string_view s) {
  return s == kMich || s == kDich || s == kSich || s == kUns || s == kEuch;
}
inline constexpr std::string_view kSolch = "solch";
// такой before a singular noun without an article: so ein (so ein Auto).
inline constexpr std::string_view kSoEin = "so ein";
inline constexpr std::string_view kSoEine = "so eine";
inline constexpr std::string_view kSoEinen = "so einen";
inline constexpr std::string_view kSoEinem = "so einem";
inline constexpr std::string_view kSoEiner = "so einer";
inline constexpr std::string_view kWessen = "wessen";
inline constexpr auto kKoennStem = platform::latin1("könn");
inline constexpr auto kMuessStem = platform::latin1("müß");  // the stem of the irregular forms
inline constexpr std::string_view kJemand = "jemand";
inline constexpr std::string_view kEinander = "einander";
inline constexpr std::string_view kWasCap = "Was";
inline constexpr std::string_view kFalls = "falls";
inline constexpr std::string_view kDa = "da";
inline constexpr std::string_view kEtwa = "etwa";
// Before a date: ab 1. Januar, bis zum 15. März, vom 10. bis 24. Juni.
inline constexpr std::string_view kAb = "ab";
inline constexpr std::string_view kBis = "bis";
inline constexpr std::string_view kBisZum = "bis zum";
inline constexpr std::string_view kBisZu = "bis zu";
inline constexpr std::string_view kBisZur = "bis zur";
inline constexpr std::string_view kMehr = "mehr";
inline constexpr std::string_view kWeniger = "weniger";
inline constexpr std::string_view kComparativeEnding = "er";
// je ... desto of a comparison of two clauses.
inline constexpr std::string_view kJe = "je";
inline constexpr std::string_view kDesto = "desto";
// Articles, as synthesis writes them before their noun (der Hund).
inline constexpr std::string_view kKeine = "keine";
inline constexpr std::string_view kKeinen = "keinen";
inline constexpr std::string_view kDefiniteArticles[] = {kDer, kDie, kDas, kDen, kDem, kDes};
inline constexpr std::string_view kIndefiniteArticles[] = {kEin, kEine, kEinen, kEinem, kEiner};
// The determiners that decline like ein and have no ending in the masculine
// nominative and the neuter nominative and accusative.
inline constexpr std::string_view kEinWordsWithoutEnding[] = {kEin,   kKein, kMein,      kDein, kSein,
                                                              kIhr,   kUnser, kEuer, kPoliteIhr};
// Prepositions, and those that join the article after them (zu dem: zum).
inline constexpr std::string_view kInDem = "im";
struct Contraction {
  std::string_view preposition;
  std::string_view article;
  std::string_view joined;
};
inline constexpr Contraction kContractions[] = {
    {kIn, kDem, kInDem},   {kAn, kDem, kAm},   {kZu, kDem, kZum}, {kVon, kDem, kVom},
    {kBei, kDem, kBeim}, {kZu, kDer, kZur}, {kIn, kDas, kIns}, {kAn, kDas, kAns},
    {kBisZu, kDem, kBisZum}, {kBisZu, kDer, kBisZur},
};
// Conjunctions and subordinators.
inline constexpr std::string_view kWenn = "wenn";
inline constexpr std::string_view kWann = "wann";
inline constexpr std::string_view kSobald = "sobald";
inline constexpr std::string_view kBevor = "bevor";
inline constexpr std::string_view kSolange = "solange";
// Conjunctions of time and condition whose clause says a future in the
// present (sobald ich ankomme, not ankommen werde); wenn after если and
// когда is the synthesis' own.
inline constexpr std::string_view kPresentForFutureConjunctions[] = {kSobald, kBevor, kBis, kSolange, kFalls};
// A form of werden and the same person's present of sein: будет after wenn
// says the present (Wenn morgen gutes Wetter ist).
inline constexpr std::pair<std::string_view, std::string_view> kSeinForWerden[] = {
    {"wird", "ist"}, {"werde", "bin"}, {"wirst", "bist"}, {"werden", "sind"}, {"werdet", "seid"}};
// Conjunction adverbs after which the verb comes second.
inline constexpr std::string_view kDenn = "denn";
inline constexpr std::string_view kDarum = "darum";
inline constexpr std::string_view kDeshalb = "deshalb";
inline constexpr std::string_view kDeswegen = "deswegen";
inline constexpr std::string_view kDaher = "daher";
inline constexpr std::string_view kTrotzdem = "trotzdem";
inline constexpr std::string_view kAlso = "also";
inline constexpr std::string_view kFolglich = "folglich";
inline constexpr std::string_view kFrontingConjunctions[] = {kDenn,  kDarum,    kDeshalb, kDeswegen,
                                                             kDaher, kTrotzdem, kAlso,    kFolglich};
// The capitals of ich and wir that open a sentence.
inline constexpr std::string_view kIchCap = "Ich";
inline constexpr std::string_view kWirCap = "Wir";
// Quantity words that agree with a plural (viele Bücher).
inline constexpr std::string_view kWenig = "wenig";
inline constexpr std::string_view kVielCap = "Viel";
inline constexpr std::string_view kWenigCap = "Wenig";
// The forms of sein and werden that a copula takes.
inline constexpr std::string_view kGewesen = "gewesen";
inline constexpr std::string_view kGeworden = "geworden";
inline constexpr std::string_view kWerde = "werde";
inline constexpr std::string_view kWerdet = "werdet";
inline constexpr std::string_view kCopulaForms[] = {kIst,  kSind, kBin,  kBist,         kSeid,          kWar,
                                                   kWaren, kWarst, kWart, kWaere, kWaeren, kWird,
                                                   kWerden, kWurde, kWurden, kWirst, kWerde, kWerdet};
// The present of haben and sein: the auxiliaries of the perfect.
inline constexpr std::string_view kPerfectAuxiliaries[] = {"habe", "hast", "hat", "haben", "habt",
                                                           kBin,   kBist,  kIst,  kSind,   kSeid};
// The present of werden: the auxiliary of the future.
inline constexpr std::string_view kFutureAuxiliaries[] = {kWerde, kWirst, kWird, kWerden, kWerdet};
inline constexpr std::string_view kEsIst = "es ist";
inline constexpr std::string_view kIstEs = "ist es";
// Adjective endings the rules strip or add.
inline constexpr std::string_view kEndingEn = "en";
inline constexpr std::string_view kEndingEr = "er";
inline constexpr std::string_view kEndingEs = "es";
inline constexpr std::string_view kEndingE = "e";
inline constexpr std::string_view kEndingEm = "em";
inline constexpr std::string_view kAdjectiveEndings[] = {kEndingE, kEndingEn, kEndingEm, kEndingEr, kEndingEs};

// --- Closed word sets of the rules ---------------------------------------------------
// A form of быть, стать or являться, the verbs whose predicate stands in the
// instrumental: был, будет, быть, стал, стать, станет, является. Their forms
// share no stem the dictionary gives, so their starts are tested.
inline constexpr auto kByt = platform::cp1251("быть");
inline constexpr auto kStal = platform::cp1251("стал");
inline constexpr auto kStat = platform::cp1251("стать");
inline constexpr auto kStan = platform::cp1251("стан");
inline constexpr auto kYavlya = platform::cp1251("явля");
// The letters the forms above begin with.
inline constexpr auto kLinkingVerbInitials = platform::cp1251("бся");
inline bool IsLinkingVerbInitial(char c) { return kLinkingVerbInitials.view().find(c) != std::string_view::npos; }
inline bool IsLinkingVerbForm(std::string_view s) {
  auto starts = [s](std::string_view p) { return s.substr(0, p.size()) == p; };
  return starts(kByl.view()) || starts(kBud.view()) || s == kByt.view() || starts(kStal.view()) ||
         s == kStat.view() || starts(kStan.view()) || starts(kYavlya.view());
}

// Pronouns and predicative words that govern an infinitive (нечего делать,
// можно войти, пора идти).
inline bool IsInfinitivePredicative(std::string_view s) {
  for (std::string_view p : {kNechego.view(), kNekogo.view(), kMozhno.view(), kNelzya.view(), kNado.view(),
                             kNuzhno.view(), kPora.view()})
    if (s == p) return true;
  return false;
}

// The endings of a short adjective after its masculine: рада, радо, рады.
inline constexpr auto kShortAdjectiveEndings = platform::cp1251("аоы");


// A Russian personal pronoun: its nominative, its genitive-accusative and
// dative (and their н-forms after a preposition: у него, к нему), the person
// and number a verb takes from it, and the German possessive it stands for
// (свой: mein, dein ...; empty: chosen by the step).
struct PersonalPronoun {
  std::string_view nominative;
  std::string_view oblique, obliqueAfterPreposition;
  std::string_view dative, dativeAfterPreposition;
  Person person;
  Number number;
  std::string_view possessive;
};
inline constexpr Person k1st = Person::First, k2nd = Person::Second, k3rd = Person::Third;
inline constexpr Number kSg = Number::Singular, kPl = Number::Plural;
inline constexpr PersonalPronoun kPersonalPronouns[] = {
    {kYa.view(), kMenya.view(), {}, kMne.view(), {}, k1st, kSg, kMein},
    {kTy.view(), kTebya.view(), {}, kTebe.view(), {}, k2nd, kSg, kDein},
    {kOn.view(), kEgo.view(), kNego.view(), kEmu.view(), kNemu.view(), k3rd, kSg, kSein},
    {kOna.view(), kEe.view(), kNee.view(), kEj.view(), kNej.view(), k3rd, kSg, kIhr},
    {kOno.view(), {}, {}, {}, {}, k3rd, kSg, kSein},
    {kMy.view(), kNas.view(), {}, kNam.view(), {}, k1st, kPl, kUnser},
    {kVy.view(), kVas.view(), {}, kVam.view(), {}, k2nd, kPl, {}},
    {kOni.view(), kIh.view(), kNih.view(), kIm.view(), {}, k3rd, kPl, kIhr},
};
inline const PersonalPronoun* PronounByNominative(std::string_view s) {
  for (const PersonalPronoun& p : kPersonalPronouns)
    if (!s.empty() && s == p.nominative) return &p;
  return nullptr;
}
inline const PersonalPronoun* PronounByOblique(std::string_view s) {
  for (const PersonalPronoun& p : kPersonalPronouns)
    if (!s.empty() && (s == p.oblique || s == p.obliqueAfterPreposition)) return &p;
  return nullptr;
}
// им is not read after a preposition: с ним is the instrumental.
inline const PersonalPronoun* PronounByDative(std::string_view s) {
  for (const PersonalPronoun& p : kPersonalPronouns)
    if (!s.empty() && (s == p.dative || s == p.dativeAfterPreposition)) return &p;
  return nullptr;
}

// Oblique pronouns that name what is compared (старше меня); его, её, их
// only where no noun group follows, whose possessive they are.
inline bool IsComparedPronoun(std::string_view s) {
  for (std::string_view p :
       {kMenya.view(), kTebya.view(), kNego.view(), kNee.view(), kNas.view(), kVas.view(), kNih.view()})
    if (s == p) return true;
  return false;
}
inline bool IsThirdPersonOblique(std::string_view s) { return s == kEgo.view() || s == kEe.view() || s == kIh.view(); }

// The dative and accusative pronouns that may stand between a verb of wishing
// and the comma before чтобы (хочу тебе, просил меня).
inline bool IsPersonAfterWish(std::string_view s) {
  for (std::string_view p : {kMne.view(), kTebe.view(), kEmu.view(), kEj.view(), kNam.view(), kVam.view(),
                             kIm.view(), kMenya.view(), kTebya.view(), kNas.view(), kVas.view()})
    if (s == p) return true;
  return false;
}

// The preposition between друг and друга and the German adverb of both
// (друг с другом: miteinander); without one, einander.
inline constexpr auto kUebereinander = platform::latin1("übereinander");
inline constexpr auto kFuereinander = platform::latin1("füreinander");
inline std::string_view EachOtherAdverb(std::string_view preposition) {
  struct Joined {
    std::string_view preposition, adverb;
  };
  static const Joined kRows[] = {
      {kS.view(), "miteinander"},          {kO.view(), kUebereinander.view()}, {kOb.view(), kUebereinander.view()},
      {kV.view(), "ineinander"},           {kNa.view(), "aufeinander"},        {kK.view(), "zueinander"},
      {kOt.view(), "voneinander"},         {kZa.view(), kFuereinander.view()}, {kDlya.view(), kFuereinander.view()},
      {kBez.view(), "ohneeinander"},
  };
  for (const Joined& j : kRows)
    if (preposition == j.preposition) return j.adverb;
  return kEinander;
}

// The German third-person singular pronoun of each gender in the nominative,
// the accusative and the dative.
inline constexpr std::string_view kIhn = "ihn";
inline constexpr std::string_view kIhm = "ihm";
struct GermanThirdPerson {
  Gender gender;
  std::string_view nominative, accusative, dative;
};
inline constexpr GermanThirdPerson kGermanThirdPersons[] = {
    {Gender::Masculine, kEr, kIhn, kIhm},
    {Gender::Feminine, kSie, kSie, kIhr},
    {Gender::Neuter, kEs, kEs, kIhm},
};

// A German dative pronoun and the subject it becomes (mir: ich): the
// nominative, the pronoun's class byte and the gender or plural its verb takes.
struct GermanDativePronoun {
  std::string_view dative, nominative;
  Gender code32, subject;
};
inline const GermanDativePronoun* GermanDativePronounOf(std::string_view s) {
  using G = Gender;
  static constexpr GermanDativePronoun kRows[] = {
      {"mir", kIch, G::FirstPersonSingular, G::Masculine},  {"dir", kDu, G::SecondPersonSingular, G::Masculine},
      {"ihm", kEr, G::Masculine, G::Masculine},             {"ihr", kSie, G::Feminine, G::Feminine},
      {"uns", kWir, G::FirstPersonPlural, G::Plural},       {"euch", kIhr, G::SecondPersonPlural, G::Plural},
      {"ihnen", kSie, G::Plural, G::Plural},
  };
  for (const GermanDativePronoun& p : kRows)
    if (s == p.dative) return &p;
  return nullptr;
}

// Oblique personal pronouns that stand as a verb's object (Я вас жду, я его
// знаю).
inline bool IsObjectPronoun(std::string_view s) {
  for (std::string_view p :
       {kMenya.view(), kTebya.view(), kEgo.view(), kEe.view(), kNas.view(), kVas.view(), kIh.view()})
    if (s == p) return true;
  return false;
}

// The oblique personal pronouns that stand alone as a verb's object, the
// dative too (Я вас жду, Он помогает нам); German puts them first in the
// middle field.
inline constexpr std::string_view kObliquePersonalPronouns[] = {kMenya.view(), kMne.view(), kTebya.view(), kTebe.view(),
                                                               kEgo.view(),   kEmu.view(), kEe.view(),    kEj.view(),
                                                               kNas.view(),   kNam.view(), kVas.view(),   kVam.view(),
                                                               kIh.view(),    kIm.view()};

// Negative pronouns and adverbs (никто, ничего, никогда, никакой in every
// form): with them German drops the nicht of не.
inline bool IsNegativeWord(std::string_view s) {
  for (std::string_view p : {kNikto.view(), kNikogo.view(), kNikomu.view(), kNikem.view(), kNichto.view(),
                             kNichego.view(), kNichem.view(), kNichemu.view(), kNikogda.view(), kNigde.view(),
                             kNikuda.view(), kNiotkuda.view()})
    if (s == p) return true;
  return s.substr(0, kNikak.view().size()) == kNikak.view();
}

// Question words that open an indirect question or a relative clause of
// place after a comma (знаю, где он живёт; деревня, где нет телефона): the
// clause's verb goes last.
// Forms of что and кто after a preposition (о чём, с кем): after a comma they
// open an indirect question or a relative clause.
inline bool IsQuestionPronounAfterPreposition(std::string_view s) {
  for (std::string_view p : {kChto.view(), kChego.view(), kChemu.view(), kChem.view(), kChyom.view(), kKto.view(),
                             kKogo.view(), kKomu.view(), kKem.view(), kKom.view()})
    if (s == p) return true;
  return false;
}

inline bool IsIndirectQuestionWord(std::string_view s) {
  for (std::string_view p : {kGde.view(), kKuda.view(), kOtkuda.view(), kPochemu.view(), kZachem.view(),
                             kKto.view(), kKomu.view(), kSkolko.view()})
    if (s == p) return true;
  return false;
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
// хочется, хотелось: the wish of the one in the dative (Мне хочется пить:
// Ich will trinken; with бы the Konjunktiv, Мне бы хотелось: Ich möchte).
inline constexpr auto kKhochetsya = platform::cp1251("хочется");
inline constexpr auto kKhotelos = platform::cp1251("хотелось");
inline constexpr std::string_view kWollStem = "woll";
inline constexpr auto kZakhotelos = platform::cp1251("захотелось");
struct ModalPredicative {
  std::string_view word;
  std::string_view modal;
  std::string_view asked;
  bool verb = false;
  bool past = false;
};
inline constexpr ModalPredicative kModalPredicatives[] = {
    {kMozhno.view(), kKoennStem.view(), kDuerfStem.view()},
    {kNelzya.view(), kDuerfStem.view(), kDuerfStem.view()},
    {kNado.view(), kMuessStem.view(), kMuessStem.view()},
    {kNuzhno.view(), kMuessStem.view(), kMuessStem.view()},
    {kPridyotsya.view(), kMuessStem.view(), kMuessStem.view(), true},
    {kPridetsya.view(), kMuessStem.view(), kMuessStem.view(), true},
    {kPrishlos.view(), kMuessStem.view(), kMuessStem.view(), true, true},
    {kKhochetsya.view(), kWollStem, kWollStem, true},
    {kKhotelos.view(), kWollStem, kWollStem, true, true},
    {kZakhotelos.view(), kWollStem, kWollStem, true, true},
};
inline const ModalPredicative* ModalPredicativeOf(std::string_view word) {
  for (const ModalPredicative& p : kModalPredicatives)
    if (word == p.word) return &p;
  return nullptr;
}
// Their words, for a step's trigger.
inline constexpr auto kModalPredicativeWords = [] {
  std::array<std::string_view, std::size(kModalPredicatives)> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = kModalPredicatives[i].word;
  return words;
}();

// A dative pronoun beside a modal predicative word is the one who may or
// must (мне нужно идти: ich muss gehen): its German subject (empty: the
// pronoun's own nominative), person and number.
inline constexpr auto kKomuTo = platform::cp1251("кому-то");
inline constexpr auto kKomuNibud = platform::cp1251("кому-нибудь");
struct DativeSubject {
  std::string_view dative;
  std::string_view nominative;
  Person person;
  Number number;
};
inline const DativeSubject* DativeSubjectOf(std::string_view word) {
  static const DativeSubject kRows[] = {
      {kMne.view(), {}, k1st, kSg},  {kTebe.view(), {}, k2nd, kSg}, {kEmu.view(), {}, k3rd, kSg},
      {kEj.view(), {}, k3rd, kSg},   {kNam.view(), {}, k1st, kPl},  {kVam.view(), kPoliteSie, k3rd, kPl},
      {kIm.view(), kSie, k3rd, kPl},
      // кому-то придётся: jemand muss; никому нельзя: niemand darf.
      {kKomuTo.view(), kJemand, k3rd, kSg}, {kKomuNibud.view(), kJemand, k3rd, kSg},
      {kNikomu.view(), kNiemand, k3rd, kSg},
  };
  for (const DativeSubject& d : kRows)
    if (word == d.dative) return &d;
  return nullptr;
}

// --- German participle and verb endings ------------------------------------------
// A present participle: the stem and -end (wohnend), after -el, -er only -nd
// (handelnd); the third person plural of such a stem takes -n, others -en.
inline constexpr std::string_view kPresentParticipleEnding = "end";
inline constexpr std::string_view kShortPresentParticipleEnding = "nd";
inline constexpr std::string_view kUnstressedEl = "el";
inline constexpr std::string_view kUnstressedEr = "er";
inline constexpr std::string_view kPluralVerbEnding = "en";
inline constexpr std::string_view kShortPluralVerbEnding = "n";
inline constexpr std::string_view kThirdSingularEnding = "t";
inline constexpr std::string_view kLinkedThirdSingularEnding = "et";
// A negated present gerund is said with ohne and zu + the infinitive (не
// зная дороги: ohne den Weg zu kennen).
inline constexpr std::string_view kOhne = "ohne";
inline constexpr std::string_view kHaben = "haben";
// A personal pronoun put before a composed past form synthesis wrote for
// the third person, and that form's auxiliary and reflexive in its person
// (dass ich vergessen habe, dass wir uns verspätet haben).
struct PersonOfComposedForm {
  std::string_view pronoun;
  std::string_view reflexive;
  std::pair<std::string_view, std::string_view> auxiliaries[2];
};
inline constexpr PersonOfComposedForm kPersonsOfComposedForms[] = {
    {"ich", "mich", {{"hat", "habe"}, {"ist", "bin"}}},
    {"du", "dich", {{"hat", "hast"}, {"ist", "bist"}}},
    {"wir", "uns", {{"haben", "haben"}, {"sind", "sind"}}},
    {"ihr", "euch", {{"haben", "habt"}, {"sind", "seid"}}},
};
// A form of sein and the same form of haben, for a predicate German says
// with haben (Du hast recht).
inline constexpr std::pair<std::string_view, std::string_view> kHabenForSein[] = {
    {"ist", "hat"},    {"bin", "habe"},      {"bist", "hast"},     {"sind", "haben"},
    {"seid", "habt"},  {"war", "hatte"},     {"warst", "hattest"}, {"waren", "hatten"},
    {"wart", "hattet"}, {"sein", "haben"}};
// Conjunctions that govern the zu-infinitive of their own clause (um ... zu
// kommen): no verb before them governs it.
inline constexpr std::string_view kInfinitiveConjunctions[] = {kUm, kOhne};
// A participle II ends in -t (gebaut) or -en (geschrieben).
inline constexpr std::string_view kWeakParticipleEnding = "t";
inline constexpr std::string_view kStrongParticipleEnding = "en";
// A strong participle II opens with ge- (geschrieben, abgesagt: after its
// separable prefix) or an inseparable prefix (verschoben, zerbrochen).
inline constexpr std::string_view kParticiplePrefix = "ge";
inline constexpr std::string_view kWurdest = "wurdest";
inline constexpr std::string_view kWurdet = "wurdet";
inline constexpr auto kUeberPrefix = platform::latin1("über");
inline constexpr std::string_view kInseparablePrefixes[] = {"be",   "er",    "ver",    "ent",   "zer",
                                                            "emp",  "miss",  "unter",  "wider", "hinter",
                                                            kUeberPrefix.view()};

}  // namespace mireld::rules_ru::words
