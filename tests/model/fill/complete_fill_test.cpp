/*
 * Checks the filling of a grid with words from a vocabulary: the search itself, its limits and
 * progress reports, the conflicts found beforehand, the index it searches, and the writing of a
 * result into the program. A test usually describes a vocabulary as words in four tiers, has
 * UseVocabulary write it to disk, load it and build the index, and then calls CompleteFill on rows
 * where '.' is empty, '*' is black and a letter is placed. Vocabularies are often made from a
 * random solution, so a fill is known to exist. Seeds are fixed, so a failure can be repeated.
 */
#include "model/fill/complete_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "model/fill/complete_fill_layout.h"
#include "model/fill/fill_index.h"
#include "model/grid/word_slots.h"
#include "model/history/commit.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::TempDir;

// Words of one length in four tiers, stored tier after tier.
struct TieredWords {
  // Counted from 0, so tiers[0] is tier 1 and tiers[3] the rare words. TieredVocabulary holds one
  // such set per word length, with the length itself as the index.
  std::array<std::vector<std::string>, VocabTierCount> tiers;
};
using TieredVocabulary = std::array<TieredWords, MaxWordLength + 1>;

// A letter grid of `pattern` filled at random, so that a fill exists.
FillRows RandomSolution(const FillRows& pattern, std::uint64_t seed) {
  // The standard fixes the numbers this generator gives for a seed, but not those of its
  // distributions. Taking the remainder by 26 therefore gives the same letters with any library.
  std::mt19937_64 random(seed);
  FillRows rows = pattern;
  for (auto& row : rows) {
    for (char& ch : row) {
      if (ch == '.') {
        ch = static_cast<char>('A' + random() % 26);
      }
    }
  }
  return rows;
}

// The cells (column, row from 0) of every run of exactly two white cells.
std::vector<std::pair<int, int>> PairCells(const FillRows& rows) {
  std::vector<std::pair<int, int>> cells;
  // Cells outside the grid count as not white, so a run may end at the border. The bounds are
  // tested before the cell is read.
  const auto white = [&](int c, int r) {
    return r >= 0 && c >= 0 && r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[r].size()) &&
           rows[r][c] != '*';
  };
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
        // True at the first cell of a run of two: white here and one further on, not white just
        // before or two further on. In "..*..." the run at column 0 counts, while the one at
        // column 3 fails because column 5 is white too. A cell in both an across and a down pair
        // is listed twice.
        if (white(c, r) && !white(c - dc, r - dr) && white(c + dc, r + dr) && !white(c + 2 * dc, r + 2 * dr)) {
          cells.push_back({c, r});
          cells.push_back({c + dc, r + dr});
        }
      }
    }
  }
  return cells;
}

// Random words of length n, `count` of them, none in `avoid`.
std::vector<std::string> RandomWords(int n, int count, std::uint64_t seed,
                                     const std::set<std::string>& avoid) {
  std::mt19937_64 random(seed);
  std::set<std::string> words;
  // The set drops repeats, so the loop draws until enough different words are there. It would
  // never end if count were more than the words left to draw: at length 2 there are 676 in all,
  // against the 300 asked for by the tests.
  while (static_cast<int>(words.size()) < count) {
    std::string word;
    for (int k = 0; k < n; ++k) {
      word += static_cast<char>('A' + random() % 26);
    }
    if (!avoid.contains(word)) {
      words.insert(word);
    }
  }
  return {words.begin(), words.end()};
}

// Holds a program with its own vocabulary file, the index built from it and the set of allowed
// words. Tests call UseVocabulary first, since index and allowed are empty until then, and may
// call it again to change the words or the level.
class CompleteFillTest : public ::testing::Test {
 protected:
  CompleteFillTest() {
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
    program.VocabFile = dir / "LESSICO.DAT";
  }

