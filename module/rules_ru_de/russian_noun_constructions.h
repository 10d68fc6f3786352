// Russian-to-German steps for constructions round nouns and pronouns that
// German says with another verb or word: есть and нет of being, нужен,
// не хватает, друг друга. One step per construction, each on the whole
// sentence, run after the possessive у X есть.
#pragma once

#include <string_view>

#include "module/model/word_table.h"

namespace mireld {

// есть that no verb or predicative word governs is быть, not the
// infinitive of to eat: В комнате есть кто-нибудь? → ist jemand.
void EstIsBeing(Sentence& sn);

// нет of absence: Перед дверью никого нет → Vor der Tür ist niemand; the
// genitive of what is absent becomes the subject (Hier ist kein Laden).
void NetIsAbsence(Sentence& sn);

// не было, не будет of absence: the genitive of what is absent becomes the
// subject, the verb agrees with it, and the не turns into the kein of its
// article (Там не было людей → Dort waren keine Menschen; Дома никого не
// было → Zu Hause war niemand).
void NotBeingIsAbsence(Sentence& sn);

// X-dative нужен Y: X braucht Y (Mir ist nötig → Ich brauche).
void NeededIsBrauchen(Sentence& sn);

// X-dative не хватает Y-genitive: X fehlt Y (Mir fehlt die Zeit); a
// personal pronoun is missed: Мне его не хватает → Ich vermisse ihn.
void NotEnoughIsFehlen(Sentence& sn);

// друг друга, друг другу, друг с другом: einander, miteinander.
void EachOther(Sentence& sn);

// Short forms the analysis leaves unread: рад, готов, болен, согласен,
// уверен are froh, bereit, krank, einverstanden, sicher, written without an
// ending; the copula step gives them sein (Ich bin froh).
void PredicativeShortForms(Sentence& sn);

// Word w as such a short form: its one reading the predicate adjective
// `german`, which the copula steps give their copula.
void MakePredicativeShortForm(Sentence& sn, int w, std::string_view german);

// X должен + an infinitive: the modal müssen in X's person (Du musst
// arbeiten).
void MustIsModal(Sentence& sn);

void RussianNounConstructions(Sentence& sn);

}  // namespace mireld
