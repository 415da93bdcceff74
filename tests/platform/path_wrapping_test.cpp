/*
 * Checks that paths in messages wrap at slashes and not at hyphens. A real Qt text layout breaks
 * the text at a given width, and the lines are compared with and without KeepPathsWhole. That
 * function works through zero-width characters, so removing them must give back the original text.
 */
#include "platform/path_wrapping.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Permits a line break at its place.
constexpr QChar ZeroWidthSpace(0x200B);
// Forbids a line break at its place.
constexpr QChar WordJoiner(0x2060);

// The lines `text` breaks into at `width` pixels, zero-width characters
// taken out so that they read as the user sees them.
QStringList LinesAt(const QString& text, qreal width) {
  QTextLayout layout(text, QFont("Liberation Sans", 10));
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  QStringList lines;
  // createLine returns an invalid line once the text is used up.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    QString shown = text.mid(line.textStart(), line.textLength());
    shown.remove(ZeroWidthSpace).remove(WordJoiner);
    lines << shown.trimmed();
  }
  layout.endLayout();
  return lines;
}

TEST(PathWrappingTest, APathBreaksOnlyAfterASlashNeverAtAHyphen) {
  const QString text = "Nessuna stampante installata: la pagina è stata salvata nel file "
                       "/home/anna/mie-schede/primo.pdf";
  const QFontMetricsF metrics(QFont("Liberation Sans", 10));
  // Just wide enough for "…/mie-": the plain text breaks at the hyphen there.
  const qreal width = metrics.horizontalAdvance("/home/anna/mie-") + 2;
  // If another font moved this break, the checks below could pass without proving anything.
  ASSERT_TRUE(LinesAt(text, width).join('|').contains("mie-|schede")) << "the fixture shows the fault";
  const QStringList lines = LinesAt(KeepPathsWhole(text), width);
  EXPECT_FALSE(lines.join('|').contains("mie-|")) << lines.join('|').toStdString();
  for (const QString& line : lines) {
    // The line that ends the path has no slash to end on, so it is exempt.
    if (line.contains('/') && !line.endsWith(".pdf")) {
      EXPECT_TRUE(line.endsWith('/')) << line.toStdString();
    }
  }
  QString read = KeepPathsWhole(text);
  EXPECT_EQ(read.remove(ZeroWidthSpace).remove(WordJoiner), text) << "nothing visible changes";
}

TEST(PathWrappingTest, TextWithoutAPathIsLeftAsItIs) {
  // No slash marks a path here, so the hyphen and the double space must stay untouched.
  const QString text = "Vuoi salvare il cruciverba-prova?  Sì o no";
  EXPECT_EQ(KeepPathsWhole(text), text);
}

}  // namespace
}  // namespace platform