  // Writes the vocabulary with its tiers and loads it at `level`.
  void UseVocabulary(const TieredVocabulary& vocabulary, VocabLevel level) {
    // The tiers of a length are joined in order, because a tier is known later only by the
    // position where it ends.
    VocabularyWords words;
    for (int n = MinWordLength; n <= MaxWordLength; ++n) {
      for (const auto& tier : vocabulary[n].tiers) {
        words[n].insert(words[n].end(), tier.begin(), tier.end());
      }
    }
    ASSERT_TRUE(WriteVocabulary(program.VocabFile, "prova", words));
    LoadVocabIndex(program);
    for (int n = MinWordLength; n <= MaxWordLength; ++n) {
      // The ends are running totals. Tiers of 2, 2, 0 and 500 words give 2, 4, 4 and 504, so an
      // empty tier ends where the one before it does.
      int end = 0;
      for (int t = 0; t < VocabTierCount; ++t) {
        end += static_cast<int>(vocabulary[n].tiers[t].size());
        program.VocabTierEnds[n][t] = end;
      }
    }
    program.VocabularyLevel = level;
    // Built after the tier ends and the level are set, because which words the index holds and
    // their tiers follow from both.
    index = BuildFillIndex(program);
    allowed.clear();
    for (int n = MinWordLength; n <= MaxWordLength; ++n) {
      // Vocabulary words are counted from 1. They are read from the vocabulary and not from the
      // index, so a fault in the index cannot hide itself from ExpectValidFill.
      for (int i = 1; i <= LevelWordCount(program, n); ++i) {
        allowed.insert(ReadVocabWord(program, i, n));
      }
    }
  }

  // The words of `solution`'s slots in tier 1, random words of the same
  // lengths in the rare tier.
  static TieredVocabulary VocabularyFor(const FillRows& solution, int rarePerLength) {
    TieredVocabulary vocabulary;
    // A word that stands in two slots of the solution is kept once.
    std::set<std::string> used;
    for (const FillSlot& slot : FillSlots(solution)) {
      used.insert(SlotLetters(solution, slot));
    }
    for (const auto& word : used) {
      vocabulary[word.size()].tiers[0].push_back(word);
    }
    for (int n = MinWordLength; n <= MaxWordLength; ++n) {
      // Lengths the solution does not use stay empty. The others get rare words that differ from
      // the solution's, so no word is in two tiers.
      if (!vocabulary[n].tiers[0].empty()) {
        std::sort(vocabulary[n].tiers[0].begin(), vocabulary[n].tiers[0].end());
        vocabulary[n].tiers[3] = RandomWords(n, rarePerLength, n, used);
      }
    }
    return vocabulary;
  }

  // Every slot a different allowed word, placed letters and black cells
  // where they were, every white cell a letter.
  void ExpectValidFill(const FillRows& input, const FillRows& output, const std::string& name) {
    // The sizes are asserted first, because the loops below read output at the positions of input.
    ASSERT_EQ(output.size(), input.size()) << name;
    for (std::size_t r = 0; r < input.size(); ++r) {
      ASSERT_EQ(output[r].size(), input[r].size()) << name;
      for (std::size_t c = 0; c < input[r].size(); ++c) {
        if (input[r][c] == '.') {
          EXPECT_TRUE(output[r][c] >= 'A' && output[r][c] <= 'Z')
              << name << " cell " << c + 1 << "," << r + 1;
        } else {
          EXPECT_EQ(output[r][c], input[r][c]) << name << " cell " << c + 1 << "," << r + 1;
        }
      }
    }
    std::set<std::string> seen;
    // The slots come from input and the letters from output, which works because the black cells
    // were just compared. A complete placed word missing from the vocabulary would fail here, so
    // the patterns passed in have none.
    for (const FillSlot& slot : FillSlots(input)) {
      const std::string word = SlotLetters(output, slot);
      EXPECT_TRUE(allowed.contains(word)) << name << ": " << word << " is not a word of the level";
      EXPECT_TRUE(seen.insert(word).second) << name << ": " << word << " twice";
    }
  }

  // Puts rows of content characters into the model, as a layout file holds them.
  void PutRows(const FillRows& rows) {
    // Emptied first, so no definition of an earlier grid is left beside the new letters.
    ClearDefinitions(program);
    testing::PutGrid(program, rows);
  }

  // The model's grid as filler rows.
  FillRows Grid() const { return GridFillRows(program); }

  // The order matters: program is built with port, and view with program. The constructor can then
  // hand the address of view back to program.
  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  HeadlessGridView view{program};
  FillIndex index;
  std::set<std::string> allowed;
};

