#pragma once

#include <QDialog>
#include <QLineEdit>

#include "model/grid/program.h"

class QComboBox;
class QListWidget;

namespace dialogs {

class FileLists;

// TravoSav, the save-under-a-name dialog of both programs: the author of
// header line 1, the name, the lists. Modal.
class TravoSav : public QDialog {
  Q_OBJECT
 public:
  TravoSav(crossword::Program& program, QWidget* parent);

  // Saves under the name of the box (asking before replacing a file), then
  // the scratch copy in every case, and closes. Stays open when the name
  // cannot be used. CurrentFile changes only when the file was written.
  void Ok();
  // True once OK wrote the user's file; false after Cancel, a declined
  // question or a failed write.
  bool Saved() const { return saved_; }

  FileLists& Lists() { return *lists_; }
  QLineEdit* NameBox() const { return Text1; }
  QLineEdit* AuthorBox() const { return Text2; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  crossword::Program& program_;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
  QListWidget* File1 = nullptr;
  FileLists* lists_ = nullptr;
  bool saved_ = false;
};

}  // namespace dialogs
