/*
 * Prints small crosswords to PDF and examines the result with pdftotext, pdfinfo and pdftoppm,
 * which must be installed. The fixture's Print writes the sheets to one path in a temporary
 * directory, and the helpers then open that path, so a test must print before it calls them. Text
 * tests look for entries in the extracted text or judge the grid by the position of its words,
 * while line and black cell tests count pixels in a raster. The geometry tests need no file, and
 * the preview tests paint into a QImage and read back the grid position left in Program.
 */
#include "render/print_page.h"

#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fake_message_port.h"
#include "layout_text.h"
#include "pdf_words.h"
#include "render/pdf_file.h"
#include "render/pdf_texts.h"
#include "render/print_job.h"
#include "render/print_texts.h"
#include "render/redraw_grid.h"
#include "temp_dir.h"

namespace render {
namespace {

using crossword::Across;
using crossword::Down;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::PutGrid;
using crossword::testing::ReadBytes;
using crossword::testing::TempDir;
using testing::PdfWords;
using testing::TextAbove;

// Stands in the lists for a definition that is missing, as for word 5 of the fixture's grid.
const std::string Underscores(30, '_');

// Text of a PDF (one page, or all when page is 0) as pdftotext reads it.
std::string PdfText(const std::filesystem::path& pdf, int page = 0, bool layout = false) {
  QStringList arguments;
  // With page 0 neither option is passed, and pdftotext then reads the whole file.
  if (page > 0) {
    arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  }
  if (layout) {
    arguments << "-layout";
  }
  // The final "-" sends the text to standard output instead of a file beside the PDF.
  arguments << QString::fromStdString(pdf.string()) << "-";
  QProcess process;
  process.start("pdftotext", arguments);
  // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
  EXPECT_TRUE(process.waitForFinished()) << "pdftotext did not run";
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput().toStdString();
}

int PdfPages(const std::filesystem::path& pdf) {
  QProcess process;
  process.start("pdfinfo", {QString::fromStdString(pdf.string())});
  EXPECT_TRUE(process.waitForFinished());
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
    if (line.startsWith("Pages:")) {
      // Skips the six characters of "Pages:", so "Pages:   2" gives 2.
      return line.mid(6).trimmed().toInt();
    }
  }
  // No such line was found. A PDF has at least one page, so the callers' checks fail on 0.
  return 0;
}

// Page 1 of `pdf` as pdftoppm draws it in grey at `dpi`.
QImage PdfRaster(const std::filesystem::path& pdf, int dpi) {
  QProcess process;
  // Without an output name pdftoppm writes to standard output, and the range 1 to 1 keeps that
  // stream to a single PGM image.
  process.start("pdftoppm", {"-r", QString::number(dpi), "-gray", "-f", "1", "-l", "1",
                             QString::fromStdString(pdf.string())});
  EXPECT_TRUE(process.waitForFinished()) << "pdftoppm did not run";
  QImage image;
  image.loadFromData(process.readAllStandardOutput(), "PGM");
  // Null when the data could not be decoded, so callers check isNull before they read pixels.
  return image;
}

// The longest run of black pixels on any row of `image`.
int LongestBlackRun(const QImage& image) {
  int longest = 0;
  for (int y = 0; y < image.height(); ++y) {
    // Starts afresh on each row, so a run at the right edge does not join one at the left edge
    // below.
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
      // A pixel of grey value 64 or lighter ends the run, so a pale seam between two black cells
      // would split it.
      run = qGray(image.pixel(x, y)) < 64 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

// Blanks and line breaks reduced to single blanks, so a test can look for
// a run of text wherever pdftotext broke its lines.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (char ch : text) {
    const bool blank = ch == ' ' || ch == '\n' || ch == '\f';
    // Drops a blank at the start or after another blank: "a \n\fb" becomes "a b". The form feed is
    // what pdftotext puts at the end of a page. One blank may remain at the end.
    if (blank && (out.empty() || out.back() == ' ')) {
      continue;
    }
    out += blank ? ' ' : ch;
  }
  return out;
}

// A fixed day, so that the expected date line does not depend on when the test runs.
const QDate PrintDate(2026, 3, 7);

// The capital letters among `text`, in order.
std::string Capitals(const std::string& text) {
  std::string letters;
  for (char ch : text) {
    // Compares single bytes, so cell numbers, small letters and the bytes of accented letters drop
    // out: "1M2E" gives "ME".
    if (ch >= 'A' && ch <= 'Z') {
      letters += ch;
    }
  }
  return letters;
}

// The letters of the grid on `page`: what lies above `heading`.
std::string GridLetters(const std::filesystem::path& pdf, int page = 1,
                        const std::string& heading = "ORIZZONTALI:") {
  // With an empty heading no word matches, so TextAbove sets no limit and the letters of the whole
  // page are returned.
  return Capitals(TextAbove(PdfWords(pdf), page, heading));
}

class PrintPageTest : public ::testing::Test {
 protected:
  PrintPageTest() {
    // 1 MELA / MAR (both), 2 ERE, 3 LA, 4 ARA, 5 RE.
    PutGrid(program, {"MELA", "ARA*", "RE*A"});
    program.CurrentFile = "/giochi/prova.tvg";
    // The indices are column, then row: (1, 2, Across) is the word in the second row, (2, 1, Down)
    // the one in the second column. Word 5 at (1, 3) is left without a definition on purpose of
    // the underscore check.
    program.Definitions(1, 1, Across) = "Frutto del melo";
    program.Definitions(1, 1, Down) = "Pi\xF9 che lago";  // Windows-1252 u grave
    program.Definitions(1, 2, Across) = "Altare antico";
    program.Definitions(2, 1, Down) = "Eredi in breve";
    program.Definitions(3, 1, Down) = "Nota musicale";
  }

