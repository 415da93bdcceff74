#include "italian_file_view.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QTreeView>

#include "italian_file_texts.h"
#include "platform/keyboard_hand_back.h"

namespace dialogs {
namespace {

namespace texts = italian_file_texts;

// The columns of QFileSystemModel.
enum Column { NameColumn = 0, SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

// Qt writes the type from the desktop's MIME comments ("Folder", "unknown")
// and the date in the system locale, which is English under a bare X
// session; the names, sizes and sorting stay Qt's.
class ItalianFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr ||
        (index.column() != TypeColumn && index.column() != DateColumn)) {
      return QIdentityProxyModel::data(index, role);
    }
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == DateColumn) {
      return QLocale(QLocale::Italian).toString(info.lastModified(), texts::DateFormat);
    }
    if (info.isDir()) {
      return texts::Folder;
    }
    return info.suffix().isEmpty() ? QString(texts::File) : texts::FileOfType + info.suffix().toUpper();
  }
};

}  // namespace

void ShowFilesInItalian(QFileDialog& dialog) {
  dialog.setProxyModel(new ItalianFileColumns(&dialog));
  dialog.setViewMode(QFileDialog::Detail);
  if (auto* list = dialog.findChild<QTreeView*>("treeView")) {
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
  }
  dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 420)));
  platform::TakeKeyboardWhileShown(dialog, dialog.findChild<QLineEdit*>("fileNameEdit"));
}

}  // namespace dialogs