struct GridCase {
  const char* name;
  FillRows pattern;
};

// The patterns cover grids where all cells cross, placed letters, runs of one and two cells, and a
// row of 16.
const GridCase GridCases[] = {
    {"all white 3x3", {"...", "...", "..."}},
    {"7x7 with blacks", {".......", ".......", "...**.*", ".......", "*.**...", ".......", "......."}},
    {"placed letters", {"C...*", ".A...", "..*..", "...E.", "*...."}},
    {"two-letter and single cells", {"..*...", "*.....", "...*..", "..*.*.", "......"}},
    {"a row longer than 15", {"................", ".*.*.*.*.*.*.*.*", "................"}},
};

// The fill is written as a layout file and read back, as the tool does.
TEST_F(CompleteFillTest, EveryFillReadBackFromItsFileHasAWordOfTheLevelInEverySlotAndNoRepeats) {
  for (const GridCase& grid : GridCases) {
    // The solution's words guarantee a fill, and up to 300 rare words for each length in use give
    // the search wrong ways to go.
    UseVocabulary(VocabularyFor(RandomSolution(grid.pattern, 7), 300), VocabLevel::Complete);
    for (std::uint64_t seed : {1, 2, 3}) {
      const std::string name = std::string(grid.name) + " seed " + std::to_string(seed);
      PutRows(grid.pattern);
      FillOptions options;
      options.seed = seed;
      const FillResult result = CompleteFill(index, Grid(), options);
      ASSERT_EQ(result.outcome, FillOutcome::Filled) << name;
      ApplyFill(program, result.rows);
      ASSERT_TRUE(SaveCrossword(program, dir / "out.tvg"));
      // A second program, so the grid checked below comes from the file and not from what the
      // first one still holds.
      Program reread{ProgramKind::Editor, port};
      ASSERT_TRUE(LoadCrossword(reread, dir / "out.tvg"));
      ExpectValidFill(grid.pattern, GridFillRows(reread), name);
    }
  }
}

TEST_F(CompleteFillTest, TierOneWordsAreUsedWheneverTheyCanFillTheGrid) {
  // Two independent across slots: two tier-1 words fit, many rare ones too.
  TieredVocabulary vocabulary;
  vocabulary[4].tiers[0] = {"ORSO", "RANA"};
  vocabulary[4].tiers[1] = {"ORSI", "RANE"};
  vocabulary[4].tiers[3] = RandomWords(4, 500, 1, {"ORSO", "RANA", "ORSI", "RANE"});
  UseVocabulary(vocabulary, VocabLevel::Complete);
  // The black row leaves down runs of a single cell, so the two words do not constrain each other
  // by letters.
  const FillRows pattern = {"....", "****", "...."};
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    FillOptions options;
    options.seed = seed;
    const FillResult result = CompleteFill(index, pattern, options);
    ASSERT_EQ(result.outcome, FillOutcome::Filled);
    EXPECT_EQ(result.tierCounts, (std::array<int, VocabTierCount>{2, 0, 0, 0})) << "seed " << seed;
    // Compared as a set, since either word may go in either row.
    const std::set<std::string> words = {result.rows[0], result.rows[2]};
    EXPECT_EQ(words, (std::set<std::string>{"ORSO", "RANA"})) << "seed " << seed;
  }
}

TEST_F(CompleteFillTest, AWordOutsideTheLevelIsNeverUsed) {
  TieredVocabulary vocabulary;
  vocabulary[3].tiers[0] = {"ORA"};
  vocabulary[3].tiers[3] = {"ZZZ"};
  const FillRows pattern = {"...", "***", "..."};
  // At this level only ORA can be used, one word for two slots.
  UseVocabulary(vocabulary, VocabLevel::Common);
  EXPECT_EQ(CompleteFill(index, pattern, {}).outcome, FillOutcome::Impossible)
      << "ORA cannot serve twice and ZZZ is rare";
  UseVocabulary(vocabulary, VocabLevel::Complete);
  const FillResult result = CompleteFill(index, pattern, {});
  ASSERT_EQ(result.outcome, FillOutcome::Filled);
  EXPECT_EQ((std::set<std::string>{result.rows[0], result.rows[2]}), (std::set<std::string>{"ORA", "ZZZ"}));
  EXPECT_EQ(result.tierCounts, (std::array<int, VocabTierCount>{1, 0, 0, 1}));
}

