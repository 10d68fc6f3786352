// Which reading of a Russian word is the noun: steps that choose among the
// analysis's readings before the agreement.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// After в or на (adjectives may stand between, words with a prepositional
// adjective reading too: в прошлом году → im vorigen Jahr), a masculine noun's form of
// the lexicon's second_locative_forms (лесу, саду, берегу, углу) is the
// prepositional of place, not the dative: its noun readings take the
// prepositional and the word's other readings go (в тёмном лесу → im
// dunklen Wald, not the accusative of леса; на берегу → am Ufer, not a
// form of беречь). по саду, к лесу keep the dative.
void SecondLocativeAfterVOrNa(Sentence& sn);

// The sentence opens with a salutation at word w: w is its first word, a
// person or a name follows it, and a comma or ! that one (Дорогая Анна!,
// Дорогой друг, ...).
bool IsSalutationAt(Sentence& sn, int w);

// The adjective of a salutation takes its reading of the lexicon's
// salutation_adjectives where it has one: Дорогая Анна! → Liebe Anna!, not
// Die teure Anna; Дорогая машина stays (no person).
void SalutationSense(Sentence& sn);

// A word read as an adjective and as a noun (прошлом: vorig and
// Vergangenheit) is the adjective right before a noun that one of its
// adjective readings agrees with (в прошлом году → im vorigen Jahr; рабочий
// день, больной ребёнок); before a genitive (рабочие завода) it stays.
void AdjectiveBeforeAgreeingNoun(Sentence& sn);

// A word with a declined adjective reading and one that shows no case (все:
// the forms of весь, and все of its own, whose case the agreement would copy
// from whatever reading of the noun came first) is the declined reading right
// before a noun one of its readings agrees with, so the noun takes its number
// from it: Я прочитал все книги → alle Bücher, not alles Buches (the genitive
// singular of книги); Все слова → Alle Wörter.
void DeclinedReadingBeforeNoun(Sentence& sn);

// A word read as an adverb and as a noun (дома: daheim and the genitive of
// дом) is the noun right after a preposition that governs one of its noun
// readings' cases, adjectives between: из дома → aus dem Haus, до дома, около
// дома, из старого дома, возле нашего дома; not past one of the lexicon's
// standing_pronouns, which may be the preposition's whole group (об этом уже
// слышал: schon, not the noun уж), nor where a phrase of the dictionary
// begins at the preposition.
void NounAfterPreposition(Sentence& sn);

// A word read as a noun and as something else (дома: the adverb daheim and
// the noun Haus) is the noun right after an adjective that agrees with one
// of its noun readings in case, gender and number (Синие дома → Die blauen
// Häuser, два дома → zwei Häuser); after a word that may stand for a
// group of its own, a pronoun (об этом уже: schon, not the noun уж) or one
// of the lexicon's standing_pronouns (Мы все дома, Он один дома), or an
// adjective that does not agree, it stays.
void NounAfterAgreeingAdjective(Sentence& sn);

}  // namespace mireld
