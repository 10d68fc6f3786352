/*
 * Checks SubjectDomainCode against a table of pairs and names, covering each domain table, names
 * missing from the chosen table, pairs without a table, case-sensitive matching and the empty
 * name.
 */
#include "engine/server/subject_domains.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(SubjectDomainsTest, PairSelectsTableElseLowerCasedName) {
  struct Case {
    std::u16string source, target, name, expected;
  };
  // "MEDICAL Ü" expects "medical Ü" because lower-casing leaves the non-ASCII letter alone; "ja"
  // to "zh" gets the Chinese table because zh on either side is tested right after ja to en.
  const Case cases[] = {
      {u"ja", u"en", u"Medical", u"medical"},
      {u"ja", u"en", u"Military Affairs", u"defence"},
      {u"ja", u"en", u"Electrical Engineering", u"elec"},
      {u"ja", u"en", u"Automotive", u"automotive"},
      {u"en", u"zh", u"Automotive", u"car"},
      {u"zh", u"en", u"Electrical Engineering", u"electron"},
      {u"ja", u"zh", u"Mechanical Engineering", u"mechanic"},
      {u"zh", u"en", u"Aerospace", u"aerospace"},
      {u"ru", u"ru", u"Oil/Gas", u"oil"},
      {u"de", u"ru", u"Oil/Gas", u"oil/gas"},
      {u"de", u"ru", u"Medical", u"medical"},
      {u"en", u"ja", u"Medical", u"medical"},
      {u"ja", u"en", u"medical", u"medical"},
      {u"ja", u"en", u"MEDICAL Ü", u"medical Ü"},
      {u"ja", u"en", u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SubjectDomainCode(c.source, c.target, c.name), c.expected);
  }
}

}  // namespace
}  // namespace engine
