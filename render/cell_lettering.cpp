#include "cell_lettering.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>

namespace render {
namespace {

constexpr double CapShareOfCell = 0.55;
constexpr double NumberPoints = 6;
constexpr double NumberShareOfCell = 1.0 / 3;
// Room between a letter and the cell's outline or the number, in units.
constexpr double Margin = 2;
// Qt takes no font smaller than this.
constexpr double MinPoints = 1;
// Measured at this size, where rounding to whole pixels does not matter.
constexpr int ReferencePixels = 1000;

// Font measures as shares of the em.
struct FontShares {
  double cap = 0;
  double box = 0;  // ascent plus descent
  double widestLetter = 0;
};

FontShares Measure(const QFont& font, const QString& widestOf) {
  QFont reference(font);
  reference.setPixelSize(ReferencePixels);
  const QFontMetricsF metrics(reference);
  FontShares shares;
  shares.cap = metrics.capHeight() / ReferencePixels;
  shares.box = (metrics.ascent() + metrics.descent()) / ReferencePixels;
  for (const QChar ch : widestOf) {
    shares.widestLetter = std::max(shares.widestLetter, metrics.horizontalAdvance(ch) / ReferencePixels);
  }
  return shares;
}

}  // namespace

CellLettering FitLettering(const QFont& font, double cellUnits, double pointsPerUnit, int largestNumber) {
  const FontShares letters = Measure(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const QString number = QString::number(std::max(largestNumber, 0));
  const FontShares digits = Measure(font, "0123456789");

  CellLettering fit;
  const double numberEm = std::min(NumberPoints / pointsPerUnit, cellUnits * NumberShareOfCell / digits.box);
  fit.numberPoints = std::max(numberEm * pointsPerUnit, MinPoints);
  const double numberBottom = PaperNumberOffset + numberEm * digits.box + Margin;
  const double numberRight = PaperNumberOffset + numberEm * digits.widestLetter * number.size() + Margin;

  const double inner = cellUnits - 2 * Margin;
  const double largest =
      std::min({cellUnits * CapShareOfCell / letters.cap, inner / letters.box, inner / letters.widestLetter});
  // Centred in the cell, a letter clears the number by lying below it or right of it.
  const double belowNumber = (cellUnits - 2 * numberBottom) / letters.box;
  const double rightOfNumber = (cellUnits - 2 * numberRight) / letters.widestLetter;
  const double centred = std::min(largest, std::max(belowNumber, rightOfNumber));
  // Or centred in the part of the cell below the number.
  const double lowered = std::min(largest, (cellUnits - Margin - numberBottom) / letters.box);
  double em = centred;
  fit.letterMiddle = cellUnits / 2;
  if (lowered > centred) {
    em = lowered;
    fit.letterMiddle = (numberBottom + cellUnits - Margin) / 2;
  }
  fit.letterPoints = std::max(em * pointsPerUnit, MinPoints);
  return fit;
}

}  // namespace render
