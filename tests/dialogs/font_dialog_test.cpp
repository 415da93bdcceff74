/*
 * Tests the font dialog against made-up printer and screen font lists, so the results don't depend
 * on the fonts installed, except in the last test, which looks for real families. The fixture
 * builds the dialog on first use, Prepare compares the lists behind a progress window that can be
 * cancelled, and the tests then click the controls by object name. Results are read from the
 * sample label, the program's font fields and the messages collected by the fake port.
 */
#include "dialogs/font_dialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "platform/three_d_controls.h"

namespace dialogs {
namespace {

using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;

// Counts how often a window of the given name is shown.
class ShowCounter : public QObject {
 public:
  // A filter on the application sees the events of every widget, so windows the dialog creates by
  // itself are counted too.
  explicit ShowCounter(QString name) : name_(std::move(name)) { qApp->installEventFilter(this); }
  ~ShowCounter() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == name_) {
      ++count;
    }
    // Never consumes the event: the watched window must still be shown normally.
    return false;
  }

 private:
  QString name_;
};

class FontDialogTest : public ::testing::Test {
 protected:
  FontDialogTest() {
    // The hooks read the fixture's fields when they are called, so a test may still change the
    // lists after this constructor has run.
    lists.printerFonts = [this] { return printerFonts; };
    lists.screenFonts = [this] { return screenFonts; };
    lists.available = [this](const QString& name) { return !unavailable.contains(name); };
  }

  FontDialog& Dialog() {
    // Built on first use, so a test can set up program and lists before it. After dialog.reset()
    // the next call builds a new one.
    if (!dialog) {
      dialog = std::make_unique<FontDialog>(program, lists, nullptr);
    }
    return *dialog;
  }
  // Opens as the main window does, without blocking the test.
  bool OpenDialog() {
    // False means the loading was cancelled; the dialog then stays hidden.
    if (!Dialog().Prepare()) {
      return false;
    }
    dialog->show();
    return true;
  }
  QStringList Listed() {
    QStringList names;
    auto* list = dialog->findChild<QListWidget*>("lstMatchFonts");
    for (int i = 0; i < list->count(); ++i) {
      names << list->item(i)->text();
    }
    return names;
  }
  QString Selected() { return dialog->findChild<QListWidget*>("lstMatchFonts")->currentItem()->text(); }
  QFont SampleFont() { return dialog->findChild<QLabel*>("lblFontDemo")->font(); }
  void Click(const char* name) {
    QTest::mouseClick(dialog->findChild<QAbstractButton*>(name), Qt::LeftButton);
  }
  bool Checked(const char* name) { return dialog->findChild<QAbstractButton*>(name)->isChecked(); }

  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  // Courier and Symbol are missing from the screen list, and the lower-case "arial" there must not
  // count as a match for "Arial". Three names remain in common, and the two lists order them
  // differently.
  QStringList printerFonts{"Courier", "DejaVu Serif", "Arial", "Liberation Sans", "Symbol"};
  QStringList screenFonts{"Liberation Sans", "arial", "DejaVu Serif", "Arial"};
  QStringList unavailable;
  FontLists lists;
  std::unique_ptr<FontDialog> dialog;
};

TEST_F(FontDialogTest, ListsTheFontsOfBothListsInPrinterOrderComparedWithCase) {
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(Listed(), (QStringList{"DejaVu Serif", "Arial", "Liberation Sans"}));
}

TEST_F(FontDialogTest, TheWindowsFontIsSelectedOrElseTheFirstEntry) {
  program.GridFontName = "Arial";
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(Selected(), "Arial");
  EXPECT_TRUE(SampleFont().families().contains("Arial"));

  // A new dialog is needed: an already loaded one would not show how the first selection is made.
  dialog.reset();
  // Not among the common fonts, so the first entry must be taken.
  program.GridFontName = "Courier New";
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(Selected(), "DejaVu Serif");
  EXPECT_EQ(SampleFont().families().value(0), "DejaVu Serif");
}

TEST_F(FontDialogTest, ConfirmingUntouchedSetsTheSelectedFontBoldAndNotItalic) {
  program.GridFontName = "Courier New";
  ASSERT_TRUE(OpenDialog());
  Click("cmdOK");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(program.GridFontName, "DejaVu Serif");
  // Nobody clicked the style boxes, so bold comes from their starting state, not from the program.
  EXPECT_TRUE(program.WindowFontBold);
  EXPECT_TRUE(program.PrinterFontBold);
  EXPECT_FALSE(program.WindowFontItalic);
  EXPECT_FALSE(program.PrinterFontItalic);
}

TEST_F(FontDialogTest, TheCheckBoxesChangeTheSampleAndTheConfirmedStyle) {
  ASSERT_TRUE(OpenDialog());
  // Check3D1 is italic and starts off, Check3D2 is bold and starts on; one click on each swaps the
  // style.
  Click("Check3D1");
  Click("Check3D2");
  EXPECT_TRUE(SampleFont().italic());
  EXPECT_FALSE(SampleFont().bold());
  auto* list = dialog->findChild<QListWidget*>("lstMatchFonts");
  list->setCurrentRow(2);
  EXPECT_EQ(SampleFont().families().value(0), "Liberation Sans");
  Click("cmdOK");
  EXPECT_EQ(program.GridFontName, "Liberation Sans");
  EXPECT_TRUE(program.WindowFontItalic);
  EXPECT_TRUE(program.PrinterFontItalic);
  EXPECT_FALSE(program.WindowFontBold);
  EXPECT_FALSE(program.PrinterFontBold);
}

