// Questions that open with a question word: German puts the finite verb right
// after the question word and what belongs to it (Кого он любит? → Wen liebt
// er?; Какие языки ты хочешь выучить? → Welche Sprachen willst du lernen?).
#pragma once

#include "module/model/word_table.h"

namespace mireld {

// The last word of the question-word group that opens the sentence: a
// question word, after a preposition (О чём), with the adjectives and the
// noun of a determiner (какие языки, чей словарь); 0 when the sentence opens
// otherwise.
int QuestionGroupEnd(Sentence& sn);

// In a question of one clause that opens with a question-word group, the
// finite verb (with a не right before it) goes right after the group. False,
// with nothing changed, when the sentence is no such question or has no
// finite verb after the group.
bool VerbAfterQuestionGroup(Sentence& sn);

}  // namespace mireld
