#pragma once

#include <QString>

namespace render {

// True when `folder` is an existing folder the user may create files in.
bool CanWriteIn(const QString& folder);

// The user's documents folder (XDG_DOCUMENTS_DIR, else ~/Documents), made
// when missing; the home folder when it cannot be made. Absolute.
QString DocumentsFolder();

// Where a file made from a crossword (the PDF printed without a printer,
// an export) goes: the documents folder when `folder` is there but closed
// to the user, so that a crossword opened from a read-only place such as
// the installed samples can still be printed and exported; else `folder`
// itself, also when it is gone, so that the failed write names it.
QString OutputFolder(const QString& folder);

}  // namespace render