  // Writes the sheets of `choice` to a PDF file and returns their text.
  std::string Print(PageChoice choice = PageChoice::Solution, bool layout = false) {
    // Each call overwrites the same file, so helpers that read pdf see only the latest choice.
    EXPECT_TRUE(WritePdfFile(program, QString::fromStdString(pdf.string()), PrintDate, choice));
    return PdfText(pdf, 0, layout);
  }

  TempDir dir;
  // Built from dir, as program is from port, so both must follow them in this order.
  std::filesystem::path pdf = dir / "pagina.pdf";
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
};

TEST_F(PrintPageTest, PaperListsNumberEachDefinitionUnderItsHeading) {
  const std::string text = Squeezed(Print());
  const std::string across =
      "ORIZZONTALI: 1 Frutto del melo 4 Altare antico 5 " + Underscores + " VERTICALI:";
  EXPECT_NE(text.find(across), std::string::npos) << text;
  // The definition was stored as the single byte F9 but is expected here as UTF-8, so this also
  // checks the conversion.
  const std::string down = "VERTICALI: 1 Più che lago 2 Eredi in breve 3 Nota musicale";
  EXPECT_NE(text.find(down), std::string::npos) << text;
}

TEST_F(PrintPageTest, PaperEndsWithTheDateLineAndTheCredit) {
  // Layout mode keeps text that shares a line on paper together in the output.
  const std::string text = Squeezed(Print(PageChoice::Solution, true));
  EXPECT_NE(text.find("07-03-2026 - /giochi/prova.tvg - Autore : Prova"), std::string::npos) << text;
  EXPECT_NE(text.find(print_texts::EditorCredit), std::string::npos) << text;
  EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(PrintPageTest, TheSolutionGridShowsTheCrosswordsLettersRowByRow) {
  Print(PageChoice::Solution);
  // The rows MELA, ARA and RE*A run together; black cells add nothing.
  EXPECT_EQ(GridLetters(pdf), "MELAARAREA");
}

TEST_F(PrintPageTest, ThePuzzleShowsTheNumbersAndListsButNoLetter) {
  const std::string text = Print(PageChoice::Puzzle, true);
  EXPECT_EQ(GridLetters(pdf), "");
  // The numbers 1, 2 and 3 stand in the first row, 4 and 5 at the start of the next two. This
  // shows that the grid was drawn and is not merely free of letters.
  EXPECT_EQ(TextAbove(PdfWords(pdf), 1, "ORIZZONTALI:"), "12345");
  EXPECT_NE(Squeezed(text).find("ORIZZONTALI: 1 Frutto del melo"), std::string::npos);
  EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(PrintPageTest, PuzzleAndSolutionAddsASheetWithTheSolvedGrid) {
  Print(PageChoice::PuzzleAndSolution);
  ASSERT_EQ(PdfPages(pdf), 2);
  EXPECT_EQ(GridLetters(pdf, 1), "");
  EXPECT_NE(PdfText(pdf, 1).find(print_texts::EditorCredit), std::string::npos);
  // If the heading were absent, TextAbove would return the whole page, so an empty result also
  // proves that it is there.
  EXPECT_EQ(TextAbove(PdfWords(pdf), 2, pdf_texts::SolutionHeading), "") << "the heading comes first";
  // Takes the capitals of the entire sheet, so any further text with a capital letter would fail
  // here.
  EXPECT_EQ(GridLetters(pdf, 2, ""), "SOLUZIONEMELAARAREA") << "the heading, then the grid row by row";
  EXPECT_EQ(PdfText(pdf, 2).find("ORIZZONTALI:"), std::string::npos);
}

TEST_F(PrintPageTest, TheSolverPrintsThePlayersLettersRightOrWrong) {
  Program solver(ProgramKind::Solver, port);
  PutGrid(solver, {"MELA", "ARA*", "RE*A"});
  // Each cell takes two characters, the solution and then the player's letter: M/M, E/X, L/L and A
  // with an empty cell. It must follow PutGrid, which lays out the grid.
  solver.LayoutLines[5] = "MMEXLLA.";  // M and L right, X wrong, the last cell empty
  solver.CurrentFile = "/giochi/prova.tvg";
  ASSERT_TRUE(WritePdfFile(solver, QString::fromStdString(pdf.string()), PrintDate, PageChoice::Solution));
  // The wrong X is printed as it stands, and neither the E it should be nor the unfilled rows
  // appear.
  EXPECT_EQ(GridLetters(pdf), "MXL");
  EXPECT_NE(PdfText(pdf).find(print_texts::SolverCredit), std::string::npos);
}

TEST_F(PrintPageTest, ACellStartingBothWordsIsListedOnceInEachListWithTheSameNumber) {
  const std::string text = Squeezed(Print());
  const auto across = text.find("ORIZZONTALI:");
  const auto down = text.find("VERTICALI:");
  ASSERT_NE(across, std::string::npos);
  ASSERT_NE(down, std::string::npos);
  // The first match after the heading is also the last in the text, so the entry is not repeated
  // in the second list.
  EXPECT_EQ(text.find("1 Frutto del melo", across), text.rfind("1 Frutto del melo"));
  EXPECT_GT(text.find("1 Frutto del melo", across), across);
  // A missing entry would give npos, the largest value, and fail here.
  EXPECT_LT(text.find("1 Frutto del melo", across), down);
  EXPECT_GT(text.find("1 Più che lago"), down);
}

TEST_F(PrintPageTest, ListsThatRunPastTheBottomGoOnOnFurtherSheets) {
  // 120 words of two letters across, 17 of fifteen down.
  const std::string row = "AA*AA*AA*AA*AA*AA*AA*AA*A";
  PutGrid(program, {row, row, row, row, row, row, row, row, row, row, row, row, row, row, row});
  // About half a line each, so no entry runs past the right edge.
  const std::string filler = " scritta per riempire mezza riga della pagina";
  std::vector<std::string> expected;
  for (int r = 1; r <= program.GridRows; ++r) {
    for (int c = 1; c <= program.GridCols; ++c) {
      for (int dir : {Across, Down}) {
        const bool starts = dir == Across ? crossword::StartsAcross(program.CellKinds(c, r))
                                          : crossword::StartsDown(program.CellKinds(c, r));
        if (starts) {
          // Column and row make each name unique, and the filler after it keeps "1-1" from
          // matching inside "1-10".
          const std::string name =
              (dir == Across ? "Orizzontale " : "Verticale ") + std::to_string(c) + "-" + std::to_string(r);
          program.Definitions(c, r, dir) = name + filler;
          expected.push_back(std::to_string(program.CellNumbers(c, r)) + " " + name + filler);
        }
      }
    }
  }
  // Eight across words in each of 15 rows make 120, and the 17 columns without black cells add one
  // down word each. Checking the total keeps the loop below from passing on an empty list.
  ASSERT_EQ(expected.size(), 137u);
  // Squeezed also turns page breaks into blanks, so the search covers all sheets at once.
  const std::string all = Squeezed(Print());

  const int pages = PdfPages(pdf);
  EXPECT_GE(pages, 2);
  for (const auto& entry : expected) {
    EXPECT_NE(all.find(entry), std::string::npos) << entry;
  }
  // The credit closes the last sheet and must not appear on the first when the lists go on.
  EXPECT_EQ(PdfText(pdf, 1).find(print_texts::EditorCredit), std::string::npos);
  EXPECT_NE(PdfText(pdf, pages).find(print_texts::EditorCredit), std::string::npos);
}

TEST_F(PrintPageTest, APrinterThatCannotStartReportsFailure) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The folder does not exist, so the printer cannot open its output file.
  printer.setOutputFileName(QString::fromStdString((dir / "missing" / "pagina.pdf").string()));
  EXPECT_FALSE(PrintPages(program, printer, PrintDate, PageChoice::Solution));
}

TEST_F(PrintPageTest, PrintingLeavesTheWindowGeometryAlone) {
  // Screen values, set apart from what paper would need: by the rule in PageGeometryTest a 4 x 3
  // grid gets cells of 210 units.
  program.CellSize = 62;
  program.GridLeft = 39;
  program.GridTop = 40;
  Print();
  EXPECT_EQ(program.CellSize, 62);
  EXPECT_EQ(program.GridLeft, 39);
  EXPECT_EQ(program.GridTop, 40);
}

TEST_F(PrintPageTest, AWrittenPdfReplacesTheOldFileAndLeavesNoTemporaryFile) {
  crossword::testing::WriteBytes(pdf, "vecchio");
  Print();
  EXPECT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
  // The directory may hold one entry, the PDF itself; a leftover temporary file would make it two.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
      1);
  const auto missing = dir / "manca" / "pagina.pdf";
  EXPECT_FALSE(
      WritePdfFile(program, QString::fromStdString(missing.string()), PrintDate, PageChoice::Solution));
}

class PrintCrosswordTest : public PrintPageTest {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so no page goes to a real printer.
    if (!QPrinterInfo::defaultPrinter().isNull()) {
      GTEST_SKIP() << "a printer is installed: the PDF fallback is not used";
    }
  }
};

