// Comparatives: the German adjective in -er that is no attribute says
// Russian's short comparative, and als after it is чем.
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// Englisch ist einfacher als Griechisch → Английский проще, чем греческий;
// Er läuft schneller → Он бежит быстрее; weniger → меньше. An adjective
// whose word is its base with -er (or -r, or with an umlaut: größer, teurer,
// leiser), not before a noun group, becomes the short comparative of its
// Russian stem; a Russian adverb of quantity its comparative (мало →
// меньше).
void PredicateComparative(Sentence& sn);

// Word w says more or less of something: a comparative PredicateComparative
// wrote, one of the rule lexicon's comparative_words (mehr, besser), or an
// attribute with более.
namespace de_ru {
bool IsComparativeWord(Sentence& sn, int w);
}  // namespace de_ru

// viel before a comparative is гораздо: viel mehr → гораздо больше, viel
// kleiner → гораздо меньше.
void MuchBeforeComparative(Sentence& sn);

// als after a comparative in its clause (mehr, weniger, lieber, besser,
// eher, anders, an attribute with более, or a short comparative) is чем:
// größer als er → больше, чем он.
void AlsAfterComparative(Sentence& sn);

// als with no verb after it in its clause (that was not чем) is как: Er
// arbeitet als Lehrer → Он работает как учитель; Ich verstehe das als ein
// Zeichen → как знак. With a verb it stays когда (als er kam).
void AlsBeforeNounGroup(Sentence& sn);

}  // namespace mireld
