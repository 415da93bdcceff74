/*
 * Checks how changed work outlives a program that was killed. The fixture has two programs with
 * separate scratch files: killed, whose crossword KeepUnsavedCrossword stores, and next, to which
 * OfferUnsavedCrosswords offers it on the following start. The two meet in the recovery folder,
 * which SetUp moves to a temporary place through XDG_DATA_HOME. Change has to run before a
 * crossword can be kept, as it fills in the file name, the stamp and Modified. The last tests
 * cover the start itself: a recovery folder that cannot be used and a save that was interrupted.
 */
#include "platform/unsaved_crosswords.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/atomic_file.h"
#include "model/files/layout_file.h"
#include "model/files/recovery_folder.h"
#include "model/grid/word_slots.h"
#include "platform/program_start.h"
#include "temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using crossword::MessageAnswer;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::PutGrid;
using crossword::testing::ReadBytes;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

// The data folder of every test is its own.
class UnsavedCrosswordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = qgetenv("XDG_DATA_HOME");
    wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().c_str());
    killed.ScratchFile = dir / "_travo_.tmp";
    next.ScratchFile = dir / "nuovo" / "_travo_.tmp";
    // next has its scratch file in a folder of its own, which has to exist before a restored
    // crossword can be written there.
    fs::create_directory(dir / "nuovo");
  }
  void TearDown() override {
    if (wasSet) {
      qputenv("XDG_DATA_HOME", saved);
    } else {
      qunsetenv("XDG_DATA_HOME");
    }
  }
  // A crossword changed since it was opened from `file`, committed to its scratch copy.
  void Change(const fs::path& file) {
    PutGrid(killed, {"CANE", "A*.O", "SALE"});
    crossword::RebuildDerivedArrays(killed);
    ASSERT_TRUE(crossword::SaveCrossword(killed, file));
    killed.CurrentFile = file.string();
    // The stamp is taken after the file is written and before the grid changes, so it describes
    // the file as it was opened.
    killed.CurrentFileStamp = crossword::StampOf(file);
    // Column 2 of the first row becomes X in the scratch copy only; the file keeps CANE, and this
    // difference is what makes the work worth keeping.
    killed.LayoutLines[5][2] = 'X';
    ASSERT_TRUE(crossword::SaveCrossword(killed, killed.ScratchFile));
    killed.Modified = true;
  }

  TempDir dir;
  TempDir data;
  QByteArray saved;
  bool wasSet = false;
  FakeMessagePort port;
  Program killed{ProgramKind::Editor, port};
  FakeMessagePort nextPort;
  Program next{ProgramKind::Editor, nextPort};
};

TEST_F(UnsavedCrosswordsTest, AChangedCrosswordIsKeptAndComesBackChangedUnderItsName) {
  const fs::path file = dir / "cane.tvg";
  Change(file);
  const std::string scratch = ReadBytes(killed.ScratchFile);
  ASSERT_TRUE(KeepUnsavedCrossword(killed, "quadrivo"));
  ASSERT_EQ(UnsavedCrosswords("quadrivo").size(), 1);
  EXPECT_TRUE(UnsavedCrosswords("dipanero").isEmpty()) << "each program offers its own";

  nextPort.answers = {MessageAnswer::Yes};
  ASSERT_TRUE(OfferUnsavedCrosswords(next, "quadrivo"));
  ASSERT_EQ(nextPort.Texts().size(), 1u);
  // rfind with position 0 can match only at the start, so the text must begin with the question.
  EXPECT_EQ(nextPort.Texts()[0].rfind(RestoreQuestion, 0), 0u);
  EXPECT_NE(nextPort.Texts()[0].find(file.string()), std::string::npos);
  EXPECT_EQ(ReadBytes(next.ScratchFile), scratch);
  EXPECT_EQ(next.CurrentFile, file.string());
  EXPECT_TRUE(next.Modified);
  EXPECT_EQ(next.CurrentFileStamp, killed.CurrentFileStamp) << "a save still asks if the file changed since";
  EXPECT_TRUE(UnsavedCrosswords("quadrivo").isEmpty()) << "offered once";
}