// Where the page goes then is the print flow's question (dialogs).
TEST_F(PrintCrosswordTest, WithoutAPrinterNothingIsPrintedAndNoFileIsWritten) {
  // Points into the temporary directory, so a PDF written beside the crossword would change the
  // count taken next.
  program.CurrentFile = (dir / "prova.tvg").string();
  const auto before = std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator());
  const PrintOutcome outcome = PrintCrossword(program, PrintDate, PageChoice::Solution);
  EXPECT_FALSE(outcome.printed);
  EXPECT_TRUE(outcome.printerName.isEmpty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), before);
}

TEST(PaperSpaceTest, AUnitIsAsLongAcrossAsDown) {
  const PaperSpace a4 = A4PaperSpace();
  EXPECT_DOUBLE_EQ(a4.width, PaperUnitsAcross);
  // 200 x 287 mm printable.
  EXPECT_NEAR(a4.height / a4.width, 287.0 / 200.0, 1e-9);
  // 200 mm are about 566.9 points, spread over the units across.
  EXPECT_NEAR(a4.pointsPerUnit * a4.width, 200 / 25.4 * 72, 1e-9);

  // A printer whose dots are twice as fine down as across.
  QImage device(4000, 11480, QImage::Format_Mono);
  // 4000 dots at 500 per inch are 8 inches, and 11480 at 1000 per inch are 11.48 inches. Their
  // ratio of 1.435 is that of 287 to 200, although the ratio of the dots is twice that. The
  // setters take whole dots per metre, hence the rounding.
  device.setDotsPerMeterX(qRound(500 / 0.0254));
  device.setDotsPerMeterY(qRound(1000 / 0.0254));
  const PaperSpace printer = PaperSpaceOf(device);
  EXPECT_NEAR(printer.height / printer.width, 287.0 / 200.0, 1e-3);
  EXPECT_NEAR(printer.pointsPerUnit * printer.width, 8 * 72, 1e-6);
}

