/*
 * Checks when opening a layout file replaces the crossword in the program, when it leaves
 * everything alone, and what the user is told. SetUp gives the program a changed crossword; the
 * tests then hand OpenIntoScratch a file and compare the messages caught by the fake port, the
 * program's state and, in several cases, the bytes of the scratch copy. A damaged file whose
 * beginning can be read still opens, with one message and its path in DamagedFile. A missing,
 * wrong or unreadable one is refused. The suite runs once as Editor and once as Solver.
 */
#include "model/files/open_into_scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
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

class OpenIntoScratchTest : public ::testing::TestWithParam<ProgramKind> {
 protected:
  // Members are built in the order they are declared: program takes port, and file is made from
  // dir, so neither pair may be swapped.
  FakeMessagePort port;
  Program program{GetParam(), port};
  TempDir dir;
  std::filesystem::path file = dir / "prova.tvg";

  void SetUp() override {
    program.ScratchFile = dir / "_travo_.tmp";
    // The grid of Z, the definition at 2,2 and the modified flag stand for the previous crossword.
    // They differ from what the test files hold, so a test can tell a replaced crossword from an
    // untouched one.
    PutGrid(program, {"ZZZZ", "ZZZZ", "ZZZZ", "ZZZZ"});
    program.Definitions(2, 2, Down) = "del cruciverba di prima";
    program.Modified = true;
  }
};

TEST_P(OpenIntoScratchTest, ACleanFileIsCopiedLineByLineAndBecomesTheCurrentCrossword) {
  const std::string text =
      LayoutFile("03x03", {StoredRow("CAN.E."), StoredRow("A.**.."), StoredRow("SXE..."), "  1  11-Fedele"});
  // The text is kept in a variable because the scratch copy must match it byte for byte,
  // definition record included.
  WriteBytes(file, text);
  ASSERT_TRUE(OpenIntoScratch(program, file));
  EXPECT_TRUE(port.shown.empty());
  EXPECT_EQ(ReadBytes(program.ScratchFile), text);
  EXPECT_EQ(program.CurrentFile, file.string());
  EXPECT_FALSE(program.Modified);
  // The stamp must be that of the file the user picked, not that of the scratch copy.
  EXPECT_EQ(program.CurrentFileStamp, StampOf(file));
  EXPECT_EQ(program.Definitions(2, 2, Down), "") << "nothing of the previous crossword stays";
}

// Whatever the damage, the message comes once, and the scratch copy holds
// what was read, so reloading it (as every activation does) is silent.
TEST_P(OpenIntoScratchTest, ADamagedFileTellsOnceAndLeavesAScratchCopyThatReadsCleanly) {
  const std::string good = StoredRow("C.A.N.");
  // All four cases leave the first grid row whole, so firstRow shows that reading kept what came
  // before the damage.
  struct Case {
    const char* name;
    std::string file;
    std::string firstRow;
  } cases[] = {
      {"cut inside its grid",
       [&] {
         // Two of the three rows are given and five more bytes are cut off, so the text ends
         // before the grid does.
         const std::string whole = LayoutFile("03x03", {good, good});
         return whole.substr(0, whole.size() - 5);
       }(),
       "C.A.N."},
      {"lines shorter than the size says", LayoutFile("04x03", {good, good, good}), "C.A.N."},
      {"a NUL in a grid line", LayoutFile("03x03", {good, std::string("\0", 1) + good.substr(1), good}),
       "C.A.N."},
      {"a record outside the grid", LayoutFile("03x03", {good, good, good, "  1  11-Buona", " 30  11-No"}),
       "C.A.N."},
  };
  // One program serves all the cases, so each case also opens over the damaged crossword of the
  // one before. Clearing the messages keeps the count of one per case.
  for (const auto& c : cases) {
    port.shown.clear();
    WriteBytes(file, c.file);
    ASSERT_TRUE(OpenIntoScratch(program, file)) << c.name;
    EXPECT_EQ(port.Texts(), std::vector<std::string>{ReadError(file)}) << c.name;
    EXPECT_EQ(program.LayoutLines[5].substr(0, 6), c.firstRow) << c.name;
    // Taken before the reload, to show that the scratch copy gives back the same lines.
    const auto before = program.LayoutLines;

    port.shown.clear();
    EXPECT_TRUE(LoadCrossword(program, program.ScratchFile)) << c.name;
    EXPECT_TRUE(port.shown.empty()) << c.name;
    EXPECT_EQ(program.LayoutLines, before) << c.name;
    // Loading the scratch copy must not take its path as the current file, nor lose the mark on
    // the file the user opened.
    EXPECT_EQ(program.CurrentFile, file.string()) << c.name;
    EXPECT_EQ(program.DamagedFile, file.string()) << c.name;
  }
}

