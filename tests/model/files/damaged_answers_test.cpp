/*
 * Checks what happens to a crossword file holding an answer that no player could have typed. The
 * tests write a 3 x 3 file built by FileWith, load it into a Program, then look at LayoutLines and
 * at the messages collected by the fake port. The solver empties the slot and reports it, while
 * the editor loads the same file without a word. The last test follows the repair into the scratch
 * copy.
 */
#include "model/files/damaged_answers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "model/files/open_into_scratch.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::LayoutFile;
using testing::ReadBytes;
using testing::StoredRow;
using testing::TempDir;
using testing::WriteBytes;

class DamagedAnswersTest : public ::testing::Test {
 protected:
  // A 3 x 3 grid whose first answer slot holds `answer`; the player's C in
  // the second row stays.
  std::string FileWith(char answer) {
    // Content and answer alternate in a row, so index 1 is the answer slot of the first cell.
    // StoredRow leaves answer slots unshifted, so the raw byte can be put in after it.
    std::string first = StoredRow("C.A.T.");
    first[1] = answer;
    return LayoutFile("03x03", {first, StoredRow("OC****"), StoredRow("N.O.N.")});
  }
  FakeMessagePort port;
  Program solver{ProgramKind::Solver, port};
  Program editor{ProgramKind::Editor, port};
  TempDir dir;
  std::filesystem::path file = dir / "prova.tvg";
};

TEST_F(DamagedAnswersTest, AnswersNoPlayerTypedAreEmptiedWithAMessageNamingTheFile) {
  struct Case {
    const char* name;
    char answer;
  } cases[] = {{"lower case", 'x'}, {"digit", '7'}, {"0xFF", '\xFF'}, {"black mark in a white cell", '*'},
               {"blank", ' '}};
  for (const Case& c : cases) {
    port.shown.clear();
    WriteBytes(file, FileWith(c.answer));
    // False although the grid is usable: a load that had to empty an answer does not count as a
    // good one.
    EXPECT_FALSE(LoadCrossword(solver, file)) << c.name;
    EXPECT_EQ(solver.LayoutLines[5], "C.A.T.") << c.name;
    EXPECT_EQ(solver.LayoutLines[6].substr(0, 2), "OC") << c.name << ": a letter of the player's stays";
    EXPECT_EQ(port.Texts(), std::vector<std::string>{DamagedAnswersText(file.string(), 1)}) << c.name;
  }
  EXPECT_EQ(DamagedAnswersText("a.tvg", 1),
            "Il file a.tvg contiene una risposta non valida: la sua casella è rimasta vuota.");
  EXPECT_EQ(DamagedAnswersText("a.tvg", 3),
            "Il file a.tvg contiene 3 risposte non valide: le loro caselle sono rimaste vuote.");
}

TEST_F(DamagedAnswersTest, GoodAnswersAndTheEditorSayNothing) {
  for (char answer : {'.', 'C', 'Z'}) {
    port.shown.clear();
    WriteBytes(file, FileWith(answer));
    EXPECT_TRUE(LoadCrossword(solver, file)) << answer;
    EXPECT_EQ(solver.LayoutLines[5][1], answer);
    EXPECT_TRUE(port.shown.empty()) << answer;
  }
  WriteBytes(file, FileWith('x'));
  EXPECT_TRUE(LoadCrossword(editor, file)) << "the editor writes every answer slot anew";
  EXPECT_TRUE(port.shown.empty());
}

// Told once: the scratch copy holds the emptied answers, so reloading it,
// as every activation does, finds nothing more.
TEST_F(DamagedAnswersTest, OpeningTellsOnceAndTheScratchCopyHoldsTheRepair) {
  solver.ScratchFile = dir / "_travo_.tmp";
  WriteBytes(file, FileWith('*'));
  // True, unlike LoadCrossword on such a file: an emptied answer does not stop the opening.
  ASSERT_TRUE(OpenIntoScratch(solver, file));
  EXPECT_EQ(port.shown.size(), 1u);
  EXPECT_TRUE(LoadCrossword(solver, solver.ScratchFile));
  EXPECT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(solver.LayoutLines[5], "C.A.T.");
  EXPECT_EQ(ReadBytes(file), FileWith('*')) << "the file itself is not touched";
}

}  // namespace
}  // namespace crossword