TEST_F(CompleteFillTest, ANoFillGridIsProvenImpossibleAndNamesTheSlotsThatFailed) {
  TieredVocabulary vocabulary;
  // Every word starts with A and has no A in the middle, so no down word
  // can start under the middle letter of the first across word.
  vocabulary[3].tiers[0] = {"ABA", "ABB", "ABC", "ACA", "ACB", "ACC"};
  UseVocabulary(vocabulary, VocabLevel::Complete);
  const FillRows pattern = {"...", "...", "..."};
  FillOptions options;
  options.seed = 5;
  const FillResult result = CompleteFill(index, pattern, options);
  EXPECT_EQ(result.outcome, FillOutcome::Impossible);
  EXPECT_EQ(result.rows, pattern) << "the input comes back unchanged";
  // Which slots are named is left open; there must be at least one and at most five.
  EXPECT_FALSE(result.hardest.empty());
  EXPECT_LE(result.hardest.size(), 5u);
}

TEST_F(CompleteFillTest, OneWordNeverFillsTwoSlots) {
  TieredVocabulary vocabulary;
  vocabulary[5].tiers[0] = {"CIELO"};
  UseVocabulary(vocabulary, VocabLevel::Complete);
  EXPECT_EQ(CompleteFill(index, {".....", "*****", "....."}, {}).outcome, FillOutcome::Impossible);
  // One more word makes the same grid fillable, so the lack of a second word was all that stood in
  // the way before.
  vocabulary[5].tiers[0] = {"CIELO", "TERRA"};
  UseVocabulary(vocabulary, VocabLevel::Complete);
  const FillResult result = CompleteFill(index, {".....", "*****", "....."}, {});
  ASSERT_EQ(result.outcome, FillOutcome::Filled);
  EXPECT_NE(result.rows[0], result.rows[2]);
}

TEST_F(CompleteFillTest, TheSameSeedGivesTheSameFillAndOtherSeedsOtherFills) {
  const FillRows pattern = {".......", ".......", "...**.*", ".......", "*.**...", ".......", "......."};
  const FillRows solution = RandomSolution(pattern, 3);
  TieredVocabulary vocabulary = VocabularyFor(solution, 0);
  // A second and a third fill of the same pattern, as good as the first:
  // their two-letter runs hold the first fill's pairs.
  for (std::uint64_t extra : {4, 5}) {
    FillRows other = RandomSolution(pattern, extra);
    // The pairs are copied before the slots are read below, so the words that cross them are taken
    // with the copied letters and the changed grid is still a full solution.
    for (const auto& [c, r] : PairCells(pattern)) {
      other[r][c] = solution[r][c];
    }
    for (const FillSlot& slot : FillSlots(other)) {
      vocabulary[slot.length].tiers[0].push_back(SlotLetters(other, slot));
    }
  }
  for (auto& words : vocabulary) {
    std::sort(words.tiers[0].begin(), words.tiers[0].end());
  }
  UseVocabulary(vocabulary, VocabLevel::Complete);
  std::set<FillRows> fills;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    FillOptions options;
    options.seed = seed;
    const FillResult first = CompleteFill(index, pattern, options);
    const FillResult again = CompleteFill(index, pattern, options);
    ASSERT_EQ(first.outcome, FillOutcome::Filled);
    EXPECT_EQ(first.rows, again.rows) << "seed " << seed;
    // Equal decision counts show that the search went the same way, not just that it reached the
    // same grid.
    EXPECT_EQ(first.decisions, again.decisions) << "seed " << seed;
    ExpectValidFill(pattern, first.rows, "seed " + std::to_string(seed));
    fills.insert(first.rows);
  }
  // Different seeds may meet in the same fill, so two different ones among twelve are enough.
  EXPECT_GE(fills.size(), 2u);
}

