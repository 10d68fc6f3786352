// What one needs: German says it with a verb and its object (Ich brauche
// Hilfe), Russian with the one who needs in the dative and the thing needed
// as the subject of нужен (Мне нужна помощь).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// A finite verb of the rule lexicon's `need_verbs` (brauchen, benötigen)
// with its subject before it (a pronoun, a noun group or man) and a noun
// group after it: the verb is the row's short adjective in the gender or
// plural of that group's Russian noun, after был, была ... in the past and
// its не kept; the group is nominative; the subject dative, a pronoun written
// whole, man nothing: Ich brauche Hilfe → Мне нужна помощь; Brauchst du Geld?
// → Тебе нужны деньги?; Tom brauchte einen Arzt → Тому был нужен врач; Er
// braucht keine Hilfe → Ему не нужна помощь; Hier braucht man eine Brille →
// Здесь нужны очки. A pronoun object (Ich brauche dich) stays.
void NeedAsNuzhen(Sentence& sn);

// Ich brauche dich → Ты мне нужен; Wir brauchen euch → Вы нам нужны: a
// finite verb of the rule lexicon's `need_verbs` with its subject before it
// and a pronoun of a person right after it (mich, dich, ihn; uns, euch and
// the polite Sie, plural): the person needed is the subject of нужен,
// nominative and first, the one who needs dative as in NeedAsNuzhen.
void PersonNeededAsSubject(Sentence& sn);

}  // namespace mireld
