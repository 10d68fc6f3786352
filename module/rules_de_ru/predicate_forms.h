// The predicate of sein in the form Russian gives it: the short adjective
// after a personal pronoun, the past copula in the gender of the Russian
// subject noun.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Sie or sie right before or after ist is она, whatever the predicate:
// Sie ist keine Lehrerin → Она не учительница, was Вы не учительница; Sie
// ist zu Hause → Она дома. Sie sind, whose number Вы shares, stays.
void SieOfASingularCopula(Sentence& sn);

// A personal pronoun with sein and a predicate adjective: the short form, in
// the pronoun's gender and number (Ich bin gesund → Я здоров; Sie ist müde →
// Она устала; Wir waren bereit → Мы были готовы).
void ShortPredicateAfterPronoun(Sentence& sn);

// A noun subject with sein and a predicate adjective of the rule lexicon's
// short_predicate_adjectives, which name a state: the short form, in the
// gender of the Russian noun or the plural (Der Mann ist verheiratet →
// Мужчина женат; Das Essen ist fertig → Еда готова; Die Kinder waren krank →
// Дети были больны; Ist das Essen fertig? → Еда готова?).
void ShortPredicateOfNoun(Sentence& sn);

// A singular past copula after its noun takes the gender of the Russian noun,
// not of the German one (Das Wasser war kalt → Вода была холодная).
void PastCopulaAgreesWithNoun(Sentence& sn);

}  // namespace mireld
