#pragma once

#include <QImage>
#include <QString>

#include <string>

#include "model/grid/program.h"

namespace render {

// Saves `image` (the window's persistent image) as a Windows bitmap under a
// name the user types, proposed from `lastName` ("NONOME.BMP" when empty).
// An empty answer or Cancel at the overwrite question writes nothing and
// keeps `lastName`; otherwise `lastName` becomes the answer, also when the
// write failed, so the name can be corrected next time. A bare name is
// relative to the current directory, or to the documents folder (named in
// the prompt instead of `programDirectory`) when the current directory
// cannot be written.
void ExportGridBitmap(crossword::Program& program, const QImage& image, std::string& lastName,
                      const QString& programDirectory);

}  // namespace render
