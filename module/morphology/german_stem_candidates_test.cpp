/*
 * Checks AnalyseGermanVerbForm and CandidateClass against a table of words. Each row gives the
 * member slot, the normalised and written texts, and the expected candidate list, whole-form slot,
 * inflected flag, class and ge flag. All cases share one LookupState. This works because each call
 * rewrites the fields the test reads for its member, and EndingCodes is preset before every call.
 */
#include "module/morphology/german_stem_candidates.h"

#include <gtest/gtest.h>

#include <string>

#include "module/morphology/morphology_context.h"

namespace mireld {
namespace {

// Joins slots 1 through LookAheadFormCount with commas, so the empty slot 1 of members beyond 2
// shows as a leading comma.
std::string Candidates(LookupState& lookup, int member) {
  const auto m = static_cast<std::size_t>(member);
  std::string s;
  for (int j = 1; j <= lookup.LookAheadFormCount[m]; ++j) {
    if (j > 1) s += ",";
    s += lookup.LookAheadForms[m][static_cast<std::size_t>(j)].str();
  }
  return s;
}

TEST(GermanStemCandidates, CandidatesOfFollowingWords) {
  LookupState lookup;
  struct Case {
    int member;
    const char* norm;
    const char* orig;
    const char* forms;
    int whole;
    int inflected;
    int cls;
    int ge;
  } cases[] = {
      // Members beyond 2 start with the empty candidate (the phrase ends before them).
      {3, "Hauses", "Hauses", ",Haus,Hause,Hauses", 4, 1, 1, 0},
      {2, "Hauses", "Hauses", "Haus,Hause,Hauses", 3, 1, 1, 0},
      // Forms without "ge" go in front when they sort before the word.
      {2, "gefahren", "gefahren", "fahr,fahre,fahren,gefahr,gefahre,gefahren", 6, 1, 4, 1},
      {2, "gesungen", "gesungen", "gesung,gesunge,gesungen,sung,sunge,sungen", 3, 1, 4, 1},
      // The "st" line has no forms without "ge".
      {2, "gehst", "gehst", "geh,gehs,gehst,geht", 3, 1, 3, 1},
      {2, "Auto", "Auto", "Auto", 1, 0, 0, 0},
      {3, "ab", "ab", ",ab", 2, 0, 0, 0},
      // An auxiliary replaced before lookup: both texts, the smaller first.
      {2, "sei", "ist", "ist,sei", 1, 1, 0, 0},
      {2, "lerntet", "lerntet", "lern,lernt,lernte,lerntet", 4, 1, 3, 0},
      {2, "machtest", "machtest", "mach,macht,machte,machtes,machtest", 5, 1, 3, 0},
      {2, "redet", "redet", "red,rede,redet", 3, 1, 37, 0},
      {2, "lesenden", "lesenden", "les,lese,lesen,lesend,lesende,lesenden", 6, 1, 4, 0},
      {2, "kleinem", "kleinem", "klein,kleine,kleinem", 3, 1, 7, 0},
      {2, "lehrer", "lehrer", "lehr,lehre,lehrer", 3, 1, 5, 0},
  };
  for (const Case& c : cases) {
    const auto m = static_cast<std::size_t>(c.member);
    // Preset to -1 so the test can see whether the call wrote the code; a replaced text must leave
    // it untouched.
    lookup.EndingCodes[m] = -1;
    AnalyseGermanVerbForm(lookup, c.member, c.norm, c.orig);
    EXPECT_EQ(Candidates(lookup, c.member), c.forms) << c.norm;
    EXPECT_EQ(lookup.LookAheadWholeForm[m], c.whole) << c.norm;
    EXPECT_EQ(lookup.LookAheadInflected[m], c.inflected) << c.norm;
    EXPECT_EQ(lookup.GeStripped[m], c.ge) << c.norm;
    if (std::string(c.norm) != c.orig) {
      EXPECT_EQ(lookup.EndingCodes[m], -1) << c.norm << ": an auxiliary keeps its code";
    } else {
      EXPECT_EQ(lookup.EndingCodes[m], c.cls) << c.norm;
    }
    // CandidateClass must agree with the stored code, and must give 0 for a replaced text even
    // though EndingCodes kept -1.
    EXPECT_EQ(CandidateClass(c.norm, c.orig), c.cls) << c.norm;
  }
}

}  // namespace
}  // namespace mireld
