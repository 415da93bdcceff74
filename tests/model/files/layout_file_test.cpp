/*
 * Checks the crossword file format in both directions, and what LoadCrossword and SaveCrossword do
 * when a file is damaged or has changed on disk. The tests fill a Program with PutGrid or write
 * raw bytes made by LayoutFile and StoredRow, then compare LayoutLines, Definitions and the
 * messages held by the fake port. Three outcomes of a load are told apart: true for a good file,
 * false with a read error for a damaged one, and ProgramEnded where the program cannot go on. The
 * last tests cover the end-of-file mark and the stamp that guards a changed file from being
 * overwritten.
 */
#include "model/files/layout_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/grid/word_slots.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::LayoutFile;
using testing::ProgramEnded;
using testing::PutGrid;
using testing::ReadBytes;
using testing::StoredRow;
using testing::TempDir;
using testing::WriteBytes;

// The read error names the file it is about.
std::string ReadError(const std::filesystem::path& path) { return "Errore di lettura del file!\n" + path.string(); }
constexpr const char* BadFormat = "Formato del file non valido! Esecuzione terminata";

// Cuts at CR LF only, so a lone CR or LF stays inside its line. After the loop start is just past
// the last CR LF; if it is not the end of the text, the last line was left open and the check
// fails.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text does not end with CR LF";
  return lines;
}

class LayoutFileTest : public ::testing::Test {
 protected:
  // Declared before the programs because both are constructed with it, and members are initialized
  // in the order of their declaration; dir precedes file for the same reason.
  FakeMessagePort port;
  Program editor{ProgramKind::Editor, port};
  Program solver{ProgramKind::Solver, port};
  TempDir dir;
  std::filesystem::path file = dir / "prova.tvg";
};

// Column in positions 1 to 3, row in 4 to 6, direction in 7, a dash in 8, text from 9. Thus " 12
// 32-" is column 12, row 3, direction 2, which is Down; Across is written as 1.
TEST(DefinitionRecordTest, ColumnAndRowAreRightAlignedInThreeCharacters) {
  struct Case {
    int col, row, dir;
    const char* text;
    const char* expected;
  } cases[] = {
      {12, 3, Down, "Animale domestico", " 12  32-Animale domestico"},
      {5, 11, Across, "Fiume", "  5 111-Fiume"},
      {25, 15, Across, "", " 25 151-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DefinitionRecord(c.col, c.row, c.dir, c.text), c.expected) << c.expected;
  }
}

TEST_F(LayoutFileTest, GridContentIsShiftedAndAnswerSlotsArePlain) {
  PutGrid(solver, {"CA*", "...", "*.A"});
  solver.LayoutLines[6] = ".X....";  // a player's letter in an empty cell
  ASSERT_TRUE(SaveCrossword(solver, file));
  const auto lines = SplitLines(ReadBytes(file));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], "Dimensioni : 03x03");
  // Two characters to a cell, content then answer. Only the content is shifted, so a black cell is
  // a shifted mark followed by a plain one.
  const std::string expected{'C' + CellShift, '.', 'A' + CellShift, '.', '*' + CellShift, '*'};
  EXPECT_EQ(lines[4], expected);
  EXPECT_EQ(lines[5], StoredRow(".X...."));
}

