#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/fill/fill_index.h"
#include "model/vocabulary/vocabulary_level.h"

namespace crossword {

// A grid to fill, top row first: "*" black, "." an empty white cell, "A"-"Z"
// a white cell whose letter stays. All rows of equal length.
using FillRows = std::vector<std::string>;

// One slot the filler must make a word: a run of 3 to 15 white cells.
// Columns and rows from 1; dir is Across (1) or Down (2).
struct FillSlot {
  int col = 0;
  int row = 0;
  int dir = 0;
  int length = 0;
  bool operator==(const FillSlot&) const = default;
};

// Every slot of 3 to 15 letters, in reading order of their start cells
// (across before down at one cell). Runs of 2 letters take a pair where the
// index has them; a run longer than 15 with an empty cell is a conflict.
std::vector<FillSlot> FillSlots(const FillRows& rows);
// Every run of minLength to maxLength white cells, in the same order.
std::vector<FillSlot> FillRuns(const FillRows& rows, int minLength, int maxLength);

// The letters of a slot in `rows`.
std::string SlotLetters(const FillRows& rows, const FillSlot& slot);

// What makes a grid unfit to be filled before any search: a character other
// than "*", "." or "A"-"Z", rows of unequal length, a run with an empty cell
// longer than any word (MaxWordLength), a slot with an empty cell whose
// placed letters fit no word of the index, or one complete word placed
// twice. A complete word is the setter's: the vocabulary need not know it,
// and the fill keeps it.
struct FillConflict {
  enum class Kind { BadCharacter, RaggedRows, TooLong, NoWordFits, Repeated } kind;
  FillSlot slot;  // for TooLong, NoWordFits and Repeated (the second of the two)
  int col = 0;    // for BadCharacter
  int row = 0;
};
std::vector<FillConflict> FindFillConflicts(const FillIndex& index, const FillRows& rows);

struct FillProgress {
  int slotCount = 0;
  int slotsFilled = 0;  // words settled in the current search state
  int bestFilled = 0;   // the most words settled at once so far
  FillRows best;        // the grid at that moment ("." where still open)
};

// How long the filler seeks a better fill once it has one.
enum class FillQuality {
  Fast,  // "veloce": the first fill, then one keeping the floor if it has
         // words under it, for fewer dead ends than the others
  Good,  // "buona": more room for the floor, then about as long again for a
         // better fill; the fill of "veloce" when it finds none
  Best,  // "migliore": better fills for up to a quarter of the time limit
};

// A word scoring less than this is one a setter would rather not print: at
// every quality a fill holds one only when a search keeping the floor,
// before and after the fill, found no fill without. Two-letter runs hold a
// pair of the list of letter_pairs.h where one fits.
inline constexpr int FillFloorScore = 30;

struct FillOptions {
  std::uint64_t seed = 1;
  FillQuality quality = FillQuality::Good;
  std::chrono::steady_clock::duration timeLimit = std::chrono::seconds(10);
  // Read now and then; once true the fill stops within milliseconds.
  const std::atomic<bool>* cancel = nullptr;
  // Called on the filling thread, at most every `progressEvery` and once
  // at the start; may be empty.
  std::function<void(const FillProgress&)> progress;
  std::chrono::steady_clock::duration progressEvery = std::chrono::milliseconds(50);
  // Above 0: the fill stops as timed out after this many decisions, so a
  // short attempt ends at the same point however busy the machine is.
  long long decisionLimit = 0;
};

enum class FillOutcome {
  Filled,      // every slot a word, no word twice
  Impossible,  // the whole search space was ruled out
  TimedOut,
  Cancelled,
};

// A word of a fill with its score (1..100, as the index has it).
struct FillWord {
  FillSlot slot;
  std::string word;
  int score = 0;
};

struct FillResult {
  FillOutcome outcome = FillOutcome::Impossible;
  // The grid filled when `complete`, else the input.
  FillRows rows;
  // A complete fill was found: always when Filled; when Cancelled, the best
  // one found before, so that the search for a better one can be cut short
  // without losing it.
  bool complete = false;
  // Words of each tier in the fill, over every slot of 3 to 15 letters.
  std::array<int, VocabTierCount> tierCounts{};
  // When complete, over every slot of 3 to 15 letters: the average score, the
  // three weakest words (weakest first, then in slot order), how many score
  // under FillFloorScore; and the two-letter runs holding no listed pair.
  double averageScore = 0;
  std::vector<FillWord> weakest;
  int belowFloor = 0;
  int unlistedPairs = 0;
  // True when the search ruled out every better fill.
  bool bestPossible = false;
  // When not complete: the slots whose candidates ran out most often, worst
  // first, at most five.
  std::vector<FillSlot> hardest;
  FillProgress best;
  std::chrono::steady_clock::duration elapsed{};
  long long decisions = 0;
  int restarts = 0;
};

// Fills every empty white cell so that every slot of 3 to 15 letters is a
// different word of the index; placed letters stay. Search: one bitset of
// candidates per slot, the letters each cell can still take propagated
// between crossing slots until nothing changes, the slot with the fewest
// candidates for the dead ends met there decided first, restarts with a
// growing budget of dead ends. Words are tried best first (by score, then
// tier): a few drawn at random among the best words left of one tier, and
// of those the one that leaves its crossing slots the most words, weighed
// against its score. The same seed gives the same fill, other seeds other fills of like
// quality. First only words of at least
// FillFloorScore and listed letter pairs are allowed; when that finds no
// fill within its share of the time, every word is; a fill found so, with
// words under the floor, is followed by a longer search keeping the floor. Beside the search of "buona" and "migliore", on a
// thread of its own, runs the search of "veloce": when theirs ends
// without a fill, its fill is the result, so that they fill whenever
// "veloce" would. Once filled, the search
// goes on for a fill of higher total score for as long as `quality` says,
// and the best fill found is the result. Runs of two letters take a pair of
// the index's pair block (any pair, listed ones first; pairs may repeat);
// with no pair block they take what the crossings give. Cells in no slot
// get a vowel.
FillResult CompleteFill(const FillIndex& index, const FillRows& rows, const FillOptions& options);

}  // namespace crossword
