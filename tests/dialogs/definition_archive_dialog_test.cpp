/*
 * Runs the archive dialog once from start to finish: folders are added and removed in its list,
 * Apply saves the list and reads the layouts, and the outcome is checked in the saved settings,
 * the message shown and the suggestions then offered. The folder holds one good crossword and one
 * damaged file, so both the read and the skipped count are exercised.
 */
#include "dialogs/definition_archive_dialog.h"

#include <QDir>
#include <QListWidget>

#include <gtest/gtest.h>

#include "definition_sources_fixture.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "platform/definition_sources.h"

namespace dialogs {
namespace {

using crossword::testing::FakeMessagePort;

TEST(DefinitionArchiveDialogTest, OkKeepsTheFoldersAndReadsThemTellingWhatItLeftOut) {
  crossword::testing::TestDefinitionSources sources;
  crossword::testing::TempDir folder;
  FakeMessagePort port;
  crossword::Program program(crossword::ProgramKind::Editor, port);
  crossword::testing::PutGrid(program, std::vector<std::string>{"CASA", "*..*", "TO**"});
  program.Definitions(1, 1, crossword::Across) = "Dove si abita";
  ASSERT_TRUE(crossword::SaveCrossword(program, folder / "buono.tvg"));
  // Only an author line, with no size or grid, so this file must be counted as skipped.
  crossword::testing::WriteBytes(folder / "rotto.tvg", "Autore     : Prova\r\n");

  // The working folder is read too: an empty one.
  crossword::testing::TempDir working;
  // The current directory belongs to the whole process, so it is kept here and put back at the
  // end.
  const QString before = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(working.path().string()));
  DefinitionArchiveDialog dialog(program);
  const QString archive = sources.Path("archivio");
  EXPECT_EQ(dialog.Folders(), QStringList{archive}) << "the saved list";
  const QString added = QString::fromStdString(folder.path().string());
  dialog.AddFolder(added);
  // The same folder with a trailing slash must not become a second entry.
  dialog.AddFolder(added + "/");
  EXPECT_EQ(dialog.Folders(), (QStringList{archive, added})) << "each folder once";
  // Row 0 is the folder saved beforehand; once removed, only the added one is left to save and
  // read.
  dialog.findChild<QListWidget*>("ListCartelle")->setCurrentRow(0);
  dialog.RemoveSelected();
  dialog.Apply();

  EXPECT_EQ(platform::SavedArchiveFolders(), QStringList{added});
  ASSERT_EQ(port.shown.size(), 1u);
  const std::string& told = port.shown[0].text;
  EXPECT_NE(told.find("Archivio aggiornato: 1 schemi letti, 0 invariati, 1 saltati."), std::string::npos) << told;
  EXPECT_NE(told.find("File danneggiato, saltato: "), std::string::npos) << told;
  EXPECT_NE(told.find("rotto.tvg"), std::string::npos) << told;
  const auto suggestions = platform::SharedDefinitionSources().Suggest("CASA");
  ASSERT_FALSE(suggestions.empty());
  EXPECT_EQ(suggestions[0].text, "Dove si abita");
  EXPECT_EQ(suggestions[0].source, crossword::definitions::Source::Archive);
  QDir::setCurrent(before);
}

}  // namespace
}  // namespace dialogs
