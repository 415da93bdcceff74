#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool InstallQtTranslations(QCoreApplication& application) {
  // Italian whatever the system's language: every other text is Italian.
  auto* translator = new QTranslator(&application);
  const QLocale italian(QLocale::Italian, QLocale::Italy);
  if (!translator->load(italian, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace platform