TEST_F(CompleteFillTest, AFillHiddenAmongManyWordsOfTheSameTierIsFoundWithinADecisionBudgetBySeveralSeeds) {
  // An all-white grid whose words cross at every cell: of hundreds of
  // random words nearly none fit together, so only a search that restarts
  // without losing its way finds a fill within the budget (about ten
  // times what it needs).
  const FillRows pattern(5, ".....");
  const FillRows solution = RandomSolution(pattern, 21);
  TieredVocabulary vocabulary = VocabularyFor(solution, 0);
  std::set<std::string> used(vocabulary[5].tiers[0].begin(), vocabulary[5].tiers[0].end());
  for (const std::string& word : RandomWords(5, 700, 22, used)) {
    // The extra words join the solution's own tier, so the tiers give the search no hint.
    vocabulary[5].tiers[0].push_back(word);
  }
  std::sort(vocabulary[5].tiers[0].begin(), vocabulary[5].tiers[0].end());
  UseVocabulary(vocabulary, VocabLevel::Complete);
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    FillOptions options;
    options.seed = seed;
    // A limit on decisions, unlike one on time, gives the same outcome on slow and fast machines.
    options.decisionLimit = 40000;
    const FillResult result = CompleteFill(index, pattern, options);
    ASSERT_EQ(result.outcome, FillOutcome::Filled)
        << "seed " << seed << ", " << result.decisions << " decisions";
    ExpectValidFill(pattern, result.rows, "seed " + std::to_string(seed));
  }
}

// Random words of seven letters: an all-white 7x7 grid almost surely has no
// fill, and ruling every one out keeps the search busy far longer than these
// tests wait.
class HardFillTest : public CompleteFillTest {
 protected:
  HardFillTest() {
    TieredVocabulary vocabulary;
    std::mt19937_64 random(11);
    std::set<std::string> words;
    // There are about 8 billion strings of seven letters. With 20000 of them as words, the 49
    // cells and 14 slots of the grid lead to an expected number of fills of about one in a
    // billion.
    while (words.size() < 20000) {
      std::string word;
      for (int k = 0; k < 7; ++k) {
        word += static_cast<char>('A' + random() % 26);
      }
      words.insert(word);
    }
    vocabulary[7].tiers[0].assign(words.begin(), words.end());
    UseVocabulary(vocabulary, VocabLevel::Complete);
  }
  const FillRows pattern = FillRows(7, ".......");
};

TEST_F(HardFillTest, ATimeLimitOfZeroStopsAtOnceWithTheInputUnchanged) {
  FillOptions options;
  options.timeLimit = std::chrono::seconds(0);
  const FillResult result = CompleteFill(index, pattern, options);
  // Running out of time proves nothing about the grid, so the outcome must not be Impossible.
  EXPECT_EQ(result.outcome, FillOutcome::TimedOut);
  EXPECT_EQ(result.rows, pattern);
}

TEST_F(HardFillTest, CancellingFromAnotherThreadStopsTheFillWithinMilliseconds) {
  std::atomic<bool> cancel = false;
  FillOptions options;
  // Well above the 20 seconds allowed below, so a stop within those can only be due to the flag.
  options.timeLimit = std::chrono::seconds(60);
  options.cancel = &cancel;
  std::vector<FillProgress> reports;
  options.progressEvery = std::chrono::milliseconds(1);
  options.progress = [&](const FillProgress& progress) {
    reports.push_back(progress);
    // Waiting for the fifth report makes sure the search is under way when the flag is raised.
    if (reports.size() == 5) {
      cancel = true;
    }
  };
  const auto start = std::chrono::steady_clock::now();
  const FillResult result = CompleteFill(index, pattern, options);
  EXPECT_EQ(result.outcome, FillOutcome::Cancelled);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(result.rows, pattern);
  // At least five, as more reports may arrive between raising the flag and the end.
  ASSERT_GE(reports.size(), 5u);
  for (std::size_t k = 0; k < reports.size(); ++k) {
    // Seven across and seven down slots. The slots filled at the moment may go down when the
    // search steps back, but the best count may not.
    EXPECT_EQ(reports[k].slotCount, 14);
    EXPECT_LE(reports[k].slotsFilled, 14);
    EXPECT_LE(reports[k].slotsFilled, reports[k].bestFilled);
    if (k > 0) {
      EXPECT_GE(reports[k].bestFilled, reports[k - 1].bestFilled) << "the best so far never shrinks";
    }
    ASSERT_EQ(reports[k].best.size(), pattern.size());
  }
  EXPECT_GT(reports.back().bestFilled, 0);
}