TEST(PageGeometryTest, TheGridSitsInTheUpperHalfWithCellsFromThePaper) {
  struct Case {
    const char* name;
    int cols, rows;
    int cell, left, top;
  };
  // 1024 x 1469.4 units; (1024 - 104) / cols against (734.7 - 104) / rows.
  const Case cases[] = {
      {"9x5, limited across", 9, 5, 102, 53, 112},
      {"11x9 (terzo)", 11, 9, 70, 127, 52},
      {"25x15", 25, 15, 37, 50, 90},
      {"3x3, limited down", 3, 3, 210, 197, 52},
  };
  const PaperSpace a4 = A4PaperSpace();
  for (const auto& c : cases) {
    const PageGeometry g = ComputePageGeometry(a4, c.cols, c.rows);
    EXPECT_EQ(g.cellSize, c.cell) << c.name;
    EXPECT_EQ(g.gridLeft, c.left) << c.name;
    EXPECT_EQ(g.gridTop, c.top) << c.name;
    EXPECT_EQ(g.listMargin, 85) << c.name;
    EXPECT_LE(g.gridTop + c.rows * g.cellSize, a4.height / 2) << c.name;
    // The margin starts at 52 units a side, but rounding a cell up may take a little of it, as the
    // 25 columns show.
    EXPECT_GE(g.gridLeft, 50) << c.name;
  }
}