TEST_F(FontDialogTest, AnnullaHidesTheDialogAndChangesNothing) {
  ASSERT_TRUE(OpenDialog());
  Click("Check3D1");
  // Both a style and another font are changed, so a cancel that kept either would be noticed.
  dialog->findChild<QListWidget*>("lstMatchFonts")->setCurrentRow(2);
  Click("cmdCancel");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(program.GridFontName, "Arial");
  EXPECT_FALSE(program.WindowFontItalic);
  EXPECT_FALSE(program.WindowFontBold);
}

TEST_F(FontDialogTest, TheSecondOpeningShowsNoProgressWindowAndKeepsTheCheckBoxes) {
  ShowCounter progress("CancelFont");
  int comparisons = 0;
  // Replaces the hook before the dialog is first built, to count how often the printer list is
  // asked for.
  lists.printerFonts = [&] {
    ++comparisons;
    return printerFonts;
  };
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(progress.count, 1);
  Click("Check3D1");
  Click("Check3D2");
  Click("cmdOK");

  // The same dialog object opens again: it must use the list it loaded, with no new comparison and
  // no second progress window.
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(progress.count, 1);
  EXPECT_EQ(comparisons, 1);
  EXPECT_TRUE(Checked("Check3D1"));
  EXPECT_FALSE(Checked("Check3D2"));
  EXPECT_EQ(Listed().size(), 3);
}

TEST_F(FontDialogTest, AnnullaInTheProgressWindowStopsTheLoadingAndTheNextOpeningLoadsAgain) {
  // A click queued now reaches the progress window at the first yield of
  // the comparison.
  QMetaObject::invokeMethod(
      qApp,
      [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
          // The progress window belongs to the dialog's inner workings, so it is found by object
          // name among the top-level windows.
          if (window->objectName() == "CancelFont" && window->isVisible()) {
            QTest::mouseClick(window->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
          }
        }
      },
      Qt::QueuedConnection);
  // Prepare runs the queued click while it compares, so the cancellation happens inside this call.
  EXPECT_FALSE(Dialog().Prepare());
  EXPECT_FALSE(dialog->IsLoaded());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(program.GridFontName, "Arial");
  EXPECT_FALSE(program.WindowFontBold);

  // Created only now, so the showing that was cancelled is not in the count.
  ShowCounter progress("CancelFont");
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(progress.count, 1) << "the lists are compared again";
  EXPECT_EQ(Listed().size(), 3);
}

TEST_F(FontDialogTest, AFontThatCannotBeSelectedGivesWayToArialKeepingTheCheckBoxes) {
  // The font is in both lists and can be selected, yet the availability hook refuses it;
  // confirming must then fall back to Arial.
  unavailable << "DejaVu Serif";
  program.GridFontName = "DejaVu Serif";
  ASSERT_TRUE(OpenDialog());
  Click("Check3D1");
  Click("cmdOK");
  EXPECT_EQ(port.Texts(), std::vector<std::string>{
                              "Font scelto non disponibile, verrà scelto l'Arial a video ed in stampa."});
  EXPECT_EQ(program.GridFontName, "Arial");
  EXPECT_TRUE(program.PrinterFontItalic);
  EXPECT_TRUE(program.PrinterFontBold);
}

TEST_F(FontDialogTest, WithNoCommonFontTheListStaysEmptyAndOkChangesNothing) {
  // Shares no name with the printer list, so nothing can be selected and OK has no font to set.
  screenFonts = {"Nessuno"};
  ASSERT_TRUE(OpenDialog());
  EXPECT_TRUE(Listed().isEmpty());
  Click("cmdOK");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(program.GridFontName, "Arial");
  EXPECT_FALSE(program.WindowFontBold);
  EXPECT_TRUE(port.shown.empty());
}

// The family that draws when "Arial" is asked for, and an installed family
// that draws differently: the entry a wrong preselection would pick.
struct StandIn {
  QString drawn;
  QString other;
};

StandIn ArialStandIn() {
  // QFontInfo tells the family really used for drawing, which differs from the requested name when
  // that font is not installed.
  StandIn standIn{QFontInfo(QFont("Arial")).family(), QString()};
  for (const QString& family : QFontDatabase::families()) {
    // Compared by what is drawn, since another name may resolve to the same family.
    if (family != "Arial" && QFontInfo(QFont(family)).family() != standIn.drawn) {
      standIn.other = family;
      break;
    }
  }
  return standIn;
}

TEST_F(FontDialogTest, WithoutArialTheFamilyThatDrawsItIsPreselectedAndOkChangesNothing) {
  const StandIn standIn = ArialStandIn();
  if (standIn.drawn == "Arial" || standIn.other.isEmpty()) {
    GTEST_SKIP() << "Arial is installed or no other family draws differently";
  }
  // The other family comes first in printer order, so a dialog that merely fell back to the first
  // entry would select it and fail.
  printerFonts = {standIn.other, standIn.drawn, "Symbol"};
  screenFonts = {"Symbol", standIn.drawn, standIn.other};
  program.GridFontName = "Arial";
  ASSERT_TRUE(OpenDialog());
  ASSERT_FALSE(Listed().contains("Arial"));
  EXPECT_EQ(Selected().toStdString(), standIn.drawn.toStdString());
  EXPECT_EQ(QFontInfo(SampleFont()).family().toStdString(), standIn.drawn.toStdString());

  Click("cmdOK");
  // Compares the drawn families, not the names: the stored name may differ as long as the letters
  // look the same.
  EXPECT_EQ(QFontInfo(QFont(QString::fromStdString(program.GridFontName))).family().toStdString(),
            standIn.drawn.toStdString())
      << "the grid keeps drawing the same letters";
  EXPECT_TRUE(port.shown.empty());
}

}  // namespace
}  // namespace dialogs
