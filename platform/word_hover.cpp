/*
 * Turns a pointer position into feedback in three steps: find the cell, find the direction of a
 * word there, then set pointer, status and hint together. Each early return hides the hint, so
 * none stays behind from an earlier word.
 */
#include "word_hover.h"

#include <QString>

#include "hint_strip.h"
#include "model/base/windows1252.h"
#include "model/grid/grid_editing.h"
#include "screen_pointer.h"

namespace platform {
namespace {

// The texts the grid shows about the word under the pointer.
constexpr const char* AcrossStatus = " orizzontale ";
constexpr const char* DownStatus = " verticale ";
constexpr const char* AcrossLabel = " oriz. -";
constexpr const char* DownLabel = " vert. -";
constexpr const char* NoWordStatus = "Immetti definizioni ";

}  // namespace

void ShowWordUnderPointer(crossword::Program& program, HintStrip& strip, int clientWidth, int x, int y) {
  const auto cell = crossword::CellAtPoint(program, x, y);
  // Off the grid the status text is left as it was; over a cell without a word it becomes the
  // prompt.
  if (!cell) {
    SetScreenPointer(program, PointerDefault);
    strip.HideHint();
    return;
  }
  const int dir = crossword::WordDirectionAtPoint(program, *cell, x, y);
  if (dir == 0) {
    SetScreenPointer(program, PointerDefault);
    strip.SetStatus(NoWordStatus);
    strip.HideHint();
    return;
  }
  const QString number = " " + QString::number(program.CellNumbers(cell->col, cell->row));
  // Definitions are held in Windows-1252 and must be converted before Qt shows them.
  const QString definition =
      QString::fromStdString(crossword::Utf8FromWindows1252(program.Definitions(cell->col, cell->row, dir)));
  QString hint;
  if (dir == crossword::Across) {
    SetScreenPointer(program, PointerLeftRight);
    strip.SetStatus(number + AcrossStatus);
    hint = " " + number + AcrossLabel + definition + " ";
  } else {
    SetScreenPointer(program, PointerUpDown);
    strip.SetStatus(" " + number + DownStatus);
    hint = " " + number + DownLabel + definition + " ";
  }
  // Shown first at the left edge with its text, because the final place depends on the label's
  // width.
  strip.ShowHint(hint, 0, y + 12);
  const int width = strip.Label()->width();
  // With a client width of 600 and a label of 100, x = 550 would pass the edge (650), so the hint
  // starts at 600 - 1 - 100 = 499; x = 300 fits and gives 281.
  strip.ShowHint(hint, x + width > clientWidth ? clientWidth - 1 - width : x - 19, y + 12);
}

}  // namespace platform
