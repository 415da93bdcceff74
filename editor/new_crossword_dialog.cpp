/*
 * Offers two ways to start a crossword: typing a size or clicking the picture of a predefined
 * model. Showing the dialog reads the template file into models_ and paints the thumbnails from
 * it; a thumbnail's index is also the index into models_, which is how a click finds its model.
 * Both ways create the crossword in the shared program first and then close through
 * CloseAndHandBack, while a size out of range leaves the dialog open with the refused box
 * selected.
 */
#include "new_crossword_dialog.h"

#include "platform/keyboard_hand_back.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/dialog_placement.h"
#include "model/base/decimal.h"
#include "model/base/rounding.h"
#include "model/grid/new_crossword.h"
#include "new_crossword_texts.h"
#include "platform/dialog_keys.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"
#include "render/grid_painter.h"

namespace editor {

namespace texts = new_crossword_texts;
using crossword::RoundHalfEven;

// A white picture of one model with a grey shadow behind it; a click on it
// presses it onto the shadow.
class ModelThumbnail : public QWidget {
 public:
  static constexpr int Width = 170;
  static constexpr int Height = 118;
  // Serves both as the width of the visible shadow and as the distance the picture moves when
  // pressed.
  static constexpr int Shadow = 6;

  ModelThumbnail(int index, QWidget* parent) : QWidget(parent), index_(index) {
    setObjectName(QString("Picture1_%1").arg(index));
    // The widget is larger than the picture by the shadow, so the picture fits both at rest and
    // when pressed.
    setFixedSize(Width + Shadow, Height + Shadow);
    image_ = QImage(Width, Height, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }

  // Draws `model` centred with a margin, through the grid painter.
  void Show(const crossword::TemplateModel& model) {
    // From here on the thumbnail takes clicks; one that was never given a model stays white and
    // ignores them.
    hasModel_ = true;
    image_.fill(Qt::white);
    const int margin = 1;  // 20 twips
    // Whole cells that fit: a rounded-up size would spill over the edge.
    const int byWidth = (Width - 2 * margin) / model.Cols();
    const int byHeight = (Height - 2 * margin) / model.Rows();
    render::GridStyle style;
    // The smaller of the two limits keeps the cells square and the whole grid inside. For 13
    // columns by 13 rows the width allows 168 / 13 = 12 and the height 116 / 13 = 8, so cells are
    // 8 pixels; the grid is then 104 wide and starts at left 33 and top 7. A model must have at
    // least one row and one column, or the divisions above fail.
    style.cellSize = std::min(byWidth, byHeight);
    style.left = (Width - model.Cols() * style.cellSize) / 2;
    style.top = (Height - model.Rows() * style.cellSize) / 2;
    style.letterFont = render::MiniatureLetterFont(style.cellSize);
    QPainter painter(&image_);
    for (int r = 0; r < model.Rows(); ++r) {
      for (int c = 0; c < model.Cols(); ++c) {
        const char ch = model.rows[r][c];
        render::PaintCell(painter, style, style.left + c * style.cellSize, style.top + r * style.cellSize, ch,
                          ch == '*');
      }
    }
    update();
  }

  // Called with the thumbnail's index during the mouse press, not on release; while it is empty,
  // presses do nothing.
  std::function<void(int)> clicked;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(Shadow, Shadow, Width, Height, QColor(128, 128, 128));
    // When pressed, the picture lands exactly on the shadow rectangle and hides it.
    const int offset = pressed_ ? Shadow : 0;
    painter.drawImage(offset, offset, image_);
    painter.setPen(Qt::black);
    // With a one-pixel pen drawRect covers one pixel more than the size it is given, hence the -1
    // to keep the frame on the picture's edge.
    painter.drawRect(offset, offset, Width - 1, Height - 1);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && hasModel_ && clicked) {
      pressed_ = true;
      // Paints at once, where update() would wait for the event loop: the callback runs next and
      // may close the dialog before the pressed look was ever seen.
      repaint();
      clicked(index_);
    }
  }

 private:
  int index_;
  bool hasModel_ = false;
  bool pressed_ = false;
  QImage image_;
};

namespace {

// The leading whole number of a size box: "16" and "16.7" give 16, text with
// no digit gives 0.
int LeadingNumber(const QString& text) { return crossword::ReadDecimal(text.trimmed().toStdString(), 0); }

}  // namespace

