#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace editor {

// "Parole a tema": the setter's words, one a line, a definition after a tab
// where wanted, with OK (also Ctrl+Return) and Annulla (also Esc). Tab
// writes the tab of a definition.
class ThemeWordsDialog : public QDialog {
  Q_OBJECT
 public:
  ThemeWordsDialog(const QString& text, QWidget* parent);

  QString Text() const;
  QPlainTextEdit* TextBox() const { return text_; }

 private:
  QPlainTextEdit* text_;
};

}  // namespace editor
