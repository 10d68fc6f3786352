// The general dictionaries of build/bin, built from the open lexical data,
// open and translate everyday sentences in both directions through the
// command-line host. Each sentence must keep its content words: the word
// stems below appear in the output, and no source word is left untranslated.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

std::string Translate(const std::string& direction, const std::string& text) {
  // The process id keeps runs of several build trees on one machine apart.
  const std::filesystem::path input = std::filesystem::path(testing::TempDir()) /
                                      ("full_data_" + std::to_string(::getpid()) + "_" + direction + ".txt");
  std::ofstream(input, std::ios::binary) << text;
  const std::string command =
      std::string(TAVMOR_GENERAL_DIR) + "/mireld-translate " + direction + " '" + input.string() + "'";
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    EXPECT_EQ(::pclose(p), 0) << command;
  }
  return out;
}

struct Case {
  const char* sentence;
  std::vector<const char*> expected;  // stems of the translation's words (a capital may open them)
};

void Check(const std::string& direction, const std::vector<Case>& cases, const std::regex& source_letters) {
  for (const Case& c : cases) {
    const std::string out = Translate(direction, c.sentence);
    SCOPED_TRACE(std::string(c.sentence) + " -> " + out);
    for (const char* stem : c.expected) EXPECT_NE(out.find(stem), std::string::npos) << stem;
    EXPECT_FALSE(std::regex_search(out, source_letters)) << "a word left untranslated";
  }
}

TEST(GeneralDictionariesTest, GermanToRussian) {
  Check("de-ru",
        {
            {"Ich trinke Kaffee mit Milch.", {"пью", "кофе", "молок"}},
            {"Sie arbeitet in einem Krankenhaus.", {"работает", "больниц"}},
            {"Wir fahren mit dem Zug.", {"едем", "поезд"}},
            {"Der Hund schläft unter dem Tisch.", {"обак", "спит", "под", "стол"}},
            {"Das Wetter ist heute schön.", {"огод", "сегодня"}},
            {"Wie heißt er?", {"Как"}},
            {"Er hat viele Bücher.", {"много книг."}},  // the genitive a word of quantity governs
            // Hand-written closed-class words, a row per class.
            {"Er gibt mir das Buch.", {"мне книгу"}},                  // personal pronoun, dative
            {"Das ist für mich.", {"для меня"}},                       // after a preposition
            {"Wir sprechen mit ihm.", {"с ним"}},                      // н- after a preposition
            {"Er denkt an sich.", {"себе"}},                           // reflexive
            {"Dieses Buch ist neu.", {"Эта книга"}},                   // demonstrative
            {"Wer ist das?", {"Кто это"}},                             // interrogative
            {"Niemand kommt.", {"Никто не"}},                          // indefinite
            {"Jeder Mann arbeitet.", {"Каждый мужчина"}},              // quantifier
            {"Ich habe zwanzig Bücher.", {"двадцать книг"}},           // numeral
            {"Ich spreche mit fünfundzwanzig Kindern.", {"двадцатью пятью детьми"}},  // compound numeral
            {"Er arbeitet bis acht Uhr.", {"до восьми часов"}},       // восемь drops its е before an ending
            {"Ich komme gegen acht.", {"около восьми"}},             // about an hour of the clock
            {"Wir treffen uns um acht.", {"в восемь"}},                // a clock hour without Uhr
            {"Der dritte Tag ist gut.", {"Третий день"}},              // ordinal
            {"Wegen des Regens bleiben wir zu Hause.", {"Из-за дождя", "дома"}},  // preposition, phrase
            {"Wir sprechen über das Buch.", {"о книге"}},              // the sense by case
            {"Er liest nur Bücher.", {"только"}},                      // particle
            {"Er kommt, obwohl er müde ist.", {"хотя"}},               // conjunction
            {"Nein, danke.", {"Нет, спасибо"}},                        // one-word replies
            {"Guten Morgen!", {"Доброе утро"}},                        // greetings as a unit
            {"Wie geht es dir?", {"Как у тебя дела"}},                 // a phrase of several words
            {"Wie alt bist du?", {"Сколько тебе лет"}},
            {"Ich heiße Anna.", {"Меня зовут"}},
            {"Er ist nicht mehr hier.", {"больше не"}},
            {"Er ist noch nicht hier.", {"еще не"}},
            // Everyday words the data lacks or gives only a rare sense of.
            {"Ich weigere mich.", {"Я отказываюсь."}},                 // a reflexive verb: -ся for sich
            {"Sie hat die Firma gegründet.", {"основал", "фирму"}},     // an everyday verb
            {"Heute regnet es.", {"идёт дождь"}},                      // weather: what falls
            {"Er steht an der Tür.", {"стоит"}},                       // a base verb of aufstehen
            {"Wir teilen das Brot.", {"делим", "хлеб"}},               // a base verb of mitteilen
            {"Ich verstehe dich nicht.", {"понимаю"}},                 // the sense that comes first
            {"Er wohnt im dritten Stock.", {"этаж"}},
            {"Ich bin einverstanden.", {"согласен"}},                  // an adjective, predicative
            {"Außerdem ist er nebenan.", {"Кроме того", "по соседству"}},  // adverbs
            // Mixed verbs: -te on the changed stem (brachte is bringen's, not brechen's).
            {"Sie brachte mir ein Buch.", {"несла", "книгу"}},
            {"Ich kannte ihn gut.", {"знал"}},
            {"Er nannte mich einen Freund.", {"назвал"}},  // the past takes the perfective partner
            // Closed classes of adverbs: how many times, how long; a possessive alone.
            {"Ich war dreimal in Berlin.", {"три раза"}},
            {"Er wartete stundenlang.", {"часами"}},
            {"Ist das deins?", {"твое"}},
            {"Er ist unhöflich.", {"невежлив"}},                       // un-: не- and the adjective
            // The main verb's partner of the other aspect, not a rarer sense's verb.
            {"Sie hat mir ein Buch geschenkt.", {"подарила"}},
            // An adjective of a phrase translation agrees with its noun.
            {"Wir lernen in der Abendschule.", {"вечерней школе"}},
            {"Meine Kusine kommt.", {"двоюродная сестра"}},             // an everyday word the data lacks
            {"Tom hat früher viel gelesen.", {"раньше"}},              // the adverb before the adjective
            // A verb's preposition as its Russian verb governs it (verb_governments).
            {"Er verzichtet auf das Geld.", {"отказывается от денег"}},
            {"Die Arbeiter kämpfen um ihre Rechte.", {"борются за"}},
            {"Deutschland grenzt an Polen.", {"граничит с Польшей"}},
            // A particle verb the pair lacks whose particle makes another verb than its verb's.
            {"Die Regierung kündigt neue Steuern an.", {"объявляет"}},
            // A rule-lexicon word inflected through a generated paradigm key (majority_words).
            {"Die meisten Menschen arbeiten viel.", {"Большинство людей"}},
            {"Mit den meisten Kollegen spreche ich oft.", {"большинством коллег"}},
        },
        std::regex("[A-Za-z]"));
}

