/*
 * Lays out and paints a crossword's sheets: the grid, the definition lists and the closing lines,
 * and the solved grid on a sheet of its own when asked. PrintPages, for a paged device, and
 * PaintPreviewPage, for the window's image, each fill a PageSetup and scale the painter to page
 * units, then hand over to PaintPages. List text goes through ListWriter, which asks the setup's
 * newPage for another sheet when one is full and remembers a refusal. Printing also places a
 * lattice in the setup, to which LatticeGrid fits the grid; the preview sets none and draws in
 * plain page units.
 */
#include "print_page.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

#include "cell_lettering.h"
#include "grid_painter.h"
#include "model/base/rounding.h"
#include "model/base/windows1252.h"
#include "model/grid/word_slots.h"
#include "pdf_texts.h"
#include "print_texts.h"
#include "redraw_grid.h"

namespace render {
namespace {

namespace texts = print_texts;
using crossword::RoundHalfEven;

constexpr double PointsPerMillimetre = 72 / 25.4;
constexpr double A4WidthMillimetres = 210;
constexpr double A4HeightMillimetres = 297;
constexpr int GridMargin = 50;
constexpr double ListPoints = 8.25;
// Room kept at the top and bottom of a sheet when the lists go on.
constexpr double SheetMargin = GridMargin;
// The solved grid of the last sheet, against the puzzle's cells.
constexpr double SolutionCellShare = 0.6;
// The grid's lattice on a sheet: squares of 1/150 inch (0.17 mm, the
// thinnest line every printer shows), so that a printer or a raster of the
// PDF at 150, 300, 600 or 1200 dpi draws every line the same width.
constexpr double LatticeSquaresPerInch = 150;
// Grey between two sheets of the preview, in window pixels.
constexpr int PreviewSheetGap = 12;

QString FromModel(const std::string& bytes) {
  // Text in the model is Windows-1252, while QString::fromStdString expects UTF-8.
  return QString::fromStdString(crossword::Utf8FromWindows1252(bytes));
}

QString FontFamily(const crossword::Program& program) {
  return QString::fromStdString(program.GridFontName.empty() ? "Arial" : program.GridFontName);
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
  // Painter and setup are held by reference and must outlive the writer.
  ListWriter(QPainter& painter, const PageSetup& setup, QFont font, double rightLimit)
      : painter_(painter), setup_(setup), font_(std::move(font)), rightLimit_(rightLimit) {}

  void MoveTo(double x, double y) {
    x_ = x;
    y_ = y;
  }
  void SetX(double x) { x_ = x; }
  double Y() const { return y_; }
  void SetBold(bool bold) { font_.setBold(bold); }
  bool Failed() const { return failed_; }

  // (x_, y_) is the top left of the next piece, so the ascent is added for the baseline. After a
  // refused sheet this does nothing, so callers can write on and ask Failed() at the end.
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
    // Back to 0, not to the list's margin: callers set x themselves.
    x_ = 0;
    y_ += height;
    // Breaks when the coming line would not fit whole: with a paper height of 1000 and lines of
    // 16, y = 934 stays and y = 935 starts a new sheet. Without newPage the text runs on down.
    if (setup_.newPage && y_ + height > setup_.paper.height - SheetMargin) {
      NewSheet();
    }
  }

  void NewSheet() {
    if (!setup_.newPage()) {
      failed_ = true;
    }
    y_ = SheetMargin;
  }

