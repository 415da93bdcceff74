/*
 * Lets the user pick the font of the grid letters among the families that printer and screen
 * share, and stores the choice in the program's settings. Open goes through Prepare, which has
 * FillFontList compare the two name lists behind a CancelFont window and then fill the list box. A
 * picked row passes through SelectEntry, which keeps it in selected_ and redraws the sample, while
 * the check boxes restyle the sample directly. The settings stay untouched until Confirm reads
 * selected_ and the boxes. Unload resets all this, so the next Prepare compares the lists again.
 */
#include "font_dialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "dialog_placement.h"
#include "font_dialog_texts.h"
#include "platform/keyboard_hand_back.h"
#include "platform/three_d_controls.h"
#include "platform/twips.h"

namespace dialogs {
namespace {

namespace texts = font_dialog_texts;

using platform::TwipsPerPixel;
using platform::Twips;

// The families are tried in order, so the later names serve systems that lack the first.
QFont SansSerif(double points, bool bold = false, bool italic = false) {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Liberation Sans", "Sans Serif"});
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

void PaintLightGrey(QWidget& window) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  palette.setColor(QPalette::Button, QColor(192, 192, 192));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

}  // namespace

FontLists SystemFontLists() {
  FontLists lists;
  lists.printerFonts = [] { return QFontDatabase::families(); };
  lists.screenFonts = [] { return QFontDatabase::families(); };
  lists.available = [](const QString& name) { return QFontDatabase::hasFamily(name); };
  return lists;
}

// The progress bar: dark blue from the left edge over the units done.
class CancelFont::Progress : public QWidget {
 public:
  explicit Progress(QWidget* parent) : QWidget(parent) {}
  // A total below 1 becomes 1, because paintEvent divides by it; an empty font list gives a
  // product of 0.
  void SetScale(int total) { total_ = total > 0 ? total : 1; }
  void FillTo(int units) {
    units_ = units;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Units beyond the total count as the total, so the bar cannot outgrow the window. The product
    // is formed in long long because width times units could overflow an int. With a width of 200,
    // 20 units of 50 fill 200 * 20 / 50 = 80 pixels.
    const int filled = static_cast<int>(static_cast<long long>(width()) * std::min(units_, total_) / total_);
    painter.fillRect(QRect(0, 0, filled, height()), QColor(0, 0, 128));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  int total_ = 1;
  int units_ = 0;
};

CancelFont::CancelFont(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("CancelFont");
  PaintLightGrey(*this);
  setFont(SansSerif(8.25));
  resize(3525 / TwipsPerPixel, 2085 / TwipsPerPixel);
  // It is not waited for, but nothing else may start while it runs.
  setWindowModality(Qt::ApplicationModal);

  auto* border = new QLabel(this);
  border->setFrameStyle(QFrame::Panel | QFrame::Raised);
  border->setGeometry(rect());
  auto* message = new QLabel(texts::Loading, this);
  message->setObjectName("lblCancelMsg");
  message->setWordWrap(true);
  message->setGeometry(Twips(360, 240, 2970, 495));
  picProgress = new Progress(this);
  picProgress->setObjectName("picProgress");
  picProgress->setGeometry(Twips(240, 840, 3015, 375));
  auto* cancel = new QPushButton(texts::Cancel, this);
  cancel->setObjectName("cmdCancel");
  cancel->setGeometry(Twips(720, 1440, 2055, 495));
  // The click just raises a flag and the window stays up. FillFontList reads the flag through
  // Cancelled() between comparisons and ends the loading itself.
  connect(cancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  platform::TakeKeyboardWhileShown(*this, cancel);
  CentreOnScreen(*this);
}

void CancelFont::SetScale(int total) { picProgress->SetScale(total); }

void CancelFont::FillTo(int units) { picProgress->FillTo(units); }

FontDialog::FontDialog(crossword::Program& program, FontLists lists, QWidget* parent)
    : QDialog(parent), program_(program), lists_(std::move(lists)) {
  setObjectName("FontDialog");
  setWindowTitle(texts::Caption);
  PaintLightGrey(*this);
  setFont(SansSerif(8.25));
  setFixedSize(4170 / TwipsPerPixel, 3945 / TwipsPerPixel);

  lblFList = new QLabel(texts::AvailableFonts, this);
  lblFList->setObjectName("lblFList");
  lblFList->move(180 / TwipsPerPixel, 90 / TwipsPerPixel);
  lblFList->adjustSize();

  lstMatchFonts = new QListWidget(this);
  lstMatchFonts->setObjectName("lstMatchFonts");
  lstMatchFonts->setGeometry(Twips(180, 375, 2415, 2760));
  QPalette yellow = lstMatchFonts->palette();
  yellow.setColor(QPalette::Base, QColor(255, 255, 0));
  yellow.setColor(QPalette::Text, Qt::black);
  lstMatchFonts->setPalette(yellow);
  lstMatchFonts->setFrameStyle(QFrame::Box | QFrame::Plain);

  cmdOK = new QPushButton(texts::Ok, this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(Twips(2835, 360, 1215, 375));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(texts::Cancel, this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setGeometry(Twips(2835, 810, 1215, 375));

  Check3D1 = new platform::SSCheck("Check3D1", texts::Italic, this);
  Check3D1->setGeometry(Twips(2880, 1485, 1140, 195));
  Check3D1->setFont(SansSerif(8.25, true, true));
  Check3D2 = new platform::SSCheck("Check3D2", texts::Bold, this);
  Check3D2->setGeometry(Twips(2880, 1755, 1185, 240));

  lblFontDemo = new QLabel(texts::Sample, this);
  lblFontDemo->setObjectName("lblFontDemo");
  lblFontDemo->setGeometry(Twips(180, 3330, 3885, 420));
  lblFontDemo->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblFontDemo->setAutoFillBackground(true);
  QPalette white = lblFontDemo->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  lblFontDemo->setPalette(white);

  setTabOrder(lstMatchFonts, cmdOK);
  setTabOrder(cmdOK, cmdCancel);
  setTabOrder(cmdCancel, Check3D1);
  setTabOrder(Check3D1, Check3D2);

  connect(lstMatchFonts, &QListWidget::currentRowChanged, this, &FontDialog::SelectEntry);
  // clicked answers the user alone, not setChecked, so Unload can reset the boxes without running
  // these handlers and sets the sample font itself. The handler changes a copy of the sample's
  // present font, which keeps the chosen family and the other style.
  connect(Check3D1, &QCheckBox::clicked, this, [this](bool checked) {
    QFont font = lblFontDemo->font();
    font.setItalic(checked);
    lblFontDemo->setFont(font);
  });
  connect(Check3D2, &QCheckBox::clicked, this, [this](bool checked) {
    QFont font = lblFontDemo->font();
    font.setBold(checked);
    lblFontDemo->setFont(font);
  });
  connect(cmdOK, &QPushButton::clicked, this, &FontDialog::Confirm);
  platform::TakeKeyboardWhileShown(*this, lstMatchFonts);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Unload also gives the starting state, bold on and italic off. It has to come after the
  // controls are created, since it reaches them through their pointers.
  Unload();
}

FontDialog::~FontDialog() = default;

void FontDialog::Unload() {
  hide();
  loaded_ = false;
  selected_ = -1;
  // Clearing the list would report a change of the current row, so its signals are held back until
  // it is empty.
  lstMatchFonts->blockSignals(true);
  lstMatchFonts->clear();
  lstMatchFonts->blockSignals(false);
  Check3D1->setChecked(false);
  Check3D2->setChecked(true);
  // The sample is bold and upright to agree with the two boxes just set; a change to one needs the
  // same change to the other.
  lblFontDemo->setFont(SansSerif(13.5, true));
}

bool FontDialog::Prepare() {
  if (loaded_) {
    return true;
  }
  CentreOnScreen(*this);
  // loaded_ becomes true after a complete fill, so a stopped one leaves the dialog unloaded and
  // Open does not show it.
  if (!FillFontList()) {
    Unload();
    return false;
  }
  loaded_ = true;
  return true;
}

void FontDialog::Open() {
  if (Prepare()) {
    exec();
  }
}

bool FontDialog::FillFontList() {
  const QStringList printer = lists_.printerFonts();
  const QStringList screen = lists_.screenFonts();
  QStringList common;
  {
    // The inner block bounds the life of the progress window: it is gone before the list box is
    // filled, and also when the loop returns early.
    CancelFont progress(this);
    progress.SetScale(static_cast<int>(printer.size() * screen.size()));
    progress.show();
    for (qsizetype i = 0; i < printer.size(); ++i) {
      for (qsizetype j = 0; j < screen.size(); ++j) {
        // The comparison runs on the interface thread, so without this call the bar would not
        // repaint and a click on the cancel button would not arrive before the loop ended.
        QApplication::processEvents();
        if (progress.Cancelled()) {
          return false;
        }
        const bool same = printer[i] == screen[j];
        if (same) {
          common.append(printer[i]);
        }
        progress.FillTo(static_cast<int>((j + 1) * (i + 1)));
        if (same) {
          // The first match settles this printer font, so a name repeated in the screen list is
          // still added once. The result keeps the order of the printer list.
          break;
        }
      }
    }
  }
  // "Arial" is seldom installed under that name: the entry to preselect is
  // the family that really draws it, so OK without a choice changes nothing.
  const QString current = QString::fromStdString(program_.GridFontName);
  const QString drawn = QFontInfo(QFont(current)).family();
  int selection = -1;
  // Row 0 is the last resort, used when neither the stored name nor the family that draws it is in
  // the list.
  int standIn = 0;
  lstMatchFonts->blockSignals(true);
  for (const QString& name : common) {
    if (name.isEmpty()) {
      continue;
    }
    if (name == current) {
      // The count before addItem is the row this name is about to get. Counting rows rather than
      // loop steps keeps the number right when empty names are skipped: for "", "A", "B" the row
      // of "B" is 1.
      selection = lstMatchFonts->count();
    }
    if (name == drawn) {
      standIn = lstMatchFonts->count();
    }
    lstMatchFonts->addItem(name);
  }
  if (selection < 0) {
    selection = standIn;
  }
  lstMatchFonts->blockSignals(false);
  if (lstMatchFonts->count() > 0) {
    lstMatchFonts->setCurrentRow(selection);
    // The direct call sets selected_ and the sample even if the row was already current and no
    // signal comes. Running SelectEntry twice for one row gives the same result.
    SelectEntry(selection);
  }
  return true;
}

void FontDialog::SelectEntry(int index) {
  // The list reports -1 when it has no current row; the earlier choice then stays in force.
  if (index < 0 || index >= lstMatchFonts->count()) {
    return;
  }
  selected_ = index;
  QFont font = lblFontDemo->font();
  font.setFamilies({lstMatchFonts->item(index)->text()});
  lblFontDemo->setFont(font);
}

void FontDialog::Confirm() {
  // The dialog is hidden before a possible message. Hiding does not empty the list, so selected_
  // still points to a valid row below.
  accept();
  if (selected_ < 0) {
    return;
  }
  QString name = lstMatchFonts->item(selected_)->text();
  if (!lists_.available(name)) {
    program_.Messages.Tell(texts::Unavailable);
    name = "Arial";
  }
  program_.GridFontName = name.toStdString();
  program_.PrinterFontItalic = Check3D1->isChecked();
  program_.PrinterFontBold = Check3D2->isChecked();
  program_.WindowFontItalic = Check3D1->isChecked();
  program_.WindowFontBold = Check3D2->isChecked();
}

}  // namespace dialogs
