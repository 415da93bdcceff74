/*
 * Opens the editor's main window on a 15x10 crossword and checks its print preview, from the
 * page's pixels and scrolling to the tools hidden meanwhile, saving, printing, exporting and the
 * choice of font. Buttons, menu items and keys are driven as a user would, and results are read
 * from the canvas image, from program's grid geometry and from the files written. The preview and
 * the window's own grid share CellSize, GridLeft and GridTop, so these tell which of the two is
 * laid out: cells are 26 pixels on the page and 62 in the window.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "editor/form1.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "main_window.h"
#include "model/files/layout_file.h"
#include "model/history/commit.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "platform/persistent_canvas.h"
#include "platform/three_d_controls.h"
#include "render/print_texts.h"
#include "render/redraw_grid.h"
#include "temp_dir.h"
#include "when_shown.h"

namespace editor {
namespace {

using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::LayoutFile;
using crossword::testing::ReadBytes;
using crossword::testing::StoredRow;
using crossword::testing::TempDir;
using crossword::testing::WhenShown;
using crossword::testing::WriteBytes;

const QColor DarkRed(128, 0, 0);
const QColor LightGrey(192, 192, 192);
// The example window: 1008 x 677 client pixels under a 34-pixel strip;
// its page is 643 high and 454.6 wide, from x = 277 to 731.
constexpr int PageLeft = 277;
// The page is centred, so its right edge is as far from the window's right side as PageLeft is
// from the left.
constexpr int PageRight = 1008 - 277;
// Also the y of the page's upper edge, as the page starts right under the strip: 677 - 34 = 643.
constexpr int Strip = 34;

// Rows of letters with a few black cells.
std::string LetterRows(int cols, int rows) {
  std::string text;
  for (int r = 1; r <= rows; ++r) {
    std::string line;
    for (int c = 1; c <= cols; ++c) {
      // Black cells lie seven columns apart and move two columns left with each row: columns 5 and
      // 12 in row 1, 3 and 10 in row 2. No two of them touch along a row or a column. Elsewhere
      // the letter depends on the position: (1, 1) gives (3 + 1) % 26 = 4, an E.
      const char ch = (c + 2 * r) % 7 == 0 ? '*' : static_cast<char>('A' + (3 * c + r) % 26);
      line += ch;
      // The second character of the cell: a black cell is stored as two asterisks, a letter with a
      // dot after it.
      line += ch == '*' ? '*' : '.';
    }
    text += StoredRow(line) + "\r\n";
  }
  return text;
}

// Returns the font table that the external pdffonts program prints for the file. The program must
// be on the path: if it cannot be started, the wait returns false, the expectation fails and the
// text is empty.
std::string PdfFonts(const std::filesystem::path& pdf) {
  QProcess process;
  process.start("pdffonts", {QString::fromStdString(pdf.string())});
  EXPECT_TRUE(process.waitForFinished());
  return process.readAllStandardOutput().toStdString();
}

class PrintPreviewTest : public ::testing::Test {
 protected:
  PrintPreviewTest() {
    crossword::VocabularyWords words;
    words[4] = {"MELA"};
    EXPECT_TRUE(crossword::WriteVocabulary(dir / "LESSICO.DAT", "prova", words));
    program.ScratchFile = dir / "_travo_.tmp";
    // The header comes from LayoutFile without any rows, and LetterRows supplies the ten rows
    // after it.
    WriteBytes(file, LayoutFile("15x10", {}) + LetterRows(15, 10));
    window = crossword::testing::StartWindow<Form1>(program, dir.path(), file);
    window->Activate();
    // The pixel positions in these tests hold for this window size.
    crossword::testing::ShowAtExampleSize(*window);
  }

  const QImage& Image() const { return window->Canvas()->Image(); }
  void ClickButton(int number) { QTest::mouseClick(window->Button(number), Qt::LeftButton); }
  bool NoPrinter() const { return QPrinterInfo::defaultPrinter().isNull(); }

  TempDir dir;
  std::filesystem::path file = dir / "prova.tvg";
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  // Declared last and so destroyed first, while the program and the port it works with still
  // exist.
  std::unique_ptr<Form1> window;
};

TEST_F(PrintPreviewTest, ThePreviewIsAWhitePageFramedInDarkRedWithTheGridInItsUpperHalf) {
  ClickButton(14);
  const QImage& image = Image();
  EXPECT_EQ(image.pixelColor(PageLeft - 5, 400), LightGrey);
  EXPECT_EQ(image.pixelColor(PageRight + 5, 400), LightGrey);
  // One point on each edge of the page: left, right, top and bottom.
  for (QPoint frame : {QPoint(PageLeft, 400), QPoint(PageRight, 400), QPoint(500, Strip), QPoint(500, 676)}) {
    EXPECT_EQ(image.pixelColor(frame), DarkRed) << frame.x() << "," << frame.y();
  }
  EXPECT_EQ(image.pixelColor(PageLeft + 3, 660), QColor(Qt::white));

  // The grid of the page: 26-pixel cells, centred, ending above half height.
  EXPECT_EQ(program.CellSize, 26);
  EXPECT_EQ(program.GridLeft, 311);
  EXPECT_EQ(program.GridTop, 71);
  // 71 + 10 * 26 = 331, against a half height of 338.
  EXPECT_LE(program.GridTop + 10 * program.CellSize, 677 / 2);
  EXPECT_EQ(image.pixelColor(program.GridLeft - 2, program.GridTop + 11), QColor(Qt::black)) << "grid frame";
  EXPECT_EQ(image.pixelColor(program.GridLeft - 3, program.GridTop + 11), QColor(Qt::white));
  // Cell (5, 1) is black: (5 + 2) % 7 == 0.
  EXPECT_EQ(image.pixelColor(program.GridLeft + 4 * 26 + 11, program.GridTop + 11), QColor(Qt::black));
}

// Lists longer than a sheet go on to the next sheet, under the first: the
// wheel and the keys bring the end of the lists and the footer into view.
TEST_F(PrintPreviewTest, TheWheelAndTheKeysScrollToTheLastSheetAndEscapeClosesThePreview) {
  for (int r = 1; r <= program.GridRows; ++r) {
    for (int c = 1; c <= program.GridCols; ++c) {
      const crossword::CellKind kind = program.CellKinds(c, r);
      for (int dir : {crossword::Across, crossword::Down}) {
        // A cell where words start in both directions gets two definitions, any other numbered
        // cell just the one for its direction. With a long text for each word the lists outgrow
        // the first sheet.
        if (kind == crossword::KindBoth || kind == (dir == crossword::Across ? crossword::KindAcross : crossword::KindDown)) {
          program.Definitions(c, r, dir) = "Una definizione lunga che occupa quasi tutta la sua riga, e poi";
        }
      }
    }
  }
  program.Modified = true;
  // The definitions were put straight into program, so they go through the scratch copy before the
  // preview is opened.
  crossword::ReloadThroughScratch(program);
  window->activateWindow();
  // Qt delivers keyboard shortcuts to the active window, so the keys below must wait until this
  // one is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ClickButton(14);
  // A deep copy, because the canvas draws on in its own image and the comparison needs the page as
  // it is now.
  const QImage first = Image().copy();
  const int gridTop = program.GridTop;
  // The bottom edge of the first sheet is at the window's bottom.
  EXPECT_EQ(first.pixelColor(500, 676), DarkRed);

  // An angle of -120 is one notch of an ordinary wheel, turned towards the user. sendEvent handles
  // it before returning, so the result can be checked at once.
  QWheelEvent down(QPointF(500, 300), window->Canvas()->mapToGlobal(QPointF(500, 300)), QPoint(), QPoint(0, -120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(window->Canvas(), &down);
  EXPECT_LT(program.GridTop, gridTop) << "the page moved up";
  EXPECT_NE(Image(), first);

  QTest::keyClick(window.get(), Qt::Key_End);
  // The second sheet's bottom edge at the window's bottom, the first sheet's
  // gone above: the footer, the last thing written, is on the screen.
  EXPECT_EQ(Image().pixelColor(500, 676), DarkRed);
  // GridTop moves with the page, so a negative value means that the top of the grid has left the
  // window.
  EXPECT_LT(program.GridTop, 0);
  const QImage last = Image().copy();
  QTest::keyClick(window.get(), Qt::Key_PageDown);
  EXPECT_EQ(Image(), last) << "no further than the last sheet";
  QTest::keyClick(window.get(), Qt::Key_Home);
  EXPECT_EQ(program.GridTop, gridTop);

  // Closed from the far end on purpose: the next preview must not take over this scroll position.
  QTest::keyClick(window.get(), Qt::Key_End);
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->Button(15)->isVisible());
  EXPECT_EQ(program.CellSize, 62) << "the window's grid is back";
  ClickButton(14);
  EXPECT_EQ(program.GridTop, gridTop) << "each preview starts at the top";
  // Alt+C, the letter of "Chiudi".
  QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
  // The shortcut may take effect after keyClick has returned, so this polls for up to five
  // seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->Button(15)->isVisible(); }, 5000));
}

TEST_F(PrintPreviewTest, ThePreviewHidesTheEditingToolsAndShowsChiudi) {
  // Picks the black-cell tool first, so that the preview has a tool and a pointer to replace.
  QTest::mouseClick(window->Button(7), Qt::LeftButton);
  window->Action("MenuAnteprima")->trigger();
  EXPECT_EQ(program.ToolMode, crossword::ToolMode::Preview);
  EXPECT_EQ(program.MousePointer, 0);
  for (const QWidget* button : window->Buttons()) {
    // The number is what follows the prefix in the object name: Command3D14 gives 14.
    const int number = button->objectName().mid(QString("Command3D").size()).toInt();
    const bool shown =
        number == 2 || number == 9 || number == 10 || number == 11 || number == 14 || number == 15;
    EXPECT_EQ(button->isVisible(), shown) << number;
  }
  EXPECT_EQ(window->Button(15)->text(), "&Chiudi");
  EXPECT_FALSE(window->findChild<QMenu*>("MenuEdit")->menuAction()->isEnabled());
  EXPECT_FALSE(window->findChild<QMenu*>("MenuUtiliti")->menuAction()->isEnabled());

  // The grid handlers do nothing on the page.
  const std::string before = program.LayoutLines[5];
  // Lands in the first cell, five pixels in from its corner, where an editing tool would act on
  // the row compared below.
  QTest::mouseClick(window->Canvas(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(program.GridLeft + 5, program.GridTop + 5));
  EXPECT_EQ(program.LayoutLines[5], before);
}

TEST_F(PrintPreviewTest, ChiudiBringsBackTheToolsAndTheWindowsGrid) {
  ClickButton(14);
  ClickButton(15);
  EXPECT_FALSE(window->Button(15)->isVisible());
  for (int number : {1, 3, 4, 5, 6, 7, 8, 12, 13}) {
    EXPECT_TRUE(window->Button(number)->isVisible()) << number;
  }
  EXPECT_TRUE(window->findChild<QMenu*>("MenuEdit")->menuAction()->isEnabled());
  EXPECT_TRUE(window->findChild<QMenu*>("MenuUtiliti")->menuAction()->isEnabled());
  EXPECT_EQ(program.ToolMode, crossword::ToolMode::Preview) << "left for the next command to set";
  EXPECT_EQ(program.CellSize, 62);
  // Three pixels left of the grid is dark red in the window, while the same spot beside the page's
  // grid is white, so the window's own drawing is back.
  EXPECT_EQ(Image().pixelColor(program.GridLeft - 3, 300), DarkRed);
}

TEST_F(PrintPreviewTest, ChiudiLeavesNoStaleTextInTheStrip) {
  ClickButton(14);
  // Puts the button's hint in the strip. The click then hides the button while the pointer is
  // still over it, and the hint has to go all the same.
  QTest::mouseMove(window->Button(15));
  ASSERT_EQ(window->StatusText(), "Chiude anteprima stampa ");
  ClickButton(15);
  EXPECT_EQ(window->StatusText(), "Quadrivo ");
}

TEST_F(PrintPreviewTest, AnActivationKeepsThePageShown) {
  ClickButton(14);
  const QImage page = Image().copy();
  // Activates the window a second time, now with the page open; the whole image must come out the
  // same.
  window->Activate();
  EXPECT_TRUE(window->Button(15)->isVisible());
  EXPECT_FALSE(window->Button(7)->isVisible());
  EXPECT_EQ(Image(), page);
}

TEST_F(PrintPreviewTest, SavingClosesThePreviewFirst) {
  ClickButton(14);
  // Emptied behind the editor's back: the save asks before writing over it.
  WriteBytes(file, "");
  // Queued before the click, because the question comes up while the click is being handled.
  port.answers = {crossword::MessageAnswer::Yes};
  ClickButton(11);
  EXPECT_FALSE(window->Button(15)->isVisible());
  EXPECT_EQ(program.CellSize, 62);
  EXPECT_NE(ReadBytes(file), "");
}

TEST_F(PrintPreviewTest, ThePrintButtonKeepsThePreviewAndTheMenuItemClosesIt) {
  // The PDF dialog is what printing opens when there is no default printer, so with one installed
  // this test does not apply.
  if (!NoPrinter()) {
    GTEST_SKIP() << "a printer is installed";
  }
  const auto accept = [](QWidget& dialog) {
    QTest::mouseClick(dialog.findChild<QAbstractButton*>("Command3D1"), Qt::LeftButton);
  };
  ClickButton(14);
  // Arranged before the click: the dialog is opened and answered within the click, and the file is
  // checked right after it.
  WhenShown("PrintPdfDialog", accept);
  ClickButton(2);
  const auto pdf = dir / "prova.pdf";
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(port.Texts(), std::vector<std::string>{render::print_texts::PdfWritten + pdf.string()});
  EXPECT_TRUE(window->Button(15)->isVisible());
  EXPECT_EQ(program.CellSize, 26) << "printing leaves the page's geometry alone";

  // The file is there now: replacing it is asked first.
  port.answers = {crossword::MessageAnswer::Ok};
  WhenShown("PrintPdfDialog", accept);
  window->Action("MenuStampa")->trigger();
  EXPECT_FALSE(window->Button(15)->isVisible());
  EXPECT_EQ(program.CellSize, 62);
  // The list still holds the message of the first printing at index 0, so the question about
  // replacing the file is at index 1.
  ASSERT_EQ(port.shown.size(), 3u);
  EXPECT_NE(port.shown[1].text.find("prova.pdf"), std::string::npos) << port.shown[1].text;
}

TEST_F(PrintPreviewTest, ExportingDuringThePreviewSavesThePage) {
  ClickButton(14);
  // The file name that the export will ask for; the name it proposes itself is checked at the end.
  port.inputs.push_back((dir / "PAGINA.BMP").string());
  window->Action("MenuSaveWMF")->trigger();
  const QImage saved(QString::fromStdString((dir / "PAGINA.BMP").string()), "BMP");
  ASSERT_EQ(saved.size(), QSize(1008, 677));
  EXPECT_EQ(saved.pixelColor(PageLeft, 400), DarkRed);
  // QImage compares formats as well as pixels, and a bitmap read from disk may have another format
  // than the canvas, so both are converted first.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), Image().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(port.proposals, std::vector<std::string>{"NONOME.BMP"});
}

TEST_F(PrintPreviewTest, TheConfirmedFontIsUsedByTheNextRedrawAndTheNextPrintout) {
  WhenShown("FontDialog", [](QWidget& dialog) {
    auto* list = dialog.findChild<QListWidget*>("lstMatchFonts");
    const auto found = list->findItems("Liberation Serif", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found[0]);
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
  });
  window->Action("MenuFont")->trigger();
  ASSERT_EQ(program.GridFontName, "Liberation Serif");

  // What the window shows is the grid drawn in that font, bold.
  FakeMessagePort otherPort;
  // An independent Program that loads the same file and is drawn without a window. Loading does
  // not bring over the name, font and weight that the window uses, so they are set by hand before
  // drawing.
  Program reference(ProgramKind::Editor, otherPort);
  ASSERT_TRUE(crossword::LoadCrossword(reference, file));
  reference.CurrentFile = program.CurrentFile;
  reference.GridFontName = "Liberation Serif";
  reference.WindowFontBold = true;
  QImage expected(1008, 677, QImage::Format_RGB32);
  // Must come before the drawing: the pixel size of text given in points depends on the image's
  // resolution, and the comparison below is exact.
  render::UseScreenResolution(expected);
  render::RedrawGrid(reference, expected, {1008, 677, Strip, window->Button(1)->height()});
  EXPECT_EQ(Image().convertToFormat(QImage::Format_RGB32), expected);

  if (NoPrinter()) {
    WhenShown("PrintPdfDialog", [](QWidget& dialog) {
      QTest::mouseClick(dialog.findChild<QAbstractButton*>("Command3D1"), Qt::LeftButton);
    });
    ClickButton(2);
    const std::string fonts = PdfFonts(dir / "prova.pdf");
    // Searched for within the text, since a PDF may put a subset prefix before the font's name.
    EXPECT_NE(fonts.find("LiberationSerif-Bold"), std::string::npos) << fonts;
  }
}

}  // namespace
}  // namespace editor
