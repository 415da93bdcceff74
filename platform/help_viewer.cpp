#include "help_viewer.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

HelpViewer::HelpViewer(QWidget* owner) : QTextBrowser(owner) {
  setWindowFlag(Qt::Window);
  setObjectName("HelpViewer");
  setOpenExternalLinks(false);
  resize(720, 640);
}

bool HelpViewer::ShowDocument(const QString& path, const QString& title) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return false;
  }
  setWindowTitle(title);
  setSearchPaths({QFileInfo(path).absolutePath()});
  setHtml(QString::fromUtf8(file.readAll()));
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace platform
