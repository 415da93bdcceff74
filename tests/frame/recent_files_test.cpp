// The recent crosswords in the File menu of both programs.
#include "frame/recent_files.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/form1.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "main_window.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "solver/form1.h"
#include "temp_dir.h"

namespace frame {
namespace {

using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::LayoutFile;
using crossword::testing::ReadBytes;
using crossword::testing::StoredRow;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

QString Path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The list is kept in the application's settings and not in the object, so they are cleared at
// both ends to keep tests apart. With a limit of 6, noting 1 to 8 leaves 8, 7, 6, 5, 4, 3. Noting
// 8 again changes nothing and returns false; noting 5 moves it to the front without a second
// entry.
TEST(RecentFilesTest, TheLastOpenedComesFirstOnceAndTheOldestGoPastTheLimit) {
  QSettings().clear();
  RecentFiles recent;
  EXPECT_TRUE(recent.Files().isEmpty());
  for (int i = 1; i <= RecentFiles::MaxRecentFiles + 2; ++i) {
    recent.Note(QString("/cruciverba/%1.tvg").arg(i));
  }
  EXPECT_FALSE(recent.Note("/cruciverba/8.tvg")) << "already first";
  EXPECT_TRUE(recent.Note("/cruciverba/5.tvg"));
  EXPECT_EQ(recent.Files(), (QStringList{"/cruciverba/5.tvg", "/cruciverba/8.tvg", "/cruciverba/7.tvg",
                                         "/cruciverba/6.tvg", "/cruciverba/4.tvg", "/cruciverba/3.tvg"}));
  // One entry less than the limit: a file dropped earlier doesn't return to fill the gap.
  recent.Forget("/cruciverba/8.tvg");
  EXPECT_EQ(recent.Files().size(), RecentFiles::MaxRecentFiles - 1);
  EXPECT_FALSE(recent.Files().contains("/cruciverba/8.tvg"));
  QSettings().clear();
}

// Runs the same tests on the editor's and the solver's window, each with two small crosswords and
// a vocabulary on disk. No window is made here: the tests start their own, with or without a file.
template <class Window>
class RecentFilesMenuTest : public ::testing::Test {
 protected:
  RecentFilesMenuTest() {
    QSettings().clear();
    crossword::VocabularyWords words;
    words[4] = {"CANE", "CASA"};
    EXPECT_TRUE(crossword::WriteVocabulary(dir / "LESSICO.DAT", "prova", words));
    WriteBytes(first, LayoutFile("04x03", {StoredRow("C.A.N.E."), StoredRow("A.*.*.*."), StoredRow("S.*.*.*.")}));
    WriteBytes(second, LayoutFile("04x03", {StoredRow("C.A.S.A."), StoredRow("A.*.*.*."), StoredRow("S.*.*.*.")}));
    program.ScratchFile = scratch / "_travo_.tmp";
  }
  // Clears the settings here and not at the end of a test, so that it also happens when an ASSERT
  // leaves the test early.
  ~RecentFilesMenuTest() override { QSettings().clear(); }

  // The recent crosswords as the File menu shows them when opened.
  QList<QAction*> Shown() {
    QMenu* submenu = window->Action("MenuRecenti")->menu();
    EXPECT_NE(submenu, nullptr);
    // The signal is sent by hand because the submenu is never opened on screen; its entries are
    // read only after that, when they match the current list.
    emit submenu->aboutToShow();
    return submenu->actions();
  }

  TempDir dir;
  TempDir scratch;
  std::filesystem::path first = dir / "cane.tvg";
  // The ampersand in the name is there for the check of how the menu entry is escaped.
  std::filesystem::path second = dir / "casa & co.tvg";
  FakeMessagePort port;
  Program program{std::is_same_v<Window, editor::Form1> ? ProgramKind::Editor : ProgramKind::Solver, port};
  std::unique_ptr<Window> window;
};

using Windows = ::testing::Types<editor::Form1, solver::Form1>;
TYPED_TEST_SUITE(RecentFilesMenuTest, Windows);

TYPED_TEST(RecentFilesMenuTest, TheFileMenuReopensTheCrosswordsLastOpened) {
  // Started without a crossword, so that the list is still empty and the item disabled.
  this->window = crossword::testing::StartWindow<TypeParam>(this->program, this->dir.path());
  this->window->Activate();
  QAction* item = this->window->Action("MenuRecenti");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "File &recenti");
  EXPECT_FALSE(item->isEnabled()) << "nothing opened yet";

  this->window = crossword::testing::StartWindow<TypeParam>(this->program, this->dir.path(), this->first);
  this->window->Activate();
  // This puts the second file ahead of the first. Activating the window notes the crossword it
  // shows, which brings the first back to the front. Separate RecentFiles objects see the same
  // list through the settings.
  RecentFiles().Note(Path(this->second));
  this->window->Activate();
  EXPECT_EQ(RecentFiles().Files(), (QStringList{Path(this->first), Path(this->second)}))
      << "the crossword shown comes first";
  item = this->window->Action("MenuRecenti");
  EXPECT_TRUE(item->isEnabled());
  QList<QAction*> shown = this->Shown();
  ASSERT_EQ(shown.size(), 2);
  // A single ampersand in a menu text marks the Alt letter, so the one in the path is doubled to
  // be shown as it is, while the one before the digit makes Alt+2 the entry's key.
  EXPECT_EQ(shown[1]->text(), "&2 " + Path(this->second).replace("&", "&&"));

  // The entry must open the file fully: the name changes, the scratch file takes its bytes, and it
  // moves to the front of the list, all without a message.
  shown[1]->trigger();
  EXPECT_EQ(this->program.CurrentFile, this->second.string());
  EXPECT_EQ(ReadBytes(this->program.ScratchFile), ReadBytes(this->second));
  EXPECT_EQ(RecentFiles().Files().front(), Path(this->second));
  EXPECT_TRUE(this->port.shown.empty());
}

TYPED_TEST(RecentFilesMenuTest, ACrosswordThatIsGoneIsToldAndLeavesTheList) {
  this->window = crossword::testing::StartWindow<TypeParam>(this->program, this->dir.path(), this->first);
  this->window->Activate();
  // This file is never created. Noting it still works and the menu still lists it, so its absence
  // comes to light only when the entry is chosen.
  const std::filesystem::path gone = this->dir / "sparito.tvg";
  RecentFiles().Note(Path(gone));
  const QList<QAction*> shown = this->Shown();
  ASSERT_EQ(shown.size(), 2);
  // The missing file was noted last and is therefore the first entry.
  shown[0]->trigger();
  EXPECT_EQ(this->port.Texts(), std::vector<std::string>{"Il file " + gone.string() + " non esiste più."});
  EXPECT_EQ(this->program.CurrentFile, this->first.string()) << "the crossword shown stays";
  // Only the missing file is dropped; the other entry stays.
  EXPECT_EQ(RecentFiles().Files(), QStringList{Path(this->first)});
}

}  // namespace
}  // namespace frame
