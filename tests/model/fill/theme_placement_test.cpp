/*
 * Checks theme words on their way from a text list to a finished grid. The text is first read into
 * words with definitions or into errors by line, and the words' letters are weighed against the
 * white cells. Placement then puts the words into the slots of a model, or onto an open grid where
 * it adds the black cells itself, and reports the words it had to leave out. The last test runs
 * placement and fill together. The placement and fill tests share one index, built once from every
 * combination of six letters, so that crossings rarely stand in the way.
 */
#include "model/fill/theme_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/base/capacity.h"
#include "model/fill/complete_fill.h"
#include "model/fill/fill_index.h"
#include "model/fill/free_fill.h"
#include "model/fill/theme_list.h"

namespace crossword {
namespace {

using namespace std::chrono_literals;
using Error = ThemeListError::Kind;
using Reason = ThemeMiss::Reason;

// Every word of `letters` of each length from 3 to `longest`: any letter
// the theme words give can be crossed.
FillIndex EveryWordIndex(const std::string& letters, int longest) {
  FillIndex index;
  for (int n = MinWordLength; n <= longest; ++n) {
    std::string words;
    std::vector<int> digits(n, 0);
    // Counts through the words like an odometer whose digits are places in `letters`. The last
    // digit goes up; a digit that reaches the end returns to 0 and carries to the left. With
    // AEIMOR, digits 0 0 5 (AAR) become 0 1 0 (AEA). A carry past the first digit leaves k at -1
    // and ends the loop.
    for (bool more = true; more;) {
      for (int d : digits) {
        words += letters[d];
      }
      int k = n - 1;
      while (k >= 0 && ++digits[k] == static_cast<int>(letters.size())) {
        digits[k--] = 0;
      }
      more = k >= 0;
    }
    const int count = static_cast<int>(words.size()) / n;
    // Every word above the floor, so no fill waits for a better one.
    index.SetBlock(n, words, {count, count, count, count}, std::vector<std::uint8_t>(count, 60));
  }
  index.SetLetterPairs();
  return index;
}

// Built on the first call and kept until the program ends, since length 5 alone takes 6^5 = 7776
// words. Tests may share it because it is const.
const FillIndex& Index() {
  static const FillIndex index = EveryWordIndex("AEIMOR", 5);
  return index;
}

std::vector<ThemeWord> Words(const std::vector<std::string>& words) {
  std::vector<ThemeWord> list;
  for (const std::string& word : words) {
    list.push_back({word, {}});
  }
  return list;
}

TEST(ThemeListTest, ReadsOneWordALineInGridLettersWithItsDefinition) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<ThemeWord> words;
  };
  // The literal for l'Elba is split after \x99 because a hex escape takes in every hex digit that
  // follows, and the E would be read as one.
  const std::vector<Case> cases = {
      {"accents and blanks dropped, definition after a tab", "Città del Vaticano\tSede del Papa\n",
       {{"CITTADELVATICANO", "Sede del Papa"}}},
      {"apostrophes and hyphens dropped", "l'Aquila\nEmilia-Romagna\nl\xE2\x80\x99" "Elba\n",
       {{"LAQUILA", ""}, {"EMILIAROMAGNA", ""}, {"LELBA", ""}}},
      {"byte order mark, CR LF, blank lines", "\xEF\xBB\xBFRoma\r\n\r\n  \nMilano\t \r\n",
       {{"ROMA", ""}, {"MILANO", ""}}},
      {"definition kept in the layout file's code page", "Perù\tStato delle Ande è\n",
       {{"PERU", "Stato delle Ande \xE8"}}},
  };
  for (const Case& c : cases) {
    std::vector<ThemeListError> errors;
    EXPECT_EQ(ReadThemeList(c.text, errors), c.words) << c.name;
    EXPECT_TRUE(errors.empty()) << c.name;
  }
}

