#pragma once

#include <QString>

#include "model/grid/grid_cursor.h"
#include "model/grid/program.h"

class QImage;
class QKeyEvent;

namespace frame {

// A letter typed on the grid: A-Z from the key's text, lower case raised and
// accents dropped ("è" is E); 0 for anything else.
char GridLetter(const QString& text);

// The keys that move a cursor over the grid: the arrows, Tab and Shift+Tab
// (next and previous word). False, with the cursor left alone, for any
// other key or with Ctrl, Alt or Meta held.
bool MoveGridCursor(crossword::GridCursor& cursor, const crossword::Program& program, const QKeyEvent& event);

// Tints the cursor's word and, darker, its cell on the grid just drawn on
// `image`; letters and lines stay black. Nothing when no cell is selected.
void PaintGridCursor(const crossword::GridCursor& cursor, const crossword::Program& program, QImage& image);

}  // namespace frame