TEST_F(CompleteFillTest, ProgressEndsWithEverySlotFilledAndTheBestGridIsTheFill) {
  const FillRows pattern = {".....", ".*.*.", ".....", ".*.*.", "....."};
  UseVocabulary(VocabularyFor(RandomSolution(pattern, 9), 50), VocabLevel::Complete);
  int calls = 0;
  FillOptions options;
  options.progress = [&](const FillProgress& progress) {
    ++calls;
    // Three across slots in rows 1, 3 and 5 and three down slots in columns 1, 3 and 5. The white
    // cells of rows 2 and 4 stand alone across and make no slot there.
    EXPECT_EQ(progress.slotCount, 6);
  };
  const FillResult result = CompleteFill(index, pattern, options);
  ASSERT_EQ(result.outcome, FillOutcome::Filled);
  EXPECT_GE(calls, 1) << "told at least once, at the start";
  EXPECT_EQ(result.best.bestFilled, 6);
  EXPECT_EQ(result.best.best, result.rows);
}

// One cell per row, top first.
FillRows Column(const std::string& cells) {
  FillRows rows;
  for (const char cell : cells) {
    // Makes a string of one copy of the cell.
    rows.emplace_back(1, cell);
  }
  return rows;
}

// One grid with the single conflict it must give. The slot is column and row from 1, direction and
// length; it stays at its defaults for faults of the grid as a whole.
struct ConflictCase {
  const char* name;
  FillRows rows;
  FillConflict::Kind kind;
  FillSlot slot;
};

TEST_F(CompleteFillTest, LettersThatNoWordFitsARunLongerThanAnyWordOrAWordPlacedTwiceAreConflicts) {
  TieredVocabulary vocabulary;
  vocabulary[3].tiers[0] = {"ORA", "ERA", "ARE"};
  UseVocabulary(vocabulary, VocabLevel::Complete);
  const ConflictCase cases[] = {
      {"no word ends in Z", {"..Z", "***", "..."}, FillConflict::Kind::NoWordFits, {1, 1, Across, 3}},
      {"a non-word with an empty cell", {"...", "***", "XY."}, FillConflict::Kind::NoWordFits, {1, 3, Across, 3}},
      {"one word twice", {"ORA", "***", "ORA"}, FillConflict::Kind::Repeated, {1, 3, Across, 3}},
      {"a lower-case letter", {"...", "*a*", "..."}, FillConflict::Kind::BadCharacter, {}},
      {"rows of unequal length", {"...", "**", "..."}, FillConflict::Kind::RaggedRows, {}},
      {"an empty row of 16", {std::string(16, '.'), std::string(16, '*')}, FillConflict::Kind::TooLong,
       {1, 1, Across, 16}},
      {"a column of 17 with one empty cell", Column(std::string(16, 'A') + "."), FillConflict::Kind::TooLong,
       {1, 1, Down, 17}},
  };
  for (const auto& c : cases) {
    const auto conflicts = FindFillConflicts(index, c.rows);
    ASSERT_EQ(conflicts.size(), 1u) << c.name;
    EXPECT_EQ(conflicts[0].kind, c.kind) << c.name;
    EXPECT_EQ(conflicts[0].slot, c.slot) << c.name;
  }
  // ORA fits the first row and ARE the last, so open slots with placed letters are no conflict as
  // long as some word fits.
  EXPECT_TRUE(FindFillConflicts(index, {"O..", "***", "..E"}).empty());
  EXPECT_TRUE(FindFillConflicts(index, {"...", "***", "XYZ"}).empty()) << "a complete word is the setter's";
  // The black cells bring the first row to 16, as long as the second, so the grid is not ragged.
  EXPECT_TRUE(FindFillConflicts(index, {"ORA" + std::string(13, '*'), std::string(16, 'B')}).empty())
      << "so is a complete run of any length";
}

