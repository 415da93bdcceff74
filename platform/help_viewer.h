#pragma once

#include <QTextBrowser>

namespace platform {

// A window of its own for an HTML help document; it does not block the
// program that shows it.
class HelpViewer : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* owner);

  // Loads and shows the document, bringing the window forward. False when
  // the document cannot be read.
  bool ShowDocument(const QString& path, const QString& title);
};

}  // namespace platform