TEST_F(UnsavedCrosswordsTest, NoThrowsItAwayAnnullaKeepsItForNextTime) {
  Change(dir / "cane.tvg");
  ASSERT_TRUE(KeepUnsavedCrossword(killed, "quadrivo"));
  // Cancel leaves the copy in the folder, so the same copy can be offered again below; No then
  // deletes it.
  nextPort.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(OfferUnsavedCrosswords(next, "quadrivo"));
  EXPECT_EQ(UnsavedCrosswords("quadrivo").size(), 1);
  EXPECT_TRUE(next.CurrentFile.empty());
  nextPort.answers = {MessageAnswer::No};
  EXPECT_FALSE(OfferUnsavedCrosswords(next, "quadrivo"));
  EXPECT_TRUE(UnsavedCrosswords("quadrivo").isEmpty());
  EXPECT_TRUE(QDir(QString::fromStdString(crossword::RecoveryFolder().string())).isEmpty());
}

TEST_F(UnsavedCrosswordsTest, NothingIsKeptOfAnUnchangedCrosswordOrOfNone) {
  Change(dir / "cane.tvg");
  killed.Modified = false;
  EXPECT_FALSE(KeepUnsavedCrossword(killed, "quadrivo"));
  killed.Modified = true;
  // An empty name means no crossword is open, so there is nothing to keep even with Modified set.
  killed.CurrentFile.clear();
  EXPECT_FALSE(KeepUnsavedCrossword(killed, "quadrivo"));
  EXPECT_TRUE(UnsavedCrosswords("quadrivo").isEmpty());
}

TEST_F(UnsavedCrosswordsTest, ANewCrosswordComesBackWithoutAName) {
  Change(dir / "cane.tvg");
  killed.CurrentFile = "NUOVOSCH.TVG";
  // No stamp, as no file on disk stands behind the new crossword; the restored program must have
  // none either.
  killed.CurrentFileStamp.reset();
  ASSERT_TRUE(KeepUnsavedCrossword(killed, "quadrivo"));
  nextPort.answers = {MessageAnswer::Yes};
  ASSERT_TRUE(OfferUnsavedCrosswords(next, "quadrivo"));
  EXPECT_EQ(next.CurrentFile, "NUOVOSCH.TVG");
  EXPECT_FALSE(next.CurrentFileStamp.has_value());
  EXPECT_TRUE(next.Modified);
}

// Saved since (or never really changed): the file has it all, there is
// nothing to bring back, whatever ends the lines of the file.
TEST_F(UnsavedCrosswordsTest, ACopyThatItsFileHoldsIsNeitherKeptNorOffered) {
  const fs::path file = dir / "cane.tvg";
  Change(file);
  ASSERT_TRUE(KeepUnsavedCrossword(killed, "quadrivo"));
  // The local saved hides the fixture's member, which TearDown still uses for the environment.
  std::string saved = ReadBytes(killed.ScratchFile);
  // Turns each CR LF into a bare LF. After the erase, at points to the LF, so the search goes on
  // from there.
  for (std::size_t at = saved.find("\r\n"); at != std::string::npos; at = saved.find("\r\n", at)) {
    saved.erase(at, 1);
  }
  WriteBytes(file, saved);
  EXPECT_FALSE(KeepUnsavedCrossword(killed, "quadrivo"));
  nextPort.answers = {MessageAnswer::Yes};
  EXPECT_FALSE(OfferUnsavedCrosswords(next, "quadrivo"));
  EXPECT_TRUE(nextPort.Texts().empty()) << "no question";
  EXPECT_TRUE(next.CurrentFile.empty());
  EXPECT_TRUE(QDir(QString::fromStdString(crossword::RecoveryFolder().string())).isEmpty());
}