// Saving over a damaged file would drop what could not be read of it: the
// file stays marked until the user has it written, and a clean open of
// another file, or of the same one repaired, clears the mark.
TEST_P(OpenIntoScratchTest, AFileOpenedDamagedStaysMarkedUntilWrittenOrOpenedClean) {
  const std::string good = StoredRow("C.A.N.");
  const std::string whole = LayoutFile("03x03", {good, good, good});
  WriteBytes(file, whole.substr(0, whole.size() - 5));
  ASSERT_TRUE(OpenIntoScratch(program, file));
  EXPECT_EQ(program.DamagedFile, file.string());
  RebuildDerivedArrays(program);
  // Three saves follow, to the scratch copy, to another path and to the damaged file itself. The
  // mark goes only with the third.
  ASSERT_TRUE(SaveCrossword(program, program.ScratchFile));
  EXPECT_EQ(program.DamagedFile, file.string()) << "the scratch copy is not the file";
  ASSERT_TRUE(SaveCrossword(program, dir / "altro.tvg"));
  EXPECT_EQ(program.DamagedFile, file.string()) << "another file is not the damaged one";
  ASSERT_TRUE(SaveCrossword(program, file));
  EXPECT_EQ(program.DamagedFile, "");

  // The file is damaged again, because the save above has just cleared the mark and the clean open
  // below needs one to clear.
  WriteBytes(file, whole.substr(0, whole.size() - 5));
  ASSERT_TRUE(OpenIntoScratch(program, file));
  WriteBytes(dir / "buono.tvg", whole);
  ASSERT_TRUE(OpenIntoScratch(program, dir / "buono.tvg"));
  EXPECT_EQ(program.DamagedFile, "");
}

// A file picked by the user that is missing or of another format is told
// without ending the program, and changes nothing.
TEST_P(OpenIntoScratchTest, AWrongPickIsToldAndChangesNothing) {
  // A path unlike the picked one, so that a current file changed by a refused open would show.
  program.CurrentFile = (dir / "prima.tvg").string();
  const std::string scratch = "la copia di prima";
  WriteBytes(program.ScratchFile, scratch);
  const auto lines = program.LayoutLines;
  const std::string whole = LayoutFile("03x03", {StoredRow("CANE.."), StoredRow("......"), StoredRow("......")});
  std::string tooLarge = whole;
  // The new size is as long as the old one, so nothing else in the text moves and the size alone
  // makes the file wrong.
  tooLarge.replace(tooLarge.find("03x03"), 5, "40x99");
  const struct {
    const char* name;
    // No value means that the file does not exist at all, which is not the same as an empty file.
    std::optional<std::string> bytes;
    std::string told;
  } cases[] = {
      {"missing", std::nullopt, "Errore: Cruciverba  " + file.string() + "  Non trovato!"},
      {"too large", tooLarge, "Formato del file non valido!\n" + file.string()},
      {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\r\n\r\nxyz", 23),
       "Formato del file non valido!\n" + file.string()},
  };
  for (const auto& c : cases) {
    port.shown.clear();
    // Removes what the previous case wrote, so a case without bytes really finds no file. Removing
    // a file that is not there is no error.
    std::filesystem::remove(file);
    if (c.bytes) {
      WriteBytes(file, *c.bytes);
    }
    // With IsTold a missing file is reported and the call returns false; without that argument, as
    // in AMissingFileStillEndsTheProgram, it ends the program.
    EXPECT_FALSE(OpenIntoScratch(program, file, WrongFile::IsTold)) << c.name;
    EXPECT_FALSE(port.ended) << c.name;
    EXPECT_EQ(port.Texts(), std::vector<std::string>{c.told}) << c.name;
    EXPECT_EQ(program.CurrentFile, (dir / "prima.tvg").string()) << c.name;
    EXPECT_EQ(program.LayoutLines, lines) << c.name;
    EXPECT_EQ(program.Definitions(2, 2, Down), "del cruciverba di prima") << c.name;
    EXPECT_EQ(ReadBytes(program.ScratchFile), scratch) << c.name;
  }
}

