/*
 * Runs the automatic word extraction on small grids and checks which words it places, which
 * questions it asks and what it leaves in the program. The fixture writes a tiny vocabulary to a
 * temporary folder and loads its index, PutGrid lays out the cells, and Extract queues the
 * scripted answers before the run starts. The first answer goes to the opening confirmation, the
 * later ones to the questions about words that cannot be found. Draws are scripted too, so the
 * expected words can be traced by hand.
 */
#include "model/fill/word_extraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::PutGrid;
using testing::ReadBytes;
using testing::TempDir;

const std::string Question = ExtractionQuestion();

// Picks the scripted positions in turn (1 when the script is used up) and
// records how many candidates each draw had.
class ScriptedRandom : public RandomSource {
 public:
  std::deque<int> picks;
  std::vector<int> counts;
  // Positions count from 1. A scripted pick above the number of candidates is cut down to the last
  // one, so a pick of 5 among 3 gives 3.
  int Pick(int count) override {
    counts.push_back(count);
    if (picks.empty()) {
      return 1;
    }
    const int pick = picks.front();
    picks.pop_front();
    return std::min(pick, count);
  }
};

struct Placement {
  int col;
  int row;
  int dir;
  std::string word;
  bool operator==(const Placement&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << "(" << p.col << "," << p.row << (p.dir == Across ? " O " : " V ") << p.word << ")";
}

class RecordingHost : public ExtractionHost {
 public:
  std::vector<Placement> placed;
  std::vector<bool> busy;
  void SetBusy(bool value) override { busy.push_back(value); }
  void ShowPlacedWord(int col, int row, int dir, std::string_view word) override {
    placed.push_back({col, row, dir, std::string(word)});
  }
};

class WordExtractionTest : public ::testing::Test {
 protected:
  WordExtractionTest() {
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
    program.VocabFile = dir / "LESSICO.DAT";
  }

