#pragma once

#include <QDialog>

namespace editor {

// Form3: the program's name, a picture and OK.
class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent);
};

}  // namespace editor
