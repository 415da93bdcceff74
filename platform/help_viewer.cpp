/*
 * Shows an HTML file in a window of its own, with a close button under the text. ShowDocument
 * reads the file before touching the window, so a failed read leaves the current document in
 * place. The first successful call with an owner also sets the position; later calls leave the
 * window where it is.
 */
#include "help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "frame_fit.h"
#include "help_viewer_texts.h"
#include "keyboard_hand_back.h"

namespace platform {
namespace {

constexpr int ButtonStrip = 34;

}  // namespace

HelpViewer::HelpViewer(QWidget* owner) : QTextBrowser(owner), owner_(owner) {
  setWindowFlag(Qt::Window);
  setObjectName("HelpViewer");
  setOpenExternalLinks(false);
  resize(720, 640);
  close_ = new QPushButton(help_viewer_texts::Close, this);
  close_->setObjectName("HelpClose");
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  // Keeps the text out of the strip where resizeEvent puts the button, which is a child of the
  // browser and not of its viewport.
  setViewportMargins(0, 0, 0, ButtonStrip);
  TakeKeyboardWhileShown(*this, this);
}

void HelpViewer::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  const QSize size = close_->sizeHint().expandedTo(QSize(90, 0));
  const QRect inside = contentsRect();
  close_->setGeometry(inside.right() - size.width() - 6,
                      inside.bottom() - ButtonStrip + (ButtonStrip - size.height()) / 2, size.width(),
                      size.height());
}

void HelpViewer::PlaceBesideOwner() {
  if (placed_ || owner_ == nullptr) {
    return;
  }
  // Set once, so a window the user has moved is not pulled back.
  placed_ = true;
  const QWidget* main = owner_->window();
  const QScreen* screen = main->screen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // Below the owner's menu bar, so its menus stay within reach.
  int top = main->geometry().top();
  if (const auto* menu = main->findChild<QMenuBar*>(); menu != nullptr && menu->isVisible()) {
    top = menu->mapToGlobal(QPoint(0, menu->height())).y() + 1;
  }
  const int height = std::min(this->height(), area.bottom() + 1 - top);
  // Lines up the right edges: an owner ending at 1000 and a width of 720 give left 280. The outer
  // max favours the left edge when the window is too wide.
  const int left = std::max(area.left(), std::min(main->geometry().right() + 1, area.right() + 1) - width());
  setGeometry(left, top, width(), std::max(height, 200));
  // Placed by its client area: its own borders then go inside the screen.
  FitFrameOnScreen(*this);
}

bool HelpViewer::ShowDocument(const QString& path, const QString& title) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return false;
  }
  setWindowTitle(title);
  // Set before the HTML, so that relative images and links are found beside the document.
  setSearchPaths({QFileInfo(path).absolutePath()});
  setHtml(QString::fromUtf8(file.readAll()));
  PlaceBesideOwner();
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace platform
