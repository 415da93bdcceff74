/*
 * Builds the open dialog and turns a chosen or typed file name into the current crossword. A pick
 * in the lists goes to Preview, a typed name first to SelectFile, and the path is put together
 * each time from the lists' folder and the name. Drawing goes into the image preview_, which the
 * user sees only once it is copied to Picture1 as a pixmap. Ok goes by the name box, not by the
 * selected row, and closes the dialog only after the file has been taken into the scratch file.
 */
#include "open_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>

#include "dialog_placement.h"
#include "file_lists.h"
#include "model/base/rounding.h"
#include "model/base/windows1252.h"
#include "model/files/layout_preview.h"
#include "model/files/open_into_scratch.h"
#include "open_dialog_texts.h"
#include "platform/dialog_keys.h"
#include "platform/keyboard_hand_back.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"
#include "platform/twips.h"
#include "render/grid_painter.h"

namespace dialogs {
namespace {

namespace texts = open_texts;
using crossword::RoundHalfEven;

using platform::TwipsPerPixel;
using platform::Twips;

// The model's strings hold Windows-1252 bytes; given straight to fromStdString, which expects
// UTF-8, an accented letter such as "à" would be garbled.
QString FromModel(const std::string& bytes) {
  return QString::fromStdString(crossword::Utf8FromWindows1252(bytes));
}

// Skips the first 13 characters, so a line of 20 gives its last 7. A line of 13 or fewer gives an
// empty string; without the check, substr would throw on a shorter line.
std::string FieldFrom14(const std::string& line) {
  return line.size() > 13 ? line.substr(13) : std::string();
}

// The captions above the boxes have only the room of the design's small
// system font; the default font would be cut at the bottom.
void UseCaptionFont(QLabel* label) {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Liberation Sans", "Sans Serif"});
  // 8.25 points are 11 pixels at 96 dots per inch.
  font.setPointSizeF(8.25);
  label->setFont(font);
  // Only the vertical part of the alignment is replaced. The mask keeps the horizontal flag, so
  // Label2, centred before this call, stays centred from left to right.
  label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

// A frame drawn around a group of controls.
void Frame(QWidget* parent, const QRect& around) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  // One pixel larger on each side, so that the border shows around the control. Being a sibling
  // created later, the frame would lie on top of it; lower() puts it underneath.
  frame->setGeometry(around.adjusted(-1, -1, 1, 1));
  frame->lower();
}

}  // namespace

Form2::Form2(crossword::Program& program, std::function<void()> handBack, QWidget* owner)
    : SideWindow(std::move(handBack), owner), program_(program) {
  const bool editor = program.Kind == crossword::ProgramKind::Editor;
  setObjectName("Form2");
  setWindowTitle(editor ? texts::EditorCaption : texts::SolverCaption);
  setFixedSize(6900 / TwipsPerPixel, 5175 / TwipsPerPixel);
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);

  auto* label1 = new QLabel(texts::NameLabel, this);
  label1->setGeometry(Twips(855, 0, 960, 240));
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->setGeometry(Twips(180, 180, 2445, 285));
  File1 = new QListWidget(this);
  File1->setObjectName("File1");
  File1->setGeometry(Twips(180, 630, 2445, 3540));
  auto* label3 = new QLabel(texts::DirectoryLabel, this);
  label3->setGeometry(Twips(3870, 2835, 870, 195));
  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(Twips(2835, 3015, 2850, 1605));
  Drive1 = new QComboBox(this);
  Drive1->setObjectName("Drive1");
  Drive1->setGeometry(Twips(180, 4320, 2445, 315));
  auto* ok = new platform::SSCommand("Command3D1", this);
  ok->setText(texts::Ok);
  ok->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ok->setGeometry(Twips(5760, 3015, 1095, 375));
  auto* cancel = new platform::SSCommand("Command3D2", this);
  cancel->setText(texts::Cancel);
  cancel->setToolButtonStyle(Qt::ToolButtonTextOnly);
  cancel->setGeometry(Twips(5760, 3420, 1095, 375));
  Label2 = new QLabel(texts::PreviewLabel, this);
  Label2->setObjectName("Label2");
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setGeometry(Twips(2835, 0, 3930, 240));
  for (QLabel* caption : {label1, label3, Label2}) {
    UseCaptionFont(caption);
  }
  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(Twips(2835, 180, 4020, 2535));
  Panel3D1 = new platform::SSPanel("Panel3D1", this);
  Panel3D1->setGeometry(Twips(0, 4755, 6900, 420));
  for (QWidget* framed : std::initializer_list<QWidget*>{Text1, File1, Drive1, Dir1, Picture1}) {
    Frame(this, framed->geometry());
  }

