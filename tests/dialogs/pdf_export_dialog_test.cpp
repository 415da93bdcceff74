/*
 * Exports crosswords to PDF through the dialog and reads the written pages back, to check the
 * file's name, its pages and the letters on them. The fixture prepares a small crossword whose
 * file has known contents; Show builds a dialog on it, and Ok does the export. A result of
 * Accepted means the sheet was written; 0, the result a dialog starts with, means it is still open
 * after a refusal told through the fake port.
 */
#include "dialogs/pdf_export_dialog.h"

#include <QListWidget>
#include <QProcess>

#include <gtest/gtest.h>

#include "dialogs/file_lists.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "temp_dir.h"
#include "tests/render/pdf_words.h"

namespace dialogs {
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
using render::testing::PdfWords;
using render::testing::TextAbove;

// Takes the highest page number among the words found, so a page without text at the end would not
// count, and a file without words gives 0.
int PdfPages(const fs::path& pdf) {
  int pages = 0;
  for (const auto& word : PdfWords(pdf)) {
    pages = std::max(pages, word.page);
  }
  return pages;
}

class PdfExportDialogTest : public ::testing::Test {
 protected:
  PdfExportDialogTest() {
    // Three rows of four cells, with * for a black one.
    PutGrid(program, {"MELA", "ARA*", "RE*A"});
    program.CurrentFile = (dir / "prova.tvg").string();
    WriteBytes(program.CurrentFile, "cruciverba\r\n");
  }
  // Each call replaces the dialog of an earlier one, so a loop can open a fresh dialog every turn
  // without clearing up.
  PdfExportDialog& Show(Program& shown) {
    dialog = std::make_unique<PdfExportDialog>(shown, nullptr);
    dialog->show();
    return *dialog;
  }
  PdfExportDialog& Show() { return Show(program); }
  // The dialog reports resolved paths, so the expected folder is resolved too, in case the
  // temporary one is reached through a link.
  std::string Folder() const { return fs::canonical(dir.path()).string(); }

  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  std::unique_ptr<PdfExportDialog> dialog;
};

TEST_F(PdfExportDialogTest, ProposesThePdfBesideTheCrosswordAndOffersTheThreeContents) {
  Show();
  EXPECT_EQ(dialog->windowTitle(), "Quadrivo - Esporta PDF");
  EXPECT_EQ(dialog->NameBox()->text().toStdString(), (dir / "prova.pdf").string());
  EXPECT_EQ(dialog->Lists().Path().toStdString(), Folder());
  QStringList choices;
  for (int i = 0; i < dialog->ContentBox()->count(); ++i) {
    choices << dialog->ContentBox()->itemText(i);
  }
  EXPECT_EQ(choices, QStringList({"Schema da risolvere", "Soluzione", "Schema e soluzione"}));
  EXPECT_TRUE(dialog->ContentBox()->isVisible());
}

TEST_F(PdfExportDialogTest, EachContentWritesItsSheets) {
  struct Case {
    int index;
    int pages;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}};
  // Index 0 is the empty grid, 1 the solution and 2 both, on two pages.
  for (const auto& c : cases) {
    Show();
    dialog->ContentBox()->setCurrentIndex(c.index);
    const fs::path pdf = dir / ("pagina" + std::to_string(c.index) + ".pdf");
    dialog->NameBox()->setText(QString::fromStdString(pdf.filename().string()));
    dialog->Ok();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << c.index;
    EXPECT_EQ(PdfPages(pdf), c.pages) << c.index;
    std::string grid = TextAbove(PdfWords(pdf), 1, "ORIZZONTALI:");
    std::string capitals;
    for (char ch : grid) {
      capitals += ch >= 'A' && ch <= 'Z' ? std::string(1, ch) : "";
    }
    // Only the solution has letters on its first page. With both contents the empty grid comes
    // first, so index 2 has no capitals there either; the cell numbers are left out by the filter
    // above.
    EXPECT_EQ(capitals.empty(), c.index != 1) << c.index << ": " << grid;
  }
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(PdfExportDialogTest, AnyNameBecomesAPdfSoTheCrosswordIsNeverOverwritten) {
  const struct {
    const char* typed;
    // A missing ending is added, another one is replaced, and .PDF in capitals is kept as typed.
    // The second case types the crossword's own name, whose file must come through unchanged.
    const char* written;
  } cases[] = {{"pagina", "pagina.pdf"}, {"prova.tvg", "prova.pdf"}, {"GRANDE.PDF", "GRANDE.PDF"}};
  for (const auto& c : cases) {
    Show();
    dialog->NameBox()->setText(c.typed);
    dialog->Ok();
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.typed;
    EXPECT_EQ(ReadBytes(dir / c.written).substr(0, 5), "%PDF-") << c.typed;
  }
  EXPECT_EQ(ReadBytes(program.CurrentFile), "cruciverba\r\n");
}

TEST_F(PdfExportDialogTest, ADeclinedOverwriteKeepsTheOldFileAndTheDialogOpen) {
  const fs::path pdf = dir / "prova.pdf";
  WriteBytes(pdf, "vecchio");
  Show();
  port.answers = {MessageAnswer::Cancel};
  dialog->Ok();
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].text, "Il file " + Folder() + "/prova.pdf esiste già; vuoi riscriverlo?");
  EXPECT_EQ(port.shown[0].title, "Salvataggio file");
  EXPECT_EQ(ReadBytes(pdf), "vecchio");
  EXPECT_EQ(dialog->result(), 0);

  port.answers = {MessageAnswer::Ok};
  dialog->Ok();
  EXPECT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PdfExportDialogTest, ANameThatCannotBeUsedKeepsTheDialogOpen) {
  fs::create_directory(dir / "cartella.pdf");
  // In turn: no name, a missing subfolder, a missing absolute folder, and a name already taken by
  // a folder.
  const std::string names[] = {"", "manca/dentro.pdf", "/non/esiste/a.pdf", "cartella.pdf"};
  for (const auto& name : names) {
    port.shown.clear();
    Show();
    dialog->NameBox()->setText(QString::fromStdString(name));
    dialog->Ok();
    EXPECT_EQ(port.Texts(), std::vector<std::string>{"Errore di nome file o accesso al disco!"}) << name;
    EXPECT_EQ(dialog->result(), 0) << name;
  }
}

