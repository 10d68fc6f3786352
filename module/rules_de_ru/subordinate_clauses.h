// Clauses that a subordinating conjunction opens (dass, wenn, weil, als ...):
// German puts their finite verb last, Russian after the subject; after words
// of wish, demand and importance dass is чтобы with the past form.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// The finite verb at the end of a clause that a conjunction opens goes
// after the subject (dass Bienen Honig trinken → что пчёлы пьют мёд).
void VerbAfterSubjectInClause(Sentence& sn);

// dass after wollen, bitten, wünschen, wichtig, notwendig ... is чтобы, and
// the clause's verb takes the past form in the subject's gender and number
// (Es ist wichtig, dass du im Bett bleibst → Важно, чтобы ты оставался в
// постели).
void DassAsChtoby(Sentence& sn);

// ob, which the word rules leave as ли after the clause's verb, asks with
// the verb first: ob Tom hier wohnt → живёт ли Том здесь; ob er nicht kommt →
// не придёт ли он.
void ObClauseVerbFirst(Sentence& sn);

// Je mehr ..., desto ... → Чем больше ..., тем ...: je with desto or umso
// later in the sentence is чем.
void JeAsChem(Sentence& sn);

// Wenn ich mehr Zeit hätte → Если бы я имел больше времени; wenn Sie mich
// zurückrufen könnten → если бы Вы могли мне перезвонить: wenn or falls with a
// Konjunktiv II in its clause (hätte, wäre, könnte, or a verb the rules marked
// conditional) is an unreal condition: если бы, and its verbs the past of the
// subject's gender without a бы of their own.
void UnrealConditionAsEsliBy(Sentence& sn);

}  // namespace mireld
