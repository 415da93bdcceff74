#pragma once

#include <QTextBrowser>

class QPushButton;

namespace platform {

// A window of its own for an HTML help document; it does not block the
// program that shows it. It opens beside its owner, below the owner's menu
// bar, and carries its own "Chiudi" button (Escape too), because without a
// window manager it has no title bar to close it by.
class HelpViewer : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* owner);

  // Loads and shows the document, bringing the window forward. False when
  // the document cannot be read.
  bool ShowDocument(const QString& path, const QString& title);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceBesideOwner();

  QWidget* owner_;
  QPushButton* close_ = nullptr;
  bool placed_ = false;
};

}  // namespace platform
