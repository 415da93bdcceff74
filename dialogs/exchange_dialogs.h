#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "model/grid/program.h"

namespace dialogs {

// Asks for a file: `proposal` is the path offered, `filter` the file type.
// An empty result means the user cancelled.
using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& proposal,
                                          const QString& filter, bool forSaving)>;

// Qt's own file dialog (the same on every system, without a window
// manager too) with Italian labels; replacing a file is asked by the flows.
FileChooser QtFileChooser();

// The File menu's imports: the chosen ipuz, .puz, XD or JPZ file becomes a new
// crossword without a name (see crossword::ImportCrossword). True when the
// crossword was replaced: the main window then reloads and redraws as after
// a new crossword (the solver also restarts its clock). A refused file is
// told and changes nothing. The caller offers to save a changed crossword
// first, as before a new one.
bool ImportIpuz(crossword::Program& program, QWidget* parent, const FileChooser& choose = QtFileChooser());
bool ImportPuz(crossword::Program& program, QWidget* parent, const FileChooser& choose = QtFileChooser());
bool ImportXd(crossword::Program& program, QWidget* parent, const FileChooser& choose = QtFileChooser());
bool ImportJpz(crossword::Program& program, QWidget* parent, const FileChooser& choose = QtFileChooser());

// The File menu's exports of the open crossword, proposing its own name
// with the format's extension in its folder (in the documents folder when
// that cannot be written); the extension is added when
// the name has none, and replacing a file is asked first. The crossword is
// not changed. True when the file was written.
bool ExportIpuz(crossword::Program& program, QWidget* parent, const FileChooser& choose = QtFileChooser());
bool ExportPuz(crossword::Program& program, QWidget* parent, const FileChooser& choose = QtFileChooser());
bool ExportXd(crossword::Program& program, QWidget* parent, const FileChooser& choose = QtFileChooser());
bool ExportWebPage(crossword::Program& program, QWidget* parent, const FileChooser& choose = QtFileChooser());

}  // namespace dialogs
