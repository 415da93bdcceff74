/*
 * Checks how the save dialog turns a typed name into a path, and what it writes, asks and reports.
 * A test shows a new dialog on a temporary folder, fills the boxes, calls Ok directly and then
 * compares the files, the program's current file and the recorded messages. Two outcomes are kept
 * apart: result() tells whether the dialog was accepted, while Saved() tells whether the named
 * file was written. The scratch copy is written even if an overwrite is declined or the named file
 * fails, but not if the name is refused at once.
 */
#include "dialogs/save_dialog.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <gtest/gtest.h>

#include "dialogs/file_lists.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "temp_dir.h"

namespace dialogs {
namespace {

using crossword::MessageAnswer;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::PutGrid;
using crossword::testing::ReadBytes;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

// The scratch file has a temporary folder of its own, so it never mixes with the files saved in
// the folder the dialog shows.
class SaveDialogTest : public ::testing::Test {
 protected:
  SaveDialogTest() {
    program.ScratchFile = scratch / "_travo_.tmp";
    PutGrid(program, {"CANE", "....", "...."});
  }
  // Replaces any earlier dialog with a new one, so CurrentFile must be set before the call for the
  // dialog to propose it. The folder is set before show(), and the test of the Documents folder
  // finds a different one afterwards.
  TravoSav& Show() {
    dialog = std::make_unique<TravoSav>(program, nullptr);
    dialog->Lists().SetPath(QString::fromStdString(dir.path().string()));
    dialog->show();
    return *dialog;
  }
  // Saved paths are compared as text, so symbolic links in the temporary path are resolved here
  // first.
  std::string Folder() const { return std::filesystem::canonical(dir.path()).string(); }

  TempDir dir;
  TempDir scratch;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  std::unique_ptr<TravoSav> dialog;
};

TEST_F(SaveDialogTest, ProposesTheCurrentFileOrADefaultNameAndTheAuthor) {
  Show();
  EXPECT_EQ(dialog->NameBox()->text(), "Travo000.tvg");
  EXPECT_EQ(dialog->AuthorBox()->text(), "Prova");
  // An absolute current file is proposed with its full path, even though this folder need not
  // exist.
  program.CurrentFile = "/giochi/a.tvg";
  Show();
  EXPECT_EQ(dialog->NameBox()->text(), "/giochi/a.tvg");
  EXPECT_EQ(dialog->windowTitle(), "Quadrivo - Salvataggio");
}

TEST_F(SaveDialogTest, ANameWithoutADotGetsTheExtensionInTheFolderShown) {
  Show();
  dialog->NameBox()->setText("PROVA");
  dialog->AuthorBox()->setText("Gianna Rossi");
  dialog->Ok();
  const std::string saved = Folder() + "/PROVA.tvg";
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(program.CurrentFile, saved);
  // The length is 13 bytes of label, 12 of name and 2 for the line end: 27.
  EXPECT_EQ(ReadBytes(saved).substr(0, 27), "Autore     : Gianna Rossi\r\n");
  EXPECT_EQ(ReadBytes(program.ScratchFile), ReadBytes(saved));
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(SaveDialogTest, ADeclinedOverwriteLeavesTheFileAndTheAuthorAlone) {
  const std::string path = Folder() + "/esiste.tvg";
  WriteBytes(path, "vecchio\r\n");
  program.CurrentFile = path;
  Show();
  dialog->AuthorBox()->setText("Nuovo Autore");
  port.answers = {MessageAnswer::Cancel};
  dialog->Ok();
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].text, "Il file " + path + " esiste già; vuoi riscriverlo?");
  EXPECT_EQ(port.shown[0].title, "Salvataggio file");
  EXPECT_EQ(ReadBytes(path), "vecchio\r\n");
  // Declining also discards the new author in the program's layout: the box says "Nuovo Autore",
  // yet the line keeps the old name, and so does the scratch copy.
  EXPECT_EQ(program.LayoutLines[1], "Autore     : Prova");
  EXPECT_EQ(ReadBytes(program.ScratchFile).substr(0, 20), "Autore     : Prova\r\n")
      << "scratch written anyway";
  EXPECT_EQ(dialog->result(), QDialog::Accepted);

