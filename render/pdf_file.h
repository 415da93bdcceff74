#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <system_error>

#include "model/grid/program.h"
#include "print_page.h"

namespace render {

// The sheets of `choice` as an A4 portrait PDF document with the margins of
// PdfMarginMillimetres, titled `title`. Empty when it could not be drawn.
QByteArray PdfDocument(crossword::Program& program, const QDate& date, PageChoice choice,
                       const QString& title);

// Writes that document to `path` all or nothing: drawn in memory, written to
// a temporary file beside `path`, every write checked, then renamed over it.
// On failure an existing file is left byte for byte as it was and no
// temporary file remains. The title is the file's name. A failed write
// leaves its cause in `cause` when given (see crossword::WriteFailureCause).
bool WritePdfFile(crossword::Program& program, const QString& path, const QDate& date, PageChoice choice,
                  std::error_code* cause = nullptr);

// The name proposed for a PDF of the open crossword: beside it, with its
// name and ".pdf" (a bare name is relative to the current directory); in
// the documents folder when the crossword's folder cannot be written.
QString PdfBesideCrossword(const crossword::Program& program);

}  // namespace render
