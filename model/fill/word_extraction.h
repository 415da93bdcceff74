#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "model/grid/program.h"

namespace crossword {

// The random draws of one extraction run.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A position between 1 and count (count >= 1), uniformly.
  virtual int Pick(int count) = 0;
};

// One generator seeded once: reseeding before every draw (from a clock of
// whole seconds) would repeat the same choice for every slot of one second.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  int Pick(int count) override { return std::uniform_int_distribution<int>(1, count)(engine_); }

 private:
  std::mt19937_64 engine_;
};

// What the extraction needs of the window it runs in, besides the grid view
// and the message port of the program.
class ExtractionHost {
 public:
  virtual ~ExtractionHost() = default;
  // Busy from just after the confirmation until the final commit is drawn.
  virtual void SetBusy(bool busy) = 0;
  // A word was just placed in the slot starting at (col, row) in direction
  // dir: show its letters at once, before the commit that ends the run.
  virtual void ShowPlacedWord(int col, int row, int dir, std::string_view word) = 0;
};

// The text closing every question of a run: the three answers and what they
// do, lines separated by carriage returns only.
std::string ExtractionQuestion();

// How a run of AutoExtractWords ended.
enum class ExtractionEnd {
  NotConfirmed,  // Cancel at the confirmation: nothing changed
  Completed,     // every slot of 3 to 15 letters was visited
  Interrupted,   // Cancel at a question: what was placed so far is kept
};

// Fills the grid from the vocabulary: asks for confirmation, clears every
// letter and every start-cell definition, then gives each slot of 3 to 15
// letters, longest first and in reading order within a length, one random
// word among those fitting the letters crossing slots already placed. A
// slot without candidates or a crossing word that can no longer be completed
// asks the user: Yes goes on, No starts over from the cleared grid, Cancel
// stops. Crossing words of 3 letters and across words longer than 15 letters
// are not looked up (they never hold up a placement). Ends with ToolMode 0,
// Modified set and the result committed through the scratch file.
ExtractionEnd AutoExtractWords(Program& program, ExtractionHost& host, RandomSource& random);

}  // namespace crossword
