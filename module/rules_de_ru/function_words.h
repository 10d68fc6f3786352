// The function words the German-to-Russian rules look for in the source and
// write into the translation, each spelled once: German in Latin-1, Russian in
// Windows-1251, as the sentence holds them.
#pragma once

#include <string_view>

#include "module/grammar/german_words.h"
#include "platform/strings/literals.h"

namespace mireld::de_ru::words {

// The German closed-class words both wings share (pronouns, articles,
// prepositions, conjunctions, the forms of sein and werden).
using namespace german;

// --- German pronouns and articles ------------------------------------------------
inline constexpr std::string_view kDich = "dich";
inline constexpr std::string_view kUns = "uns";
inline constexpr std::string_view kEuch = "euch";
inline constexpr std::string_view kSich = "sich";
inline constexpr std::string_view kIhn = "ihn";
inline constexpr std::string_view kIhnen = "ihnen";
inline constexpr std::string_view kPoliteIhnen = "Ihnen";
inline constexpr std::string_view kMir = "mir";
inline constexpr std::string_view kDir = "dir";
inline constexpr std::string_view kIhm = "ihm";
// Pronouns that are always the subject where they stand before a verb or sie.
inline constexpr std::string_view kSubjectPronouns[] = {kIch, kDu, kEr, kWir, kIhr, kMan};
// Neuter pronouns that stand as often for an object as for the subject (Das
// weiß sie, Was kennt sie?).
inline constexpr std::string_view kNeuterPronouns[] = {"das",    "es",    "dies",   "was",   "alles",
                                                       "nichts", "etwas", "dieses", "jenes", "welches"};
// Pronouns the verb groups may take for a nominative subject though they
// stand as often for the object.
inline constexpr std::string_view kPronounsTakenForSubjects[] = {"das", "was", "dies", "wer", "es"};
inline constexpr std::string_view kEurStem = "eur";  // euer before an ending: eure, euren
// The possessive stems (a reading's BaseText, in lower case).
inline constexpr std::string_view kPossessiveStems[] = {kMein, kDein, "sein", kIhr, kUnser, kEuer};
// ihr's forms with an ending, which are the possessive, never the pronoun.
inline constexpr std::string_view kIhrWithEnding[] = {"ihre", "ihren", "ihrem", "ihrer", "ihres"};
// The personal pronouns that are only objects, as the source writes them
// (Ihnen with its capital); es, sie, ihr and sich are objects only at times.
inline constexpr std::string_view kObjectPronouns[] = {kMich, kDich, kIhn, kUns, kEuch, kIhnen, kPoliteIhnen,
                                                       kMir,  kDir,  kIhm};
// Personal pronouns that, before a hyphen, name themselves (man-Seite,
// Ich-Erzähler, Wir-Gefühl, Sie-Form): the compound's front part, written as
// it stands, never a pronoun of the clause. Compared in lower case.
inline constexpr std::string_view kPronounsNamedInCompounds[] = {kIch, kDu, kEr, kSie, kEs, kWir, kIhr, kMan};
inline constexpr std::string_view kCapitalWelchStem = "Welch";
inline constexpr std::string_view kWelches = "welches";

// --- German function words as a sentence start writes them ---------------------------
inline constexpr std::string_view kCapitalEs = "Es";
inline constexpr std::string_view kCapitalDas = "Das";
inline constexpr std::string_view kCapitalBitte = "Bitte";
inline constexpr std::string_view kCapitalSei = "Sei";
inline constexpr std::string_view kCapitalSeid = "Seid";
inline constexpr std::string_view kCapitalSeien = "Seien";
inline constexpr std::string_view kUpperCaseSie = "SIE";
inline constexpr std::string_view kNiemanden = "niemanden";
inline constexpr std::string_view kNiemandem = "niemandem";
inline constexpr std::string_view kKeiner = "keiner";
// Something and nothing, before an adjective they make a noun of (etwas
// Neues: что-то новое; nichts Gutes: ничего хорошего).
inline constexpr std::string_view kEtwas = "etwas";
// etwas before an adjective or adverb: a bit (EtwasAsABit).
inline constexpr auto kNemnogo = platform::cp1251("немного");
// The ending of such an adjective: the strong neuter (Neues, Gutes).
inline constexpr std::string_view kNeuterAdjectiveEnding = "es";

// --- Punctuation, as a word of the sentence holds it ------------------------------
inline constexpr std::string_view kOpeningBracket = "(";
inline constexpr std::string_view kClosingBracket = ")";
inline constexpr std::string_view kFullStop = ".";
inline constexpr std::string_view kQuestionMark = "?";
inline constexpr std::string_view kExclamationMark = "!";
// The quotation marks a word may open with.
inline constexpr std::string_view kQuoteMarks = "'\"";

// --- German sein -------------------------------------------------------------------
inline constexpr std::string_view kSeiest = "seiest";
inline constexpr std::string_view kSeien = "seien";
inline constexpr std::string_view kSeiet = "seiet";
inline constexpr auto kWaerest = platform::latin1("wärest");
inline constexpr auto kWaeret = platform::latin1("wäret");

// --- German haben ------------------------------------------------------------------
inline constexpr std::string_view kHaben = "haben";
inline constexpr std::string_view kHabe = "habe";
inline constexpr std::string_view kHast = "hast";
inline constexpr std::string_view kHabest = "habest";
inline constexpr std::string_view kHat = "hat";
inline constexpr std::string_view kHabt = "habt";
inline constexpr std::string_view kHabet = "habet";
inline constexpr std::string_view kHatte = "hatte";
inline constexpr std::string_view kHattest = "hattest";
inline constexpr std::string_view kHatten = "hatten";
inline constexpr std::string_view kHattet = "hattet";
inline constexpr auto kHaette = platform::latin1("hätte");
inline constexpr auto kHaettest = platform::latin1("hättest");
inline constexpr auto kHaetten = platform::latin1("hätten");
inline constexpr auto kHaettet = platform::latin1("hättet");

// --- German auxiliary and modal verbs by their stem (a reading's BaseText; sein's is kSei)
inline constexpr std::string_view kLassStem = "lass";
inline constexpr std::string_view kBleibStem = "bleib";
inline constexpr auto kMoechtStem = platform::latin1("möcht");  // mögen's möchte, möchtest, ...

// --- German es gibt, the sentence of existence ---------------------------------------
inline constexpr std::string_view kEsGibt = "es gibt";  // the dictionaries' phrase
inline constexpr std::string_view kCapitalEsGibt = "Es gibt";
inline constexpr std::string_view kGebStem = "geb";
inline constexpr std::string_view kGibt = "gibt";
inline constexpr std::string_view kGab = "gab";

// --- German werden -----------------------------------------------------------------
inline constexpr std::string_view kWerde = "werde";
inline constexpr std::string_view kWerdet = "werdet";
inline constexpr std::string_view kWorden = "worden";
inline constexpr std::string_view kWurdest = "wurdest";
inline constexpr std::string_view kWurdet = "wurdet";
inline constexpr auto kWuerde = platform::latin1("würde");
inline constexpr auto kWuerdest = platform::latin1("würdest");
inline constexpr auto kWuerden = platform::latin1("würden");
inline constexpr auto kWuerdet = platform::latin1("würdet");
// The forms of haben, sein and werden by what they tell of their subject
// (auxiliary_forms.cpp): the second person singular (with bin and bist where
// sein makes a perfect), the plural, the plural Konjunktiv II, the plural of
// the second person and the past of ihr, the singular of any person.
inline constexpr std::string_view kAuxiliariesOfDu[] = {kHast,   kHattest, kWarst,          kHabest,
                                                        kSeiest, kWurdest, kWaerest.view(), kHaettest.view(),
                                                        kBin,    kBist};
inline constexpr std::string_view kPluralAuxiliaries[] = {kHaben, kHatten, kWurden, kSeien, kSeiet,
                                                          kHabet, kHabt,   kHaetten.view(), kHaettet.view(),
                                                          kWaeren, kWaeret.view()};
inline constexpr std::string_view kPluralConditionalAuxiliaries[] = {kWaeren, kHaetten.view(),
                                                                     kWaeret.view(), kHaettet.view()};
inline constexpr std::string_view kAuxiliariesOfIhr[] = {kSeid, kWart, kHattet, kWurdet};
inline constexpr std::string_view kSingularAuxiliaries[] = {kHat,   kIst,  kWar,           kHatte,
                                                            kWurde, kWerden, kHabe, kWaere,
                                                            kHaette.view(), kSei};
inline constexpr std::string_view kJeden = "jeden";
inline constexpr std::string_view kJedStem = "jed";

// A German relative pronoun and what it can be: pairs of a gender digit
// (1 masculine, 3 feminine, 4 neuter, 2 plural) and a case digit.
struct RelativePronounForm {
  std::string_view word;
  std::string_view genderCases;
};
inline constexpr RelativePronounForm kRelativePronounForms[] = {
    {"der", "11 33"},     {"die", "31 34 21 24"},     {"das", "41 44"},       {"den", "14"},
    {"dem", "13 43"},     {"denen", "23"},            {"dessen", "12 42"},    {"deren", "32 22"},
    {"welcher", "11 33"}, {"welche", "31 34 21 24"}, {"welches", "41 44"}, {"welchen", "14 23"},
    {"welchem", "13 43"},
};

// --- German particles, conjunctions and prepositions ---------------------------------
inline constexpr std::string_view kWer = "wer";
inline constexpr std::string_view kWen = "wen";
inline constexpr std::string_view kWem = "wem";
inline constexpr std::string_view kWie = "wie";
inline constexpr std::string_view kDies = "dies";
inline constexpr std::string_view kAlles = "alles";
inline constexpr std::string_view kVor = "vor";
inline constexpr std::string_view kSeit = "seit";
inline constexpr std::string_view kGegen = "gegen";
inline constexpr auto kFuer = platform::latin1("für");
inline constexpr std::string_view kOb = "ob";
inline constexpr std::string_view kOder = "oder";
inline constexpr std::string_view kAber = "aber";
inline constexpr std::string_view kSondern = "sondern";
// The conjunctions after which a verb opens a main clause of its own.
inline constexpr std::string_view kClauseJoiners[] = {"und", "oder", kAber, kSondern};
inline constexpr std::string_view kBis = "bis";
inline constexpr std::string_view kAuf = "auf";
inline constexpr std::string_view kJe = "je";
inline constexpr std::string_view kDesto = "desto";
inline constexpr std::string_view kUmso = "umso";
inline constexpr std::string_view kNur = "nur";
inline constexpr std::string_view kBitte = "bitte";
inline constexpr std::string_view kZufolge = "zufolge";
// Question words in lower case (welch- goes by its stem).
inline constexpr std::string_view kQuestionWords[] = {
    "was", "wer", "wen", "wem", "wessen", "wo", "wann", "warum", "wie", "wohin", "woher", "weshalb", "wieso", "womit",
    "wof\xFCr", "wor\xFC" "ber"};
// Conjunctions that open a subordinate clause with its verb last.
inline constexpr std::string_view kSubordinators[] = {"dass",  "wenn",  "weil",    "als",     "obwohl",  "obgleich",
                                                      "bevor", "nachdem", "damit", "sobald", "solange", "falls",
                                                      "sofern", "seitdem", "seit",   "sodass", "während", kBis};
// Subordinators of an act finished before another: its past is perfective.
inline constexpr std::string_view kCompletionSubordinators[] = {"nachdem", "sobald"};
// The past of haben: with a participle, the pluperfect of a finished act.
inline constexpr std::string_view kPastsOfHaben[] = {kHatte, kHattest, kHatten, kHattet};
// Subordinators of a condition: with a Konjunktiv II, если бы.
inline constexpr std::string_view kConditionSubordinators[] = {"wenn", "falls"};
// Forms of the Konjunktiv II that say a condition is unreal (wenn ich Zeit
// hätte, wenn du kommen könntest).
inline constexpr auto kKoennteText = platform::latin1("könnte");
inline constexpr auto kKoenntestText = platform::latin1("könntest");
inline constexpr auto kKoenntenText = platform::latin1("könnten");
inline constexpr auto kKoenntetText = platform::latin1("könntet");
inline constexpr auto kWaerestText = platform::latin1("wärest");
inline constexpr auto kWaeretText = platform::latin1("wäret");
// könnte's forms, the conditional of können (KoennteAsMogBy).
inline constexpr std::string_view kKoennteForms[] = {kKoennteText.view(), kKoenntestText.view(),
                                                     kKoenntenText.view(), kKoenntetText.view()};
inline constexpr std::string_view kUnrealConditionForms[] = {
    kHaette.view(),       kHaettest.view(),     kHaetten.view(),     kHaettet.view(),  kWaere,
    kWaerestText.view(),  kWaeren,              kWaeretText.view(),  kKoennteText.view(),
    kKoenntestText.view(), kKoenntenText.view(), kKoenntetText.view()};
inline constexpr auto kEsliBy = platform::cp1251("если бы");
// что before the first word of what is said (ReportedClauseAsChto).
inline constexpr auto kChtoBeforeWord = platform::cp1251("что ");
// The Konjunktiv I of sein, which reported speech says for its present.
inline constexpr std::string_view kKonjunktivOfSein[] = {"sei", "seist", "seiest", "seien", "seiet"};
// es sei denn: unless, no statement of sein.
inline constexpr std::string_view kDenn = "denn";
// sein as the dictionary gives it (быть, paradigm дб), left unsaid in the
// present.
inline constexpr auto kBytStem = platform::cp1251("б");
inline constexpr auto kBytKey = platform::cp1251("дб");
// Prepositions and conjunctions that open an infinitive clause of their own.
inline constexpr std::string_view kInfinitiveClauseOpeners[] = {"um", "ohne", "statt", "anstatt"};
// Conjunctions and adverbs of reason and consequence after which the clause
// goes on with its verb before its subject (Deshalb kommt er nicht).
inline constexpr std::string_view kInvertingConjunctions[] = {"denn",  "darum",    "deshalb", "deswegen",
                                                              "daher", "trotzdem", "also",    "folglich"};
// Numerals the clock steps count by (eins, zwei to vier).
inline constexpr std::string_view kEins = "eins";
inline constexpr std::string_view kTwoToFour[] = {"zwei", "drei", "vier"};
inline constexpr std::string_view kSchon = "schon";
inline constexpr std::string_view kRund = "rund";
inline constexpr std::string_view kUnd = "und";
inline constexpr std::string_view kComma = ",";
inline constexpr auto kUeber = platform::latin1("über");
// im at a sentence's start, which reaches the dictionary unparted.
inline constexpr std::string_view kIm = "im";
// A preposition joined with its article, as the text driver parts it
// (zum: zu dem).
struct Contraction {
  std::string_view joined;
  std::string_view preposition;
  std::string_view article;
};
inline constexpr Contraction kContractions[] = {
    {kVom, kVon, kDem}, {kBeim, kBei, kDem}, {kZum, kZu, kDem}, {kZur, kZu, kDer},
    {kAns, kAn, kDas},  {kAm, kAn, kDem},    {kIns, kIn, kDas},
};

// --- German endings and letters the rules read off a word -----------------------------
inline constexpr std::string_view kEndingEr = "er";
inline constexpr std::string_view kEndingEl = "el";
inline constexpr std::string_view kEndingEn = "en";
inline constexpr std::string_view kEndingEm = "em";
inline constexpr std::string_view kEndingEs = "es";
inline constexpr std::string_view kSuperlativeEnding = "sten";
// The letters of a stem before which the -st of the second person is -t
// (du liest, isst, sitzt, boxt).
inline constexpr std::string_view kSibilants = "s\xDFzx";
inline constexpr auto kUmlautO = platform::latin1("ö");
inline constexpr auto kUmlautU = platform::latin1("ü");

// --- Russian words the rules write or test -------------------------------------------
inline constexpr auto kOna = platform::cp1251("она");
inline constexpr auto kOni = platform::cp1251("они");
inline constexpr auto kVy = platform::cp1251("вы");
inline constexpr auto kNas = platform::cp1251("нас");
inline constexpr auto kNeBeforeWord = platform::cp1251("не ");
inline constexpr auto kNe = platform::cp1251("не");
inline constexpr auto kV = platform::cp1251("в");
inline constexpr auto kVo = platform::cp1251("во");
inline constexpr auto kNa = platform::cp1251("на");
inline constexpr auto kPri = platform::cp1251("при");
inline constexpr auto kS = platform::cp1251("с");
inline constexpr auto kPo = platform::cp1251("по");
inline constexpr auto kChem = platform::cp1251("чем");
inline constexpr auto kKak = platform::cp1251("как");
inline constexpr auto kChtoby = platform::cp1251("чтобы");
inline constexpr auto kChto = platform::cp1251("что");
inline constexpr auto kLi = platform::cp1251("ли");
inline constexpr auto kSkolko = platform::cp1251("сколько");
inline constexpr auto kEi = platform::cp1251("ей");
inline constexpr auto kEe = platform::cp1251("ее");
inline constexpr auto kSebe = platform::cp1251("себе");
inline constexpr auto kByl = platform::cp1251("был");
inline constexpr auto kByla = platform::cp1251("была");
inline constexpr auto kBylo = platform::cp1251("было");
inline constexpr auto kByli = platform::cp1251("были");
inline constexpr auto kEst = platform::cp1251("есть");
inline constexpr auto kNet = platform::cp1251("нет");
// ein and kein standing for a noun of the clause before (Sie hat einen):
// their forms by gender, and what Russian says for the ein-word.
inline constexpr std::string_view kMasculineEinPronouns[] = {"einen", "keinen"};
inline constexpr std::string_view kFeminineEinPronouns[] = {"eine", "keine"};
inline constexpr std::string_view kNeuterEinPronouns[] = {"eins", "eines", "keins", "keines"};
inline constexpr auto kOdin = platform::cp1251("один");
inline constexpr auto kOdna = platform::cp1251("одна");
inline constexpr auto kOdno = platform::cp1251("одно");
inline constexpr auto kNeBylo = platform::cp1251("не было");
inline constexpr auto kNikto = platform::cp1251("никто");
inline constexpr auto kNikogo = platform::cp1251("никого");
inline constexpr auto kBud = platform::cp1251("будь");
inline constexpr auto kBudte = platform::cp1251("будьте");
inline constexpr auto kDavajte = platform::cp1251("давайте");
inline constexpr auto kO = platform::cp1251("о");
inline constexpr auto kOkolo = platform::cp1251("около");
inline constexpr auto kDo = platform::cp1251("до");
inline constexpr auto kSvyshe = platform::cp1251("свыше");
inline constexpr auto kNuzhno = platform::cp1251("нужно");
inline constexpr auto kMozhno = platform::cp1251("можно");
inline constexpr auto kNelzya = platform::cp1251("нельзя");
inline constexpr auto kNazad = platform::cp1251("назад");
inline constexpr auto kCherez = platform::cp1251("через");
inline constexpr auto kUzhe = platform::cp1251("уже");
inline constexpr auto kSlishkom = platform::cp1251("слишком");
inline constexpr auto kGorazdo = platform::cp1251("гораздо");
inline constexpr auto kBoleeBeforeWord = platform::cp1251("более ");
inline constexpr auto kNaiboleeBeforeWord = platform::cp1251("наиболее ");
inline constexpr auto kVsegoAfterWord = platform::cp1251(" всего");
inline constexpr auto kVash = platform::cp1251("ваш");
inline constexpr auto kVashCapital = platform::cp1251("Ваш");
// у with the genitive of a personal pronoun (у меня ... у них).
inline constexpr auto kUBeforeWord = platform::cp1251("у ");
inline constexpr auto kUMenya = platform::cp1251("у меня");
inline constexpr auto kUTebya = platform::cp1251("у тебя");
inline constexpr auto kUNego = platform::cp1251("у него");
inline constexpr auto kUNee = platform::cp1251("у неё");
inline constexpr auto kUNas = platform::cp1251("у нас");
inline constexpr auto kUVas = platform::cp1251("у вас");
inline constexpr auto kUNih = platform::cp1251("у них");
// A Russian personal pronoun of the dictionary's and its accusative (a
// subject that becomes the object: Er muss operiert werden → Его нужно
// оперировать); ты and вы decline by their paradigm keys.
struct PronounCases {
  std::string_view nominative;
  std::string_view accusative;
};
inline constexpr auto kYa = platform::cp1251("я");
inline constexpr auto kMenya = platform::cp1251("меня");
inline constexpr auto kMy = platform::cp1251("мы");
inline constexpr auto kOn = platform::cp1251("он");
inline constexpr auto kOno = platform::cp1251("оно");
inline constexpr auto kEgo = platform::cp1251("его");
inline constexpr auto kIkh = platform::cp1251("их");
inline constexpr PronounCases kPronounAccusatives[] = {
    {kYa.view(), kMenya.view()}, {kMy.view(), kNas.view()},  {kOn.view(), kEgo.view()},
    {kOna.view(), kEe.view()},   {kOno.view(), kEgo.view()}, {kOni.view(), kIkh.view()},
};
// The third person pronouns written whole, by case (the accusative is the
// genitive's form).
struct ThirdPersonCases {
  std::string_view nominative;
  std::string_view genitive;
  std::string_view dative;
};
inline constexpr auto kEmu = platform::cp1251("ему");
inline constexpr auto kImForm = platform::cp1251("им");
// es as a fact known or said, written whole: Ich weiß es: Я знаю это; Ich
// weiß es nicht: Я не знаю этого.
inline constexpr auto kEto = platform::cp1251("это");
inline constexpr auto kEtogo = platform::cp1251("этого");
// What он's forms take after a preposition: по нему, к ней.
inline constexpr auto kPrepositionalN = platform::cp1251("н");
inline constexpr ThirdPersonCases kThirdPersonCases[] = {
    {kOn.view(), kEgo.view(), kEmu.view()},
    {kOno.view(), kEgo.view(), kEmu.view()},
    {kOna.view(), kEe.view(), kEi.view()},
    {kOni.view(), kIkh.view(), kImForm.view()},
};
// The Russian dative of a German subject pronoun, by the number of its verb
// (sie ist: ей; sie sind: им): Мне 21 год.
struct SubjectDative {
  std::string_view german;
  std::string_view singular;
  std::string_view plural;
};
inline constexpr auto kMne = platform::cp1251("мне");
inline constexpr auto kTebe = platform::cp1251("тебе");
inline constexpr auto kNam = platform::cp1251("нам");
inline constexpr auto kVam = platform::cp1251("вам");
inline constexpr SubjectDative kSubjectDatives[] = {
    {kIch, kMne.view(), kMne.view()}, {kDu, kTebe.view(), kTebe.view()}, {kEr, kEmu.view(), kEmu.view()},
    {kEs, kEmu.view(), kEmu.view()},  {kSie, kEi.view(), kImForm.view()}, {kWir, kNam.view(), kNam.view()},
    {kIhr, kVam.view(), kVam.view()},
};
// The Russian dative of a German dative pronoun, written whole (Mir ist kalt:
// Мне холодно); ihr, dative and subject alike, is not among them.
struct DativePronoun {
  std::string_view german;  // as the source writes it: Ihnen with its capital
  std::string_view russian;
};
inline constexpr auto kPoliteVam = platform::cp1251("Вам");
inline constexpr DativePronoun kDativePronouns[] = {
    {kMir, kMne.view()}, {kDir, kTebe.view()},       {kIhm, kEmu.view()},         {kUns, kNam.view()},
    {kEuch, kVam.view()}, {kIhnen, kImForm.view()}, {kPoliteIhnen, kPoliteVam.view()},
};
// A German object pronoun of a person as the subject Russian makes of it
// (Ich brauche dich: Ты мне нужен), with the gender нужен takes from it.
struct PersonAsSubject {
  std::string_view german;
  std::string_view russian;
  Gender gender;
};
inline constexpr auto kTy = platform::cp1251("ты");
inline constexpr auto kPoliteVy = platform::cp1251("Вы");
inline constexpr PersonAsSubject kPersonsAsSubjects[] = {
    {kMich, kYa.view(), Gender::Masculine}, {kDich, kTy.view(), Gender::Masculine},
    {kIhn, kOn.view(), Gender::Masculine},  {kUns, kMy.view(), Gender::Plural},
    {kEuch, kVy.view(), Gender::Plural},    {kPoliteSie, kPoliteVy.view(), Gender::Plural},
};
// The Russian accusative of a German subject pronoun, by the number of its
// verb (sie heißt: её; sie heißen: их): Er heißt Peter: Его зовут Петер.
inline constexpr auto kTebya = platform::cp1251("тебя");
inline constexpr auto kVas = platform::cp1251("вас");
inline constexpr SubjectDative kSubjectAccusatives[] = {
    {kIch, kMenya.view(), kMenya.view()}, {kDu, kTebya.view(), kTebya.view()}, {kEr, kEgo.view(), kEgo.view()},
    {kEs, kEgo.view(), kEgo.view()},      {kSie, kEe.view(), kIkh.view()},     {kWir, kNas.view(), kNas.view()},
    {kIhr, kVas.view(), kVas.view()},
};
// The dash Russian writes for the unsaid present copula between two nouns
// (Слоны - сильные животные), as plain text writes it: the writer of a
// word's form drops the typographic dash.
inline constexpr auto kCopulaDash = platform::cp1251("-");
// Nothing to do: Ich habe nichts zu tun: Мне нечего делать.
inline constexpr auto kNechego = platform::cp1251("нечего");
// кто and что by Russian case, 1 to 6.
inline constexpr auto kKtoForms = platform::cp1251("кто кого кому кого кем ком");
inline constexpr auto kChtoForms = platform::cp1251("что чего чему что чем чем");
// The modal of müssen: должен in the subject's gender and number, in the past
// with был.
inline constexpr auto kDolzhen = platform::cp1251("должен");
inline constexpr auto kDolzhna = platform::cp1251("должна");
inline constexpr auto kDolzhno = platform::cp1251("должно");
inline constexpr auto kDolzhny = platform::cp1251("должны");
inline constexpr auto kDolzhenByl = platform::cp1251("должен был");
inline constexpr auto kDolzhnaByla = platform::cp1251("должна была");
inline constexpr auto kDolzhnoBylo = platform::cp1251("должно было");
inline constexpr auto kDolzhnyByli = platform::cp1251("должны были");
// The perfective prefix по- (поспать, поработать).
inline constexpr auto kPoPrefix = platform::cp1251("по");
// Dictionary stems: этот, ты and вы, the future auxiliary буд(ет).
inline constexpr auto kEtStem = platform::cp1251("эт");
inline constexpr auto kEtStemCap = platform::cp1251("Эт");
inline constexpr auto kTyStem = platform::cp1251("т");
inline constexpr auto kVyStem = platform::cp1251("в");
inline constexpr auto kVyStemCap = platform::cp1251("В");
inline constexpr auto kBudStem = platform::cp1251("буд");
// The paradigm keys of буд(ет), ты and вы.
inline constexpr auto kBudKey = platform::cp1251("е4");
inline constexpr auto kTyKey = platform::cp1251("0а");
inline constexpr auto kVyKey = platform::cp1251("е2");
// Stems and keys: который, свой (as мой); the verbs of haben (иметь), mögen
// (хотеть) and werden (стать).
inline constexpr auto kKotorStem = platform::cp1251("котор");
inline constexpr auto kKotorKey = platform::cp1251("31");
inline constexpr auto kSvoStem = platform::cp1251("сво");
inline constexpr auto kSvoyKey = platform::cp1251("71");
inline constexpr auto kImetStem = platform::cp1251("име");
inline constexpr auto kKhotetStem = platform::cp1251("хо");
inline constexpr auto kStatStem = platform::cp1251("ста");

}  // namespace mireld::de_ru::words
