#include "toolbar.h"

#include <QIcon>

#include "three_d_controls.h"

namespace platform {

QIcon ToolbarPicture(const char* picture) { return QIcon(QString(":/icons/%1.svg").arg(picture)); }

SSCommand* MakeToolbarButton(QWidget* parent, const ToolbarButton& entry, int top) {
  constexpr int TwipsPerPixel = 15;
  auto* button = new SSCommand(QString("Command3D%1").arg(entry.number), parent);
  button->setGeometry(entry.leftTwips / TwipsPerPixel, top, entry.widthTwips / TwipsPerPixel,
                      375 / TwipsPerPixel);
  if (entry.picture != nullptr) {
    button->setIcon(ToolbarPicture(entry.picture));
    button->setIconSize(QSize(ToolbarPictureSize, ToolbarPictureSize));
  } else {
    button->setText("Chiudi");
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
  button->setVisible(entry.alwaysShown);
  return button;
}

const ToolbarButton& FindToolbarButton(std::span<const ToolbarButton> toolbar, int number) {
  for (const auto& entry : toolbar) {
    if (entry.number == number) {
      return entry;
    }
  }
  return toolbar.front();
}

}  // namespace platform
