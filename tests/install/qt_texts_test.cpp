/*
 * Checks that Qt's built-in wording turns Italian once InstallQtTranslations() has put its
 * translators into the running application. The installation comes first, since the file model and
 * the text box menu are asked for their texts right after it. If it fails, the test stops there
 * and names the package to install.
 */
#include <QCoreApplication>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include <gtest/gtest.h>

#include "platform/qt_translations.h"

namespace platform {
namespace {

// Texts keep their mnemonic and shortcut parts, so callers look for a substring with filter() and
// do not compare whole texts.
QStringList Texts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) {
      texts << action->text();
    }
  }
  return texts;
}

// Qt's own texts the user meets, in Italian once the translations are
// installed, as the package's dependency on qt6-translations-l10n promises.
TEST(QtTextsTest, TheFileChooserAndTheTextBoxMenusSpeakItalian) {
  ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance()))
      << "no qt_it.qm in " << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()
      << ": install the Debian package qt6-translations-l10n";
  QFileSystemModel files;
  EXPECT_EQ(files.headerData(0, Qt::Horizontal).toString(), "Nome");
  // Only the absence of the English wording is required here, so the exact Italian phrase may vary
  // with the catalogue.
  EXPECT_NE(files.headerData(3, Qt::Horizontal).toString(), "Date Modified");
  EXPECT_NE(files.myComputer().toString(), "My Computer");

  QLineEdit box("parola");
  // createStandardContextMenu() leaves the menu to its caller, hence the unique_ptr.
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  const QStringList texts = Texts(*menu);
  EXPECT_TRUE(texts.filter("Copia").size() == 1) << texts.join(" | ").toStdString();
  EXPECT_TRUE(texts.filter("Incolla").size() == 1) << texts.join(" | ").toStdString();
  EXPECT_TRUE(texts.filter("Copy").isEmpty()) << texts.join(" | ").toStdString();
}

}  // namespace
}  // namespace platform
