#include "render/print_page.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "layout_text.h"
#include "render/print_job.h"
#include "render/print_texts.h"
#include "temp_dir.h"

namespace render {
namespace {

using crossword::Across;
using crossword::Down;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::PutGrid;
using crossword::testing::TempDir;

const std::string Underscores(30, '_');

// Text of a PDF (one page, or all when page is 0) as pdftotext reads it.
std::string PdfText(const std::filesystem::path& pdf, int page = 0, bool layout = false) {
  QStringList arguments;
  if (page > 0) {
    arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  }
  if (layout) {
    arguments << "-layout";
  }
  arguments << QString::fromStdString(pdf.string()) << "-";
  QProcess process;
  process.start("pdftotext", arguments);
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
      return line.mid(6).trimmed().toInt();
    }
  }
  return 0;
}

// Blanks and line breaks reduced to single blanks, so a test can look for
// a run of text wherever pdftotext broke its lines.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (char ch : text) {
    const bool blank = ch == ' ' || ch == '\n' || ch == '\f';
    if (blank && (out.empty() || out.back() == ' ')) {
      continue;
    }
    out += blank ? ' ' : ch;
  }
  return out;
}

const WindowMetrics ExampleWindow{1008, 677, 34, 25};
const QDate PrintDate(2026, 3, 7);

class PrintPageTest : public ::testing::Test {
 protected:
  PrintPageTest() {
    // 1 MELA / MAR (both), 2 ERE, 3 LA, 4 ARA, 5 RE.
    PutGrid(program, {"MELA", "ARA*", "RE*A"});
    program.CurrentFile = "/giochi/prova.tvg";
    program.Definitions(1, 1, Across) = "Frutto del melo";
    program.Definitions(1, 1, Down) = "Pi\xF9 che lago";  // Windows-1252 u grave
    program.Definitions(1, 2, Across) = "Altare antico";
    program.Definitions(2, 1, Down) = "Eredi in breve";
    program.Definitions(3, 1, Down) = "Nota musicale";
  }

  // Prints to a PDF file and returns its text.
  std::string Print(bool layout = false) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, QString::fromStdString(pdf.string()));
    EXPECT_TRUE(PrintPage(program, printer, ExampleWindow, PrintDate));
    return PdfText(pdf, 0, layout);
  }

  TempDir dir;
  std::filesystem::path pdf = dir / "pagina.pdf";
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
};

TEST_F(PrintPageTest, PaperListsNumberEachDefinitionUnderItsHeading) {
  const std::string text = Squeezed(Print());
  const std::string across =
      "ORIZZONTALI: 1 Frutto del melo 4 Altare antico 5 " + Underscores + " VERTICALI:";
  EXPECT_NE(text.find(across), std::string::npos) << text;
  const std::string down = "VERTICALI: 1 Più che lago 2 Eredi in breve 3 Nota musicale";
  EXPECT_NE(text.find(down), std::string::npos) << text;
}

TEST_F(PrintPageTest, PaperEndsWithTheDateLineAndTheCredit) {
  const std::string text = Squeezed(Print(true));
  EXPECT_NE(text.find("07-03-2026 - /giochi/prova.tvg - Autore : Prova"), std::string::npos) << text;
  EXPECT_NE(text.find(print_texts::EditorCredit), std::string::npos) << text;
  EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(PrintPageTest, TheGridShowsTheCrosswordsLettersRowByRow) {
  const std::string text = Print(true);
  std::string letters;
  for (char ch : text.substr(0, text.find("ORIZZONTALI:"))) {
    if (ch >= 'A' && ch <= 'Z') {
      letters += ch;
    }
  }
  EXPECT_EQ(letters, "MELAARAREA") << text;
}

TEST_F(PrintPageTest, ACellStartingBothWordsIsListedOnceInEachListWithTheSameNumber) {
  const std::string text = Squeezed(Print());
  const auto across = text.find("ORIZZONTALI:");
  const auto down = text.find("VERTICALI:");
  ASSERT_NE(across, std::string::npos);
  ASSERT_NE(down, std::string::npos);
  EXPECT_EQ(text.find("1 Frutto del melo", across), text.rfind("1 Frutto del melo"));
  EXPECT_GT(text.find("1 Frutto del melo", across), across);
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
          const std::string name =
              (dir == Across ? "Orizzontale " : "Verticale ") + std::to_string(c) + "-" + std::to_string(r);
          program.Definitions(c, r, dir) = name + filler;
          expected.push_back(std::to_string(program.CellNumbers(c, r)) + " " + name + filler);
        }
      }
    }
  }
  ASSERT_EQ(expected.size(), 137u);
  const std::string all = Squeezed(Print());

  const int pages = PdfPages(pdf);
  EXPECT_GE(pages, 2);
  for (const auto& entry : expected) {
    EXPECT_NE(all.find(entry), std::string::npos) << entry;
  }
  EXPECT_EQ(PdfText(pdf, 1).find(print_texts::EditorCredit), std::string::npos);
  EXPECT_NE(PdfText(pdf, pages).find(print_texts::EditorCredit), std::string::npos);
}

