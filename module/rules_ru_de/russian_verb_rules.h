// Russian-to-German steps for verb constructions, run after the other
// construction rules: one step per construction, each on the whole sentence.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// никто/ничего/никогда ... не: German negates once (Niemand weiß).
void OneNegation(Sentence& sn);
// давай(те) + first person plural: lass uns + the present, not the future.
void LetUsPresent(Sentence& sn);
// A verb in the second person plural with no вы in its clause, in a main
// clause of a sentence that asks nothing, is the imperative (Храните в сухом
// месте → Bewahren Sie ... auf; Отключите прибор → Schalten Sie ... aus):
// Russian writes the two alike, and instructions leave out the вы.
void SecondPluralIsImperative(Sentence& sn);
// знать with a clause, это or nothing after it is wissen; with a person or a
// thing it stays kennen.
void KnowIsWissen(Sentence& sn);

// A verb in -ся is read as the German verb with sich (Alles verändert sich),
// not as a werden passive: outside written reports the -ся form is mostly
// reflexive or intransitive, seldom passive. A verb the analysis marks as
// translating the -ся verb as it stands (gefallen) takes nothing.
void ReflexiveNotPassive(Sentence& sn);

// можно/нельзя/надо/нужно + an infinitive, with no person: a modal verb
// (man kann, darf, muss); ImpersonalSubject then gives it man.
void ImpersonalModal(Sentence& sn);
// On the German forms: man before such a modal verb, and nicht after it for
// нельзя (man darf nicht).
void ImpersonalSubject(Sentence& sn);

// должен был + an infinitive: the modal's past (er musste gehen); был
// writes nothing.
void MustInThePast(Sentence& sn);
// не должен: must not is darf nicht (Sie dürfen nicht rauchen); German
// muss nicht says there is no need.
void MustNotIsMayNot(Sentence& sn);

// бы before its verb or apart from it in the clause (Я бы лучше был птицей,
// если бы я знал): the verb is the conditional (wäre, würde wissen) and бы
// writes nothing. бы right after the verb is the construction rules'; with ни
// in the clause бы is concessive (какую бы игру ты ни выбрал) and stays.
void ConditionalBy(Sentence& sn);

void RussianVerbRules(Sentence& sn);

}  // namespace mireld