TEST(ThemeListTest, RefusesEveryBadLineAndSaysWhichAndWhy) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<ThemeListError> errors;
    std::string first;
  };
  const std::vector<Case> cases = {
      {"nothing", "", {{Error::Empty, 0, {}}}, "l'elenco delle parole a tema è vuoto"},
      {"blank lines only", "\n \r\n\t\n", {{Error::Empty, 0, {}}}, "l'elenco delle parole a tema è vuoto"},
      {"a letter no cell holds", "Roma\nΩmega\n", {{Error::BadCharacter, 2, "Ωmega"}},
       "riga 2: «Ωmega» ha caratteri che lo schema non può contenere"},
      {"a digit", "Roma2\n", {{Error::BadCharacter, 1, "Roma2"}},
       "riga 1: «Roma2» ha caratteri che lo schema non può contenere"},
      {"a definition the code page cannot hold", "Roma\tcittà di Łódź\n", {{Error::BadCharacter, 1, "Roma"}},
       "riga 1: «Roma» ha caratteri che lo schema non può contenere"},
      {"not valid UTF-8", "Ro\xFFma\n", {{Error::BadCharacter, 1, "Ro\xFFma"}}, ""},
      {"too short", "Re\n", {{Error::BadLength, 1, "Re", 0, 2}}, "riga 1: «Re» ha 2 lettere (ne servono da 3 a 25)"},
      {"too long", "Precipitevolissimevolmente\n",
       {{Error::BadLength, 1, "Precipitevolissimevolmente", 0, 26}}, ""},
      {"the same letters twice", "Città\nROMA\ncitta\n", {{Error::Duplicate, 3, "citta", 1}},
       "riga 3: «citta» è già alla riga 1"},
  };
  for (const Case& c : cases) {
    std::vector<ThemeListError> errors;
    ReadThemeList(c.text, errors);
    EXPECT_EQ(errors, c.errors) << c.name;
    // Without the check for an empty list, a case that wrongly gave no error would call front() on
    // an empty vector instead of just failing the comparison above.
    if (!c.first.empty() && !errors.empty()) {
      EXPECT_EQ(DescribeThemeListError(errors.front()), c.first) << c.name;
    }
  }
}

TEST(ThemeListTest, MoreLettersThanWhiteCellsIsRefused) {
  const FillRows rows = {"...*", "....", "*..."};
  // The grid has 3 + 4 + 3 = 10 white cells. AMORE and MARE need 9 and pass; AMORE and MAREMMA
  // need 12. Cells that crossing words might share are not deducted.
  EXPECT_TRUE(CheckThemeAgainstGrid(Words({"AMORE", "MARE"}), rows).empty());
  const auto errors = CheckThemeAgainstGrid(Words({"AMORE", "MAREMMA"}), rows);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].kind, Error::TooManyLetters);
  EXPECT_EQ(DescribeThemeListError(errors[0]), "le parole a tema hanno 12 lettere, lo schema solo 10 caselle bianche");
}

// On a model each word goes into a slot of its own length; the placements
// a setter would choose, or the reason there is none.
TEST(ThemePlacementTest, OnAModelWordsGoIntoSlotsOfTheirLengthAsASetterWouldPlaceThem) {
  struct Case {
    const char* name;
    FillRows rows;
    std::vector<std::string> words;
    std::vector<FillSlot> placed;  // in placing order: longest first
    std::vector<std::pair<std::string, Reason>> missed;
  };
  // Its slots are rows 1 and 3, of five letters, and columns 1, 3 and 5, of three. Columns 2 and 4
  // hold only single cells.
  const FillRows ladder = {".....", ".*.*.", "....."};
  // In the two crossing cases MARIO fills row 3, so the down slots in columns 1 and 2 must end in
  // M or A. ROM ends in M and fits column 1; ROE ends in E and fits neither.
  const std::vector<Case> cases = {
      {"a lone five goes into a five-letter slot", ladder, {"MARIO"}, {{1, 1, Across, 5}}, {}},
      {"two threes in mirror places, both away from the middle", ladder, {"RAM", "ORE"},
       {{1, 1, Down, 3}, {5, 1, Down, 3}}, {}},
      {"longest first, then where the letters agree", ladder, {"ORE", "MARIO"}, {{1, 1, Across, 5}, {5, 1, Down, 3}},
       {}},
      {"no slot of six letters", ladder, {"AMORE", "MAREMMA"}, {{1, 1, Across, 5}},
       {{"MAREMMA", Reason::TooLong}}},
      {"the letters of the grid clash in every slot", {"E....", ".*.*.", "E...."}, {"MARIO"}, {},
       {{"MARIO", Reason::NoCrossing}}},
      {"crosses another theme word at a shared letter", {"..***", "..***", "....."}, {"MARIO", "ROM"},
       {{1, 3, Across, 5}, {1, 1, Down, 3}}, {}},
      {"never where the letters of another theme word differ", {"..***", "..***", "....."}, {"MARIO", "ROE"},
       {{1, 3, Across, 5}}, {{"ROE", Reason::NoCrossing}}},
      {"a word the vocabulary cannot cross", {"...", ".*.", "..."}, {"ZZZ"}, {}, {{"ZZZ", Reason::NoCrossing}}},
  };
  for (const Case& c : cases) {
    const ThemePlacement placement = PlaceTheme(Index(), c.rows, Words(c.words), {});
    std::vector<FillSlot> placed;
    for (const ThemePlace& place : placement.placed) {
      placed.push_back(place.slot);
      EXPECT_EQ(SlotLetters(placement.rows, place.slot), place.word.word) << c.name;
    }
    // Where the grid is symmetric, the mirror image of a placement is as good.
    std::vector<FillSlot> mirrored;
    for (const FillSlot& slot : c.placed) {
      const int cols = static_cast<int>(c.rows.front().size());
      const int rows = static_cast<int>(c.rows.size());
      // Turns the slot by 180 degrees and names it by its new first cell, hence the length in the
      // sum. On the ladder, the across slot at column 1, row 1 goes to column 5 + 2 - 1 - 5 = 1,
      // row 3 + 1 - 1 = 3.
      mirrored.push_back(slot.dir == Across ? FillSlot{cols + 2 - slot.col - slot.length, rows + 1 - slot.row, Across, slot.length}
                                            : FillSlot{cols + 1 - slot.col, rows + 2 - slot.row - slot.length, Down, slot.length});
    }
    // The placements must match as a whole, either as listed or all mirrored; a mix of the two
    // fails.
    EXPECT_TRUE(placed == c.placed || placed == mirrored) << c.name;
    std::vector<std::pair<std::string, Reason>> missed;
    for (const ThemeMiss& miss : placement.missed) {
      missed.emplace_back(miss.word.word, miss.reason);
    }
    EXPECT_EQ(missed, c.missed) << c.name;
    // Holds for the cases with missed words too: a word that cannot be placed must not leave
    // letters behind that block a crossing.
    EXPECT_TRUE(FindFillConflicts(Index(), placement.rows).empty()) << c.name;
  }
}