TEST_F(CompleteFillTest, ACompleteWordTheVocabularyLacksIsKeptAndNoWordIsPlacedTwice) {
  TieredVocabulary vocabulary;
  vocabulary[3].tiers[0] = {"ORA", "ERA"};
  UseVocabulary(vocabulary, VocabLevel::Complete);
  const FillResult kept = CompleteFill(index, {"XYZ", "***", "..."}, {});
  ASSERT_EQ(kept.outcome, FillOutcome::Filled);
  EXPECT_EQ(kept.rows[0], "XYZ");
  const FillResult once = CompleteFill(index, {"ORA", "***", "..."}, {});
  ASSERT_EQ(once.outcome, FillOutcome::Filled);
  EXPECT_EQ(once.rows[2], "ERA") << "ORA is taken already";
  // Both words of the vocabulary are placed already, which leaves none for the last row.
  EXPECT_EQ(CompleteFill(index, {"ORA", "***", "ERA", "***", "..."}, {}).outcome, FillOutcome::Impossible);
}

TEST_F(CompleteFillTest, ApplyingAFillEmptiesTheDefinitionsOfChangedWordsOnly) {
  TieredVocabulary vocabulary;
  vocabulary[3].tiers[0] = {"ORA", "ERA", "ARE"};
  UseVocabulary(vocabulary, VocabLevel::Complete);
  PutRows({"ORA", "***", "E.A"});
  // Set after PutRows, which empties all the definitions.
  program.Definitions(1, 1, Across) = "Sessanta minuti";
  program.Definitions(1, 3, Across) = "Epoca";
  // ERA is the only word that fits E.A, so the result does not depend on the search.
  const FillResult result = CompleteFill(index, Grid(), {});
  ASSERT_EQ(result.outcome, FillOutcome::Filled);
  ApplyFill(program, result.rows);
  EXPECT_EQ(Grid(), (FillRows{"ORA", "***", "ERA"}));
  EXPECT_EQ(program.Definitions(1, 1, Across), "Sessanta minuti") << "ORA was complete";
  EXPECT_EQ(program.Definitions(1, 3, Across), "") << "E.A became ERA";
}

TEST_F(CompleteFillTest, TheIndexLeavesOutDamagedWordsAndKeepsTheTiersOfTheOthers) {
  FillIndex damaged;
  // Three stored words, ORA, E1A and ARE; the digit makes the second one damaged. The tier ends
  // count stored words, so the first two are in tier 0, tier 1 is empty and the third is in tier
  // 2.
  damaged.SetBlock(3, "ORAE1AARE", {2, 2, 3, 3});
  ASSERT_EQ(damaged.Count(3), 2);
  EXPECT_EQ(damaged.Word(3, 0), "ORA");
  EXPECT_EQ(damaged.Word(3, 1), "ARE");
  EXPECT_EQ(damaged.TierOf(3, 0), 0);
  EXPECT_EQ(damaged.TierOf(3, 1), 2) << "ARE is the third stored word, in the proper-noun tier";
  // Bits takes a length, a position and a letter, and sets bit i for word i. ARE is word 1 and
  // alone starts with A, giving 10 in binary; at the last position E gives 10 for ARE and A gives
  // 01 for ORA.
  EXPECT_EQ(damaged.Bits(3, 0, 'A' - 'A')[0], 0b10u);
  EXPECT_EQ(damaged.Bits(3, 2, 'E' - 'A')[0], 0b10u);
  EXPECT_EQ(damaged.Bits(3, 2, 'A' - 'A')[0], 0b01u);
}

TEST_F(CompleteFillTest, TheIndexOfALevelHoldsOnlyTheWordsThatLevelSees) {
  TieredVocabulary vocabulary;
  // One word in each tier, so the number of words a level sees is also the number of its tiers,
  // and its last word lies in tier count - 1. Extended, for example, sees 3 words and the last,
  // ROMA, is in tier 2.
  vocabulary[4].tiers = {{{"CASA"}, {"CASE"}, {"ROMA"}, {"ZZZZ"}}};
  for (auto [level, count] :
       {std::pair{VocabLevel::Common, 1}, {VocabLevel::Extended, 3}, {VocabLevel::Complete, 4}}) {
    UseVocabulary(vocabulary, level);
    EXPECT_EQ(index.Count(4), count);
    EXPECT_EQ(index.TierOf(4, count - 1), count - 1);
  }
}

}  // namespace
}  // namespace crossword
