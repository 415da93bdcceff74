// Run on a small screen at scale 2 and on 1024x768 at scale 1 (see
// CMakeLists.txt): the checks hold on any screen.
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "dialogs/dialog_placement.h"
#include "dialogs/font_dialog.h"
#include "dialogs/open_dialog.h"
#include "dialogs/save_dialog.h"
#include "editor/new_crossword_dialog.h"
#include "editor/words_table.h"
#include "fake_message_port.h"
#include "model/grid/program.h"
#include "platform/persistent_canvas.h"
#include "platform/toolbar.h"

namespace {

using crossword::testing::FakeMessagePort;

// Asked again at each call and without the room taken by panels, so sizes derived from it suit
// whatever screen the test runs on.
QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Whether `inner`, a descendant of `window`, can be seen inside the window
// as it is now (not scrolled away, not clipped by the window's edge).
bool SeenInside(const QWidget& window, const QWidget& inner) {
  // Starts from the full rectangle of `inner` in window coordinates and cuts it by each ancestor
  // in between, such as a scroll area's viewport. A 60x20 label half below the viewport's edge
  // shrinks to 60x10.
  QRect seen(inner.mapTo(&window, QPoint(0, 0)), inner.size());
  for (const QWidget* up = inner.parentWidget(); up != nullptr && up != &window; up = up->parentWidget()) {
    seen &= QRect(up->mapTo(&window, QPoint(0, 0)), up->size());
  }
  // The window itself is not part of the loop, so its own edge is tested here. A partly visible
  // widget counts as not seen, because any cut makes the two rectangles differ.
  return seen == QRect(inner.mapTo(&window, QPoint(0, 0)), inner.size()) && window.rect().contains(seen);
}

// Uses the frame, not the client area, so a title bar or border beyond the edge fails too.
void ExpectWhollyOnScreen(const QWidget& window, const char* name) {
  const QRect frame = window.frameGeometry();
  EXPECT_TRUE(Available().contains(frame))
      << name << ": frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
      << " on " << Available().width() << "x" << Available().height();
}

// One dialog to try: `okButton` is the object name findChild() looks for, and `make` returns a new
// dialog that the caller must delete.
struct DialogCase {
  const char* name;
  const char* okButton;
  std::function<QWidget*(crossword::Program&, QWidget* owner)> make;
};

// Gives each dialog a visible owner that fills the available area. `messages` is declared before
// `program`, which is constructed with it, so it also outlives the program when the members are
// destroyed in reverse order.
class DialogsOnScreenTest : public ::testing::TestWithParam<DialogCase> {
 protected:
  DialogsOnScreenTest() : program(crossword::ProgramKind::Editor, messages) {
    owner.setGeometry(Available());
    owner.show();
  }
  FakeMessagePort messages;
  crossword::Program program;
  QWidget owner;
};

TEST_P(DialogsOnScreenTest, TheDialogAndItsOkButtonAreWhollyOnTheScreen) {
  const DialogCase& c = GetParam();
  // The dialog has a parent as well as this unique_ptr. The pointer goes first, at the end of the
  // test body, and a destroyed QObject leaves its parent's child list, so `owner` does not delete
  // it a second time.
  std::unique_ptr<QWidget> dialog(c.make(program, &owner));
  dialog->show();
  // Lets the pending show, resize and layout events run; the geometry read before that could still
  // be provisional.
  QCoreApplication::processEvents();
  // Width and height are checked apart from the position, so a failure tells a dialog that is too
  // large from one that is misplaced.
  EXPECT_LE(dialog->frameGeometry().width(), Available().width()) << c.name;
  EXPECT_LE(dialog->frameGeometry().height(), Available().height()) << c.name;
  ExpectWhollyOnScreen(*dialog, c.name);
  auto* ok = dialog->findChild<QWidget*>(c.okButton);
  ASSERT_NE(ok, nullptr) << c.name;
  if (auto* scroll = dialog->findChild<QScrollArea*>()) {
    // Too large for the screen: OK is there when scrolled to.
    scroll->ensureWidgetVisible(ok, 0, 0);
  }
  EXPECT_TRUE(SeenInside(*dialog, *ok)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryCentredDialog, DialogsOnScreenTest,
    ::testing::Values(DialogCase{"new crossword", "Command3D1",
                                 [](crossword::Program& program, QWidget* owner) -> QWidget* {
                                   return new editor::FormNew(
                                       program, "TRAVONEW.DAT", [] {}, owner);
                                 }},
                      DialogCase{"open", "Command3D1",
                                 [](crossword::Program& program, QWidget* owner) -> QWidget* {
                                   return new dialogs::Form2(
                                       program, [] {}, owner);
                                 }},
                      DialogCase{"save", "Command3D1",
                                 [](crossword::Program& program, QWidget* owner) -> QWidget* {
                                   return new dialogs::TravoSav(program, owner);
                                 }},
                      DialogCase{"words table", "Command3D1",
                                 [](crossword::Program& program, QWidget* owner) -> QWidget* {
                                   return new editor::TravoBro(program, owner);
                                 }},
                      DialogCase{"font", "cmdOK",
                                 [](crossword::Program& program, QWidget* owner) -> QWidget* {
                                   // Fixed lists replace the installed fonts, which keeps the
                                   // dialog's contents the same on every machine.
                                   dialogs::FontLists lists;
                                   lists.printerFonts = [] { return QStringList{"Arial", "Courier"}; };
                                   lists.screenFonts = [] { return QStringList{"Arial", "Courier"}; };
                                   lists.available = [](const QString&) { return true; };
                                   auto* dialog = new dialogs::FontDialog(program, lists, owner);
                                   dialog->Prepare();
                                   return dialog;
                                 }}),
    [](const ::testing::TestParamInfo<DialogCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "new
      // crossword" becomes "new_crossword".
      QString name = info.param.name;
      return name.replace(' ', '_').toStdString();
    });

// A window twice the screen's size, with its children in a box layout.
std::unique_ptr<QWidget> OversizedLaidOutWindow() {
  auto window = std::make_unique<QWidget>();
  window->setObjectName("Grande");
  auto* layout = new QVBoxLayout(window.get());
  auto* top = new QLabel("in cima", window.get());
  top->setObjectName("Top");
  auto* tall = new QWidget(window.get());
  tall->setObjectName("Tall");
  // With 1024x768 available this child is 2048x1536. Its fixed size feeds the layout's size hint,
  // so the window's hint is at least as large.
  tall->setFixedSize(Available().size() * 2);
  auto* bottom = new QLabel("in fondo", window.get());
  bottom->setObjectName("Bottom");
  layout->addWidget(top, 0, Qt::AlignLeft);
  layout->addWidget(tall, 3);
  layout->addWidget(bottom, 0, Qt::AlignLeft);
  window->adjustSize();
  // adjustSize() limits a top-level window to two thirds of the screen, so it is this fixed size
  // that makes the window too large.
  window->setFixedSize(window->sizeHint());
  return window;
}

TEST(FitOnScreenTest, AWindowLargerThanTheScreenScrollsItsLaidOutContents) {
  auto window = OversizedLaidOutWindow();
  // Called before show(), on a window without any scroll area; the one found below has been added
  // by this call.
  dialogs::CentreOnScreen(*window);
  window->show();
  QCoreApplication::processEvents();
  ExpectWhollyOnScreen(*window, "laid out");
  auto* scroll = window->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  // findChild() searches all levels, so the labels are found by name even if they now sit deeper
  // than directly under the window.
  auto* top = window->findChild<QWidget*>("Top");
  auto* bottom = window->findChild<QWidget*>("Bottom");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  EXPECT_TRUE(SeenInside(*window, *top));
  // The tall child pushes this label down by two screen heights. Checking that it is out of view
  // first gives the check after scrolling its meaning.
  EXPECT_FALSE(SeenInside(*window, *bottom));
  scroll->ensureWidgetVisible(bottom);
  EXPECT_TRUE(SeenInside(*window, *bottom));
  // The layout still arranges the contents one under the other.
  EXPECT_LT(top->mapTo(window.get(), QPoint()).y(),
            window->findChild<QWidget*>("Tall")->mapTo(window.get(), QPoint()).y());
}

TEST(FitOnScreenTest, AWindowLargerThanTheScreenKeepsHandPlacedChildrenWhereTheyWere) {
  QWidget window;
  // No layout here: on 1024x768 the window is 1324x968 and the label sits at (1264, 948), flush
  // with the bottom right corner. A scroll area sized only to the screen would not reach it.
  window.setFixedSize(Available().size() + QSize(300, 200));
  auto* corner = new QLabel("angolo", &window);
  corner->setObjectName("Corner");
  corner->setGeometry(window.width() - 60, window.height() - 20, 60, 20);
  auto* hidden = new QLabel("nascosto", &window);
  hidden->hide();
  dialogs::CentreOnScreen(window);
  window.show();
  QCoreApplication::processEvents();
  ExpectWhollyOnScreen(window, "hand placed");
  auto* scroll = window.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  // geometry() is relative to the parent, so the numbers must stay the same whichever widget now
  // holds the label.
  EXPECT_EQ(corner->geometry(),
            QRect(Available().width() + 300 - 60, Available().height() + 200 - 20, 60, 20));
  // A child hidden with hide() does not appear along with its parent, and giving the contents a
  // scroll area must not bring it back.
  EXPECT_TRUE(hidden->isHidden());
  scroll->ensureWidgetVisible(corner, 0, 0);
  EXPECT_TRUE(SeenInside(window, *corner));
}

TEST(FitOnScreenTest, AWindowThatFitsIsLeftAsItIs) {
  QWidget window;
  auto* child = new QLabel("piccolo", &window);
  // Half the screen in both directions fits with room to spare, so the call may move the window
  // but must leave its size, its child's parent and the lack of a scroll area alone.
  window.setFixedSize(Available().size() / 2);
  dialogs::CentreOnScreen(window);
  EXPECT_EQ(child->parentWidget(), &window);
  EXPECT_EQ(window.findChild<QScrollArea*>(), nullptr);
  EXPECT_EQ(window.size(), Available().size() / 2);
}

TEST(KeepOnScreenTest, AWindowPastAnEdgeIsMovedBackTheLeastNeeded) {
  QWidget window;
  window.resize(200, 100);
  window.show();
  QCoreApplication::processEvents();
  // Measured after the window is shown and the events have run, since the frame is added by the
  // window system and is unknown before.
  const QMargins frame = dialogs::FrameMargins(window);
  const QRect area = Available();
  // On an area 1024 wide starting at 0, right() is 1023 and the window starts at 973, so its 200
  // pixels run over the right edge. Only x has to change; y must remain 10 below the top.
  window.move(area.right() - 50, area.top() + 10);
  dialogs::KeepOnScreen(window);
  EXPECT_EQ(window.frameGeometry().right(), area.right());
  EXPECT_EQ(window.pos().y(), area.top() + 10);
  // Now two edges are crossed at once, the left by 80 pixels and the bottom by nearly the whole
  // height, and each direction is corrected on its own.
  window.move(area.left() - 80, area.bottom());
  dialogs::KeepOnScreen(window);
  EXPECT_EQ(window.pos().x(), area.left());
  EXPECT_EQ(window.frameGeometry().bottom(), area.bottom());
  // The client height is still 100: the window has been moved, not shrunk to fit.
  EXPECT_EQ(window.frameGeometry().height(), 100 + frame.top() + frame.bottom());
}

TEST(PersistentCanvasTest, TheImageHasOnePixelPerDevicePixel) {
  QWidget window;
  auto* canvas = new platform::PersistentCanvas(Qt::white, &window);
  canvas->resize(120, 80);
  window.show();
  QCoreApplication::processEvents();
  const qreal ratio = canvas->devicePixelRatioF();
  EXPECT_EQ(ratio, QGuiApplication::primaryScreen()->devicePixelRatio());
  const QImage& image = canvas->Image();
  // At ratio 2 a 120x80 canvas needs a 240x160 image, while its device independent size stays
  // 120x80. toSize() rounds if the ratio is fractional.
  EXPECT_EQ(image.size(), (QSizeF(120, 80) * ratio).toSize());
  EXPECT_EQ(image.devicePixelRatio(), ratio);
  EXPECT_EQ(image.deviceIndependentSize(), QSizeF(120, 80));
  // Fonts keep their logical size: the ratio scales them.
  EXPECT_EQ(image.logicalDpiX(), 96);
}

TEST(PersistentCanvasTest, ALogicalPixelCoversRatioSquaredDevicePixels) {
  QWidget window;
  auto* canvas = new platform::PersistentCanvas(Qt::white, &window);
  canvas->resize(40, 40);
  window.show();
  QCoreApplication::processEvents();
  {
    // The painter has its own block so that it has finished with the image before the pixels are
    // read. It works in logical coordinates, because the image carries the ratio.
    QPainter painter(&canvas->Image());
    painter.fillRect(QRect(10, 10, 1, 1), Qt::black);
  }
  const QImage& image = canvas->Image();
  // The counts below are exact for whole ratios. At ratio 2 the logical pixel (10, 10) covers
  // columns and rows 20 and 21, four black pixels, and column 22 is white again.
  const int ratio = qRound(image.devicePixelRatio());
  int black = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      black += image.pixelColor(x, y) == Qt::black;
    }
  }
  EXPECT_EQ(black, ratio * ratio);
  EXPECT_EQ(image.pixelColor(10 * ratio, 10 * ratio), Qt::black);
  EXPECT_EQ(image.pixelColor(10 * ratio + ratio, 10 * ratio), Qt::white);
}