TEST(ThemePlacementTest, MissesAreSaidWithTheirReason) {
  EXPECT_EQ(DescribeThemeMiss({{"MAREMMA", ""}, Reason::TooLong}), "MAREMMA (troppo lunga per ogni spazio dello schema)");
  EXPECT_EQ(DescribeThemeMiss({{"MARIO", ""}, Reason::NoCrossing}),
            "MARIO (in ogni spazio della sua lunghezza le lettere che incrocia non coincidono)");
  ThemePlacement placement;
  // Six default entries are enough, as the summary is checked only for its counts.
  placement.placed.resize(6);
  EXPECT_EQ(ThemeSummary(placement, 6), "Parole a tema: 6 di 6 sistemate");
}

// On the free fill's grid black cells close each word; words never run side
// by side; what the grid must obey still holds, but run length, which the
// fill mends.
TEST(ThemePlacementTest, OnAFreeGridBlackCellsCloseEachWordAndTheGridStaysSound) {
  struct Case {
    const char* name;
    int cols;
    int rows;
    bool symmetric;
    std::vector<std::string> words;
    std::size_t placed;
  };
  const std::vector<Case> cases = {
      {"one word in the middle row", 7, 7, false, {"AMORE"}, 1},
      {"three words spread", 9, 9, false, {"MARIO", "ROMA", "AMORE"}, 3},
      {"symmetric pairs", 9, 9, true, {"MARIO", "REMO", "AMORE", "ORME"}, 4},
      {"a word as long as a side", 7, 5, false, {"MAREMMA"}, 1},
  };
  for (const Case& c : cases) {
    const FillRows empty(c.rows, std::string(c.cols, '.'));
    ThemeOptions options;
    options.freeBlacks = true;
    options.symmetric = c.symmetric;
    const ThemePlacement placement = PlaceTheme(Index(), empty, Words(c.words), options);
    ASSERT_EQ(placement.placed.size(), c.placed) << c.name;
    // Black cells put in to close the words may not break the other grid rules; only runs still
    // too long are tolerated at this stage.
    for (const GridRuleBreak& rule : FindGridRuleBreaks(placement.rows, c.symmetric)) {
      EXPECT_EQ(rule.kind, GridRuleBreak::Kind::LongRun) << c.name << " at " << rule.col << "," << rule.row;
    }
    for (const ThemePlace& place : placement.placed) {
      const bool across = place.slot.dir == Across;
      const int dc = across ? 1 : 0;
      const int dr = across ? 0 : 1;
      // Positions off the grid read as black, so a word that starts or ends at the edge counts as
      // closed there.
      const auto at = [&](int col, int row) {
        return col < 1 || row < 1 || col > c.cols || row > c.rows ? '*' : placement.rows[row - 1][col - 1];
      };
      EXPECT_EQ(SlotLetters(placement.rows, place.slot), place.word.word) << c.name;
      EXPECT_EQ(at(place.slot.col - dc, place.slot.row - dr), '*') << c.name << " " << place.word.word;
      EXPECT_EQ(at(place.slot.col + dc * place.slot.length, place.slot.row + dr * place.slot.length), '*')
          << c.name << " " << place.word.word;
    }
    // Side by side, a word's cell would have a theme letter beside it that
    // is not where the two cross.
    for (std::size_t a = 0; a < placement.placed.size(); ++a) {
      for (std::size_t b = a + 1; b < placement.placed.size(); ++b) {
        const FillSlot& s = placement.placed[a].slot;
        const FillSlot& t = placement.placed[b].slot;
        if (s.dir == t.dir) {
          const int apart = s.dir == Across ? std::abs(s.row - t.row) : std::abs(s.col - t.col);
          const int startS = s.dir == Across ? s.col : s.row;
          const int startT = t.dir == Across ? t.col : t.row;
          // Each word covers the cells from its start up to, but not including, start plus length.
          // Starts 1 and 5 with lengths 5 and 4 overlap at cell 5; starts 1 and 6 do not, so words
          // touching only at a corner pass.
          const bool overlap = startS < startT + t.length && startT < startS + s.length;
          EXPECT_FALSE(apart <= 1 && overlap) << c.name << ": " << placement.placed[a].word.word << " beside "
                                              << placement.placed[b].word.word;
        }
      }
    }
  }
}

