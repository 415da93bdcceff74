/*
 * Drives the two print dialogs with simulated clicks and key presses: the PDF dialog that
 * PrintCrossword opens when there is no default printer, and the printer dialog with its three
 * page contents. Both calls return once their dialog has closed, so a test registers a callback
 * with WhenShown first and makes the call afterwards. The callback works the open dialog and
 * copies what it sees into locals, which are checked after the call. The message port takes its
 * answers in advance and records the messages shown, so rounds that count messages empty it first.
 */
#include "dialogs/print_dialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/pdf_export_dialog.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "render/print_texts.h"
#include "temp_dir.h"
#include "tests/render/pdf_words.h"
#include "when_shown.h"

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
using crossword::testing::WhenShown;
using crossword::testing::WriteBytes;
using render::PageChoice;
using render::testing::PdfWords;
using render::testing::TextAbove;

// The button is looked up by its Qt object name, not by its caption, and the name must match a
// button below the dialog.
void Click(QWidget& dialog, const char* button) {
  QTest::mouseClick(dialog.findChild<QAbstractButton*>(button), Qt::LeftButton);
}

class PrintWithoutPrinterTest : public ::testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so with a default printer none of this
  // fixture's tests reach PrintCrossword.
  void SetUp() override {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
      GTEST_SKIP() << "a printer is installed: the PDF file is not used";
    }
    PutGrid(program, {"MELA", "ARA*", "RE*A"});
    // The proposed PDF name comes from this path: prova.tvg leads to prova.pdf in the same folder,
    // which is what Pdf() returns.
    program.CurrentFile = (dir / "prova.tvg").string();
    WriteBytes(program.CurrentFile, "cruciverba\r\n");
  }
  fs::path Pdf() const { return dir / "prova.pdf"; }

  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
};

TEST_F(PrintWithoutPrinterTest, ThePageGoesIntoTheNamedPdfWithTheChosenContentAndTheUserIsTold) {
  // An empty gridLetters means that MELA must not appear in the printed grid: index 0 prints the
  // puzzle unsolved.
  struct Case {
    int index;  // -1: as proposed
    const char* gridLetters;
  } cases[] = {{-1, "MELA"}, {0, ""}};
  for (const Case& c : cases) {
    // Without the removal, the second round would meet the first round's PDF and be asked about
    // replacing it.
    fs::remove(Pdf());
    port.shown.clear();
    QString title, proposed;
    int chosen = -1;
    WhenShown("PrintPdfDialog", [&](QWidget& shown) {
      auto& dialog = static_cast<PdfExportDialog&>(shown);
      title = dialog.windowTitle();
      proposed = dialog.NameBox()->text();
      chosen = dialog.ContentBox()->currentIndex();
      if (c.index >= 0) {
        dialog.ContentBox()->setCurrentIndex(c.index);
      }
      Click(dialog, "Command3D1");
    });
    ASSERT_TRUE(PrintCrossword(program, nullptr));
    EXPECT_EQ(title.toStdString(), "Quadrivo - Stampa su file PDF");
    EXPECT_EQ(proposed.toStdString(), Pdf().string());
    EXPECT_EQ(chosen, 1) << "the solution, as a printout had it";
    const std::string grid = TextAbove(PdfWords(Pdf()), 1, "ORIZZONTALI:");
    // The right side is true for "MELA" and false for "", so one line demands the letters in the
    // solution and their absence in the empty grid.
    EXPECT_EQ(grid.find("MELA") != std::string::npos, *c.gridLetters != '\0') << grid;
    EXPECT_EQ(port.Texts(), std::vector<std::string>{render::print_texts::PdfWritten + Pdf().string()});
  }
}

TEST_F(PrintWithoutPrinterTest, AnExistingPdfIsReplacedOnlyWhenTheUserSaysSo) {
  WriteBytes(Pdf(), "vecchio");
  port.answers = {MessageAnswer::Cancel};
  bool stayedOpen = false;
  WhenShown("PrintPdfDialog", [&](QWidget& dialog) {
    Click(dialog, "Command3D1");
    stayedOpen = dialog.isVisible();
    // After the declined question the dialog is still open, and this second button has to close it
    // or PrintCrossword would not return.
    Click(dialog, "Command3D2");
  });
  EXPECT_FALSE(PrintCrossword(program, nullptr));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(ReadBytes(Pdf()), "vecchio");
  ASSERT_EQ(port.shown.size(), 1u) << "the question only";
  EXPECT_NE(port.shown[0].text.find(Pdf().string()), std::string::npos) << port.shown[0].text;

  port.shown.clear();
  port.answers = {MessageAnswer::Ok};
  WhenShown("PrintPdfDialog", [&](QWidget& dialog) { Click(dialog, "Command3D1"); });
  EXPECT_TRUE(PrintCrossword(program, nullptr));
  // rfind with position 0 can match at the start alone, so this asks whether the file begins with
  // the PDF signature.
  EXPECT_EQ(ReadBytes(Pdf()).rfind("%PDF", 0), 0u);
  // The question about replacing the file and then the notice that it was written.
  EXPECT_EQ(port.shown.size(), 2u);
}

TEST_F(PrintWithoutPrinterTest, AnUnwritableFolderIsToldAndTheDialogStaysForAnotherName) {
  bool stayedOpen = false;
  WhenShown("PrintPdfDialog", [&](QWidget& shown) {
    auto& dialog = static_cast<PdfExportDialog&>(shown);
    // The folder "manca" is never created, so writing must fail; the last check makes sure that
    // the attempt did not create it either.
    dialog.NameBox()->setText(QString::fromStdString((dir / "manca" / "prova.pdf").string()));
    Click(dialog, "Command3D1");
    stayedOpen = dialog.isVisible();
    Click(dialog, "Command3D2");
  });
  EXPECT_FALSE(PrintCrossword(program, nullptr));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(port.shown.size(), 1u);
  EXPECT_FALSE(fs::exists(dir / "manca"));
}

TEST(PrintDialogTest, OffersTheThreeContentsWithTheSolutionChosenAndTheKeysAnswer) {
  struct Case {
    Qt::Key key;
    int result;
  } cases[] = {{Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}};
  for (const Case& c : cases) {
    PrintDialog dialog("Ufficio", nullptr);
    QStringList choices;
    for (int i = 0; i < dialog.ContentBox()->count(); ++i) {
      choices << dialog.ContentBox()->itemText(i);
    }
    EXPECT_EQ(choices, QStringList({"Schema da risolvere", "Soluzione", "Schema e soluzione"}));
    EXPECT_EQ(dialog.Choice(), PageChoice::Solution);
    EXPECT_EQ(dialog.findChild<QLabel*>("LabelStampante")->text().toStdString(), "Stampante: Ufficio");
    dialog.ContentBox()->setCurrentIndex(2);
    EXPECT_EQ(dialog.Choice(), PageChoice::PuzzleAndSolution);
    int result = -1;
    // The key is sent once the content box has the focus, with up to five seconds allowed for
    // that, so the test also shows that the dialog opens with the focus there.
    WhenShown("PrintDialog", [&](QWidget& shown) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return shown.focusWidget() == dialog.ContentBox(); }, 5000));
      QTest::keyClick(dialog.ContentBox(), c.key);
    });
    result = dialog.exec();
    EXPECT_EQ(result, c.result);
  }
}

}  // namespace
}  // namespace dialogs
