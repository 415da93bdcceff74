/*
 * Checks the copy of changed work that is kept while a program runs, so that it can be offered
 * again after a kill. UnsavedCopy follows the scratch file and Modified on timers, given as a
 * first delay and a spacing between copies, or acts at once through Update. The fixture points
 * XDG_DATA_HOME at a temporary folder before a copy is made, so the recovery folder lies there.
 * Delays of an hour keep the timers out of tests that call Update themselves.
 */
#include "platform/unsaved_copy.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/atomic_file.h"
#include "model/files/layout_file.h"
#include "model/grid/word_slots.h"
#include "platform/unsaved_crosswords.h"
#include "temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using crossword::MessageAnswer;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::PutGrid;
using crossword::testing::ReadBytes;
using crossword::testing::TempDir;

class UnsavedCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = qgetenv("XDG_DATA_HOME");
    // An unset variable and an empty one read the same through qgetenv, so the difference is
    // recorded for TearDown.
    wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().c_str());
    program.ScratchFile = dir / "_travo_.tmp";
    PutGrid(program, {"CANE", "A*.O", "SALE"});
    crossword::RebuildDerivedArrays(program);
    ASSERT_TRUE(crossword::SaveCrossword(program, file));
    program.CurrentFile = file.string();
    ASSERT_TRUE(crossword::SaveCrossword(program, program.ScratchFile));
  }
  void TearDown() override {
    if (wasSet) {
      qputenv("XDG_DATA_HOME", saved);
    } else {
      qunsetenv("XDG_DATA_HOME");
    }
  }
  // A letter changed and committed to the scratch copy.
  void Change(char letter) {
    // Index 2 is the second cell of the first row, as each cell takes two characters: the A of
    // CANE. Modified has to be set as well, since unchanged work is not copied.
    program.LayoutLines[5][2] = letter;
    ASSERT_TRUE(crossword::SaveCrossword(program, program.ScratchFile));
    program.Modified = true;
  }
  static bool Kept(const UnsavedCopy& copy) { return !copy.Path().isEmpty() && QFileInfo::exists(copy.Path()); }

  TempDir dir;
  TempDir data;
  fs::path file = dir / "cane.tvg";
  QByteArray saved;
  bool wasSet = false;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
};

TEST_F(UnsavedCopyTest, ChangedWorkIsKeptSoonWhileItRunsAndGoesOnceSaved) {
  UnsavedCopy copy(program, "quadrivo", 10ms, 0ms);
  // Waits in the event loop for longer than the first delay of 10 ms, so a copy would exist by now
  // if one were made.
  QTest::qWait(50);
  EXPECT_TRUE(copy.Path().isEmpty()) << "nothing of unchanged work";
  Change('X');
  ASSERT_TRUE(QTest::qWaitFor([&] { return Kept(copy); }, 5000));
  EXPECT_EQ(ReadBytes(copy.Path().toStdString()), ReadBytes(program.ScratchFile));
  EXPECT_TRUE(UnsavedCrosswords("quadrivo").isEmpty()) << "the copy of a running program is not offered";
  Change('Y');
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return ReadBytes(copy.Path().toStdString()) == ReadBytes(program.ScratchFile); }, 5000));
  const QString path = copy.Path();
  program.Modified = false;
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(path); }, 5000));
  EXPECT_TRUE(QDir(QString::fromStdString(crossword::RecoveryFolder().string())).isEmpty());
}

TEST_F(UnsavedCopyTest, AfterTheFirstCopyTheNextWaitsItsSpacingUnlessEndedFromOutside) {
  UnsavedCopy copy(program, "quadrivo", 10ms, 1h);
  Change('X');
  ASSERT_TRUE(QTest::qWaitFor([&] { return Kept(copy); }, 5000));
  const std::string first = ReadBytes(program.ScratchFile);
  Change('Y');
  // Ten times the first delay, yet far within the hour of spacing, so the copy must still hold X.
  // Update then writes Y without waiting.
  QTest::qWait(100);
  EXPECT_EQ(ReadBytes(copy.Path().toStdString()), first);
  EXPECT_TRUE(copy.Update());
  EXPECT_EQ(ReadBytes(copy.Path().toStdString()), ReadBytes(program.ScratchFile));
}

TEST_F(UnsavedCopyTest, ACleanEndRemovesTheCopyAndAKeptOneWaitsForTheNextStart) {
  QString path;
  {
    UnsavedCopy copy(program, "quadrivo", 1h, 1h);
    Change('X');
    ASSERT_TRUE(copy.Update());
    path = copy.Path();
  }
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(QDir(QString::fromStdString(crossword::RecoveryFolder().string())).isEmpty());

  // What a kill leaves: the copy, its name, and a lock nobody holds.
  auto* killed = new UnsavedCopy(program, "quadrivo", 1h, 1h);
  ASSERT_TRUE(killed->Update());
  path = killed->Path();
  const std::string kept = ReadBytes(path.toStdString());
  // The folder is saved aside while the copy exists, because deleting the object removes its files
  // and gives up the lock. Putting the files back afterwards leaves them with no live owner.
  std::filesystem::copy(data.path(), dir / "lasciati", std::filesystem::copy_options::recursive);
  delete killed;
  std::filesystem::remove_all(data.path() / "cruciverba");
  std::filesystem::copy(dir / "lasciati", data.path(), std::filesystem::copy_options::recursive);
  ASSERT_EQ(UnsavedCrosswords("quadrivo"), QStringList{path});
  FakeMessagePort nextPort;
  Program next{ProgramKind::Editor, nextPort};
  next.ScratchFile = dir / "nuovo.tmp";
  nextPort.answers = {MessageAnswer::Yes};
  ASSERT_TRUE(OfferUnsavedCrosswords(next, "quadrivo"));
  EXPECT_EQ(ReadBytes(next.ScratchFile), kept);
  EXPECT_EQ(next.CurrentFile, file.string());
}

TEST_F(UnsavedCopyTest, WorkThatItsFileHoldsAgainLeavesNoCopy) {
  UnsavedCopy copy(program, "quadrivo", 1h, 1h);
  Change('X');
  ASSERT_TRUE(copy.Update());
  const QString path = copy.Path();
  Change('A');  // back to what the file holds, still marked changed
  // Modified alone does not decide: the contents match the file, so Update returns false and the
  // copy written before is removed.
  EXPECT_FALSE(copy.Update());
  EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace platform
