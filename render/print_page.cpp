#include "print_page.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "grid_painter.h"
#include "model/rounding.h"
#include "model/windows1252.h"
#include "model/word_slots.h"
#include "print_texts.h"
#include "redraw_grid.h"

namespace render {
namespace {

namespace texts = print_texts;
using crossword::RoundHalfEven;

constexpr int GridMargin = 50;
// Letters, numbers and lists never go below this size on the page.
constexpr double MinLetterPoints = 10;
// Preview numbers are the cell divided by this: about the share of the cell
// the 6-point numbers take on paper, and still legible on a screen page.
constexpr double PreviewNumberDivisor = 5.0;
constexpr double PaperNumberPoints = 6;
constexpr double PaperListPoints = 8.25;
// Room kept at the top and bottom of a sheet when the lists go on.
constexpr double SheetMargin = GridMargin;

QString FromModel(const std::string& bytes) {
  return QString::fromStdString(crossword::Utf8FromWindows1252(bytes));
}

QFont PageFont(const QString& family, double points, bool bold, bool italic) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// Writes text at a current position that moves on like a printer's: along
// the line after each piece, to the start of the next line at each line end.
class ListWriter {
 public:
  ListWriter(QPainter& painter, const PageSetup& setup, QFont font, double rightLimit)
      : painter_(painter), setup_(setup), font_(std::move(font)), rightLimit_(rightLimit) {}

  void MoveTo(double x, double y) {
    x_ = x;
    y_ = y;
  }
  void SetX(double x) { x_ = x; }
  void SetBold(bool bold) { font_.setBold(bold); }
  bool Failed() const { return failed_; }

  void Write(const QString& text) {
    if (failed_) {
      return;
    }
    const QFontMetricsF metrics(font_, painter_.device());
    painter_.setFont(font_);
    painter_.drawText(QPointF(x_, y_ + metrics.ascent()), text);
    x_ += metrics.horizontalAdvance(text);
  }

  void EndLine() {
    if (failed_) {
      return;
    }
    const double height = QFontMetricsF(font_, painter_.device()).height();
    x_ = 0;
    y_ += height;
    if (setup_.newPage && y_ + height > setup_.targetHeight - SheetMargin) {
      if (!setup_.newPage()) {
        failed_ = true;
      }
      y_ = SheetMargin;
    }
  }

  // The number in bold, then the rest; a new line at `margin` first when the
  // whole entry would pass the right limit. Wider entries still run on.
  void PutDefinitionEntry(const QString& entry, double margin) {
    const int x = RoundHalfEven(x_);
    const qsizetype blank = entry.indexOf(' ');
    const QString number = entry.left(blank);
    const QString rest = entry.mid(blank);
    QFont regular = font_;
    regular.setBold(false);
    if (x + QFontMetricsF(regular, painter_.device()).horizontalAdvance(entry) > rightLimit_) {
      EndLine();
      x_ = margin;
    }
    SetBold(true);
    Write(number);
    SetBold(false);
    Write(rest);
  }