// Round trip of lines 1..GridRows+4: the editor empties the answer slots,
// the solver keeps the player's letters.
TEST_F(LayoutFileTest, SaveThenLoadReproducesTheLayoutLines) {
  for (Program* program : {&editor, &solver}) {
    PutGrid(*program, {"CANE*", "A.*.O", "*RUPE"});
    program->LayoutLines[5] = "CCA.N.EX**";
    program->LayoutLines[7] = "**RRU.P.EE";
    std::vector<std::string> before(program->LayoutLines.begin() + 1, program->LayoutLines.begin() + 8);
    ASSERT_TRUE(SaveCrossword(*program, file));
    program->LayoutLines.fill("stale");
    ASSERT_TRUE(LoadCrossword(*program, file));
    if (program->Kind == ProgramKind::Editor) {
      // The vector starts at LayoutLines[1], so before[4] is LayoutLines[5], the first grid row.
      // There the editor turns "CCA.N.EX**" into "C.A.N.E.**": the answers C and X go, the black
      // cell keeps both its marks.
      before[4] = "C.A.N.E.**";
      before[6] = "**R.U.P.E.";
    }
    for (int i = 1; i <= 7; ++i) {
      EXPECT_EQ(program->LayoutLines[i], before[i - 1]) << "line " << i;
    }
    EXPECT_EQ(program->LayoutLines[8], "");
    EXPECT_EQ(program->GridCols, 5);
    EXPECT_EQ(program->GridRows, 3);
  }
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(LayoutFileTest, DefinitionsAreWrittenOnlyAtCellsStartingAWordInThatDirection) {
  PutGrid(editor, {"...*", "....", "*..."});
  editor.Definitions(1, 1, Across) = "Primo";    // KindBoth
  editor.Definitions(1, 1, Down) = "Giu";        // KindBoth
  editor.Definitions(2, 1, Down) = "Secondo";    // KindDown
  editor.Definitions(2, 1, Across) = "Nessuno";  // not an across start
  editor.Definitions(4, 1, Across) = "Nera";     // black cell
  editor.Definitions(2, 3, Across) = "Ultima";   // KindAcross
  editor.Definitions(3, 2, Across) = "Interna";  // white, starts nothing
  editor.Definitions(20, 10, Across) = "Fuori";  // outside the grid
  ASSERT_TRUE(SaveCrossword(editor, file));
  const auto lines = SplitLines(ReadBytes(file));
  // Four header lines and three grid rows come before the records.
  const std::vector<std::string> records(lines.begin() + 7, lines.end());
  // Across precedes Down within a cell. A word start without text gets no record: column 3 of row
  // 1 starts a word down, yet is absent here.
  EXPECT_EQ(records,
            (std::vector<std::string>{"  1  11-Primo", "  1  12-Giu", "  2  12-Secondo", "  2  31-Ultima"}));
}

TEST_F(LayoutFileTest, ACrosswordWithoutDefinitionsIsGridRowsPlusFourLinesAndKeepsMemory) {
  PutGrid(editor, {"....", "....", "...."});
  ASSERT_TRUE(SaveCrossword(editor, file));
  EXPECT_EQ(SplitLines(ReadBytes(file)).size(), 7u);

  editor.Definitions(1, 1, Across) = "In memoria";
  ASSERT_TRUE(LoadCrossword(editor, file));
  // Loading stores the records it finds and does not clear the definitions first, so a file
  // without records leaves those in memory. Tests that must see only what the file holds call
  // ClearDefinitions before loading.
  EXPECT_EQ(editor.Definitions(1, 1, Across), "In memoria");
}

TEST_F(LayoutFileTest, DefinitionTextIsReadBackExactlyFromPositionNine) {
  PutGrid(editor, {"...", "...", "..."});
  // Leading blanks must not be trimmed, dashes in the text must not be taken for the one in
  // position 8, and bytes above 0x7F must pass unchanged.
  const std::string texts[] = {"  due blanchi davanti", "3-2-1 via", "\xE8 accentata \x80", ""};
  editor.Definitions(1, 1, Across) = texts[0];
  editor.Definitions(1, 1, Down) = texts[1];
  editor.Definitions(2, 1, Down) = texts[2];
  ASSERT_TRUE(SaveCrossword(editor, file));
  // Without this the texts still in memory would satisfy the checks even if the load read nothing.
  ClearDefinitions(editor);
  ASSERT_TRUE(LoadCrossword(editor, file));
  EXPECT_EQ(editor.Definitions(1, 1, Across), texts[0]);
  EXPECT_EQ(editor.Definitions(1, 1, Down), texts[1]);
  EXPECT_EQ(editor.Definitions(2, 1, Down), texts[2]);
  EXPECT_EQ(editor.Definitions(3, 1, Down), texts[3]);
}

TEST_F(LayoutFileTest, ReadingAcceptsLoneLineFeedsAndAMissingFinalLineEnd) {
  std::string text = LayoutFile("03x03", {StoredRow("A.B.C."), StoredRow("......"), StoredRow("**....")});
  // Added without a line end, so the last record stops at the end of the file.
  text += "  1  11-Senza fine riga";
  std::string unix;
  for (char ch : text) {
    if (ch != '\r') {
      unix += ch;
    }
  }
  WriteBytes(file, unix);
  EXPECT_TRUE(LoadCrossword(editor, file));
  EXPECT_EQ(editor.LayoutLines[5], "A.B.C.");
  EXPECT_EQ(editor.Definitions(1, 1, Across), "Senza fine riga");
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(LayoutFileTest, AControlByteInAnAnswerSlotIsAnEmptyAnswer) {
  // The explicit length 6 is needed because the text holds a zero byte, at which a plain C string
  // would end after the A.
  WriteBytes(file, LayoutFile("03x03", {StoredRow(std::string("A\0B\tCX", 6)), StoredRow("......"),
                                         StoredRow(std::string("A\x01....", 6))}));
  EXPECT_TRUE(LoadCrossword(solver, file));
  EXPECT_EQ(solver.LayoutLines[5], "A.B.CX");
  EXPECT_EQ(solver.LayoutLines[7], "A.....");
  // No message, unlike other invalid answers such as a digit or a blank, which are emptied but
  // reported.
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(LayoutFileTest, AMissingFileEndsTheProgramWithTheProgramsTitle) {
  for (Program* program : {&editor, &solver}) {
    port.shown.clear();
    EXPECT_THROW(LoadCrossword(*program, dir / "assente.tvg"), ProgramEnded);
    ASSERT_EQ(port.shown.size(), 1u);
    EXPECT_EQ(port.shown[0].text, "Errore: Cruciverba  " + (dir / "assente.tvg").string() +
                                      "  Non trovato! Esecuzione terminata.");
    EXPECT_EQ(port.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(port.shown[0].title, program->Kind == ProgramKind::Editor ? "Quadrivo " : "Dipanero");
  }
}

TEST_F(LayoutFileTest, ADirectoryOrDeviceIsNotACrosswordFile) {
  EXPECT_THROW(LoadCrossword(editor, dir.path()), ProgramEnded);
  // This device yields zero bytes without end, so a reader looking for a line end or the end of
  // the file would never finish; it has to be refused before reading.
  EXPECT_THROW(LoadCrossword(editor, "/dev/zero"), ProgramEnded);
}

TEST_F(LayoutFileTest, AHeaderOutsideTheGridLimitsEndsTheProgram) {
  // Columns come before rows: 26x13 fails by its columns, 16x16 by its rows, and both 02 cases
  // fall below the least size. The last has a number too large for an int.
  const char* lines[] = {
      "Dimensioni : 00x13", "Dimensioni : 16x00",           "Dimensioni : ",      "Dimensioni",
      "Dimensioni : xx13",  "Dimensioni : 02x13",           "Dimensioni : 26x13", "Dimensioni : 16x02",
      "Dimensioni : 16x16", "Dimensioni : 99999999999999x9"};
  for (const char* line : lines) {
    port.shown.clear();
    std::string text = LayoutFile("16x13", {});
    text.replace(text.find("Dimensioni : 16x13"), 18, line);
    WriteBytes(file, text);
    EXPECT_THROW(LoadCrossword(editor, file), ProgramEnded) << line;
    // Exactly one message: a bad size is not also reported as a read error.
    EXPECT_EQ(port.Texts(), std::vector<std::string>{BadFormat}) << line;
  }
}

// The grid is always a whole crossword of the size of line 4: what could not
// be read becomes empty white cells, nothing of the previous crossword stays.
TEST_F(LayoutFileTest, ADamagedGridLeavesAWholeGridAndTellsOfTheReadError) {
  const std::string good = StoredRow("A.B.**");
  // Reading stops at the first damage, and what came before it is kept. The short line keeps its
  // C, the long one its first six characters, and "A.b.C." only its A; the rows after the damage
  // stay empty even where the file has good ones.
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> grid;
  } cases[] = {
      {"ends before the last grid line", LayoutFile("03x03", {good}), {"A.B.**", "......", "......"}},
      {"ends after line 4", LayoutFile("03x03", {}), {"......", "......", "......"}},
      {"short line", LayoutFile("03x03", {good, StoredRow("C."), good}), {"A.B.**", "C.....", "......"}},
      {"long line", LayoutFile("03x03", {StoredRow("A.B.C.D."), good, good}), {"A.B.C.", "......", "......"}},
      {"code below the shift",
       LayoutFile("03x03", {good, std::string("\x01.") + StoredRow("A.B."), good}),
       {"A.B.**", "......", "......"}},
      {"lower-case letter",
       LayoutFile("03x03", {good, StoredRow("A.b.C."), good}),
       {"A.B.**", "A.....", "......"}},
      {"blank in a content position",
       LayoutFile("03x03", {good, StoredRow("A.") + " ." + StoredRow("C."), good}),
       {"A.B.**", "A.....", "......"}},
  };
  for (const auto& c : cases) {
    // Larger than the 3 x 3 file in both directions, so that leftovers would show: its fourth row
    // is LayoutLines[8], which must be empty afterwards.
    PutGrid(editor, {"ZZZZZZZ", "ZZZZZZZ", "ZZZZZZZ", "ZZZZZZZ"});
    port.shown.clear();
    WriteBytes(file, c.file);
    EXPECT_FALSE(LoadCrossword(editor, file)) << c.name;
    EXPECT_EQ(port.Texts(), std::vector<std::string>{ReadError(file)}) << c.name;
    EXPECT_EQ(port.shown[0].title, "") << c.name;
    EXPECT_EQ(editor.GridCols, 3) << c.name;
    ASSERT_EQ(editor.GridRows, 3) << c.name;
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(editor.LayoutLines[r + 4], c.grid[r - 1]) << c.name << ", row " << r;
    }
    EXPECT_EQ(editor.LayoutLines[8], "") << c.name;
  }
}

TEST_F(LayoutFileTest, AFileEndingBeforeLineFourLeavesTheModelAsItWas) {
  PutGrid(editor, {"CANE", "....", "...."});
  WriteBytes(file, "Autore     : X\r\nData       : 01-01-2026\r\n");
  EXPECT_FALSE(LoadCrossword(editor, file));
  EXPECT_EQ(port.Texts(), std::vector<std::string>{ReadError(file)});
  EXPECT_EQ(editor.LayoutLines[1], "Autore     : Prova");
  EXPECT_EQ(editor.LayoutLines[5], "C.A.N.E.");
  EXPECT_EQ(editor.GridCols, 4);
}

TEST_F(LayoutFileTest, ABadDefinitionRecordStopsTheReadingThere) {
  const std::string grid = StoredRow("......");
  // Each record breaks one rule: column above 25, row 0, row above 15, a direction other than 1 or
  // 2, or too little text to hold the three fields. In "  1 161-" the row is " 16" and the
  // direction 1.
  const char* bad[] = {" 26  11-colonna",
                       "  1  01-riga zero",
                       "  1 161-riga 16",
                       "  1  13-direzione",
                       "  1  1x-direzione",
                       "",
                       "abc"};
  for (const char* record : bad) {
    port.shown.clear();
    ClearDefinitions(editor);
    WriteBytes(file, LayoutFile("03x03", {grid, grid, grid, "  1  11-prima", record, "  2  12-dopo"}));
    EXPECT_FALSE(LoadCrossword(editor, file)) << record;
    EXPECT_EQ(port.Texts(), std::vector<std::string>{ReadError(file)}) << record;
    EXPECT_EQ(editor.Definitions(1, 1, Across), "prima") << record;
    // The record after the bad one is good in itself, but is not read.
    EXPECT_EQ(editor.Definitions(2, 1, Down), "") << record;
  }
}

TEST_F(LayoutFileTest, RecordFieldsSkipLeadingBlanksAndShortRecordsHaveNoText) {
  const std::string grid = StoredRow("......");
  // Fields go by position, so "1  2  1" is column 1, row 2, Across, and neither dash nor text is
  // required. The second record is within 25 x 15 but outside this 3 x 3 grid, and loading accepts
  // it, whereas saving leaves out definitions outside the grid.
  WriteBytes(file, LayoutFile("03x03", {grid, grid, grid, "1  2  1", " 25 152-fuori griglia", "  3  11"}));
  PutGrid(editor, {"...", "...", "..."});
  editor.Definitions(3, 1, Across) = "prima";
  EXPECT_TRUE(LoadCrossword(editor, file));
  EXPECT_EQ(editor.Definitions(1, 2, Across), "");
  EXPECT_EQ(editor.Definitions(25, 15, Down), "fuori griglia");
  // A record without text replaces the definition in memory with an empty one, unlike a missing
  // record, which leaves it alone.
  EXPECT_EQ(editor.Definitions(3, 1, Across), "");
}

TEST_F(LayoutFileTest, JunkInputNeverBreaksTheModel) {
  std::string junk;
  for (int i = 0; i < 5000; ++i) {
    // 7919 is odd, so every run of 256 steps yields each byte value once, line ends and the zero
    // byte included.
    junk += static_cast<char>((i * 7919) % 256);
  }
  const std::string cases[] = {
      "",
      junk,
      "Autore\rData\rTipo\rDimensioni : 03x03\r" + StoredRow("......") + "\r",
      LayoutFile("03x03", {std::string(200000, 'F'), "x"}),
      LayoutFile("03x03", {StoredRow("......"), StoredRow("......"), StoredRow("......"),
                           "  1  11-" + std::string(300000, 'z')}),
  };
  for (const auto& text : cases) {
    PutGrid(editor, {"...", "...", "..."});
    WriteBytes(file, text);
    try {
      // The result is ignored on purpose: true, false and ProgramEnded are all allowed here. What
      // must hold after a return is a grid within the limits, with two characters to a cell and
      // valid content in each.
      LoadCrossword(editor, file);
    } catch (const ProgramEnded&) {
      continue;
    }
    ASSERT_GE(editor.GridCols, MinCols);
    ASSERT_LE(editor.GridCols, MaxCols);
    ASSERT_GE(editor.GridRows, MinRows);
    ASSERT_LE(editor.GridRows, MaxRows);
    for (int r = 1; r <= editor.GridRows; ++r) {
      const std::string& line = editor.LayoutLines[r + 4];
      ASSERT_EQ(line.size(), 2u * editor.GridCols);
      for (std::size_t j = 0; j < line.size(); j += 2) {
        ASSERT_TRUE(line[j] == '*' || line[j] == '.' || (line[j] >= 'A' && line[j] <= 'Z'));
      }
    }
  }
}

TEST_F(LayoutFileTest, ACarriageReturnAloneEndsALine) {
  // No LF anywhere, so the reader must take CR, LF and CR LF alike as the end of a line.
  WriteBytes(file, "A\rB\rC\rDimensioni : 03x03\r" + StoredRow("A.....") + "\r" + StoredRow("......") + "\r" +
                       StoredRow("......") + "\r  1  11-def\r");
  EXPECT_TRUE(LoadCrossword(editor, file));
  EXPECT_EQ(editor.LayoutLines[5], "A.....");
  EXPECT_EQ(editor.Definitions(1, 1, Across), "def");
}

TEST_F(LayoutFileTest, ASmallerCrosswordLeavesNoLineOfTheLargerOne) {
  PutGrid(editor, {"AAAAAAAAAAAAA", "AAAAAAAAAAAAA", "AAAAAAAAAAAAA", "AAAAAAAAAAAAA", "AAAAAAAAAAAAA",
                   "AAAAAAAAAAAAA", "AAAAAAAAAAAAA", "AAAAAAAAAAAAA", "AAAAAAAAAAAAA", "AAAAAAAAAAAAA"});
  const std::string row = StoredRow("..........");
  WriteBytes(file, LayoutFile("05x05", {row, row, row, row, row}));
  ASSERT_TRUE(LoadCrossword(editor, file));
  for (int i = 10; i <= MaxLayoutLines; ++i) {
    EXPECT_EQ(editor.LayoutLines[i], "") << "line " << i;
  }
  // Loading changes the grid, so the arrays derived from it are rebuilt before the save, which
  // writes definitions by where words start.
  RebuildDerivedArrays(editor);
  ASSERT_TRUE(SaveCrossword(editor, file));
  EXPECT_EQ(SplitLines(ReadBytes(file)).size(), 9u);
}

}  // namespace
}  // namespace crossword