TEST_F(PrintPageTest, NeighbouringBlackCellsMeetOnPaperWithNoSeam) {
  PutGrid(program, {"***MELA**", "A...A...A", "SOLERIVAL", "A...A...A", "PESCAMELA"});
  Print(PageChoice::Puzzle);
  const QImage page = PdfRaster(pdf, 150);
  ASSERT_FALSE(page.isNull());
  // The raster shows the full 210 mm sheet while the units span its 200 mm printable width, so
  // cell comes out about 5% long. The bound of 2.8 such cells is then about 2.94 cells as printed,
  // still below three.
  const double pixelsPerUnit = page.width() / A4PaperSpace().width;
  const double cell = ComputePageGeometry(A4PaperSpace(), 9, 5).cellSize * pixelsPerUnit;
  // Three black cells side by side are one black bar, three cells long.
  EXPECT_GT(LongestBlackRun(page), 2.8 * cell) << "cell of " << cell << " pixels";
}

// Widths of the dark runs shorter than `longest` pixels along `line` of the
// raster (a row when `across`, else a column) from `from` to `to`, and how
// many of its pixels are neither black nor white.
struct LineScan {
  // A set, so lines of equal width leave one value and any deviation adds another.
  std::set<int> widths;
  int grey = 0;
};
LineScan ScanLine(const QImage& image, bool across, int line, int from, int to, int longest) {
  LineScan scan;
  int run = 0;
  for (int k = from; k <= to; ++k) {
    const int value = qGray(across ? image.pixel(k, line) : image.pixel(line, k));
    scan.grey += value > 32 && value < 224 ? 1 : 0;
    if (value < 128) {
      ++run;
    } else if (run > 0) {
      // A run of this length or more is a black cell rather than a line: runs of 1, 40 and 1 with
      // a limit of 20 leave just 1.
      if (run < longest) {
        scan.widths.insert(run);
      }
      run = 0;
    }
  }
  // A run still open at the end is not recorded, so the range has to finish on a light pixel.
  return scan;
}

TEST_F(PrintPageTest, EveryGridLineOnPaperHasOneWidthAtCommonResolutions) {
  const std::vector<std::vector<std::string>> grids = {
      {"***MELA**", "A...A...A", "SOLERIVAL", "A...A...A", "PESCAMELA"},
      {std::string(25, '.'), std::string(12, '.') + "*" + std::string(12, '.'), std::string(25, '.'),
       "**" + std::string(23, '.'), std::string(25, '.'), std::string(25, '.'), std::string(25, '.')},
  };
  for (const auto& grid : grids) {
    PutGrid(program, grid);
    Print(PageChoice::Puzzle);
    const int cols = static_cast<int>(grid.front().size());
    const int rows = static_cast<int>(grid.size());
    const PageGeometry g = ComputePageGeometry(A4PaperSpace(), cols, rows);
    for (const int dpi : {150, 300}) {
      const QImage page = PdfRaster(pdf, dpi);
      ASSERT_FALSE(page.isNull());
      // The raster includes the unprinted margin, so grid positions are shifted by it.
      const double margin = PdfMarginMillimetres / 25.4 * dpi;
      const double unit = A4PaperSpace().pointsPerUnit / 72 * dpi;
      const double cell = g.cellSize * unit;
      // Serves for rows as well as columns, because a unit is equally long both ways.
      const auto x = [&](double units) { return static_cast<int>(margin + units * unit); };
      // Across the lower part of each row of cells, clear of the numbers,
      // and down the right part of each column.
      std::set<int> widths;
      for (int r = 0; r < rows; ++r) {
        // Starts and ends 6 units outside the grid, so that the outer lines are scanned too and
        // the last one is closed by white paper.
        const LineScan scan = ScanLine(page, true, x(g.gridTop + (r + 0.75) * g.cellSize),
                                       x(g.gridLeft - 6), x(g.gridLeft + cols * g.cellSize + 6), cell / 2);
        // Grey pixels would mean that a line edge falls between two pixels and is blurred.
        EXPECT_EQ(scan.grey, 0) << cols << "x" << rows << " at " << dpi << " dpi, row " << r + 1;
        widths.insert(scan.widths.begin(), scan.widths.end());
      }
      for (int c = 0; c < cols; ++c) {
        const LineScan scan = ScanLine(page, false, x(g.gridLeft + (c + 0.75) * g.cellSize),
                                       x(g.gridTop - 6), x(g.gridTop + rows * g.cellSize + 6), cell / 2);
        EXPECT_EQ(scan.grey, 0) << cols << "x" << rows << " at " << dpi << " dpi, column " << c + 1;
        widths.insert(scan.widths.begin(), scan.widths.end());
      }
      // One pixel at 150 dpi and two at 300: the same width on paper, 1/150 inch, for lines in
      // both directions.
      EXPECT_EQ(widths, std::set<int>{dpi / 150}) << cols << "x" << rows << " at " << dpi << " dpi";
    }
  }
}