TEST(PersistentCanvasTest, TheWindowShowsTheImageAtFullResolution) {
  QWidget window;
  window.resize(60, 60);
  auto* canvas = new platform::PersistentCanvas(Qt::white, &window);
  canvas->resize(60, 60);
  window.show();
  QCoreApplication::processEvents();
  {
    QPainter painter(&canvas->Image());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    // An antialiased circle has grey edge pixels, which any scaling between image and window would
    // change.
    painter.drawEllipse(QRectF(5, 5, 40, 40));
  }
  canvas->repaint();
  const QImage shown = canvas->grab().toImage();
  const QImage& drawn = canvas->Image();
  ASSERT_EQ(shown.size(), drawn.size());
  // QImage compares formats as well as pixels, and the grabbed picture may use another format than
  // the canvas, so both are converted first.
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
}

QStringList ToolbarPictureNames() {
  QStringList names;
  QDirIterator pictures(":/icons", {"*.svg"}, QDir::Files);
  while (pictures.hasNext()) {
    names.append(QFileInfo(pictures.next()).completeBaseName());
  }
  return names;
}

// Counts only alpha 255; the half transparent pixels along an antialiased edge are left out.
int OpaquePixels(const QImage& image) {
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      opaque += qAlpha(image.pixel(x, y)) == 255;
    }
  }
  return opaque;
}