 private:
  QPainter& painter_;
  const PageSetup& setup_;
  QFont font_;
  double rightLimit_;
  double x_ = 0;
  double y_ = 0;
  bool failed_ = false;
};

QString Entry(const crossword::Program& program, int c, int r, int dir, bool blankAfter) {
  const std::string& definition = program.Definitions(c, r, dir);
  QString entry = QString::number(program.CellNumbers(c, r)) + ' ' +
                  (definition.empty() ? QString(texts::EmptyDefinition) : FromModel(definition));
  if (blankAfter) {
    entry += ' ';
  }
  return entry;
}

void PutList(ListWriter& writer, const crossword::Program& program, int dir, const PageSetup& setup,
             int margin) {
  const bool paper = setup.target == PageTarget::Paper;
  for (int r = 1; r <= program.GridRows; ++r) {
    for (int c = 1; c <= program.GridCols; ++c) {
      const crossword::CellKind kind = program.CellKinds(c, r);
      const bool starts =
          dir == crossword::Across ? crossword::StartsAcross(kind) : crossword::StartsDown(kind);
      if (program.CellLetters(c, r) != '*' && starts) {
        writer.PutDefinitionEntry(Entry(program, c, r, dir, paper), margin);
      }
    }
  }
}

}  // namespace

PageGeometry ComputePageGeometry(const PageSetup& setup, int cols, int rows) {
  const bool paper = setup.target == PageTarget::Paper;
  PageGeometry g;
  const int byWidth = RoundHalfEven((setup.pageWidth - 2 * GridMargin - 4) / cols);
  const int byHeight = RoundHalfEven((setup.pageHeight / 2 - 2 * GridMargin - 4) / rows);
  g.cellSize = std::min(byWidth, byHeight);
  g.gridLeft = RoundHalfEven((setup.targetWidth - cols * g.cellSize) / 2);
  g.gridTop = RoundHalfEven(((setup.targetHeight + setup.panelHeight) / 2 - rows * g.cellSize) / 2);
  g.listMargin =
      paper ? RoundHalfEven(setup.pageWidth / 12) : RoundHalfEven(setup.pageWidth / 12 + setup.pageLeft);
  g.rightLimit = paper ? setup.pageWidth - 200 : setup.targetWidth - g.listMargin;
  return g;
}

bool PaintPageContent(QPainter& painter, crossword::Program& program, const PageSetup& setup) {
  const bool paper = setup.target == PageTarget::Paper;
  const PageGeometry g = ComputePageGeometry(setup, program.GridCols, program.GridRows);
  const QString family =
      QString::fromStdString(program.GridFontName.empty() ? "Arial" : program.GridFontName);

  GridStyle style;
  style.left = g.gridLeft;
  style.top = g.gridTop;
  style.cellSize = g.cellSize;
  const double letterPoints =
      paper ? RoundHalfEven(g.cellSize / 30.0 * 18) : RoundHalfEven(g.cellSize / 35.0 * 20);
  style.letterFont =
      PageFont(family, std::max(letterPoints, MinLetterPoints) * setup.pointScale, setup.bold, setup.italic);
  const double numberPoints = paper ? PaperNumberPoints : g.cellSize / PreviewNumberDivisor;
  style.numberFont = PageFont(family, numberPoints * setup.pointScale, setup.bold, setup.italic);
  style.showAnswers = program.Kind == crossword::ProgramKind::Solver;
  style.fillBackground = false;
  style.frameColour = Qt::black;
  style.frameOffset = paper ? 3 : 2;
  style.numberOffsetX = paper ? 1 : 2;
  style.numberOffsetY = paper ? 1 : 0;
  style.roundLetterHalves = !paper;

  painter.save();
  crossword::RefillCellLetters(program);
  PaintGridCells(painter, program, style);
  for (int r = 1; r <= program.GridRows; ++r) {
    for (int c = 1; c <= program.GridCols; ++c) {
      if (program.CellLetters(c, r) != '*' && crossword::IsStartCell(program.CellKinds(c, r))) {
        PaintCellNumber(painter, style, c, r, program.CellNumbers(c, r));
      }
    }
  }

  const double listPoints = paper ? PaperListPoints : setup.pageLeft / 29.7 / 1.4;
  painter.setPen(Qt::black);
  ListWriter writer(painter, setup, PageFont(family, listPoints * setup.pointScale, true, setup.italic),
                    g.rightLimit);
  writer.MoveTo(g.listMargin, g.gridTop + g.cellSize * program.GridRows + 10);
  writer.Write(texts::AcrossHeading);
  writer.EndLine();
  writer.SetBold(false);
  writer.SetX(g.listMargin);
  PutList(writer, program, crossword::Across, setup, g.listMargin);

  writer.EndLine();
  writer.EndLine();
  writer.SetX(g.listMargin);
  writer.SetBold(true);
  writer.Write(texts::DownHeading);
  writer.EndLine();
  writer.SetBold(false);
  writer.SetX(g.listMargin);
  PutList(writer, program, crossword::Down, setup, g.listMargin);

  for (int i = 0, ends = paper ? 2 : 3; i < ends; ++i) {
    writer.EndLine();
  }
  writer.SetX(g.listMargin);
  writer.Write(setup.date.toString(texts::DateFormat) + texts::DateLineSeparator +
               QString::fromStdString(program.CurrentFile) + texts::DateLineSeparator +
               FromModel(program.LayoutLines[1]));
  writer.EndLine();
  writer.SetX(g.listMargin);
  writer.Write(program.Kind == crossword::ProgramKind::Editor ? texts::EditorCredit : texts::SolverCredit);
  if (*texts::Contact != '\0') {
    writer.Write(QString(" ") + texts::Contact);
  }
  writer.EndLine();
  painter.restore();
  return !writer.Failed();
}

void PaintPreviewPage(crossword::Program& program, QImage& image, const WindowMetrics& window,
                      const QDate& date) {
  image.fill(WindowBackground());
  PageSetup setup;
  setup.target = PageTarget::Window;
  setup.pageHeight = RoundHalfEven(window.clientHeight - window.panelHeight);
  setup.pageWidth = setup.pageHeight / 297 * 210;
  setup.pageLeft = RoundHalfEven((window.clientWidth - setup.pageWidth) / 2);
  setup.targetWidth = window.clientWidth;
  setup.targetHeight = window.clientHeight;
  setup.panelHeight = window.panelHeight;
  setup.bold = program.WindowFontBold;
  setup.italic = program.WindowFontItalic;
  setup.date = date;

  QPainter painter(&image);
  const QRect page(QPoint(static_cast<int>(setup.pageLeft), window.panelHeight),
                   QPoint(window.clientWidth - static_cast<int>(setup.pageLeft), window.clientHeight - 1));
  painter.fillRect(page, Qt::white);
  painter.setPen(QPen(QColor(128, 0, 0), 0));
  painter.drawRect(QRect(page.topLeft(), page.size() - QSize(1, 1)));

  const PageGeometry g = ComputePageGeometry(setup, program.GridCols, program.GridRows);
  program.CellSize = g.cellSize;
  program.GridLeft = g.gridLeft;
  program.GridTop = g.gridTop;
  PaintPageContent(painter, program, setup);
}

QSizeF PrinterUserSize(const WindowMetrics& window) {
  return {static_cast<double>(window.clientWidth),
          window.clientHeight * 8.0 / 6.0 * 297.0 / 210.0 * 111.5 / 103.5};
}

bool PrintPage(crossword::Program& program, QPrinter& printer, const WindowMetrics& window,
               const QDate& date) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    return false;
  }
  const QSizeF user = PrinterUserSize(window);
  const double scaleY = printer.height() / user.height();
  painter.scale(printer.width() / user.width(), scaleY);

  PageSetup setup;
  setup.target = PageTarget::Paper;
  setup.pageWidth = setup.targetWidth = user.width();
  setup.pageHeight = setup.targetHeight = user.height();
  setup.panelHeight = window.panelHeight;
  setup.pointScale = 1 / scaleY;
  setup.bold = program.PrinterFontBold;
  setup.italic = program.PrinterFontItalic;
  setup.date = date;
  setup.newPage = [&printer] { return printer.newPage(); };
  const bool drawn = PaintPageContent(painter, program, setup);
  const bool ended = painter.end();
  return drawn && ended && printer.printerState() != QPrinter::Error;
}

}  // namespace render