TEST_P(OpenIntoScratchTest, DefinitionsReadBeforeTheDamageReachTheScratchCopy) {
  const std::string row = StoredRow("CANE..");
  // The bad record comes last, so the two before it have been read by the time the damage is met.
  WriteBytes(file, LayoutFile("03x03", {row, row, row, "  1  11-Fedele", "  1  12-Cesto", "broken"}));
  ASSERT_TRUE(OpenIntoScratch(program, file));
  // The definitions are emptied first, so the ones found below can only come from the scratch
  // copy. The records that begin "  1  11" and "  1  12" come back as the across and the down
  // definition of cell 1,1.
  ClearDefinitions(program);
  LoadCrossword(program, program.ScratchFile);
  EXPECT_EQ(program.Definitions(1, 1, Across), "Fedele");
  EXPECT_EQ(program.Definitions(1, 1, Down), "Cesto");
}

// A file that cannot be read up to its size leaves the window as it was:
// a later save must not write the previous crossword over it.
TEST_P(OpenIntoScratchTest, AFileThatCannotBeReadChangesNothing) {
  program.CurrentFile = (dir / "prima.tvg").string();
  const std::string scratch = "la copia di prima";
  WriteBytes(program.ScratchFile, scratch);
  const auto lines = program.LayoutLines;
  const std::string whole = LayoutFile("03x03", {StoredRow("CANE.."), StoredRow("......"), StoredRow("......")});
  // Cuts the text just before the line with the size, so not even the dimensions of the grid can
  // be known.
  const std::string threeLines = whole.substr(0, whole.find("Dimensioni"));
  for (const std::string& unread : {std::string(), std::string("Autore"), threeLines}) {
    port.shown.clear();
    WriteBytes(file, unread);
    EXPECT_FALSE(OpenIntoScratch(program, file)) << unread;
    EXPECT_EQ(port.Texts(), std::vector<std::string>{ReadError(file)}) << unread;
    EXPECT_EQ(program.CurrentFile, (dir / "prima.tvg").string()) << unread;
    // SetUp left the flag true; a refused open must not make unsaved changes look saved.
    EXPECT_TRUE(program.Modified) << unread;
    EXPECT_EQ(program.LayoutLines, lines) << unread;
    EXPECT_EQ(program.Definitions(2, 2, Down), "del cruciverba di prima") << unread;
    EXPECT_EQ(ReadBytes(program.ScratchFile), scratch) << unread;
  }
}

TEST_P(OpenIntoScratchTest, AMissingFileStillEndsTheProgram) {
  // No WrongFile argument is given here, and the fake port shows the end of the program as an
  // exception the test can catch.
  EXPECT_THROW(OpenIntoScratch(program, dir / "manca.tvg"), ProgramEnded);
  EXPECT_TRUE(port.ended);
}

TEST_P(OpenIntoScratchTest, AScratchCopyThatCannotBeWrittenIsToldAndKeepsTheCurrentFile) {
  program.CurrentFile = "prima.tvg";
  // The folder "manca" is never created, so the file itself reads well and the failure comes from
  // writing the copy.
  program.ScratchFile = dir / "manca" / "_travo_.tmp";
  WriteBytes(file, LayoutFile("03x03", {StoredRow("CANE.."), StoredRow("......"), StoredRow("......")}));
  EXPECT_FALSE(OpenIntoScratch(program, file));
  // An ASSERT, because the next line takes the first message and must not run on an empty list.
  ASSERT_EQ(port.Texts().size(), 1u);
  EXPECT_TRUE(port.Texts()[0].starts_with("Errore di scrittura del file!")) << port.Texts()[0];
  EXPECT_EQ(program.CurrentFile, "prima.tvg");
}

// The last argument turns the parameter into the end of the test's name. GoogleTest wants these
// names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothPrograms, OpenIntoScratchTest,
                         ::testing::Values(ProgramKind::Editor, ProgramKind::Solver), [](const auto& info) {
                           return info.param == ProgramKind::Editor ? "Editor" : "Solver";
                         });

}  // namespace
}  // namespace crossword
