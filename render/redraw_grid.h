#pragma once

#include <QImage>
#include <QString>

#include "grid_geometry.h"
#include "model/grid/program.h"

namespace render {

// Program name, size and file, "Quadrivo - Cruciverba 15x10  /giochi/prova.tvg".
QString GridCaption(const crossword::Program& program);

// The main window's drawing of the open crossword on its persistent image
// (client-area sized): clears it, computes CellSize, GridLeft and GridTop,
// refills CellLetters, draws the cells and, while BuildSlots numbers the
// start cells, each number. Returns false at a white cell whose answer slot
// holds "*" (solver), with the drawing stopped there.
bool RedrawGrid(crossword::Program& program, QImage& image, const WindowMetrics& window);

// The window's light grey.
inline QColor WindowBackground() { return QColor(192, 192, 192); }

// Gives an image the screen's 96 dots per inch, so point sizes come out as
// they do on screen.
void UseScreenResolution(QImage& image);

}  // namespace render
