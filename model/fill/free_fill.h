#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/fill/complete_fill.h"
#include "model/fill/fill_index.h"

namespace crossword {

struct Program;

// The longest run of white cells a grid may have.
inline constexpr int MaxWhiteRun = 15;
// The share of black cells a free fill may reach unless told otherwise.
inline constexpr double DefaultBlackShare = 0.18;

// What a grid laid out by the setter or by the free fill must obey.
struct GridRuleBreak {
  enum class Kind {
    LongRun,       // a run of white cells longer than MaxWhiteRun, from (col, row)
    LoneCell,      // a white cell with no white neighbour across nor down
    Disconnected,  // a white cell outside the largest part of the white cells
    BlackBlock,    // four black cells in a square, (col, row) its top left
    Asymmetric,    // a black cell whose half-turn mirror is white
  } kind;
  int col = 0;  // from 1
  int row = 0;
  bool operator==(const GridRuleBreak&) const = default;
};

// Every break of the rules in `rows` ("*" black, anything else white), in
// reading order per kind; the symmetry is checked only when asked. A grid
// without white cells breaks none.
std::vector<GridRuleBreak> FindGridRuleBreaks(const FillRows& rows, bool symmetric);

// The conflicts of FindFillConflicts that no added black cell can mend:
// those of a slot or run with an empty cell are left out.
std::vector<FillConflict> FindFreeFillConflicts(const FillIndex& index, const FillRows& rows);

// The budget of black cells to offer a setter whose grid has no fill as it
// is: its own share of black cells and 6 points more, at least
// DefaultBlackShare. With it the free fill filled every model at the
// smallest level within seconds.
double SuggestedBlackShare(const FillRows& rows);

struct FreeFillOptions {
  // Seed, time limit of the whole fill, cancel flag and progress, as for a
  // complete fill; progress reports the current attempt.
  FillOptions fill;
  // At most this share of all cells black, the setter's own black cells
  // included.
  double blackShare = DefaultBlackShare;
  // Black cells in half-turn symmetry.
  bool symmetric = false;
  // An attempt on a layout gets this many decisions of the complete fill
  // per slot, those of each later round of layouts half as many again;
  // counted in decisions rather than time so that a seed gives the same
  // fill on any machine.
  double attemptDecisions = 1.5;
};

struct FreeFillResult {
  FillOutcome outcome = FillOutcome::Impossible;
  FillRows rows;  // the filled grid when Filled, else the input
  int blackCells = 0;       // in rows
  int addedBlackCells = 0;  // black in rows, white in the input
  int cellCount = 0;
  double BlackShare() const { return cellCount == 0 ? 0.0 : static_cast<double>(blackCells) / cellCount; }
  // Words of each tier, over every slot of 3 to 15 letters of the fill.
  std::array<int, VocabTierCount> tierCounts{};
  // When Filled, the complete fill of the final layout: its scores, weakest
  // words and pairs.
  FillResult fill;
  // When Impossible because of the input: what the setter's own layout
  // breaks that no added black cell can mend.
  std::vector<GridRuleBreak> breaks;
  // Impossible because the setter's own black cells are more than the
  // budget.
  bool overBudget = false;
  std::chrono::steady_clock::duration elapsed{};
  int layouts = 0;   // black-cell layouts started
  int attempts = 0;  // complete fills tried on them
};

// Fills the grid with words of the index, turning empty white cells black
// where the words need it, so that the result obeys FindGridRuleBreaks (with
// `symmetric`) and has at most blackShare of its cells black; given letters
// and black cells stay. Search: a layout grows from the input by black
// cells that shorten the runs hardest to fill (runs no word of the index
// fits first), starting from few black cells and allowing more with each
// new layout; each layout gets a short complete fill, and when it fails a
// black cell goes into one of the slots that failed most, until the budget
// is spent and a new layout starts. Impossible only when the input itself
// breaks a rule that black cells cannot mend (a 2x2 black block, white
// cells apart, a lone white cell, a symmetric mirror that holds a letter)
// or when a letter run is longer than MaxWhiteRun, or when the black cells
// of the input (with their mirrors) are over the budget; otherwise the search
// runs until filled, cancelled or out of time. The same seed gives the same
// fill unless the time limit or the cancel flag ends the search.
FreeFillResult FreeFill(const FillIndex& index, const FillRows& rows, const FreeFillOptions& options);

// The score (1..100) of the words of a fill, looked up in the program's
// vocabulary and score table; words it does not hold score UnknownWordScore.
class FillWordScores {
 public:
  explicit FillWordScores(const Program& program);
  int Score(std::string_view word) const;
  // Mean over every slot of 3 to 15 letters of `rows`; 0 when there is none.
  double Average(const FillRows& rows) const;

 private:
  std::array<std::unordered_map<std::string, int>, MaxWordLength + 1> scores_;
};

}  // namespace crossword