TEST_F(PdfExportDialogTest, AFileThatCannotBeWrittenIsToldAndNothingIsLeft) {
  // A link to a folder that is gone, as to a disk no longer there.
  fs::create_symlink(dir / "smontato" / "pagina.pdf", dir / "collegamento.pdf");
  Show();
  dialog->NameBox()->setText("collegamento.pdf");
  dialog->Ok();
  // This is the only message: no overwrite question comes first, although an entry of that name
  // stands in the folder.
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Impossibile scrivere il file " + Folder() +
                                                   "/collegamento.pdf: nessun file è stato modificato.\n"
                                                   "La cartella non esiste."});
  EXPECT_EQ(dialog->result(), 0);
  EXPECT_FALSE(fs::exists(dir / "smontato"));
}

TEST_F(PdfExportDialogTest, TheListShowsTheFoldersPagesAndPickingOneProposesIt) {
  WriteBytes(dir / "altro.tvg", "");
  WriteBytes(dir / "VECCHIA.PDF", "");
  Show();
  const auto* files = dialog->findChild<QListWidget*>("File1");
  ASSERT_NE(files, nullptr);
  // Of the three files in the folder only the PDF is listed, whatever the case of its ending.
  ASSERT_EQ(files->count(), 1);
  EXPECT_EQ(files->item(0)->text(), "VECCHIA.PDF");
  ASSERT_TRUE(dialog->Lists().SelectFirstFile());
  EXPECT_EQ(dialog->NameBox()->text(), "VECCHIA.PDF");
}

TEST_F(PdfExportDialogTest, TheSolverWritesThePlayersLettersWithoutAChoice) {
  Program solver(ProgramKind::Solver, port);
  PutGrid(solver, {"MELA", "ARA*", "RE*A"});
  // Replaces the first row set by PutGrid, so it has to come after it. In pairs it reads M
  // answered with M, E answered with X, and L and A unanswered.
  solver.LayoutLines[5] = "MMEXL.A.";
  solver.CurrentFile = (dir / "partita.tvg").string();
  Show(solver);
  EXPECT_EQ(dialog->windowTitle(), "Dipanero - Esporta PDF");
  EXPECT_FALSE(dialog->ContentBox()->isVisible());
  EXPECT_EQ(dialog->Choice(), render::PageChoice::Solution);
  dialog->Ok();
  ASSERT_EQ(dialog->result(), QDialog::Accepted);
  const std::string grid = TextAbove(PdfWords(dir / "partita.pdf"), 1, "ORIZZONTALI:");
  // The first row gives the numbers 1, 2 and 3 above the letters M and X; 4 and 5 start the two
  // rows below. An E would mean that the solution had been printed.
  EXPECT_EQ(grid, "123MX45") << "numbers and the player's M and X, line by line";
}

}  // namespace
}  // namespace dialogs
