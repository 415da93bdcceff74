/*
 * Checks that the affix filter drops prefix rules that add an elided form and corrects the rule
 * count in the group's header line.
 */
#include "tools/affix_filter.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

// T falls from 3 rules to 1, U from 1 to 0 with its header kept, and the suffix 'a stays despite
// its apostrophe.
TEST(AffixFilterTest, ElidingPrefixRulesGoAndTheirGroupCountFollows) {
  const std::string affix =
      "SET UTF-8\n"
      "PFX T Y 3\n"
      "PFX T 0 l' [aeiou]\n"
      "PFX T 0 dell'/X [aeiou]\n"
      "PFX T 0 ri .\n"
      "SFX A Y 2\n"
      "SFX A are o are\n"
      "SFX A 0 'a .\n"
      "PFX U N 1\n"
      "PFX U 0 sull' [aeiou]\n";
  EXPECT_EQ(AffixWithoutElisions(affix),
            "SET UTF-8\n"
            "PFX T Y 1\n"
            "PFX T 0 ri .\n"
            "SFX A Y 2\n"
            "SFX A are o are\n"
            "SFX A 0 'a .\n"
            "PFX U N 0\n");
}

}  // namespace
}  // namespace crossword