// A bitmap picture would come back at its own size (a 20 pixel one blown up
// looks blocky); a missing SVG engine gives no picture at all.
TEST(ToolbarPictureTest, EveryPictureIsDrawnAtTwiceTheSizeForADoubleScreen) {
  const QStringList names = ToolbarPictureNames();
  // Without this bound an empty resource folder would let the loop below pass without checking
  // anything.
  ASSERT_GE(names.size(), 16);
  for (const QString& name : names) {
    // Held in a variable because constData() points into it and is used until the end of the loop
    // body.
    const QByteArray latin = name.toLatin1();
    const QIcon icon = platform::ToolbarPicture(latin.constData());
    const QSize logical(platform::ToolbarPictureSize, platform::ToolbarPictureSize);
    const QPixmap single = icon.pixmap(logical, 1.0);
    // The size is logical and the second argument is the device pixel ratio, so the pixmap must
    // have twice as many pixels each way and report ratio 2.
    const QPixmap twice = icon.pixmap(logical, 2.0);
    EXPECT_EQ(single.size(), logical) << latin.constData();
    EXPECT_EQ(twice.size(), logical * 2) << latin.constData();
    EXPECT_EQ(twice.devicePixelRatio(), 2.0) << latin.constData();
    // Most of a picture is drawn, not transparent.
    const QImage image = twice.toImage().convertToFormat(QImage::Format_ARGB32);
    // The bar is a quarter of the area fully opaque: a 40x40 image needs more than 400 such
    // pixels. An empty pixmap would have none.
    EXPECT_GT(OpaquePixels(image), image.width() * image.height() / 4) << latin.constData();
  }
}

}  // namespace
