#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <functional>

#include "model/files/templates.h"
#include "model/grid/program.h"
#include "platform/side_window.h"

namespace editor {

class ModelThumbnail;

// FormNew: a new crossword from a typed size or from one of the predefined
// models of TRAVONEW.DAT, written to the scratch file under the name
// "NUOVOSCH.TVG". Shown without blocking while the main window is disabled.
class FormNew : public platform::SideWindow {
  Q_OBJECT
 public:
  // `templateFile` is TRAVONEW.DAT; `handBack` runs when the dialog closes,
  // after which it deletes itself.
  FormNew(crossword::Program& program, QString templateFile, std::function<void()> handBack, QWidget* owner);

  // Reads TRAVONEW.DAT and draws its models; run each time the dialog is
  // shown. A damaged file ends the program.
  void ShowModels();

  void NewFromSize();
  void Ok() override { NewFromSize(); }
  // Model `k` of the thumbnails (0..11); nothing for a thumbnail without one.
  void NewFromTemplate(int k);

  QLineEdit* ColumnsBox() const { return Text1; }
  QLineEdit* RowsBox() const { return Text2; }
  QString ThumbnailLabel(int k) const { return labels_[k]->text(); }
  int ModelCount() const { return static_cast<int>(models_.models.size()); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:

  crossword::Program& program_;
  QString templateFile_;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
  std::array<ModelThumbnail*, crossword::MaxTemplateModels> thumbnails_{};
  std::array<QLabel*, crossword::MaxTemplateModels> labels_{};
  crossword::TemplateFile models_;
};

}  // namespace editor