namespace crossword {
namespace {

// The old DOS end-of-file mark is not damage, wherever the last line ends;
// anything more after it, or a mark elsewhere, still is.
TEST_F(LayoutFileTest, OneEndOfFileMarkAtTheVeryEndIsNotContent) {
  const std::string grid = StoredRow("A.B.**");
  const std::string whole = LayoutFile("03x03", {grid, grid, grid, "  1  11-Prima"});
  struct Case {
    const char* name;
    std::string file;
    bool clean;
  } cases[] = {
      {"mark on a line of its own", whole + "\x1A", true},
      {"mark and a line end", whole + "\x1A\r\n", true},
      {"mark right after the last record", whole.substr(0, whole.size() - 2) + "\x1A", true},
      {"mark right after the last grid line", LayoutFile("03x03", {grid, grid}) + grid + "\x1A", true},
      {"two marks", whole + "\x1A\x1A", false},
      {"mark before the last line", whole + "\x1A\r\n  2  12-Dopo\r\n", false},
  };
  for (const auto& c : cases) {
    ClearDefinitions(editor);
    port.shown.clear();
    WriteBytes(file, c.file);
    EXPECT_EQ(LoadCrossword(editor, file), c.clean) << c.name;
    EXPECT_EQ(port.shown.empty(), c.clean) << c.name;
    EXPECT_EQ(editor.LayoutLines[7], "A.B.**") << c.name;
    // The case that ends with the grid has no records, so there is no definition to look for.
    if (c.clean && c.file.find("Prima") != std::string::npos) {
      EXPECT_EQ(editor.Definitions(1, 1, Across), "Prima") << c.name;
    }
  }
}

// Only a mark with nothing after it is the old end of file: a last
// definition that ends with the byte, its line ended, is kept as it is, and
// every save writes the same file.
TEST_F(LayoutFileTest, ALastDefinitionEndingWithTheMarkByteSurvivesEverySave) {
  const std::string grid = StoredRow("A.B.**");
  // The length is given because the text starts with zero bytes. LayoutFile ends the line after
  // it, so the mark byte is followed by CR LF and belongs to the definition.
  const std::string text("\0\0\x1A", 3);
  WriteBytes(file, LayoutFile("03x03", {grid, grid, grid, "  1  11-" + text}));
  ASSERT_TRUE(LoadCrossword(editor, file));
  EXPECT_EQ(editor.Definitions(1, 1, Across), text);
  RebuildDerivedArrays(editor);
  const std::filesystem::path first = dir / "primo.tvg";
  const std::filesystem::path second = dir / "secondo.tvg";
  ASSERT_TRUE(SaveCrossword(editor, first));
  ASSERT_TRUE(LoadCrossword(editor, first));
  RebuildDerivedArrays(editor);
  ASSERT_TRUE(SaveCrossword(editor, second));
  // Comparing two successive saves shows that the byte is neither lost nor added to when the file
  // goes round again.
  EXPECT_EQ(ReadBytes(second), ReadBytes(first));
  EXPECT_EQ(editor.Definitions(1, 1, Across), text);
}

TEST_F(LayoutFileTest, SavingOverAFileChangedSinceItWasReadAsksFirst) {
  PutGrid(editor, {"CANE", "....", "...."});
  editor.ScratchFile = dir / "_travo_.tmp";
  ASSERT_TRUE(SaveCrossword(editor, file));
  // The save records the state of the file it wrote; a later save compares the file on disk with
  // this stamp.
  ASSERT_TRUE(editor.CurrentFileStamp.has_value());
  const std::string theirs = LayoutFile("04x03", {StoredRow("GATTO...")}) + "altro programma";
  WriteBytes(file, theirs);

  struct Case {
    MessageAnswer answer;
    // Yes has to come last: it overwrites the other program's content and renews the stamp. After
    // No or Cancel the file still differs from the stamp, so the next case is asked again.
    bool written;
  } cases[] = {{MessageAnswer::No, false}, {MessageAnswer::Cancel, false}, {MessageAnswer::Yes, true}};
  for (const auto& c : cases) {
    port.shown.clear();
    port.answers = {c.answer};
    EXPECT_EQ(SaveCrossword(editor, file), c.written);
    ASSERT_EQ(port.shown.size(), 1u);
    EXPECT_EQ(port.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(port.shown[0].defaultButton, MessageAnswer::No);
    EXPECT_NE(port.shown[0].text.find(file.string()), std::string::npos);
    // The file holds the other program's bytes exactly when the save was refused.
    EXPECT_EQ(ReadBytes(file) == theirs, !c.written);
  }
  // Written by this program, the file is known again: no question.
  port.shown.clear();
  EXPECT_TRUE(SaveCrossword(editor, file));
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(LayoutFileTest, TheScratchCopyAndOtherFilesAreWrittenWithoutTheQuestion) {
  PutGrid(editor, {"CANE", "....", "...."});
  editor.ScratchFile = dir / "_travo_.tmp";
  ASSERT_TRUE(SaveCrossword(editor, file));
  // Both files now differ from what was last written, so a question would appear if the scratch
  // copy were checked like the user's file.
  WriteBytes(file, "cambiato");
  WriteBytes(editor.ScratchFile, "cambiato");
  const auto stamp = editor.CurrentFileStamp;
  EXPECT_TRUE(SaveCrossword(editor, editor.ScratchFile));
  EXPECT_EQ(editor.CurrentFileStamp, stamp) << "the scratch copy is not the user's file";
  EXPECT_TRUE(SaveCrossword(editor, dir / "altro.tvg"));
  EXPECT_TRUE(port.shown.empty());
  // Saving under another name moves the stamp to that file, which is the one watched from then on.
  EXPECT_EQ(editor.CurrentFileStamp->file, StampPath(dir / "altro.tvg"));
}

}  // namespace
}  // namespace crossword