TEST(ThemePlacementTest, OnAFreeGridAWordLongerThanARunMayBeIsTooLong) {
  ThemeOptions options;
  options.freeBlacks = true;
  const ThemePlacement placement =
      PlaceTheme(Index(), FillRows(3, std::string(20, '.')), Words({"AMOREAMOREAMOREAM", "AMORE"}), options);
  // The 17 letters would fit the 20 columns, so it is the limit on run length that refuses the
  // word. The miss doesn't stop AMORE from being placed.
  ASSERT_EQ(placement.missed.size(), 1u);
  EXPECT_EQ(placement.missed[0].word.word, "AMOREAMOREAMOREAM");
  EXPECT_EQ(placement.missed[0].reason, Reason::TooLong);
  EXPECT_EQ(placement.placed.size(), 1u);
}

TEST(ThemePlacementTest, SymmetricPlacesOnASymmetricFreeGrid) {
  ThemeOptions options;
  options.freeBlacks = true;
  options.symmetric = true;
  const FillRows empty(9, std::string(9, '.'));
  const ThemePlacement placement = PlaceTheme(Index(), empty, Words({"MARIO", "AMORE"}), options);
  ASSERT_EQ(placement.placed.size(), 2u);
  const FillSlot& a = placement.placed[0].slot;
  const FillSlot& b = placement.placed[1].slot;
  if (a.dir == Across) {
    // On nine columns and rows the mirror image starts at column 11 - col - length and row 10 -
    // row: a word at column 1, row 1 pairs with one at column 5, row 9.
    EXPECT_EQ(b, (FillSlot{11 - a.col - a.length, 10 - a.row, Across, 5}));
  } else {
    EXPECT_EQ(b, (FillSlot{10 - a.col, 11 - a.row - a.length, Down, 5}));
  }
}

// The same placement, then the fill around it: every theme word where it
// was placed, a complete fill or a valid free fill around it.
TEST(ThemeFillTest, FillsAroundTheWordsOnAModelAndOnAFreeGrid) {
  struct Case {
    const char* name;
    FillRows rows;
    bool freeBlacks;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {"model", {".....", ".*.*.", "....."}, false, {"MARIO"}},
      {"free", FillRows(7, std::string(7, '.')), true, {"MARIO", "REMO", "AMORE"}},
  };
  for (const Case& c : cases) {
    ThemeFillOptions options;
    options.fill.timeLimit = 20s;
    options.freeBlacks = c.freeBlacks;
    options.blackShare = 0.3;
    const std::vector<ThemeWord> words = Words(c.words);
    const ThemeFillResult result = ThemeFill(Index(), c.rows, words, options);
    ASSERT_EQ(result.outcome, FillOutcome::Filled) << c.name;
    // Each mode leaves its grid in its own part of the result, so the rows must be read from the
    // one that was run.
    const FillRows& filled = c.freeBlacks ? result.freeFill.rows : result.fill.rows;
    ASSERT_EQ(result.placement.placed.size(), words.size()) << c.name;
    for (const ThemePlace& place : result.placement.placed) {
      EXPECT_EQ(SlotLetters(filled, place.slot), place.word.word) << c.name;
    }
    for (const std::string& row : filled) {
      EXPECT_EQ(row.find('.'), std::string::npos) << c.name;
    }
    if (c.freeBlacks) {
      // Unlike after placement alone, long runs count as breaks here too, since the fill must have
      // split them. Symmetry wasn't asked for, so it isn't checked.
      EXPECT_TRUE(FindGridRuleBreaks(filled, false).empty()) << c.name;
    }
  }
}

}  // namespace
}  // namespace crossword