FormNew::FormNew(crossword::Program& program, QString templateFile, std::function<void()> handBack,
                 QWidget* owner)
    : SideWindow(std::move(handBack), owner), program_(program), templateFile_(std::move(templateFile)) {
  setObjectName("FormNew");
  setWindowTitle(texts::Caption);
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);

  Text1 = new QLineEdit("16", this);
  Text1->setObjectName("Text1");
  Text2 = new QLineEdit("13", this);
  Text2->setObjectName("Text2");
  for (QLineEdit* box : {Text1, Text2}) {
    box->setFixedWidth(44);
    box->setAlignment(Qt::AlignRight);
  }
  // The size boxes get the same two actions as the OK and Annulla buttons.
  auto* keys = new platform::DialogKeys([this] { NewFromSize(); }, [this] { Cancel(); }, this);
  keys->Watch({Text1, Text2});
  auto* ok = new platform::SSCommand("Command3D1", this);
  ok->setText(texts::Ok);
  ok->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ok->setFixedSize(76, 25);
  auto* cancel = new platform::SSCommand("Command3D2", this);
  cancel->setText(texts::Cancel);
  cancel->setToolButtonStyle(Qt::ToolButtonTextOnly);
  cancel->setFixedSize(76, 25);
  connect(ok, &QToolButton::clicked, this, &FormNew::NewFromSize);
  connect(cancel, &QToolButton::clicked, this, &FormNew::Cancel);

  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(new QLabel(texts::ColumnsLabel, this));
  sizeRow->addWidget(Text1);
  sizeRow->addWidget(new QLabel(texts::By, this));
  sizeRow->addWidget(Text2);
  sizeRow->addWidget(new QLabel(texts::RowsLabel, this));
  // OK and Annulla stay beside the size boxes, in sight on a small screen.
  sizeRow->addWidget(ok);
  sizeRow->addWidget(cancel);
  sizeRow->addStretch(1);

  auto* instructions = new QLabel(texts::Instructions, this);
  instructions->setObjectName("Label5");
  instructions->setWordWrap(true);

  auto* models = new QGridLayout;
  models->setHorizontalSpacing(14);
  models->setVerticalSpacing(4);
  for (int k = 0; k < crossword::MaxTemplateModels; ++k) {
    labels_[k] = new QLabel(this);
    labels_[k]->setObjectName(QString("Label3_%1").arg(k));
    thumbnails_[k] = new ModelThumbnail(k, this);
    thumbnails_[k]->clicked = [this](int index) { NewFromTemplate(index); };
    // Four models to a row, each taking two layout rows, label above picture: model 5 has its
    // label at row 2, column 1 and its picture at row 3, column 1.
    models->addWidget(labels_[k], 2 * (k / 4), k % 4);
    models->addWidget(thumbnails_[k], 2 * (k / 4) + 1, k % 4);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 14);
  layout->addLayout(sizeRow);
  layout->addWidget(instructions);
  layout->addSpacing(6);
  layout->addLayout(models);
  adjustSize();
  setFixedSize(sizeHint());
  dialogs::CentreOnScreen(*this);
  platform::TakeKeyboardWhileShown(*this, Text1);
}

void FormNew::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Reading comes before the focus is set, so that after a possible message the user is back in
  // the column box, with its text selected and ready to be typed over.
  ShowModels();
  Text1->setFocus();
  Text1->selectAll();
}

void FormNew::ShowModels() {
  models_ = crossword::ReadTemplateModels(templateFile_.toStdString());
  // A missing file is reported and the method goes on, so a crossword can still be made from a
  // typed size; an invalid one ends the program.
  if (models_.status == crossword::TemplateStatus::Missing) {
    program_.Messages.Tell(texts::TemplatesMissing);
  } else if (models_.status == crossword::TemplateStatus::Invalid) {
    program_.Messages.Tell(texts::TemplatesInvalid);
    program_.Messages.EndProgram();
  }
  // The file may hold fewer models than there are thumbnails; the remaining ones keep a white
  // picture and an empty label.
  for (std::size_t k = 0; k < models_.models.size(); ++k) {
    const auto& model = models_.models[k];
    thumbnails_[k]->Show(model);
    // Columns come first: a model of 13 columns and 11 rows is labelled "Travo 13x11".
    labels_[k]->setText(QString("%1%2x%3").arg(texts::ModelPrefix).arg(model.Cols()).arg(model.Rows()));
  }
  platform::SetScreenPointer(program_, platform::PointerDefault);
}

// Checks the columns before the rows and stops at the first bad value, so the user gets one
// message at a time. The box is read by its leading number: "16.7" passes as 16, and an empty box
// counts as 0.
void FormNew::NewFromSize() {
  const int cols = LeadingNumber(Text1->text());
  if (cols < crossword::MinCols || cols > crossword::MaxCols) {
    QApplication::beep();
    program_.Messages.Tell(texts::BadColumns);
    Text1->setFocus();
    Text1->selectAll();
    return;
  }
  const int rows = LeadingNumber(Text2->text());
  if (rows < crossword::MinRows || rows > crossword::MaxRows) {
    QApplication::beep();
    program_.Messages.Tell(texts::BadRows);
    Text2->setFocus();
    Text2->selectAll();
    return;
  }
  crossword::NewFromSize(program_, cols, rows, crossword::TodayDate());
  // Comes last: closing hands control back to the owner, which should find the new crossword
  // already in place, and the dialog deletes itself afterwards.
  CloseAndHandBack();
}

void FormNew::NewFromTemplate(int k) {
  // ModelCount() is the number of models read, not of thumbnails: with 5 models, 0 to 4 are
  // accepted and 5 is ignored.
  if (k < 0 || k >= ModelCount()) {
    return;
  }
  crossword::NewFromTemplate(program_, models_.models[k], crossword::TodayDate());
  CloseAndHandBack();
}


}  // namespace editor
