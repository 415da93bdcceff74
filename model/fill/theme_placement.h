#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/fill/complete_fill.h"
#include "model/fill/fill_index.h"
#include "model/fill/free_fill.h"
#include "model/fill/theme_list.h"

namespace crossword {

struct Program;

struct ThemeOptions {
  std::uint64_t seed = 1;
  // The free fill's grid: a word goes wherever its letters fit, black cells
  // close it at both ends. Otherwise a word goes only into a run of white
  // cells of its own length.
  bool freeBlacks = false;
  // Equal lengths in half-turn mirror places, a lone word in a place that is
  // its own mirror where there is one. A grid of black cells already in
  // symmetry asks for it without the flag.
  bool symmetric = false;
  // Places nearly as good, within this many cells of spread, are drawn
  // at random.
  double variety = 0.5;
};

struct ThemePlace {
  ThemeWord word;
  FillSlot slot;
};

struct ThemeMiss {
  enum class Reason {
    TooLong,     // no place of its length in the grid
    NoCrossing,  // every place of its length clashes with letters it would cross
  };
  ThemeWord word;
  Reason reason;
};

struct ThemePlacement {
  // The input with the placed words and, on a free fill's grid, the black
  // cells that close them (and their mirrors when symmetric).
  FillRows rows;
  std::vector<ThemePlace> placed;  // longest first
  std::vector<ThemeMiss> missed;   // in the order of the list
};

// Places the words as a setter would: the longest first, each where it is
// farthest from those already placed, crossing another only at a shared
// letter and never running beside one; on a model, only where every slot it
// crosses still has a word of `index`; on a free fill's grid, only where the
// black cells that close it break no rule of FindGridRuleBreaks but run
// length. Tries a few orders and keeps the one that places the most words.
// The same seed gives the same placement.
ThemePlacement PlaceTheme(const FillIndex& index, const FillRows& rows, const std::vector<ThemeWord>& words,
                          const ThemeOptions& options);

// "Parole a tema: 6 di 6 sistemate".
std::string ThemeSummary(const ThemePlacement& placement, int listed);
// One miss as the user reads it (UTF-8): "ALBERONATALIZIO (troppo lunga per ogni spazio dello schema)".
std::string DescribeThemeMiss(const ThemeMiss& miss);

struct ThemeFillOptions {
  // Seed, time limit of the whole fill (placements included), quality,
  // cancel flag and progress of the complete fill.
  FillOptions fill;
  // Black cells added around the words and where the words need them, as
  // the free fill does.
  bool freeBlacks = false;
  double blackShare = DefaultBlackShare;
  bool symmetric = false;
};

struct ThemeFillResult {
  FillOutcome outcome = FillOutcome::Impossible;
  ThemePlacement placement;  // of the fill, or of the last try
  FillResult fill;           // on a model
  FreeFillResult freeFill;   // with freeBlacks
  std::chrono::steady_clock::duration elapsed{};
  int placements = 0;  // placements tried
};

// Places every word (PlaceTheme) and fills the rest around them with
// CompleteFill or FreeFill; when a placement leaves no fill within its share
// of the time, another placement of as many words is tried. The words that
// no placement holds stay out (placement.missed).
ThemeFillResult ThemeFill(const FillIndex& index, const FillRows& rows, const std::vector<ThemeWord>& words,
                          const ThemeFillOptions& options);

// Gives each placed word its definition, where the list has one; the
// crossword's derived arrays must already be those of the filled grid.
void ApplyThemeDefinitions(Program& program, const ThemePlacement& placement);

}  // namespace crossword
