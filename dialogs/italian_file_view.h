#pragma once

class QFileDialog;

namespace dialogs {

// Qt's own file dialog (not the desktop's) as an Italian user expects it,
// whatever the system locale: "Cartella" and "File TVG" for the type, dates
// written the Italian way, every column of the detailed list as wide as its
// heading and its texts, and the cursor in "Nome file" when it opens.
// Call after the dialog's options and labels are set, before it is shown.
void ShowFilesInItalian(QFileDialog& dialog);

}  // namespace dialogs
