/*
 * Keeps a status panel and a hint label placed inside one client widget. The constructor styles
 * both and ends by parking the label out of sight; ShowHint brings it back, and HideHint or a
 * mouse move caught by the event filter parks it again.
 */
#include "hint_strip.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "twips.h"

namespace platform {

HintStrip::HintStrip(QWidget* client, const QString& designCaption)
    : QObject(client), client_(client), panel_(new SSPanel("Panel3D1", client)), label_(new QLabel(client)) {
  panel_->setGeometry(Twips(-90, -45, 9195, 510));
  panel_->setText(designCaption);
  panel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  panel_->setIndent(12);
  connect(panel_, &SSPanel::mouseMoved, this, &HintStrip::panelMouseMoved);

  label_->setObjectName("Label1");
  label_->setFrameStyle(QFrame::Box | QFrame::Plain);
  label_->setAutoFillBackground(true);
  QPalette hint = label_->palette();
  hint.setColor(QPalette::Window, QColor(255, 255, 224));
  hint.setColor(QPalette::WindowText, Qt::black);
  label_->setPalette(hint);
  QFont font;
  font.setFamilies({"MS Sans Serif", "Liberation Sans", "Sans Serif"});
  font.setPointSizeF(8.25);
  label_->setFont(font);
  // Without tracking, moves arrive only while a button is held, and the event filter would miss a
  // plain hover.
  label_->setMouseTracking(true);
  label_->installEventFilter(this);
  HideHint();
}

void HintStrip::SetStatus(const QString& text) {
  if (panel_->text() != text) {
    panel_->setText(text);
  }
}

void HintStrip::ShowHint(const QString& text, int left, int top) {
  if (label_->text() != text) {
    label_->setText(text);
    label_->adjustSize();
  }
  label_->move(left, top);
  label_->raise();
}

void HintStrip::HideHint() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The larger height wins, so the label stays hidden if the window later grows to the screen's
  // height: a client 700 high on a 1080 screen gives y = 1081. With no screen, the client's height
  // alone counts.
  label_->move(label_->x(), std::max(client_->height(), screen ? screen->size().height() : 0) + 1);
}

void HintStrip::Fit(int buttonTop) {
  panel_->setGeometry(panel_->x(), buttonTop - 7, client_->width() + 10, panel_->height());
}

bool HintStrip::eventFilter(QObject* watched, QEvent* event) {
  // The label never stays under the pointer.
  if (watched == label_ && event->type() == QEvent::MouseMove) {
    HideHint();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
