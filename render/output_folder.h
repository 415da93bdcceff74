#pragma once

#include <QString>

namespace render {

// True when `folder` is an existing folder the user may create files in.
bool CanWriteIn(const QString& folder);

// The user's documents folder (XDG_DOCUMENTS_DIR, else ~/Documents), made
// when missing; the home folder when it cannot be made. Absolute.
QString DocumentsFolder();

// Where a file made from a crossword (the PDF printed without a printer,
// the bitmap, an export) goes: `folder` when the user can write there, else
// the documents folder, so that a crossword opened from a read-only place
// such as the installed samples can still be printed and exported.
QString OutputFolder(const QString& folder);

}  // namespace render
