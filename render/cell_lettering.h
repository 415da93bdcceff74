#pragma once

#include <QFont>

namespace render {

// Letter and number sizes for cells of one size on paper, in points.
struct CellLettering {
  double letterPoints = 0;
  double numberPoints = 0;
  // Where the letter box is centred down the cell, in page units from its
  // top: the middle of the cell, or of the part below the number where
  // that gives the larger letters.
  double letterMiddle = 0;
};

// Where a number sits from its cell's upper left corner, in page units.
inline constexpr double PaperNumberOffset = 1;

// Sizes for the letters and numbers of `font` (family, bold, italic; its
// size is ignored) in cells of `cellUnits` page units, one unit being
// `pointsPerUnit` points long. The letters' cap height is about 55% of the
// cell; a centred letter box (advance by ascent plus descent) stays inside
// the cell less a margin and clear of the box of a number up to
// `largestNumber` in the corner. Numbers are 6 points unless that is more
// than a third of the cell.
CellLettering FitLettering(const QFont& font, double cellUnits, double pointsPerUnit, int largestNumber);

}  // namespace render
