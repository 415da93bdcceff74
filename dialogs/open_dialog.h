#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>

#include "model/grid/program.h"
#include "platform/side_window.h"

class QComboBox;
class QListWidget;

namespace platform {
class SSCommand;
class SSPanel;
}  // namespace platform

namespace dialogs {

class FileLists;

// Form2, the open dialog of both programs: lists, a live preview of the file
// under the cursor and its header. OK copies the file into the scratch file
// and makes it the current crossword. The editor previews the letters and
// may delete files; the solver previews the player's letters and starts the
// clock. Shown without blocking while the main window is disabled.
class Form2 : public platform::SideWindow {
  Q_OBJECT
 public:
  // `handBack` runs when the dialog closes, by OK or Cancel; the dialog then
  // deletes itself.
  Form2(crossword::Program& program, std::function<void()> handBack, QWidget* owner);

  void Ok() override;
  // The preview of `name` in the folder the lists show.
  void Preview(const QString& name);
  void DeleteSelectedFile();

  FileLists& Lists() { return *lists_; }
  QLineEdit* NameBox() const { return Text1; }
  QListWidget* FileList() const { return File1; }
  const QImage& PreviewImage() const { return preview_; }
  QString PreviewCaption() const { return Label2->text(); }
  QString HeaderSummary() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ClearPreview();
  // The preview follows a name typed into the box: the file of that name
  // in the list, or nothing (no message while typing).
  void PreviewTypedName(const QString& typed);

  crossword::Program& program_;
  QLineEdit* Text1 = nullptr;
  QListWidget* File1 = nullptr;
  QListWidget* Dir1 = nullptr;
  QComboBox* Drive1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Picture1 = nullptr;
  platform::SSPanel* Panel3D1 = nullptr;
  FileLists* lists_ = nullptr;
  QImage preview_;
};

}  // namespace dialogs
