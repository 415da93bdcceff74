/*
 * Checks that the one-line text of a solving game, with its seconds and its cells written as
 * column.row and a plus where the flag is true, survives writing and reading, and that other text
 * gives no state.
 */
#include "model/solving/solving_state.h"

#include <gtest/gtest.h>

#include <string>

namespace crossword {
namespace {

using namespace std::chrono_literals;

TEST(SolvingStateTest, WhatIsWrittenReadsBackTheSame) {
  const struct {
    SolvingState state;
    const char* text;
  } cases[] = {
      {{0s, {}}, "#dipanero tempo=0"},
      {{754s, {{{3, 5}, true}, {{25, 15}, false}}}, "#dipanero tempo=754 rivelate=3.5+,25.15"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatSolvingState(c.state), c.text);
    EXPECT_EQ(ParseSolvingState(c.text), c.state) << c.text;
  }
}

// A definition a setter wrote there by hand, or damage: no game to take up.
TEST(SolvingStateTest, AnyOtherTextIsNoState) {
  // Cells outside columns 1 to 25 or rows 1 to 15 are refused, as are a trailing comma and a
  // number too large to hold.
  for (const char* text : {"", "Animale domestico", "#dipanero tempo=", "#dipanero tempo=-5", "#dipanero tempo=5x",
                           "#dipanero tempo=5 rivelate=", "#dipanero tempo=5 rivelate=3", "#dipanero tempo=5 rivelate=0.1",
                           "#dipanero tempo=5 rivelate=26.1", "#dipanero tempo=5 rivelate=1.16",
                           "#dipanero tempo=5 rivelate=1.1,", "#dipanero tempo=5 rivelate=1.1+x",
                           "#dipanero tempo=99999999999999999999"}) {
    EXPECT_FALSE(ParseSolvingState(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace crossword
