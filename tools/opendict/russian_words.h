// Russian words as the dictionaries code them: a stem, the word's class and
// features, and the paradigm rows its forms need (the endings after the stem,
// in the form order of the paradigm groups).
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "dictfile/inflection_tables.h"
#include "tools/opendict/opencorpora.h"

namespace opendict {

inline constexpr int kForms = 11;

// One row: its group, selector and the endings of forms 1..11 ("-" absent).
struct ParadigmRow {
  std::string group;  // UTF-8: "33", "22", "4а", "4б", "40"
  char selector = '0';
  std::array<std::string, kForms> endings;
  // A verb row's imperative, singular and plural ("-" absent): read through
  // analysis rows of their own (pairs 41 and 42), as no form column holds it.
  std::array<std::string, 2> imperative{"-", "-"};
  // Second spellings of forms (form index 0..10, ending), read through
  // analysis rows of their own with the form's pair, never built: цвет-ок's
  // plural row ки ков ... reads цвет-ы and цвет-ов too.
  std::vector<std::pair<int, std::string>> seconds;
  bool operator<(const ParadigmRow& o) const {
    return std::tie(group, selector, endings, imperative, seconds) <
           std::tie(o.group, o.selector, o.endings, o.imperative, o.seconds);
  }
  bool operator==(const ParadigmRow& o) const = default;
};

// Rows that share one paradigm key: a noun's singular or plural row, an
// adjective's four gender rows, a verb's row with (reflexive verbs) its row
// read with the particle, or a verb's row of group 40.
using ParadigmUnit = std::vector<ParadigmRow>;

struct RussianWord {
  std::string lemma;  // as written, UTF-8
  std::string stem;   // stored form (е for ё)
  char pos = 0;       // n a v w d c p (the class letters); 0 unusable
  char gender = 0;    // nouns: 1 3 4, 2 plural only
  bool animate = false;
  bool transitive = false;
  bool perfective = false;
  // A perfective whose non-past forms the lexicon lists as a present too
  // (использует, бежит): a verb of both aspects.
  bool both_aspects = false;
  bool reflexive = false;
  bool passive = false;  // group 40 row has short passive participles
  bool past_left_out = false;  // a past of another stem (OtherStemPast::LeaveOut)
  bool function_word = false;  // a particle, conjunction or interjection (это, и, ну)
  bool pronoun = false;        // an adjective-like pronoun (любой, такой)
  ParadigmUnit a;        // paradigm key A
  ParadigmUnit b;        // paradigm key B (noun plural, verb group 40)
  std::vector<std::string> comparatives;  // adjectives: the comparative in -е (важнее, старше), stored form
  // Adjectives: the short masculine where it is not the bare stem, which the
  // analysis reads (голоден beside голодн-а), stored form; empty otherwise.
  std::string short_masculine;
};

// Codes a lemma from its lexemes: the first lexeme of a usable class wins,
// preferring `want` ('n', 'a', 'v', 'd' or 0). Words that do not inflect
// (adverbs, conjunctions, ...) come back with no rows. pos 0 when unusable
// (no lexeme, or a stem the dictionaries cannot hold).
// A verb whose past has another stem (идти, шёл) has no stem all its forms
// share: it is unusable, unless `pastOfOtherStem` is LeaveOut, which codes
// its present alone; only a hand-written row that the synthesis gives the
// past (mkdict finds its key) makes a whole verb of that.
enum class OtherStemPast { Unusable, LeaveOut };
RussianWord CodeRussianWord(const RussianLexicon& lexicon, std::string_view lemma, char want,
                            OtherStemPast pastOfOtherStem = OtherStemPast::Unusable);

// The forms of a verb that the dictionaries carry as words of their own: the
// participles, inflected as adjectives, and the gerunds, which do not inflect.
enum class ParticipleKind { ActivePresent, ActivePast, PassivePresent, PassivePast, GerundPresent, GerundPast };

struct ParticipleForm {
  ParticipleKind kind;
  std::string form;  // the masculine nominative (прочитанный), or the gerund (прочитав); UTF-8
};

// The participles and gerunds the lexicon gives the verb `lemma` of the
// aspect asked for, each kind once; none when it knows no such verb.
std::vector<ParticipleForm> RussianParticiples(const RussianLexicon& lexicon, std::string_view lemma,
                                               bool perfective);

// Capacities of the module's inflection tables.
struct TableLimits {
  std::size_t rows = mireld::kParadigmRowCapacity, endings = mireld::kEndingCapacity,
              analysis = mireld::kArmokRowCapacity;
};

// The paradigm table being filled: the hand-written rows first (their keys
// are taken), then units as long as the capacities allow.
class ParadigmTable {
 public:
  // Reads the hand-written paradigm source: groups, their feature pairs, rows
  // and analysis rows. False with `error` on a line it cannot read.
  bool LoadSource(std::string_view source, std::string& error);

  // The key of a unit, adding it when it fits; empty when it does not. An
  // identical unit is added once.
  std::string Add(const ParadigmUnit& unit);
  // True when the unit is already in the table or would fit.
  bool Fits(const ParadigmUnit& unit) const;

  // The key of the loaded source, or of the added units, whose rows are
  // exactly `unit`'s (in any order); empty when there is none.
  std::string KeyOf(const ParadigmUnit& unit) const;
  // The same, ё read as е in both (a word coded from the lexicon has its
  // forms with е, where a hand-written row may write ё: и-дёт), and of a
  // loaded key only its rows of the unit's groups.
  std::string KeyOfReadingYoAsE(const ParadigmUnit& unit) const;
  // The rows of `key` in the loaded source, or of an added unit; empty when
  // there are none (a key of analysis rows only).
  ParadigmUnit RowsOf(const std::string& key) const;

  // The added rows as a paradigm source continuing the hand-written one.
  std::string GeneratedSource() const;

  std::size_t rows() const { return rows_; }
  std::size_t endings() const { return endings_.size(); }
  std::size_t analysis() const { return analysis_.size(); }
  std::size_t units() const { return units_.size(); }

  TableLimits limits;

 private:
  struct Cost {
    std::set<std::string> endings;
    std::set<std::string> analysis;
    std::size_t rows = 0;
  };
  Cost CostOf(const ParadigmUnit& unit, const std::string& key) const;
  // The feature pair the analysis gives form `k` of the row ("??" unknown).
  std::string PairOf(const ParadigmRow& r, int k) const;
  std::string NextKey();

  std::map<std::string, std::array<std::string, kForms>> features_;  // group -> pair per form
  std::set<std::string> taken_;                                      // keys in use, any group
  std::set<std::string> endings_, analysis_;
  std::size_t rows_ = 0;
  std::map<ParadigmUnit, std::string> units_;
  std::map<std::string, ParadigmUnit> loaded_;  // the loaded source's rows by key
  std::vector<std::pair<std::string, ParadigmUnit>> added_;
  int next_key_ = 0;
};

}  // namespace opendict