  // Takes its size from Picture1, whose geometry must therefore be set by now. Preview later fits
  // the grid to this same size.
  preview_ = QImage(Picture1->size(), QImage::Format_RGB32);
  // 96 dots per inch in dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780. A font sized in
  // points is scaled by the resolution of the image it is painted on, so the image carries a fixed
  // one.
  const int dotsPerMeter = qRound(96 / 0.0254);
  preview_.setDotsPerMeterX(dotsPerMeter);
  preview_.setDotsPerMeterY(dotsPerMeter);
  // The yellow lasts until the first preview; ClearPreview fills with white from then on.
  preview_.fill(QColor(255, 255, 0));
  Picture1->setPixmap(QPixmap::fromImage(preview_));

  lists_ = new FileLists(Drive1, Dir1, File1, program_.Messages, this);
  if (!editor) {
    // The solver works in the folder last chosen: Save As starts there.
    connect(lists_, &FileLists::folderChanged, this, [](const QString& folder) { QDir::setCurrent(folder); });
  }
  connect(lists_, &FileLists::fileSelected, this, &Form2::Preview);
  // textEdited is sent for the user's typing but not for setText, so Preview can write the name
  // into the box without starting this again.
  connect(Text1, &QLineEdit::textEdited, this, &Form2::PreviewTypedName);
  connect(lists_, &FileLists::fileActivated, this, &Form2::Ok);
  connect(ok, &QToolButton::clicked, this, &Form2::Ok);
  connect(cancel, &QToolButton::clicked, this, &Form2::Cancel);
  auto* keys = new platform::DialogKeys([this] { Ok(); }, [this] { Cancel(); }, this);
  keys->Watch({Text1, File1});
  // Lets eventFilter see the Delete key before the list handles it.
  File1->installEventFilter(this);
  platform::TakeKeyboardWhileShown(*this, Text1);

  CentreOnScreen(*this);
}

// Selects a file as soon as the dialog appears, so that it opens with a name in the box. When
// SelectFirstFile reports false the box is left as it was. The pointer goes back to normal last,
// once the selection is done.
void Form2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (lists_->SelectFirstFile()) {
    Text1->setText(lists_->SelectedFile());
  }
  platform::SetScreenPointer(program_, platform::PointerDefault);
}