TEST_F(PrintPageTest, APrinterThatCannotStartReportsFailure) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdfPrinter(printer, QString::fromStdString((dir / "missing" / "pagina.pdf").string()));
  EXPECT_FALSE(PrintPage(program, printer, ExampleWindow, PrintDate));
}

TEST_F(PrintPageTest, PrintingLeavesTheWindowGeometryAlone) {
  program.CellSize = 62;
  program.GridLeft = 39;
  program.GridTop = 40;
  Print();
  EXPECT_EQ(program.CellSize, 62);
  EXPECT_EQ(program.GridLeft, 39);
  EXPECT_EQ(program.GridTop, 40);
}

class PrintCrosswordTest : public PrintPageTest {
 protected:
  void SetUp() override {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
      GTEST_SKIP() << "a printer is installed: the PDF fallback is not used";
    }
  }
};

TEST_F(PrintCrosswordTest, WithoutAPrinterThePageIsWrittenBesideTheCrosswordAndTheUserIsTold) {
  program.CurrentFile = (dir / "prova.tvg").string();
  const PrintOutcome outcome = PrintCrossword(program, ExampleWindow, PrintDate);
  TellPrintOutcome(program, outcome);

  const auto written = dir / "prova.pdf";
  EXPECT_TRUE(outcome.printed);
  EXPECT_NE(Squeezed(PdfText(written)).find("ORIZZONTALI: 1 Frutto del melo"), std::string::npos);
  EXPECT_EQ(port.Texts(), std::vector<std::string>{print_texts::PdfWritten + written.string()});
}

TEST_F(PrintCrosswordTest, AnUnwritablePdfGivesAClearMessage) {
  program.CurrentFile = (dir / "missing" / "prova.tvg").string();
  const PrintOutcome outcome = PrintCrossword(program, ExampleWindow, PrintDate);
  TellPrintOutcome(program, outcome);

  EXPECT_FALSE(outcome.printed);
  EXPECT_EQ(port.Texts(),
            std::vector<std::string>{print_texts::PdfFailed + (dir / "missing" / "prova.pdf").string()});
}

TEST(PageGeometryTest, PreviewAndPaperPlaceTheGridInTheUpperHalf) {
  struct Case {
    const char* name;
    PageSetup setup;
    int cols, rows;
    int cell, left, top, margin;
  };
  PageSetup preview;
  preview.pageHeight = 643;
  preview.pageWidth = 643 / 297.0 * 210;
  preview.pageLeft = 277;
  preview.targetWidth = 1008;
  preview.targetHeight = 677;
  preview.panelHeight = 34;
  PageSetup paper;
  paper.target = PageTarget::Paper;
  const QSizeF user = PrinterUserSize(ExampleWindow);
  paper.pageWidth = paper.targetWidth = user.width();
  paper.pageHeight = paper.targetHeight = user.height();
  paper.panelHeight = 34;
  const Case cases[] = {
      // (454.6 - 104) / 15 = 23.4, (321.5 - 104) / 10 = 21.75; ((677 + 34) / 2 - 220) / 2 = 67.75
      {"preview 15x10", preview, 15, 10, 22, 339, 68, 315},
      // (1008 - 104) / 15 = 60.3, (1375.3 / 2 - 104) / 10 = 58.4; ((1375.3 + 34) / 2 - 580) / 2 = 62.3
      {"paper 15x10", paper, 15, 10, 58, 69, 62, 84},
      {"preview 25x15", preview, 25, 15, 14, 329, 73, 315},
  };
  for (const auto& c : cases) {
    const PageGeometry g = ComputePageGeometry(c.setup, c.cols, c.rows);
    EXPECT_EQ(g.cellSize, c.cell) << c.name;
    EXPECT_EQ(g.gridLeft, c.left) << c.name;
    EXPECT_EQ(g.gridTop, c.top) << c.name;
    EXPECT_EQ(g.listMargin, c.margin) << c.name;
    EXPECT_LE(g.gridTop + c.rows * g.cellSize, c.setup.targetHeight / 2) << c.name;
  }
}

}  // namespace
}  // namespace render
