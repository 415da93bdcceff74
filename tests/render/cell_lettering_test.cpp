/*
 * Rebuilds, from the font's own metrics, the rectangles that a letter and a number take up in a
 * cell with the sizes FitLettering chose, and checks that they stay in the cell and apart.
 * CentredLetterBox and NumberBox turn points into page units with the same scale, so their boxes
 * can be compared. The sizes are then held between limits: letters by their capital height as a
 * share of the cell, numbers by six points or by a third of a small cell.
 */
#include "render/cell_lettering.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace render {
namespace {

// Boxes as a PDF reader sees them: advance across, ascent plus descent down,
// in page units, for a font of `points` where a unit is `pointsPerUnit`.
struct Box {
  double left, top, right, bottom;
  // Boxes that merely touch do not overlap, as the comparisons are strict.
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// Measures at 1000 pixels, scaled down by the callers.
QFontMetricsF Metrics(QFont font) {
  font.setPixelSize(1000);
  return QFontMetricsF(font);
}

Box CentredLetterBox(const QFont& font, const CellLettering& fit, double cell, double pointsPerUnit,
                     QChar letter) {
  const QFontMetricsF m = Metrics(font);
  // Page units for each pixel measured: 6 points at 0.55 points a unit are 10.9 units, so one of
  // the 1000 pixels is 0.0109.
  const double em = fit.letterPoints / pointsPerUnit / 1000;
  const double width = m.horizontalAdvance(letter) * em;
  const double height = (m.ascent() + m.descent()) * em;
  return {(cell - width) / 2, fit.letterMiddle - height / 2, (cell + width) / 2,
          fit.letterMiddle + height / 2};
}

Box NumberBox(const QFont& font, const CellLettering& fit, double pointsPerUnit, int number) {
  const QFontMetricsF m = Metrics(font);
  const double em = fit.numberPoints / pointsPerUnit / 1000;
  const double width = m.horizontalAdvance(QString::number(number)) * em;
  const double height = (m.ascent() + m.descent()) * em;
  return {PaperNumberOffset, PaperNumberOffset, PaperNumberOffset + width, PaperNumberOffset + height};
}

TEST(CellLetteringTest, LettersFitTheCellAndClearTheNumberAtEveryCellSize) {
  // 200 mm are 566.9 points, spread over 1024 units: about 0.554 points each.
  const double pointsPerUnit = 200 / 25.4 * 72 / 1024;
  struct Case {
    const char* font;
    bool bold;
    double cell;
    int largestNumber;
  } cases[] = {
      {"Liberation Sans", false, 102, 9}, {"Liberation Sans", false, 70, 33},
      {"Liberation Sans", true, 70, 33},  {"Liberation Serif", false, 37, 150},
      {"Liberation Sans", false, 42, 33}, {"Liberation Sans", false, 207, 3},
  };
  for (const auto& c : cases) {
    QFont font(c.font);
    font.setBold(c.bold);
    const CellLettering fit = FitLettering(font, c.cell, pointsPerUnit, c.largestNumber);
    const std::string name = std::string(c.font) + (c.bold ? " bold " : " ") + std::to_string(c.cell);
    for (QChar letter : QString("AIMQW")) {
      const Box box = CentredLetterBox(font, fit, c.cell, pointsPerUnit, letter);
      EXPECT_GE(box.left, 1) << name;
      EXPECT_GE(box.top, 1) << name;
      EXPECT_LE(box.right, c.cell - 1) << name;
      EXPECT_LE(box.bottom, c.cell - 1) << name;
      for (int number : {1, c.largestNumber}) {
        EXPECT_FALSE(box.Overlaps(NumberBox(font, fit, pointsPerUnit, number)))
            << name << " letter " << letter.toLatin1() << " number " << number;
      }
    }
    QFont sized(font);
    sized.setPixelSize(1000);
    // In a cell of 102 units the limits below put a capital between 35.7 and 56.1 units high.
    const double capShare =
        QFontMetricsF(sized).capHeight() / 1000 * fit.letterPoints / pointsPerUnit / c.cell;
    EXPECT_LE(capShare, 0.55 + 1e-9) << name;
    EXPECT_GE(capShare, c.cell >= 40 ? 0.35 : 0.3) << name << ": letters still large enough to read";
  }
}

TEST(CellLetteringTest, NumbersAreSixPointsUnlessTheCellIsTooSmall) {
  const double pointsPerUnit = 0.55;
  const QFont font("Liberation Sans");
  EXPECT_DOUBLE_EQ(FitLettering(font, 70, pointsPerUnit, 33).numberPoints, 6);
  EXPECT_DOUBLE_EQ(FitLettering(font, 37, pointsPerUnit, 33).numberPoints, 6);
  const CellLettering tiny = FitLettering(font, 12, pointsPerUnit, 33);
  EXPECT_LT(tiny.numberPoints, 6);
  QFont sized(font);
  sized.setPixelSize(1000);
  const QFontMetricsF m(sized);
  // Ascent plus descent of the number must come to 12 / 3 = 4 units.
  EXPECT_NEAR((m.ascent() + m.descent()) / 1000 * tiny.numberPoints / pointsPerUnit, 12 / 3.0, 1e-6);
}

}  // namespace
}  // namespace render
