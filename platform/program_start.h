#pragma once

#include <QString>
#include <QStringList>

#include "model/program.h"

namespace platform {

// The layout file named on the command line: every argument after the
// program's own, joined with blanks (a name with blanks may arrive split),
// made absolute against the folder the user started the program from.
// Empty when there is none.
QString CommandLineFile(QStringList arguments);

// The start of either program: its directory becomes the current one, a
// leftover scratch file goes, the vocabulary index is read (a missing
// LESSICO.DAT ends the program), no change is pending.
void StartProgram(crossword::Program& program, const QString& programDirectory);

}  // namespace platform