TEST(GeneralDictionariesTest, RussianToGerman) {
  Check("ru-de",
        {
            {"Я пью кофе с молоком.", {"Kaffee", "Milch"}},
            {"Она работает в больнице.", {"arbeitet", "Krankenhaus"}},
            {"Мы едем на поезде.", {"fahren", "Zug"}},
            {"Собака спит под столом.", {"Hund", "schläft", "unter", "Tisch"}},
            {"Сегодня погода хорошая.", {"Heute", "Wetter"}},
            {"Как его зовут?", {"Wie"}},
            // Hand-written closed-class words, a row per class.
            {"Это наш дом.", {"Das ist unser Haus"}},                  // это, possessive
            {"Что это?", {"Was"}},                                      // the pronoun, over the sample's что = dass
            {"Кого ты видишь?", {"Wen"}},                               // interrogative, oblique form
            {"Он думает о себе.", {"an sich"}},                           // reflexive
            {"Никто не знает.", {"Niemand"}},                           // indefinite
            {"Все дети играют.", {"Alle Kinder"}},                      // quantifier
            {"Весь город спит.", {"ganze Stadt"}},
            {"У меня десять книг.", {"zehn Bücher"}},                   // numeral
            {"У меня двадцать пять книг.", {"fünfundzwanzig Bücher"}},  // a ten and a unit: one word
            {"Я читаю третью книгу.", {"dritte Buch"}},                 // ordinal
            {"Я из-за тебя дома.", {"wegen"}},                          // preposition
            {"Мы говорили о книге.", {"über das Buch"}},
            {"Он даже не читает.", {"sogar"}},                          // particle
            {"Хотя он дома, он работает.", {"Obwohl"}},                 // conjunction
            {"Очень жаль.", {"Sehr schade"}},                           // predicative
            {"Да, спасибо.", {"Ja, danke"}},                            // one-word replies
            {"Доброе утро!", {"Guten Morgen"}},                         // greetings as a unit
            {"К сожалению, он дома.", {"Leider"}},                      // fixed phrase
            {"Как тебя зовут?", {"Wie heißt du"}},
            // Phrases with ё in the text, stored with е.
            {"Ещё раз, пожалуйста.", {"Noch einmal"}},
            {"С днём рождения!", {"Alles Gute zum Geburtstag"}},
            {"Мне жаль.", {"Es tut mir leid"}},
            // Words the data has in one form only: the other aspect, the adverb.
            {"Они ответили.", {"geantwortet"}},
            {"Он спас её.", {"gerettet"}},
            {"Очень вкусно.", {"lecker"}},
            {"Я жду месяц.", {"Monat"}},                                // месяц beside its abbreviation
            {"Мне двадцать лет.", {"zwanzig Jahre"}},                   // лет, a stem of its own
            // Words of a stem a hand-written word has, of another lemma.
            {"Он искал ключ.", {"gesucht"}},                            // искать beside идти
            {"Он стоял у двери.", {"gestanden"}},                       // стоять beside сто
            {"Он ушёл.", {"gegangen"}},                                 // уйти beside у
            {"Он пришёл домой.", {"gekommen"}},                         // прийти, rows in the grown tables
            // A mixed German verb as a translation: weak, its participle changed.
            {"Он принёс книгу.", {"gebracht"}},
            {"Я думаю о тебе.", {"denke"}},                             // the sense that comes first
            // Everyday words the data lacks, hand-written.
            {"Воздух чистый.", {"Luft"}},
            {"Я умею читать.", {"kann lesen"}},
            {"Я не понял.", {"verstanden"}},
            // Common idioms as phrase items.
            {"Я видел его в последний раз вчера.", {"zum letzten Mal"}},
            {"С тех пор он живёт в Берлине.", {"Seitdem"}},
            {"То есть ты не придёшь?", {"Das heißt"}},
            {"Трое детей играют.", {"Drei Kinder"}},                   // a collective numeral
            {"Закройте дверь.", {"Schließen Sie"}},                    // an imperative of the data's verbs
            {"Здоровье важнее денег.", {"wichtiger", "Geld"}},        // a comparative; Geld before Para
            {"Моя двоюродная сестра пришла.", {"usine"}},              // an adjective and a noun: one German word
            // Participles and gerunds: the German verb's participles.
            {"Письмо написано.", {"ist geschrieben"}},                // short passive
            {"Потерянный ключ нашёлся.", {"verlorene Schl"}},          // long passive, declined
            {"Закончив работу, она пошла домой.", {"Arbeit beendet"}},  // perfective gerund, last in its phrase
            {"Мы сделали работу.", {"gemacht"}},                       // the perfective of a hand-written verb
            // A verb's object as the German verb governs it (verb_governments).
            {"Мы пользуемся этой программой.", {"benutzen dieses Programm"}},
            {"Он мечтает о новой машине.", {"träumt vom neuen Auto"}},
            // A short masculine with a vowel its stem lacks; an adjective beside a noun of its stem.
            {"Этот путь опасен.", {"gefährlich"}},
            {"Этот план невозможен.", {"unmöglich"}},
            {"Он спокоен.", {"ruhig"}},                                 // a hand-written adjective's
            {"Это сильные животные.", {"starke Tiere"}},
            // A form the lexicon spells two ways read in either; a superlative; лет a plural.
            {"Я подарил маме цветы.", {"Blumen"}},
            {"Он потерял пять килограммов.", {"fünf Kilogramm"}},
            {"Где ближайшая аптека?", {"nächste Apotheke"}},
            {"Несколько лет назад она переехала.", {"einigen Jahren"}},
        },
        std::regex("\xD0[\x90-\xBF]|\xD1[\x80-\x8F]"));
}

}  // namespace
