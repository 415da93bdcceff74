#pragma once

class QCoreApplication;

namespace platform {

// Qt's own texts in Italian, as the programs' own are: the file chooser's
// columns and places, the text boxes' context menus, the standard buttons.
// Reads qt_it.qm from Qt's translations folder (Debian's
// qt6-translations-l10n); false, and Qt's English texts, when it is not
// there. The translator belongs to `application`.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace platform