void Form2::keyPressEvent(QKeyEvent* event) {
  // Enter and Escape mean OK and Cancel only in the name box and the file
  // list; in the folder and drive lists they act on the list alone.
  const bool dialogKey =
      event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape;
  // Accepting the event ends it here: SideWindow's key handling is not reached, and Qt does not
  // offer the key to a parent widget.
  if (dialogKey && (focusWidget() == Dir1 || focusWidget() == Drive1)) {
    event->accept();
    return;
  }
  SideWindow::keyPressEvent(event);
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested before the cast, because events of other kinds on File1 come through here
  // too. Delete removes a file only in the editor and only from the list; in the name box it still
  // deletes a character.
  if (watched == File1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
      program_.Kind == crossword::ProgramKind::Editor) {
    DeleteSelectedFile();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

QString Form2::HeaderSummary() const { return Panel3D1->text(); }

// Picture1 holds its own copy of the image, so the white fill is not seen until a new pixmap is
// set.
void Form2::ClearPreview() {
  preview_.fill(Qt::white);
  Picture1->setPixmap(QPixmap::fromImage(preview_));
}

// On a match the preview is left to SelectFile. Any other text empties the picture, the header and
// the size caption together, so that nothing of the former file stays beside a name it does not
// belong to.
void Form2::PreviewTypedName(const QString& typed) {
  if (lists_->SelectFile(typed)) {
    return;
  }
  ClearPreview();
  Panel3D1->setText(QString());
  Label2->setText(texts::PreviewLabel);
}

// The picture is cleared before the file is looked at, so each early return leaves it white
// instead of showing the previous grid. An empty name, a folder and a missing file get the same
// message.
void Form2::Preview(const QString& name) {
  Text1->setText(name);
  ClearPreview();
  const QString path = QDir(lists_->Path()).filePath(name);
  if (name.isEmpty() || !QFileInfo(path).isFile()) {
    program_.Messages.Tell(texts::NothingToPreview);
    return;
  }
  const auto preview = crossword::ReadLayoutPreview(path.toStdString(), program_.Kind);
  if (preview.status == crossword::LayoutPreview::Status::BadFormat) {
    program_.Messages.Tell(texts::BadFormat);
    return;
  }
  if (preview.status == crossword::LayoutPreview::Status::BadCell) {
    program_.Messages.Tell(texts::BadCell);
    ClearPreview();
    return;
  }

  const int margin = 5;
  const int width = preview_.width();
  const int height = preview_.height();
  // The smaller of the two sizes is used, so cells stay square and the grid fits both ways. In a
  // picture of 268 by 169, a grid of 15 columns and 11 rows gives 258 / 15 = 17.2, so 17, and 159
  // / 11 = 14.5, so 14; the cell is 14. Then left is (268 - 210) / 2 = 29 and top is (169 - 154) /
  // 2 = 7.5, rounded to the even 8.
  const int byWidth = RoundHalfEven((width - 2 * margin) / static_cast<double>(preview.cols));
  const int byHeight = RoundHalfEven((height - 2 * margin) / static_cast<double>(preview.rows));
  render::GridStyle style;
  style.cellSize = byWidth < byHeight ? byWidth : byHeight;
  style.letterFont = render::MiniatureLetterFont(style.cellSize);
  style.left = RoundHalfEven((width - preview.cols * style.cellSize) / 2.0);
  style.top = RoundHalfEven((height - preview.rows * style.cellSize) / 2.0);
  {
    // The painter has a block of its own so that it has finished with preview_ before the image is
    // copied to the pixmap.
    QPainter painter(&preview_);
    painter.setFont(style.letterFont);
    // The loops go by the length of the stored rows, not by preview.rows and preview.cols, so a
    // short row is never read past its end.
    for (std::size_t r = 0; r < preview.cells.size(); ++r) {
      const std::string& cells = preview.cells[r];
      for (std::size_t c = 0; c < cells.size(); ++c) {
        render::PaintCell(painter, style, style.left + static_cast<int>(c) * style.cellSize,
                          style.top + static_cast<int>(r) * style.cellSize, cells[c], cells[c] == '*');
      }
    }
  }
  Picture1->setPixmap(QPixmap::fromImage(preview_));
  // The first of these header lines is shown whole; the other two lose their 13 leading
  // characters.
  Panel3D1->setText(FromModel(preview.header[1] + " - " + FieldFrom14(preview.header[2]) + " - " +
                              FieldFrom14(preview.header[3])));
  Label2->setText(texts::PreviewSizePrefix + FromModel(FieldFrom14(preview.header[4])));
}

void Form2::Ok() {
  // filePath returns an absolute name unchanged, so a full path may be typed too. cleanPath then
  // resolves the dots: "../a.tvg" typed in /home/x becomes /home/a.tvg.
  const QString path = QDir::cleanPath(QDir(lists_->Path()).filePath(Text1->text()));
  if (Text1->text().isEmpty() || !QFileInfo(path).isFile()) {
    program_.Messages.Tell(texts::NoSuchFile);
    Text1->setFocus();
    return;
  }
  // A wrong pick is told here and the dialog stays, the crossword with it.
  if (!crossword::OpenIntoScratch(program_, path.toStdString(), crossword::WrongFile::IsTold)) {
    return;
  }
  // The clock starts after the file has been opened, so the time spent choosing it is not counted.
  if (program_.Kind == crossword::ProgramKind::Solver) {
    program_.StartTime = std::chrono::steady_clock::now();
  }
  // Kept as the last step, because the dialog deletes itself after closing.
  CloseAndHandBack();
}

void Form2::DeleteSelectedFile() {
  const QString name = lists_->SelectedFile();
  if (name.isEmpty()) {
    return;
  }
  const std::string question = texts::DeleteQuestion + name.toStdString();
  if (program_.Messages.Confirm(question, texts::DeleteTitle)) {
    if (!QFile::remove(QDir(lists_->Path()).filePath(name))) {
      program_.Messages.Tell(texts::DeleteFailed + name.toStdString());
    }
  }
  // Done after a refusal or a failure as well, so the list matches the disk in each case. When no
  // file can be selected, the name and the picture of the last one are removed.
  lists_->RefreshFiles();
  if (!lists_->SelectFirstFile()) {
    Text1->clear();
    ClearPreview();
  }
}

}  // namespace dialogs
