/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions. The way back from
 * UTF-8 returns an optional, which is empty when the text is malformed or has a character outside
 * the code page.
 */
#include "model/base/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace crossword {
namespace {

TEST(Windows1252Test, EveryByteSurvivesTheTripThroughUtf8) {
  std::string all;
  // Includes bytes such as 0x81 that the code page leaves undefined; they must come back unchanged
  // too.
  for (int b = 1; b < 256; ++b) {
    all += static_cast<char>(b);
  }
  const auto back = Windows1252FromUtf8(Utf8FromWindows1252(all));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
}

TEST(Windows1252Test, ItalianTextConvertsBothWays) {
  struct Case {
    const char* bytes;
    const char* utf8;
  } cases[] = {
      {"perch\xE9 cos\xEC citt\xE0 pi\xF9 \xE8", "perché così città più è"},
      {"\x80 5", "€ 5"},
      {"\x93virgolette\x94 \x85", "“virgolette” …"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8FromWindows1252(c.bytes), c.utf8) << c.utf8;
    EXPECT_EQ(Windows1252FromUtf8(c.utf8), std::optional<std::string>(c.bytes)) << c.utf8;
  }
}

TEST(Windows1252Test, TextTheCodePageCannotHoldIsRefused) {
  // After the characters without a code come malformed sequences: two cut short, an overlong
  // slash, a surrogate and a stray 0xFF.
  const char* refused[] = {"ł", "emoji 😀", "Ω", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xFF"};
  for (const char* text : refused) {
    EXPECT_FALSE(Windows1252FromUtf8(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace crossword
