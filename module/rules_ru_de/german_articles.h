// The article of a German noun group where Russian has none to say which one:
// synthesis writes the definite article, and these steps turn it into ein,
// kein or nothing where German grammar wants that.
#pragma once

#include <string_view>

#include "module/grammar/rule_lexicon.h"
#include "module/model/word_table.h"
#include "platform/strings/short_string.h"

namespace mireld {

// The definite article at the front of form f (a nominative or accusative)
// for a first mention: den → einen, der and das → ein, die → eine, nothing in
// the plural; kein, keinen, keine when negated. `plural` is the Russian number. False when f opens with no
// definite article.
bool FirstMentionArticle(std::string_view f, bool plural, bool negated, platform::String255& out);

// An adjective that picks out one thing of many (der ganze Weg, das erste
// Mal): the lexicon's definite_adjectives, matched as the form without its
// ending.
bool IsDefiniteAdjective(std::string_view form);

// An adjective of the rule list, with or without its ending.
bool IsListedAdjective(const grammar::RuleList& list, std::string_view form);

// An adjective after ein (neuter) or without an article (plural) takes the
// strong ending: ein eigenes Haus, schmutzige Hände.
void StrongAdjectiveEnding(Sentence& sn, int w, bool plural);

// A form of sein or werden, the copula German writes before a predicate
// noun: ist, war, wäre, wird, ist geworden, wird werden.
bool IsCopulaForm(std::string_view form);

// Word v is a verb whose German form is such a copula.
bool IsCopulaVerbAt(Sentence& sn, int v);

// The nominative noun group after the copula at word v, over adverbs, не
// and a prepositional phrase: its first word, and its noun in `noun`; 0
// when none follows in the clause.
int PredicateGroupAfter(Sentence& sn, int v, int& noun);

// What у X есть says someone has: Ich habe ein Buch, kein Buch.
void FirstMentionOfWhatIsHad(Sentence& sn);

// The direct object of a verb is a first mention: Ich habe ein neues Auto
// gekauft; in the plural and for a mass noun without article (Ich trinke
// Wasser).
void FirstMentionOfObject(Sentence& sn);

// The genitive object of a negated verb, which German says in the
// accusative (`GenitiveOfNegation`), takes kein, and the verb's nicht goes:
// Я не вижу смысла → Ich sehe keinen Sinn; Я не дам тебе денег → Ich werde
// dir kein Geld geben.
void KeinForGenitiveOfNegation(Sentence& sn);

// The accusative object of a verb with не before it that names a kind, not a
// thing at hand: a mass noun of the lexicon's mass_nouns, or a plural with
// an adjective, neither saying which one. German negates it with kein, and
// the verb's nicht goes: Не ставьте на холодильник тяжёлые предметы →
// Stellen Sie auf den Kühlschrank keine schweren Gegenstände; Я не пью кофе
// → Ich trinke keinen Kaffee. A plural alone (Не открывайте окна) and a
// group with a determiner (эти ножи) keep their article and nicht.
void KeinForNegatedKind(Sentence& sn);

// What есть says there is and нет says there is not: In dem Haus ist ein
// Garten; Hier ist kein Laden.
void FirstMentionOfWhatIs(Sentence& sn);

// A predicate noun after sein or werden names a kind: Das ist eine gute
// Idee, Er war ein Lehrer, Das ist Wasser, Sie sind Ausländer; kein after не
// (Jesus war kein Christ). The definite article stays where the group says
// which one (Das ist der Hund Kens).
void FirstMentionOfPredicate(Sentence& sn);

// What a measure holds, which the rules gave the measure's case, takes no
// article, its adjectives the strong ending: zwei Kilogramm Zucker, ein Glas
// kaltes Wasser, mit einer Flasche gutem Wein (not des Zuckers).
void MeasuredGroupWithoutArticle(Sentence& sn);

// A salutation opening a letter (IsSalutationAt) with an adjective of the
// lexicon's salutation_adjectives takes no article, the adjective the strong
// ending: Lieber Freund, Liebe Anna!, Liebe Freunde!
void SalutationWithoutArticle(Sentence& sn);

// A noun group after без, ohne, that does not say which one it means (no
// genitive attribute or relative clause after it, no definite adjective, not
// named before) takes no article, its adjectives the strong ending: ohne
// Milch, ohne kaltes Wasser, ohne Geld, ohne Aufsicht (not ohne die Milch);
// ohne die Hilfe der Freunde and ohne meine Hilfe stay.
void NoArticleAfterOhne(Sentence& sn);

// Adjectives after a numeral from two on take no article's weak ending:
// zwei englische Wörter, drei neue Bücher (mit drei neuen Büchern keeps it).
void StrongAdjectivesAfterNumeral(Sentence& sn);

// After a determiner that declines like ein and shows no ending (mein, kein,
// unser), the adjective shows the gender: mein alter Freund, sein neues Haus.
void StrongEndingAfterEinWord(Sentence& sn);

}  // namespace mireld
