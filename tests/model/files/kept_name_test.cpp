/*
 * Checks the small text record that keeps a crossword's name and, optionally, the stamp of its
 * file. KeptNameText and ReadKeptName must undo each other, and damaged text must still yield the
 * name but no stamp.
 */
#include "model/files/kept_name.h"

#include <gtest/gtest.h>

#include <string>

namespace crossword {
namespace {

TEST(KeptNameTest, WhatIsWrittenReadsBack) {
  // This hash is above the largest signed 64-bit value, so it survives only if it is read as
  // unsigned.
  const KeptName cases[] = {
      {"/giochi/prova.tvg", DiskStamp{"/giochi/prova.tvg", 878, 14695981039346656037ull}},
      {"/giochi/prova.tvg", std::nullopt},
      {"", std::nullopt},
  };
  for (const KeptName& kept : cases) {
    EXPECT_EQ(ReadKeptName(KeptNameText(kept)), kept) << KeptNameText(kept);
  }
  EXPECT_EQ(KeptNameText(cases[0]), "/giochi/prova.tvg\n/giochi/prova.tvg\n878\n14695981039346656037\n");
}

// A damaged record leaves the crossword its name where one is legible, and
// never a stamp made of guesses.
TEST(KeptNameTest, ADamagedRecordGivesNoStamp) {
  // A stamp needs an absolute path, a size of digits alone and a hash that fits 64 bits; one bad
  // field drops it whole.
  const struct {
    const char* name;
    std::string text;
    std::string file;
  } cases[] = {
      {"empty", "", ""},
      {"only the name", "/giochi/prova.tvg", "/giochi/prova.tvg"},
      {"no hash", "/a.tvg\n/a.tvg\n878\n", "/a.tvg"},
      {"a size with a sign", "/a.tvg\n/a.tvg\n-878\n1\n", "/a.tvg"},
      {"a size with a blank", "/a.tvg\n/a.tvg\n878 \n1\n", "/a.tvg"},
      {"a hash too large", "/a.tvg\n/a.tvg\n878\n99999999999999999999\n", "/a.tvg"},
      {"a relative path", "/a.tvg\na.tvg\n878\n1\n", "/a.tvg"},
      {"no path", "/a.tvg\n\n878\n1\n", "/a.tvg"},
  };
  for (const auto& c : cases) {
    const KeptName kept = ReadKeptName(c.text);
    EXPECT_EQ(kept.file, c.file) << c.name;
    EXPECT_FALSE(kept.stamp) << c.name;
  }
}

}  // namespace
}  // namespace crossword
