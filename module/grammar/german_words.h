// The German closed-class words both rule wings look for or write, each
// spelled once in Latin-1 as the sentence holds them: pronouns, articles,
// prepositions, conjunctions and the forms of sein and werden. Each wing's
// function_words.h takes them into its own namespace.
#pragma once

#include <string_view>

#include "platform/strings/literals.h"

namespace mireld::german {

// --- Personal and possessive pronouns, and pronouns that stand alone
inline constexpr std::string_view kIch = "ich";
inline constexpr std::string_view kDu = "du";
inline constexpr std::string_view kEr = "er";
inline constexpr std::string_view kSie = "sie";
inline constexpr std::string_view kPoliteSie = "Sie";
inline constexpr std::string_view kEs = "es";
inline constexpr std::string_view kWir = "wir";
inline constexpr std::string_view kIhr = "ihr";
inline constexpr std::string_view kMich = "mich";
inline constexpr std::string_view kMan = "man";
inline constexpr std::string_view kNichts = "nichts";
inline constexpr std::string_view kNiemand = "niemand";
inline constexpr std::string_view kWas = "was";
inline constexpr std::string_view kWelche = "welche";
inline constexpr std::string_view kMein = "mein";
inline constexpr std::string_view kDein = "dein";
inline constexpr std::string_view kUnser = "unser";
inline constexpr std::string_view kEuer = "euer";
inline constexpr std::string_view kPoliteIhr = "Ihr";  // the polite possessive
inline constexpr std::string_view kWelchStem = "welch";
inline constexpr std::string_view kAllStem = "all";
inline constexpr std::string_view kViel = "viel";

// --- Articles
inline constexpr std::string_view kDer = "der";
inline constexpr std::string_view kDie = "die";
inline constexpr std::string_view kDas = "das";
inline constexpr std::string_view kDen = "den";
inline constexpr std::string_view kDem = "dem";
inline constexpr std::string_view kDes = "des";
inline constexpr std::string_view kEin = "ein";
inline constexpr std::string_view kEine = "eine";
inline constexpr std::string_view kEinen = "einen";
inline constexpr std::string_view kEinem = "einem";
inline constexpr std::string_view kEiner = "einer";
inline constexpr std::string_view kKein = "kein";

// --- Prepositions, and those joined with their article (zum: zu dem)
inline constexpr std::string_view kIn = "in";
inline constexpr std::string_view kAn = "an";
inline constexpr std::string_view kZu = "zu";
inline constexpr std::string_view kVon = "von";
inline constexpr std::string_view kBei = "bei";
inline constexpr std::string_view kMit = "mit";
inline constexpr std::string_view kNach = "nach";
inline constexpr std::string_view kUm = "um";
inline constexpr std::string_view kAm = "am";
inline constexpr std::string_view kZum = "zum";
inline constexpr std::string_view kVom = "vom";
inline constexpr std::string_view kBeim = "beim";
inline constexpr std::string_view kZur = "zur";
inline constexpr std::string_view kIns = "ins";
inline constexpr std::string_view kAns = "ans";

// --- Conjunctions and particles
inline constexpr std::string_view kAls = "als";
inline constexpr std::string_view kDass = "dass";
inline constexpr std::string_view kDamit = "damit";
inline constexpr std::string_view kNicht = "nicht";

// --- sein: the verb (kSei its stem, a reading's BaseText) and the possessive (his)
inline constexpr std::string_view kSein = "sein";
inline constexpr std::string_view kSei = "sei";
inline constexpr std::string_view kBin = "bin";
inline constexpr std::string_view kBist = "bist";
inline constexpr std::string_view kIst = "ist";
inline constexpr std::string_view kSind = "sind";
inline constexpr std::string_view kSeid = "seid";
inline constexpr std::string_view kWar = "war";
inline constexpr std::string_view kWarst = "warst";
inline constexpr std::string_view kWaren = "waren";
inline constexpr std::string_view kWart = "wart";
inline constexpr auto kWaereText = platform::latin1("wäre");
inline constexpr auto kWaerenText = platform::latin1("wären");
inline constexpr std::string_view kWaere = kWaereText.view();
inline constexpr std::string_view kWaeren = kWaerenText.view();

// --- werden
inline constexpr std::string_view kWerden = "werden";
inline constexpr std::string_view kWird = "wird";
inline constexpr std::string_view kWirst = "wirst";
inline constexpr std::string_view kWurde = "wurde";
inline constexpr std::string_view kWurden = "wurden";

// --- Auxiliary and modal verbs by their stem (a reading's BaseText)
inline constexpr std::string_view kHabStem = "hab";
inline constexpr std::string_view kWerdStem = "werd";
inline constexpr std::string_view kSollStem = "soll";
inline constexpr auto kDuerfStem = platform::latin1("dürf");

}  // namespace mireld::german