TEST(PreviewPageTest, NeighbouringBlackCellsAreOneBlackBarInThePreview) {
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  PutGrid(program, {"***MELA**", "A...A...A", "SOLERIVAL", "A...A...A", "PESCAMELA"});
  program.CurrentFile = "/giochi/prova.tvg";
  QImage image(1024, 700, QImage::Format_RGB32);
  UseScreenResolution(image);
  PaintPreviewPage(program, image, {1024, 700, 34, 25}, PrintDate);
  // Read only after painting, because PaintPreviewPage stores the grid's position and cell size in
  // program, which printing does not.
  const int middle = program.GridTop + program.CellSize / 2;
  for (int x = program.GridLeft; x < program.GridLeft + 3 * program.CellSize; ++x) {
    ASSERT_EQ(image.pixelColor(x, middle), QColor(Qt::black)) << "x " << x - program.GridLeft;
  }
  // Just inside the fourth cell, to show that the bar ends after three.
  EXPECT_EQ(image.pixelColor(program.GridLeft + 3 * program.CellSize + 3, middle + 8), QColor(Qt::white));
}

// The preview is the printed sheet in miniature, whatever the window.
TEST(PreviewPageTest, ThePreviewHasThePapersProportionsAtEveryWindowSize) {
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  PutGrid(program, {"CANEGATTO", "A...A...A", "SOLERIVAL", "A...A...A", "PESCAMELA"});
  program.CurrentFile = "/giochi/prova.tvg";
  const PageGeometry paper = ComputePageGeometry(A4PaperSpace(), 9, 5);
  // The paper gives 102 of 1024 units to a cell, close to a tenth of the printable width.
  const double paperShare = paper.cellSize / A4PaperSpace().width;

  struct Case {
    WindowMetrics window;
  } cases[] = {{{1024, 700, 34, 25}}, {{1280, 950, 34, 25}}, {{1920, 1010, 34, 25}}};
  for (const auto& c : cases) {
    QImage image(c.window.clientWidth, c.window.clientHeight, QImage::Format_RGB32);
    UseScreenResolution(image);
    PaintPreviewPage(program, image, c.window, PrintDate);
    const double pageHeight = c.window.clientHeight - c.window.panelHeight;
    // Scales the sheet's 297 mm height to the page height in pixels: a page 594 pixels high has
    // 400 printable, so a cell should be about 40.
    const double printableWidth = pageHeight / 297 * 200;
    EXPECT_NEAR(program.CellSize / printableWidth, paperShare, 0.01 * paperShare) << c.window.clientWidth;
    // The grid is centred on the page, as on paper, but for the rounding of the cells.
    EXPECT_NEAR(program.GridLeft + 9 * program.CellSize / 2.0, c.window.clientWidth / 2.0, 9 * 0.5 / 2 + 1)
        << c.window.clientWidth;
    // Three pixels in from the upper right corner of the second cell in the second row, clear of
    // the grid lines.
    EXPECT_EQ(
        image.pixelColor(program.GridLeft + 2 * program.CellSize - 3, program.GridTop + program.CellSize + 3),
        QColor(Qt::white))
        << "a white cell";
  }
}

}  // namespace
}  // namespace render
