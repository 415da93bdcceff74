#include "save_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "dialog_placement.h"
#include "file_lists.h"
#include "model/base/windows1252.h"
#include "model/files/layout_file.h"
#include "platform/dialog_keys.h"
#include "platform/keyboard_hand_back.h"
#include "platform/three_d_controls.h"
#include "platform/twips.h"
#include "platform/windows1252_validator.h"
#include "render/output_folder.h"
#include "save_dialog_texts.h"

namespace dialogs {
namespace {

namespace texts = save_texts;
using platform::TwipsPerPixel;
using platform::Twips;

}  // namespace

TravoSav::TravoSav(crossword::Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("TravoSav");
  setWindowTitle(program.Kind == crossword::ProgramKind::Editor ? texts::EditorCaption
                                                                : texts::SolverCaption);
  setFixedSize(5820 / TwipsPerPixel, 3810 / TwipsPerPixel);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);

  (new QLabel(texts::AuthorLabel, this))->setGeometry(Twips(1215, 90, 780, 240));
  Text2 = new QLineEdit(this);
  Text2->setObjectName("Text2");
  Text2->setGeometry(Twips(2115, 45, 3570, 285));
  // The author ends up as Windows-1252 bytes in a header line, so other characters are refused
  // while typing; Ok still tests the conversion.
  Text2->setValidator(new platform::Windows1252Validator(Text2));
  auto* nameLabel = new QLabel(texts::NameLabel, this);
  nameLabel->setGeometry(Twips(855, 450, 960, 240));
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->setGeometry(Twips(180, 630, 2445, 285));
  File1 = new QListWidget(this);
  File1->setObjectName("File1");
  File1->setGeometry(Twips(180, 1080, 2445, 2565));
  auto* directoryLabel = new QLabel(texts::DirectoryLabel, this);
  directoryLabel->setGeometry(Twips(3780, 450, 870, 195));
  auto* dir1 = new QListWidget(this);
  dir1->setObjectName("Dir1");
  dir1->setGeometry(Twips(2835, 630, 2850, 1605));
  auto* drive1 = new QComboBox(this);
  drive1->setObjectName("Drive1");
  drive1->setGeometry(Twips(2835, 2430, 2850, 315));
  PlaceAbove(*nameLabel, *Text1);
  PlaceAbove(*directoryLabel, *dir1);
  auto* ok = new platform::SSCommand("Command3D1", this);
  ok->setText(texts::Ok);
  ok->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ok->setGeometry(Twips(4500, 2925, 1140, 375));
  auto* cancel = new platform::SSCommand("Command3D2", this);
  cancel->setText(texts::Cancel);
  cancel->setToolButtonStyle(Qt::ToolButtonTextOnly);
  cancel->setGeometry(Twips(4500, 3330, 1140, 375));

  lists_ = new FileLists(drive1, dir1, File1, program_.Messages, this);
  // An empty name leaves the box alone, so a typed or proposed name is not lost when no file is
  // selected.
  connect(lists_, &FileLists::fileSelected, this, [this](const QString& name) {
    if (!name.isEmpty()) {
      Text1->setText(name);
    }
  });
  // Ok reads the name from Text1, not from this signal, so it depends on the box already holding
  // the chosen file.
  connect(lists_, &FileLists::fileActivated, this, &TravoSav::Ok);
  platform::TakeKeyboardWhileShown(*this, Text2);
  connect(ok, &QToolButton::clicked, this, &TravoSav::Ok);
  connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
  auto* keys = new platform::DialogKeys([this] { Ok(); }, [this] { reject(); }, this);
  keys->Watch({Text1, Text2, File1});

  const std::string& authorLine = program_.LayoutLines[1];
  Text2->setText(QString::fromStdString(
      crossword::Utf8FromWindows1252(authorLine.size() > 13 ? authorLine.substr(13) : std::string())));
  Text2->selectAll();
  CentreOnScreen(*this);
}

void TravoSav::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QString proposal =
      program_.CurrentFile.empty() ? QString(texts::ProposedName) : QString::fromStdString(program_.CurrentFile);
  // A crossword from a folder the user cannot write (an installed sample) is
  // offered under its own name in the documents folder. A folder that is
  // gone is shown as it was, so that the user sees the name.
  const QFileInfo proposed(proposal);
  // A bare name has no folder of its own, so the folder shown in the lists is tested instead.
  const QString folder = proposed.isAbsolute() ? proposed.absolutePath() : lists_->Path();
  // A different answer from OutputFolder means that the folder will not do. SetPath is tried only
  // then, and the proposal is cut to its bare name only if the lists did move, because Ok resolves
  // a bare name against the folder shown.
  if (render::OutputFolder(folder) != folder && lists_->SetPath(render::DocumentsFolder())) {
    proposal = proposed.fileName();
  }
  Text1->setText(proposal);
  Text2->setFocus();
  Text2->selectAll();
}

void TravoSav::Ok() {
  const QString typed = Text1->text();
  // An absolute path is used as typed, anything else goes into the folder shown.
  QString path = QDir::isAbsolutePath(typed) ? typed : QDir(lists_->Path()).filePath(typed);
  // Only the name itself counts: a dot in a folder (~/.local) is no extension.
  if (!QFileInfo(path).fileName().contains('.')) {
    // "prova" becomes "prova.tvg", while "prova.txt" is kept as typed.
    path += texts::Extension;
  }
  const QFileInfo target(path);
  const auto author = crossword::Windows1252FromUtf8(Text2->text().toStdString());
  // The blank test looks at the typed text because the path already holds the folder by now. All
  // four failures give the same message and leave the dialog open with nothing changed.
  if (typed.trimmed().isEmpty() || target.isDir() || !target.absoluteDir().exists() || !author) {
    program_.Messages.Tell(texts::BadName);
    Text1->setFocus();
    return;
  }
  // Made absolute so that the question, the saved file and CurrentFile all name the same path.
  path = target.absoluteFilePath();
  bool write = true;
  if (target.exists()) {
    const std::string question = texts::OverwriteBefore + path.toStdString() + texts::OverwriteAfter;
    write = program_.Messages.Confirm(question, texts::OverwriteTitle);
  }
  if (write) {
    // The label is cut or padded to exactly 13 characters so that the author starts where the
    // constructor looks for it: a line of 5 characters gets 8 spaces first. This comes before the
    // save, which takes its content from program_.
    std::string label = program_.LayoutLines[1].substr(0, 13);
    label.resize(13, ' ');
    program_.LayoutLines[1] = label + *author;
    saved_ = crossword::SaveCrossword(program_, path.toStdString());
    // A file that was not written does not give the crossword its name.
    if (saved_) {
      program_.CurrentFile = path.toStdString();
    }
  }
  // After a declined question the header line is still the old one, so the scratch copy is saved
  // without the newly typed author.
  crossword::SaveCrossword(program_, program_.ScratchFile);
  // The dialog closes as accepted even when the user's file was not written; callers have to ask
  // Saved() to tell the difference.
  accept();
}

}  // namespace dialogs
