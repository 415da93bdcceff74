/*
 * Builds the save and PDF export dialogs for both program kinds and measures their labels, to
 * catch text that is cut off or hidden under a field. The dialogs are never shown; the checks rely
 * on the geometry set when they are constructed.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "dialogs/pdf_export_dialog.h"
#include "dialogs/save_dialog.h"
#include "fake_message_port.h"
#include "model/grid/program.h"

namespace dialogs {
namespace {

using crossword::Program;
using crossword::ProgramKind;

// Every label shows its whole text: it is as tall as its text needs and no
// box, list or drop-down of the dialog covers any part of it.
void ExpectEveryLabelWhole(const QWidget& dialog, const char* name) {
  const auto boxes = dialog.findChildren<QWidget*>();
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    // isHidden is true only for widgets hidden explicitly; isVisible would be false for all of
    // them here, as the dialog is not shown.
    if (label->text().isEmpty() || label->isHidden()) {
      continue;
    }
    const std::string text = label->text().toStdString();
    EXPECT_GE(label->height(), label->sizeHint().height()) << name << ": " << text;
    for (const QWidget* box : boxes) {
      const bool field = qobject_cast<const QLineEdit*>(box) != nullptr ||
                         qobject_cast<const QListWidget*>(box) != nullptr ||
                         qobject_cast<const QComboBox*>(box) != nullptr;
      // Geometry is relative to the parent, so rectangles can be compared only between widgets
      // with the same parent.
      if (field && !box->isHidden() && box->parentWidget() == label->parentWidget()) {
        EXPECT_FALSE(label->geometry().intersects(box->geometry()))
            << name << ": '" << text << "' under " << box->objectName().toStdString();
      }
    }
  }
}

TEST(LabelOverlapTest, TheSaveDialogsShowTheirLabelsWhole) {
  crossword::testing::FakeMessagePort port;
  for (const ProgramKind kind : {ProgramKind::Editor, ProgramKind::Solver}) {
    Program program(kind, port);
    // Factories instead of finished dialogs, so each is built in its own pass and destroyed before
    // the next.
    const struct {
      const char* name;
      std::function<std::unique_ptr<QWidget>()> make;
    } dialogs[] = {
        {"Salvataggio", [&] { return std::make_unique<TravoSav>(program, nullptr); }},
        {"Esporta PDF", [&] { return std::make_unique<PdfExportDialog>(program, nullptr); }},
    };
    for (const auto& d : dialogs) {
      const auto dialog = d.make();
      ExpectEveryLabelWhole(*dialog, d.name);
    }
  }
}

}  // namespace
}  // namespace dialogs