  // byLength[n]: the words of length n.
  void UseVocabulary(std::initializer_list<std::vector<std::string>> byLength) {
    VocabularyWords words;
    // The position in the list is the word length, which is why the calls open with empty lists:
    // AAA as the fourth entry lands at index 3.
    std::copy(byLength.begin(), byLength.end(), words.begin());
    ASSERT_TRUE(WriteVocabulary(program.VocabFile, "prova", words));
    LoadVocabIndex(program);
  }
  ExtractionEnd Extract(std::initializer_list<MessageAnswer> answers) {
    port.answers = answers;
    return AutoExtractWords(program, host, random);
  }
  // Content characters of grid row r.
  std::string Row(int r) const {
    std::string letters;
    const std::string& line = program.LayoutLines[r + HeaderLineCount];
    // A stored row has two characters per cell with the content first, so "R.O.M.A." gives ROMA.
    for (std::size_t j = 0; j < line.size(); j += 2) {
      letters += line[j];
    }
    return letters;
  }

  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  HeadlessGridView view{program};
  RecordingHost host;
  ScriptedRandom random;
};

// Rows 1 and 3 hold five letters, columns 1 and 5 four, column 3 three. A length is finished
// before the next shorter one starts, and slots of equal length go by start cell, so (1,1) comes
// before (1,3).
TEST_F(WordExtractionTest, SlotsAreFilledLongestFirstInReadingOrderAcrossBeforeDown) {
  UseVocabulary({{}, {}, {}, {"AAA"}, {"AAAA"}, {"AAAAA"}});
  PutGrid(program, {".....", ".*.*.", ".....", "..*.."});
  EXPECT_EQ(Extract({MessageAnswer::Ok}), ExtractionEnd::Completed);
  const std::vector<Placement> expected = {
      {1, 1, Across, "AAAAA"}, {1, 3, Across, "AAAAA"}, {1, 1, Down, "AAAA"},
      {5, 1, Down, "AAAA"},    {3, 1, Down, "AAA"},
  };
  EXPECT_EQ(host.placed, expected) << "two-letter slots are never visited";
  EXPECT_EQ(Row(4), "A.*.A") << "cells of two-letter slots hold only what crossings put there";
  EXPECT_EQ(host.busy, (std::vector<bool>{true, false}));
  EXPECT_TRUE(program.Modified);
  EXPECT_EQ(program.ToolMode, ToolMode::None);
}

// CHIO is ruled out by its H and QUAL by its Q, so the first draw has one candidate. CANE leaves
// C.. for the down word, where CHE counts too, and the unscripted draw takes the first of the two.
TEST_F(WordExtractionTest, TheFirstSlotNeverGetsAWordWithHOrQButACrossingLetterAllowsThem) {
  UseVocabulary({{}, {}, {}, {"CHE", "COL"}, {"CHIO", "CANE", "QUAL"}});
  PutGrid(program, {"....", ".***", ".***"});
  Extract({MessageAnswer::Ok});
  ASSERT_EQ(random.counts, (std::vector<int>{1, 2})) << "CANE alone, then CHE and COL";
  EXPECT_EQ(host.placed[0].word, "CANE");
  EXPECT_EQ(host.placed[1].word, "CHE");
}

// 4 x 4: across 1 at (1,1), down 2 at (2,1). MELA leaves "E..." for the
// down word, which no word fits; NOCE leaves "O...", which OSSO fits.
class DeadEndTest : public WordExtractionTest {
 protected:
  DeadEndTest() {
    UseVocabulary({{}, {}, {}, {}, {"MELA", "NOCE", "OSSO"}});
    PutGrid(program, {"....", "*.**", "*.**", "*.**"});
    // Written after PutGrid, so the run meets a grid that already has letters and a definition.
    // Index 5 is the first grid row, the one Row(1) reads.
    program.LayoutLines[5] = "R.O.M.A.";
    program.Definitions(1, 1, Across) = "Capitale";
  }
  const std::string notFound =
      "Parola verticale 2 alle coordinate 2,1 non trovata nel vocabolario: 'E...'" + Question;
};

// Draw 1 takes MELA, whose E stops the down word. After No, draw 2 takes NOCE, whose O leads to
// OSSO with the script used up. The confirmation is not asked again, and the host's list keeps
// MELA from the cleared round.
TEST_F(DeadEndTest, NoClearsEveryLetterAndStartsOverWithNewDraws) {
  random.picks = {1, 2};
  EXPECT_EQ(Extract({MessageAnswer::Ok, MessageAnswer::No}), ExtractionEnd::Completed);
  ASSERT_EQ(port.Texts().size(), 2u);
  EXPECT_EQ(port.Texts()[1], notFound);
  EXPECT_EQ(port.shown[1].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(port.shown[1].title, "");
  const std::vector<Placement> expected = {
      {1, 1, Across, "MELA"}, {1, 1, Across, "NOCE"}, {2, 1, Down, "OSSO"}};
  EXPECT_EQ(host.placed, expected);
  EXPECT_EQ(Row(1), "NOCE");
  EXPECT_EQ(Row(4), "*O**");
}

// Cancel ends the search, but the commit still runs, so the slot words, the scratch file and the
// modified flag all reflect the half-filled grid with MELA in place of ROMA.
TEST_F(DeadEndTest, CancelKeepsWhatWasPlacedAndCommitsIt) {
  EXPECT_EQ(Extract({MessageAnswer::Ok, MessageAnswer::Cancel}), ExtractionEnd::Interrupted);
  EXPECT_EQ(Row(1), "MELA");
  EXPECT_EQ(Row(2), "*.**");
  EXPECT_EQ(program.SlotWords(1, 1, Across), "MELA") << "rebuilt by the final commit";
  EXPECT_EQ(program.SlotWords(2, 1, Down), "E...");
  EXPECT_NE(ReadBytes(program.ScratchFile).find(testing::StoredRow("M.E.L.A.")), std::string::npos);
  EXPECT_TRUE(program.Modified);
}

TEST_F(DeadEndTest, YesLeavesTheSlotWithoutAWordAndGoesOn) {
  EXPECT_EQ(Extract({MessageAnswer::Ok, MessageAnswer::Yes}), ExtractionEnd::Completed);
  EXPECT_EQ(port.Texts().size(), 2u);
  EXPECT_EQ(host.placed.size(), 1u);
  EXPECT_EQ(Row(1), "MELA");
  EXPECT_EQ(Row(3), "*.**") << "free cells stay empty";
}

TEST_F(DeadEndTest, CancelAtTheConfirmationChangesNothing) {
  // Cleared by hand, so a true value at the end could only come from the run.
  program.Modified = false;
  EXPECT_EQ(Extract({MessageAnswer::Cancel}), ExtractionEnd::NotConfirmed);
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].title, "Estrazione automatica parole");
  EXPECT_EQ(port.shown[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(Row(1), "ROMA");
  EXPECT_EQ(program.Definitions(1, 1, Across), "Capitale");
  EXPECT_FALSE(program.Modified);
  EXPECT_FALSE(std::filesystem::exists(program.ScratchFile));
  EXPECT_TRUE(host.busy.empty());
}

// 4 x 4: across 1 at (1,1), down 2 at (2,1), down 3 at (4,1), across 4 at
// (1,3). ASTA, SOLE, then the down word at column 4 leaves " L T" on row 3:
// its crossing " L  " fits no word, and row 3 gets no word either.
TEST_F(WordExtractionTest, ACrossingWordThatCannotBeCompletedAsksBeforeThePlacement) {
  UseVocabulary({{}, {}, {}, {}, {"ASTA", "SOLE", "TRAM"}});
  PutGrid(program, {"....", "*.*.", "....", "*.*."});
  // The crossing is judged on the letters already in the grid, without the one about to be placed:
  // SOLE has put L on row 3, so the message shows .L.. and not .L.T. The first Yes places ASTA
  // anyway, which adds the T; the second passes over row 3 when its own turn comes.
  Extract({MessageAnswer::Ok, MessageAnswer::Yes, MessageAnswer::Yes});
  const std::vector<std::string> expected = {
      port.Texts()[0],
      "Sulla parola verticale alla posizione 4,1 c'è un incrocio orizzontale non trovato nel vocabolario: "
      "'.L..'" +
          Question,
      "Parola orizzontale 4 alle coordinate 1,3 non trovata nel vocabolario: '.L.T'" + Question,
  };
  EXPECT_EQ(port.Texts(), expected);
  EXPECT_EQ(Row(3), ".L.T") << "Yes placed ASTA down column 4";
}

TEST_F(WordExtractionTest, ACrossingAnswerCancelStopsWithoutPlacing) {
  UseVocabulary({{}, {}, {}, {}, {"ASTA", "SOLE", "TRAM"}});
  PutGrid(program, {"....", "*.*.", "....", "*.*."});
  Extract({MessageAnswer::Ok, MessageAnswer::Cancel});
  EXPECT_EQ(Row(1), "ASTA");
  EXPECT_EQ(Row(3), ".L..");
}

// 4 x 5, all white: the four down words of 5 letters come first and fill
// every cell, so each across word has a mask without a free cell.
TEST_F(WordExtractionTest, ASlotFilledEntirelyByCrossingsIsAskedAboutWithTheWholeWord) {
  UseVocabulary({{}, {}, {}, {}, {"AAAB"}, {"AAAAA"}});
  PutGrid(program, {"....", "....", "....", "....", "...."});
  // Before the fourth down word each row reads AAA., which AAAB fits, so no crossing question
  // comes up. The finished row AAAA has no match and is asked about although nothing is left to
  // fill.
  EXPECT_EQ(Extract({MessageAnswer::Ok, MessageAnswer::Cancel}), ExtractionEnd::Interrupted);
  ASSERT_EQ(port.Texts().size(), 2u) << "the partial crossings all fit AAAB";
  EXPECT_EQ(port.Texts()[1],
            "Parola orizzontale 1 alle coordinate 1,1 non trovata nel vocabolario: 'AAAA'" + Question);
}

TEST_F(WordExtractionTest, ASlotFilledEntirelyByCrossingsGetsTheWordItsLettersSpell) {
  UseVocabulary({{}, {}, {}, {}, {"AAAB", "AAAA"}, {"AAAAA"}});
  PutGrid(program, {"....", "....", "....", "....", "...."});
  EXPECT_EQ(Extract({MessageAnswer::Ok}), ExtractionEnd::Completed);
  // Four down words and five across words make nine placements. A mask without free cells still
  // goes through a draw, with one candidate.
  ASSERT_EQ(host.placed.size(), 9u);
  EXPECT_EQ(host.placed.back(), (Placement{1, 5, Across, "AAAA"}));
  EXPECT_EQ(random.counts.back(), 1);
}

// Definitions go whatever becomes of the slot: (1,1) gets AAAA, (6,1) is too short to be visited,
// and (2,3) finds no six-letter word and is passed over with Yes.
TEST_F(WordExtractionTest, EveryStartCellDefinitionIsEmptyAfterTheRun) {
  UseVocabulary({{}, {}, {}, {}, {"AAAA"}});
  PutGrid(program, {"....*..", "*******", "*......"});
  program.Definitions(1, 1, Across) = "Lunga";
  program.Definitions(6, 1, Across) = "Corta, mai riempita";
  program.Definitions(2, 3, Across) = "Sei lettere, nessuna parola";
  Extract({MessageAnswer::Ok, MessageAnswer::Yes});
  for (const auto& [c, r] : {std::pair{1, 1}, {6, 1}, {2, 3}}) {
    EXPECT_EQ(program.Definitions(c, r, Across), "") << c << "," << r;
  }
  const std::string scratch = ReadBytes(program.ScratchFile);
  for (const char* text : {"Lunga", "Corta", "Sei lettere"}) {
    EXPECT_EQ(scratch.find(text), std::string::npos) << text;
  }
}

// 5 x 4: across 1,1 and 1,3 of five letters come first; the second crosses
// a 3-letter down word "A  " and a 4-letter one "E   ", neither of which
// the vocabulary can complete.
TEST_F(WordExtractionTest, AThreeLetterCrossingIsNotLookedUpSoALongerOneFurtherOnIsStillChecked) {
  UseVocabulary({{}, {}, {}, {"ZZZ"}, {"ZZZZ"}, {"ABCDE"}});
  PutGrid(program, {".....", ".***.", ".....", "****."});
  // When row 3 is tried, column 1 holds A.. and column 5 holds E... from row 1. ZZZ does not fit
  // A.. either, so looking up the short crossing would have named that one first.
  Extract({MessageAnswer::Ok, MessageAnswer::Cancel});
  ASSERT_EQ(port.Texts().size(), 2u);
  EXPECT_EQ(
      port.Texts()[1],
      "Sulla parola orizzontale alla posizione 1,3 c'è un incrocio verticale non trovato nel vocabolario: "
      "'E...'" +
          Question);
}

// Row 1 is a 16-letter across word, never filled; the down word at column
// 16 crosses it when it holds the A of the first down word and free cells.
TEST_F(WordExtractionTest, AnAcrossWordLongerThanFifteenLettersNeverHoldsUpADownWord) {
  UseVocabulary({{}, {}, {}, {}, {"ABCD"}});
  PutGrid(program, {"................", ".**************.", ".**************.", ".**************."});
  // One answer is enough: no vocabulary word fits row 1, yet the second ABCD goes in without a
  // question and the long slot itself is passed over in silence.
  EXPECT_EQ(Extract({MessageAnswer::Ok}), ExtractionEnd::Completed);
  EXPECT_EQ(port.shown.size(), 1u) << "only the confirmation";
  EXPECT_EQ(Row(1), "A..............A");
}

// The two generators are drawn in step, so shared state would break the match. Reseeding on each
// call would repeat one number and leave a set of size 1; 50 draws out of 1000 give about 49
// different values on average, so the bound of 40 leaves room for repeats.
TEST(SeededRandomTest, OneGeneratorGivesVariedDrawsAndTheSameSeedTheSameDraws) {
  SeededRandom first(42);
  SeededRandom second(42);
  std::set<int> seen;
  for (int i = 0; i < 50; ++i) {
    const int pick = first.Pick(1000);
    ASSERT_GE(pick, 1);
    ASSERT_LE(pick, 1000);
    EXPECT_EQ(second.Pick(1000), pick);
    seen.insert(pick);
  }
  EXPECT_GT(seen.size(), 40u);
}

}  // namespace
}  // namespace crossword