  // The same save again, this time with the overwrite confirmed, so the new author reaches the
  // file.
  Show();
  dialog->AuthorBox()->setText("Nuovo Autore");
  port.answers = {MessageAnswer::Ok};
  dialog->Ok();
  EXPECT_EQ(ReadBytes(path).substr(0, 27), "Autore     : Nuovo Autore\r\n");
}

TEST_F(SaveDialogTest, ANameThatCannotBeUsedKeepsTheDialogOpen) {
  // An empty name, a relative name in a missing folder and an absolute name in a missing folder.
  const char* names[] = {"", "manca/dentro.tvg", "/non/esiste/a.tvg"};
  for (const char* name : names) {
    port.shown.clear();
    Show();
    dialog->NameBox()->setText(name);
    dialog->Ok();
    EXPECT_EQ(port.Texts(), std::vector<std::string>{"Errore di nome file o accesso al disco!"}) << name;
    // 0 is the value a QDialog starts with, so Ok returned without accepting the dialog.
    EXPECT_EQ(dialog->result(), 0) << name;
  }
  // The name is checked before anything is written, so after three refusals there is still no
  // scratch file.
  EXPECT_FALSE(std::filesystem::exists(program.ScratchFile));
}

TEST_F(SaveDialogTest, TheAuthorBoxRefusesCharactersTheFileCannotHold) {
  Show();
  dialog->AuthorBox()->setText("Caffè");
  // insert() runs the box's validator, as typing does. The letter has no place in Windows-1252, so
  // the text stays as it was.
  dialog->AuthorBox()->insert("ł");
  EXPECT_EQ(dialog->AuthorBox()->text(), "Caffè");
  dialog->NameBox()->setText("accento");
  dialog->Ok();
  // The accented letter is stored as the single byte E8, which makes 13 + 5 + 2 = 20 bytes; in
  // UTF-8 the line would take 21.
  EXPECT_EQ(ReadBytes(Folder() + "/accento.tvg").substr(0, 20), "Autore     : Caff\xE8\r\n");
}

TEST_F(SaveDialogTest, AFailedWriteKeepsTheOldNameAndAWrittenFileTakesTheNew) {
  // cause is the last line of the error message, below the general text and the path; it stays
  // empty where the write succeeds.
  struct Case {
    std::string name;
    bool written;
    std::string cause;
  };
  // Names that pass every check of the dialog yet cannot be written, even
  // by root: longer than a file name may be, or in a folder of the kernel.
  const Case cases[] = {
      {std::string(300, 'x') + ".tvg", false, "Il nome del file è troppo lungo."},
      {"/proc/prova.tvg", false, "La cartella non esiste."},
      {"prova.tvg", true, ""},
  };
  for (const Case& c : cases) {
    port.shown.clear();
    // A name that no case uses, so it is plain whether the save replaced it.
    program.CurrentFile = "/giochi/vecchio.tvg";
    Show();
    dialog->NameBox()->setText(QString::fromStdString(c.name));
    dialog->Ok();
    EXPECT_EQ(dialog->Saved(), c.written) << c.name;
    if (c.written) {
      EXPECT_EQ(program.CurrentFile, Folder() + "/" + c.name);
      EXPECT_TRUE(port.shown.empty());
    } else {
      EXPECT_EQ(program.CurrentFile, "/giochi/vecchio.tvg") << c.name;
      // The message gives the full path: a relative name is joined to the folder shown, an
      // absolute one stands as typed.
      const std::string path = c.name.starts_with("/") ? c.name : Folder() + "/" + c.name;
      EXPECT_EQ(port.Texts(), std::vector<std::string>{"Errore di scrittura del file!\n" + path + "\n" + c.cause})
          << c.name;
    }
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << "the scratch copy is written in every case: " << c.name;
  }
}

// The dot is looked for after the last slash. "my.dir/prova" therefore becomes "my.dir/prova.tvg",
// although its folder has a dot, while "prova.old" and "nome.xyz" keep the extension they have.
TEST_F(SaveDialogTest, TheExtensionIsAddedWhenTheFileNameItselfHasNoDot) {
  std::filesystem::create_directory(dir / "my.dir");
  std::filesystem::create_directory(dir / ".local");
  struct Case {
    const char* typed;
    const char* saved;
  };
  const Case cases[] = {
      {"my.dir/prova", "my.dir/prova.tvg"},
      {".local/prova", ".local/prova.tvg"},
      {"my.dir/prova.old", "my.dir/prova.old"},
      {"my.dir/altro.tvg", "my.dir/altro.tvg"},
      {"nome.xyz", "nome.xyz"},
  };
  for (const Case& c : cases) {
    Show();
    dialog->NameBox()->setText(c.typed);
    dialog->Ok();
    EXPECT_TRUE(dialog->Saved()) << c.typed;
    EXPECT_EQ(program.CurrentFile, Folder() + "/" + c.saved) << c.typed;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / c.saved)) << c.typed;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "my.dir" / "prova.old.tvg"));
  // The five cases save under five different names, so no question about overwriting may come up.
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(SaveDialogTest, AnAbsoluteNameInAFolderWithADotGetsTheExtension) {
  std::filesystem::create_directory(dir / "my.dir");
  Show();
  dialog->NameBox()->setText(QString::fromStdString((dir / "my.dir" / "prova").string()));
  dialog->Ok();
  EXPECT_TRUE(dialog->Saved());
  EXPECT_EQ(program.CurrentFile, Folder() + "/my.dir/prova.tvg");
}

TEST_F(SaveDialogTest, ACrosswordFromAFolderTheUserCannotWriteIsOfferedInTheDocumentsFolder) {
  // Root is not held back by permission bits, so the read-only folder below would still be
  // writable.
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root may write in any folder";
  }
  const QString home = QString::fromStdString(Folder());
  // HOME belongs to the whole process, so its old value is kept and put back at the end. The
  // checks in between are EXPECTs, which let the test run on to that point after a failure.
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", home.toLocal8Bit());
  const QString samples = home + "/esempi";
  QDir().mkpath(samples);
  // Read and execute without write: the folder can be listed and entered, but no file can be
  // created in it.
  QFile::setPermissions(samples, QFile::ReadOwner | QFile::ExeOwner);
  program.CurrentFile = (samples + "/primo.tvg").toStdString();
  Show();
  EXPECT_EQ(dialog->NameBox()->text(), "primo.tvg");
  // The test never creates Documents itself, yet the save below has to succeed there.
  EXPECT_EQ(dialog->Lists().Path(), home + "/Documents");
  dialog->Ok();
  EXPECT_TRUE(dialog->Saved());
  EXPECT_EQ(program.CurrentFile, (home + "/Documents/primo.tvg").toStdString());
  QFile::setPermissions(samples, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("HOME", savedHome);
}

}  // namespace
}  // namespace dialogs