  // The number in bold, then the rest; a new line at `margin` first when the
  // whole entry would pass the right limit. Wider entries still run on.
  void PutDefinitionEntry(const QString& entry, double margin) {
    const int x = RoundHalfEven(x_);
    // Entry puts a blank after the number, so "12 Fiume " splits into "12" and " Fiume ".
    const qsizetype blank = entry.indexOf(' ');
    const QString number = entry.left(blank);
    const QString rest = entry.mid(blank);
    QFont regular = font_;
    regular.setBold(false);
    // With a right limit of 800, an entry 120 wide at x = 700 would reach 820 and moves to the
    // next line.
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

// Each entry ends with a blank, so the next number follows after one.
QString Entry(const crossword::Program& program, int c, int r, int dir) {
  const std::string& definition = program.Definitions(c, r, dir);
  return QString::number(program.CellNumbers(c, r)) + ' ' +
         (definition.empty() ? QString(texts::EmptyDefinition) : FromModel(definition)) + ' ';
}

bool StartsWord(const crossword::Program& program, int c, int r) {
  return program.CellLetters(c, r) != '*' && crossword::IsStartCell(program.CellKinds(c, r));
}

void PutList(ListWriter& writer, const crossword::Program& program, int dir, int margin) {
  for (int r = 1; r <= program.GridRows; ++r) {
    for (int c = 1; c <= program.GridCols; ++c) {
      const crossword::CellKind kind = program.CellKinds(c, r);
      const bool starts =
          dir == crossword::Across ? crossword::StartsAcross(kind) : crossword::StartsDown(kind);
      if (program.CellLetters(c, r) != '*' && starts) {
        writer.PutDefinitionEntry(Entry(program, c, r, dir), margin);
      }
    }
  }
}

int LargestNumber(const crossword::Program& program) {
  int largest = 0;
  for (int r = 1; r <= program.GridRows; ++r) {
    for (int c = 1; c <= program.GridCols; ++c) {
      // The same test that decides which numbers are painted, so the room kept for numbers fits
      // them; the result is 0 when no word starts.
      if (StartsWord(program, c, r)) {
        largest = std::max(largest, program.CellNumbers(c, r));
      }
    }
  }
  return largest;
}

// Page units as lattice squares: positions to the nearest square's centre,
// lengths to whole squares. Without a lattice, page units unchanged.
class LatticeGrid {
 public:
  // An empty step, with a width or height of 0 or less, means no lattice; a step of 1 and a centre
  // at the origin then make the conversions neutral, apart from whole-number rounding.
  explicit LatticeGrid(const PageSetup& setup)
      : on_(!setup.latticeStep.isEmpty()),
        step_(on_ ? setup.latticeStep : QSizeF(1, 1)),
        centre_(on_ ? setup.latticeCentre : QPointF()) {}

  // Makes the painter draw in lattice squares.
  void Enter(QPainter& painter) const {
    // Translating first puts the origin on a square's centre, so whole coordinates are centres and
    // a line of width 1 covers one row of squares.
    painter.translate(centre_);
    painter.scale(step_.width(), step_.height());
  }
  int X(double x) const { return RoundHalfEven((x - centre_.x()) / step_.width()); }
  int Y(double y) const { return RoundHalfEven((y - centre_.y()) / step_.height()); }
  // Rounded to whole squares so that equal cells stay equal: 30 units at a step of 1.25 are 24
  // squares, 3 units are 2.
  int Across(double length) const { return on_ ? RoundHalfEven(length / step_.width()) : static_cast<int>(length); }
  // Not rounded: it serves font sizes and the letters' height in the cell, which need not meet
  // square borders.
  double Down(double length) const { return length / step_.height(); }
  double LineWidth() const { return on_ ? 1 : 0; }

 private:
  // Must stay declared first: members are initialised in this order, and the two below read it.
  bool on_;
  QSizeF step_;
  QPointF centre_;
};

// The grid with its numbers, cells of `cell` units from (left, top).
void PaintPaperGrid(QPainter& painter, const crossword::Program& program, const PageSetup& setup, int left,
                    int top, int cell, bool withLetters) {
  const QString family = FontFamily(program);
  QFont shape(family);
  shape.setBold(setup.bold);
  shape.setItalic(setup.italic);
  const CellLettering lettering =
      FitLettering(shape, cell, setup.paper.pointsPerUnit, LargestNumber(program));

  const LatticeGrid lattice(setup);
  painter.save();
  lattice.Enter(painter);
  // Entering the lattice scales the painter once more, by the step; dividing font sizes by the
  // step keeps their size on paper.
  const double pointScale = lattice.Down(setup.pointScale);
  GridStyle style;
  style.left = lattice.X(left);
  style.top = lattice.Y(top);
  style.cellSize = lattice.Across(cell);
  style.letterFont = PageFont(family, lettering.letterPoints * pointScale, setup.bold, setup.italic);
  style.numberFont = PageFont(family, lettering.numberPoints * pointScale, setup.bold, setup.italic);
  style.showAnswers = program.Kind == crossword::ProgramKind::Solver;
  style.showLetters = withLetters;
  style.fillBackground = false;
  style.frameColour = Qt::black;
  style.frameOffset = lattice.Across(3);
  style.numberOffsetX = lattice.Across(PaperNumberOffset);
  style.numberOffsetY = lattice.Across(PaperNumberOffset);
  style.roundLetterHalves = false;
  style.letterMiddle = lattice.Down(lettering.letterMiddle);
  style.lineWidth = lattice.LineWidth();
  style.solidBlackCells = true;

  PaintGridCells(painter, program, style);
  for (int r = 1; r <= program.GridRows; ++r) {
    for (int c = 1; c <= program.GridCols; ++c) {
      if (StartsWord(program, c, r)) {
        PaintCellNumber(painter, style, c, r, program.CellNumbers(c, r));
      }
    }
  }
  painter.restore();
}

// The first sheet and those its lists run on to.
bool PaintListSheets(QPainter& painter, crossword::Program& program, const PageSetup& setup,
                     bool withLetters) {
  const PageGeometry g = ComputePageGeometry(setup.paper, program.GridCols, program.GridRows);
  PaintPaperGrid(painter, program, setup, g.gridLeft, g.gridTop, g.cellSize, withLetters);

  painter.setPen(Qt::black);
  ListWriter writer(painter, setup,
                    PageFont(FontFamily(program), ListPoints * setup.pointScale, true, setup.italic),
                    g.rightLimit);
  writer.MoveTo(g.listMargin, g.gridTop + g.cellSize * program.GridRows + 10);
  writer.Write(texts::AcrossHeading);
  writer.EndLine();
  writer.SetBold(false);
  writer.SetX(g.listMargin);
  PutList(writer, program, crossword::Across, g.listMargin);

  writer.EndLine();
  writer.EndLine();
  writer.SetX(g.listMargin);
  writer.SetBold(true);
  writer.Write(texts::DownHeading);
  writer.EndLine();
  writer.SetBold(false);
  writer.SetX(g.listMargin);
  PutList(writer, program, crossword::Down, g.listMargin);

  writer.EndLine();
  writer.EndLine();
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
  return !writer.Failed();
}

// A sheet of its own: the heading, then the solved grid, smaller.
bool PaintSolutionSheet(QPainter& painter, crossword::Program& program, const PageSetup& setup) {
  // This sheet needs newPage: unlike the lists, it cannot run on without it.
  if (!setup.newPage || !setup.newPage()) {
    return false;
  }
  const PageGeometry g = ComputePageGeometry(setup.paper, program.GridCols, program.GridRows);
  const int cell = RoundHalfEven(g.cellSize * SolutionCellShare);
  const QFont heading = PageFont(FontFamily(program), ListPoints * setup.pointScale, true, setup.italic);
  const QFontMetricsF metrics(heading, painter.device());
  painter.setPen(Qt::black);
  painter.setFont(heading);
  painter.drawText(QPointF(g.listMargin, SheetMargin + metrics.ascent()), pdf_texts::SolutionHeading);
  const int top = RoundHalfEven(SheetMargin + metrics.height() + GridMargin / 2.0);
  const int left = RoundHalfEven((setup.paper.width - program.GridCols * cell) / 2);
  PaintPaperGrid(painter, program, setup, left, top, cell, true);
  return true;
}

// The lattice fixed to the sheet's corner, in the page units of a painter
// scaled by (scaleX, scaleY) from the device's own units.
void PlaceLattice(PageSetup& setup, const QPagedPaintDevice& device, double scaleX, double scaleY) {
  // The device's own rounding of the margins, which the sheet's drawing keeps.
  const QPoint cornerPixels = device.pageLayout().paintRectPixels(device.logicalDpiX()).topLeft();
  const QPointF corner(static_cast<double>(cornerPixels.x()) / device.logicalDpiX(),
                       static_cast<double>(cornerPixels.y()) / device.logicalDpiY());
  const double unitsPerInchX = device.logicalDpiX() / scaleX;
  const double unitsPerInchY = device.logicalDpiY() / scaleY;
  // In device pixels a step is dpi / 150 whatever the page scale: 8 at 1200 dpi.
  setup.latticeStep = QSizeF(unitsPerInchX / LatticeSquaresPerInch, unitsPerInchY / LatticeSquaresPerInch);
  // The first square's centre, from the printable area's corner.
  const double centre = 0.5 / LatticeSquaresPerInch;
  // The lattice starts at the sheet's edge, not at the printable area: with a corner at 0.5 inch
  // and 120 units per inch, the first centre is at (1/300 - 0.5) * 120 = -59.6.
  setup.latticeCentre = QPointF((centre - corner.x()) * unitsPerInchX, (centre - corner.y()) * unitsPerInchY);
}

}  // namespace

// Paper of whatever size is PaperUnitsAcross units wide and its height follows at the same scale,
// so a layout depends on the sheet's proportions and not on the device's resolution. The width
// must be above 0, because the height is divided by a value made from it.
PaperSpace PaperSpaceOf(QSizeF printablePoints) {
  PaperSpace paper;
  paper.pointsPerUnit = printablePoints.width() / PaperUnitsAcross;
  paper.height = printablePoints.height() / paper.pointsPerUnit;
  return paper;
}

PaperSpace PaperSpaceOf(const QPaintDevice& device) {
  return PaperSpaceOf(
      QSizeF(device.width() * 72.0 / device.logicalDpiX(), device.height() * 72.0 / device.logicalDpiY()));
}

// Takes off the margins the PDF uses, so the preview lays out on the same printable area.
PaperSpace A4PaperSpace() {
  return PaperSpaceOf(QSizeF((A4WidthMillimetres - 2 * PdfMarginMillimetres) * PointsPerMillimetre,
                             (A4HeightMillimetres - 2 * PdfMarginMillimetres) * PointsPerMillimetre));
}

// The grid is centred in the upper half and the lists start below it. For 15 by 15 cells on 1000
// by 1400 units, byWidth is 896 / 15, so 60, and byHeight is 596 / 15, so 40; the smaller gives
// cells of 40, gridLeft 200, gridTop 50, listMargin 83 and rightLimit 800. cols and rows must be
// above 0.
PageGeometry ComputePageGeometry(const PaperSpace& paper, int cols, int rows) {
  PageGeometry g;
  const int byWidth = RoundHalfEven((paper.width - 2 * GridMargin - 4) / cols);
  const int byHeight = RoundHalfEven((paper.height / 2 - 2 * GridMargin - 4) / rows);
  g.cellSize = std::min(byWidth, byHeight);
  g.gridLeft = RoundHalfEven((paper.width - cols * g.cellSize) / 2);
  g.gridTop = RoundHalfEven((paper.height / 2 - rows * g.cellSize) / 2);
  g.listMargin = RoundHalfEven(paper.width / 12);
  g.rightLimit = paper.width - 200;
  return g;
}

bool PaintPages(QPainter& painter, crossword::Program& program, const PageSetup& setup, PageChoice choice) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Before the first sheet, because CellLetters decides which cells get numbers and entries.
  crossword::RefillCellLetters(program);
  // Solution fills the letters into the first grid; PuzzleAndSolution leaves it blank and adds a
  // sheet, skipped when the lists failed.
  bool drawn = PaintListSheets(painter, program, setup, choice == PageChoice::Solution);
  if (drawn && choice == PageChoice::PuzzleAndSolution) {
    drawn = PaintSolutionSheet(painter, program, setup);
  }
  painter.restore();
  return drawn;
}

int PaintPreviewPage(crossword::Program& program, QImage& image, const WindowMetrics& window, const QDate& date,
                     int scroll) {
  image.fill(WindowBackground());
  const double pageHeight = RoundHalfEven(window.clientHeight - window.panelHeight);
  const double pageWidth = pageHeight / A4HeightMillimetres * A4WidthMillimetres;
  const int pageLeft = RoundHalfEven((window.clientWidth - pageWidth) / 2);

  QPainter painter(&image);
  const QRect page(QPoint(pageLeft, window.panelHeight - scroll),
                   QPoint(window.clientWidth - pageLeft, window.clientHeight - 1 - scroll));
  const int sheetStep = page.height() + PreviewSheetGap;
  const auto drawSheet = [&painter](const QRect& sheet) {
    painter.fillRect(sheet, Qt::white);
    painter.setPen(QPen(QColor(128, 0, 0), 0));
    painter.drawRect(QRect(sheet.topLeft(), sheet.size() - QSize(1, 1)));
  };
  drawSheet(page);

  PageSetup setup;
  setup.paper = A4PaperSpace();
  const double pixelsPerMillimetre = pageWidth / A4WidthMillimetres;
  const double scale = setup.paper.pointsPerUnit / PointsPerMillimetre * pixelsPerMillimetre;
  const QPointF origin(pageLeft + PdfMarginMillimetres * pixelsPerMillimetre,
                       page.top() + PdfMarginMillimetres * pixelsPerMillimetre);
  // A font of p points must be p / pointsPerUnit page units tall, but the image turns it into p *
  // dpi / 72. At 96 dpi and 0.5 points a unit the factor is 1.5, and 8 points become 16 units.
  setup.pointScale = 72.0 / (image.logicalDpiY() * setup.paper.pointsPerUnit);
  setup.bold = program.WindowFontBold;
  setup.italic = program.WindowFontItalic;
  setup.date = date;
  // The next sheet is drawn under this one, and the drawing moves down onto it.
  int sheets = 1;
  setup.newPage = [&] {
    const QRect next = page.translated(0, sheets * sheetStep);
    ++sheets;
    // The sheet is drawn in window pixels, so the page transform is set aside, and the clip too,
    // since it would hide what lies outside the previous sheet. The new clip is set before the
    // transform returns because its rectangle is in pixels as well.
    const QTransform onSheet = painter.transform();
    const QPen pen = painter.pen();
    painter.resetTransform();
    painter.setClipping(false);
    drawSheet(next);
    painter.setPen(pen);
    painter.setClipRect(next.adjusted(1, 1, -1, -1));
    // Multiplied on the right, the shift acts in window pixels after the page scale; each call
    // adds one step to the last sheet's transform.
    painter.setTransform(onSheet * QTransform::fromTranslate(0, sheetStep));
    return true;
  };

  const PageGeometry g = ComputePageGeometry(setup.paper, program.GridCols, program.GridRows);
  // Leaves the grid's place in window pixels in the program; it holds for this `scroll`, which
  // page.top() includes.
  program.CellSize = RoundHalfEven(g.cellSize * scale);
  program.GridLeft = RoundHalfEven(origin.x() + g.gridLeft * scale);
  program.GridTop = RoundHalfEven(origin.y() + g.gridTop * scale);

  painter.setClipRect(page.adjusted(1, 1, -1, -1));
  painter.translate(origin);
  painter.scale(scale, scale);
  PaintPages(painter, program, setup, PageChoice::Solution);
  // How far the sheets reach below the first: with pages of 594 pixels the step is 606, so three
  // sheets give 1212.
  return (sheets - 1) * sheetStep;
}

bool PrintPages(crossword::Program& program, QPagedPaintDevice& device, const QDate& date,
                PageChoice choice) {
  QPainter painter;
  if (!painter.begin(&device)) {
    return false;
  }
  PageSetup setup;
  setup.paper = PaperSpaceOf(device);
  const double scaleX = device.width() / setup.paper.width;
  const double scaleY = device.height() / setup.paper.height;
  painter.scale(scaleX, scaleY);
  // Fonts already come out at true size on the device; the reciprocal undoes the painter's scale.
  setup.pointScale = 1 / scaleY;
  PlaceLattice(setup, device, scaleX, scaleY);
  setup.bold = program.PrinterFontBold;
  setup.italic = program.PrinterFontItalic;
  setup.date = date;
  setup.newPage = [&device] { return device.newPage(); };
  const bool drawn = PaintPages(painter, program, setup, choice);
  // Kept out of the condition below so that the painter is ended also when drawing failed.
  const bool ended = painter.end();
  return drawn && ended;
}

}  // namespace render