// A home folder that takes nothing: the start says so once, and changed
// work goes to the temporary folder, where the next start finds it.
TEST_F(UnsavedCrosswordsTest, WithoutARecoveryFolderTheTemporaryOneIsUsedAndTheStartSaysWhere) {
  TempDir temporary;
  const QByteArray savedTemporary = qgetenv("TMPDIR");
  const bool hadTemporary = qEnvironmentVariableIsSet("TMPDIR");
  // A plain file where the data folder should be makes it impossible to create a folder below it,
  // whatever rights the user has.
  const fs::path notAFolder = dir / "dati";
  WriteBytes(notAFolder, "un file, non una cartella");
  qputenv("XDG_DATA_HOME", notAFolder.c_str());
  qputenv("TMPDIR", temporary.path().c_str());
  Change(dir / "cane.tvg");

  FakeMessagePort start;
  EXPECT_TRUE(WarnWithoutRecoveryFolder(start));
  const std::string fallback = crossword::FallbackRecoveryFolder().string();
  EXPECT_EQ(start.Texts(), std::vector<std::string>{RecoveryFolderMissingBefore +
                                                    crossword::RecoveryFolder().string() +
                                                    RecoveryFolderMissingAfter + RecoveryFolderFallbackBefore +
                                                    fallback + RecoveryFolderFallbackAfter});
  // The mask leaves the nine read, write and execute bits for owner, group and others; of these
  // just the owner's three must be set.
  EXPECT_EQ(fs::status(fallback).permissions() & fs::perms::all, fs::perms::owner_all);
  ASSERT_TRUE(KeepUnsavedCrossword(killed, "quadrivo"));
  ASSERT_EQ(UnsavedCrosswords("quadrivo").size(), 1);
  EXPECT_TRUE(UnsavedCrosswords("quadrivo")[0].startsWith(QString::fromStdString(fallback)));
  nextPort.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(OfferUnsavedCrosswords(next, "quadrivo"));

  // A folder under that name that others may enter is not ours to trust.
  fs::permissions(fallback, fs::perms::all);
  FakeMessagePort nowhere;
  EXPECT_TRUE(WarnWithoutRecoveryFolder(nowhere));
  EXPECT_EQ(nowhere.Texts(), std::vector<std::string>{RecoveryFolderMissingBefore +
                                                      crossword::RecoveryFolder().string() +
                                                      RecoveryFolderMissingAfter + RecoveryFolderNone});
  EXPECT_FALSE(KeepUnsavedCrossword(killed, "quadrivo"));
  if (hadTemporary) {
    qputenv("TMPDIR", savedTemporary);
  } else {
    qunsetenv("TMPDIR");
  }

  // With a usable data folder again the same check returns false and shows nothing.
  qputenv("XDG_DATA_HOME", data.path().c_str());
  FakeMessagePort fine;
  EXPECT_FALSE(WarnWithoutRecoveryFolder(fine));
  EXPECT_TRUE(fine.Texts().empty());
}

// What a save in place killed halfway leaves is put back at the next start.
TEST_F(UnsavedCrosswordsTest, TheStartPutsBackAnInterruptedSaveAndSaysSo) {
  const fs::path file = dir / "cane.tvg";
  WriteBytes(file, "il contenuto di prima");
  // The journal has to be written while the file still holds its old bytes, since it is from the
  // journal that the start restores them. The write after it stands for the save that was cut
  // short.
  ASSERT_TRUE(crossword::WriteRewriteJournal(file, "nuovo"));
  WriteBytes(file, "nuovo contenuto di prima");
  TellInterruptedSaves(next);
  EXPECT_EQ(ReadBytes(file), "il contenuto di prima");
  EXPECT_EQ(nextPort.Texts(),
            std::vector<std::string>{InterruptedSaveBefore + file.string() + InterruptedSaveRestored});
}

}  // namespace
}  // namespace platform
