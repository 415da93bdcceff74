/*
 * Shows the crossword's words in a table beside a miniature of the grid, with boxes to edit the
 * current word and its definition. Choosing a row runs SelectRow, which loads the boxes from the
 * program and outlines the word; leaving a box runs LeaveWordBox or LeaveDefinitionBox, which
 * write it back. These edits go straight into the program's arrays and only set changed_; the
 * commit through the scratch copy comes in done, or in SuggestAll before it adds its own.
 * TableReady is false while the code itself moves the current cell, so that the table's signals
 * are ignored.
 */
#include "words_table.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "dialogs/dialog_placement.h"
#include "dialogs/suggestion_list.h"
#include "dialogs/travo_def.h"
#include "model/base/rounding.h"
#include "model/base/windows1252.h"
#include "model/grid/word_entry.h"
#include "model/grid/word_slots.h"
#include "model/history/commit.h"
#include "platform/frame_fit.h"
#include "platform/keyboard_hand_back.h"
#include "platform/persistent_canvas.h"
#include "platform/three_d_controls.h"
#include "platform/upper_case_typing.h"
#include "render/grid_painter.h"
#include "render/redraw_grid.h"
#include "suggestion_review.h"
#include "words_table_texts.h"

namespace editor {
namespace {

namespace texts = words_table_texts;
using crossword::Across;
using crossword::Down;

constexpr int MaxDefinitionLength = 60;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 24;
constexpr int BoxHeight = 22;
constexpr int BoxLeft = 100;
constexpr int SuggestionsHeight = 110;
constexpr int SuggestAllWidth = 150;

// The program keeps its texts as Windows-1252 bytes, so they pass through UTF-8 on their way to a
// QString. Definitions written back take the opposite way through Windows1252FromUtf8.
QString FromModel(const std::string& bytes) {
  return QString::fromStdString(crossword::Utf8FromWindows1252(bytes));
}

QFrame* Shadow(QWidget* parent, const char* name) {
  auto* shadow = new QFrame(parent);
  shadow->setObjectName(name);
  shadow->setAutoFillBackground(true);
  QPalette palette = shadow->palette();
  palette.setColor(QPalette::Window, QColor(128, 128, 128));
  shadow->setPalette(palette);
  return shadow;
}

bool IsGridCharacter(char ch) { return (ch >= 'A' && ch <= 'Z') || ch == '.' || ch == '*'; }

}  // namespace

TravoBro::TravoBro(crossword::Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("TravoBro");
  setWindowTitle(texts::Caption);
  TableReady = false;

  // The shadows are created before the controls they belong to: later siblings stack above earlier
  // ones, so each control covers its shadow except for the strip that LayOut shifts out to the
  // right and below.
  Shape1 = Shadow(this, "Shape1");
  Shape2 = Shadow(this, "Shape2");
  Shape3 = Shadow(this, "Shape3");
  Shape4 = Shadow(this, "Shape4");
  Picture1 = new platform::PersistentCanvas(render::WindowBackground(), this);
  Picture1->setObjectName("Picture1");
  Gitter1 = new QTableWidget(0, 3, this);
  Gitter1->setObjectName("Gitter1");
  Gitter1->setHorizontalHeaderLabels({texts::NumberHeader, texts::WordHeader, texts::DefinitionHeader});
  Gitter1->verticalHeader()->hide();
  Gitter1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Gitter1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Gitter1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Gitter1->setSelectionMode(QAbstractItemView::SingleSelection);

  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  Label3->setAlignment(Qt::AlignCenter);
  QFont big = font();
  big.setPointSize(12);
  Label3->setFont(big);
  QPalette blue = Label3->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  Label3->setPalette(blue);

  Label1 = new QLabel(texts::WordLabel, this);
  Label1->setObjectName("Label1");
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Label2 = new QLabel(texts::DefinitionLabel, this);
  Label2->setObjectName("Label2");
  Text2 = new QLineEdit(this);
  Text2->setObjectName("Text2");
  dialogs::LimitToWindows1252(Text2);
  for (QLineEdit* box : {Text1, Text2}) {
    box->installEventFilter(this);
  }

  Command3D1 = new platform::SSCommand("Command3D1", this);
  Command3D1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Command3D1->setText(texts::Ok);
  Command3D2 = new platform::SSCommand("Command3D2", this);
  Command3D2->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Command3D2->setText(texts::Cancel);
  Command3D2->hide();
  connect(Command3D1, &QToolButton::clicked, this, &QDialog::accept);
  platform::TakeKeyboardWhileShown(*this, Text1);
  connect(Command3D2, &QToolButton::clicked, this, &QDialog::reject);
  ListSuggestions = new QListWidget(this);
  ListSuggestions->setObjectName("ListSuggerimenti");
  connect(ListSuggestions, &QListWidget::itemClicked, this, &TravoBro::TakeSuggestion);
  CommandSuggestAll = new platform::SSCommand("CommandSuggerisciTutte", this);
  CommandSuggestAll->setToolButtonStyle(Qt::ToolButtonTextOnly);
  CommandSuggestAll->setText(texts::SuggestAll);
  connect(CommandSuggestAll, &QToolButton::clicked, this, &TravoBro::SuggestAll);

  // The screen's available area, as the main window takes it, so that no
  // panel covers the definition box; the window manager's frame (as around
  // the main window) inside that area too.
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  setGeometry(area.marginsRemoved(dialogs::FrameMargins(*this)));
  // The owner's frame may not be this window's (a maximized main window has
  // no borders): once framed, its own frame goes inside the screen too.
  platform::FitFrameOnScreen(*this);
  LayOut();
  BuildRows();
  connect(Gitter1, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { OnCurrentCellChanged(row); });
  connect(Gitter1, &QTableWidget::cellClicked, this, [this] { SetColumnWidths(); });
  TableReady = true;
  if (!TableKeys.empty()) {
    // The first row becomes current without running SelectRow, since the miniature has not been
    // drawn yet. The first showEvent calls Activate, which draws it and then selects this row.
    TableReady = false;
    Gitter1->setCurrentCell(0, 0);
    TableReady = true;
  }
}

TravoBro::~TravoBro() = default;

// Places everything from the window's size, upwards from the bottom edge and in fractions of a 640
// wide form. At 1024 x 768 the miniature's column is 560 wide, the table starts at 572 and is 432
// wide, the suggestions start at 533 and the definition box at 718.
void TravoBro::LayOut() {
  const int w = width();
  const int h = height();
  const int label3Top = h - 110;
  const int text1Top = h - 80;
  const int text2Top = h - 50;
  const int pictureWidth = w * 350 / 640;
  // The suggestions take the foot of the miniature's column.
  const int listTop = label3Top - 15 - SuggestionsHeight;
  Picture1->setGeometry(5, 5, pictureWidth, listTop - 10);
  Shape1->setGeometry(Picture1->geometry().translated(5, 5));
  ListSuggestions->setGeometry(5, listTop, pictureWidth, SuggestionsHeight);
  const int tableLeft = pictureWidth + 12;
  Gitter1->setGeometry(tableLeft, 5, w * 270 / 640, text2Top - 18);
  Shape2->setGeometry(Gitter1->geometry().translated(5, 5));
  Command3D1->setGeometry(tableLeft - ButtonWidth - 5, label3Top - 5, ButtonWidth, ButtonHeight);
  Command3D2->setGeometry(tableLeft - ButtonWidth - 5, label3Top + 22, ButtonWidth, ButtonHeight);
  CommandSuggestAll->setGeometry(Command3D1->x() - SuggestAllWidth - 10, label3Top - 5, SuggestAllWidth,
                                 ButtonHeight);
  Label3->setGeometry(5, label3Top, CommandSuggestAll->x() - 15, 24);
  Label1->setGeometry(10, text1Top + 2, BoxLeft - 15, BoxHeight);
  Text1->setGeometry(BoxLeft, text1Top, 220, BoxHeight);
  Shape3->setGeometry(Text1->geometry().translated(5, 5));
  Label2->setGeometry(10, text2Top + 2, BoxLeft - 15, BoxHeight);
  Text2->setGeometry(BoxLeft, text2Top, tableLeft - BoxLeft - 10, BoxHeight);
  Shape4->setGeometry(Text2->geometry().translated(5, 5));
  SetColumnWidths();
}

// The last column takes what the integer divisions leave over, so the three fill the viewport
// exactly: a width of 500 gives 55, 166 and 279.
void TravoBro::SetColumnWidths() {
  // The viewport leaves out the frame and the vertical scroll bar.
  const int width = Gitter1->viewport()->width();
  Gitter1->setColumnWidth(0, width / 9);
  Gitter1->setColumnWidth(1, width * 3 / 9);
  Gitter1->setColumnWidth(2, width - width / 9 - width * 3 / 9);
}

// Goes through the grid line by line; a cell that starts two words gives its across row first,
// then its down row.
void TravoBro::BuildRows() {
  for (int r = 1; r <= program_.GridRows; ++r) {
    for (int c = 1; c <= program_.GridCols; ++c) {
      const crossword::CellKind kind = program_.CellKinds(c, r);
      if (crossword::StartsAcross(kind)) {
        AddRow(c, r, Across);
      }
      if (crossword::StartsDown(kind)) {
        AddRow(c, r, Down);
      }
    }
  }
}

// Adds the table row and its key together, so that TableKeys[k] always describes row k. The other
// methods use one index for both, so sorting or removing rows in the table alone would make edits
// reach the wrong word.
void TravoBro::AddRow(int col, int row, int dir) {
  const int k = Gitter1->rowCount();
  Gitter1->insertRow(k);
  const QString number = QString::number(program_.CellNumbers(col, row)) +
                         (dir == Across ? texts::AcrossSuffix : texts::DownSuffix);
  Gitter1->setItem(k, 0, new QTableWidgetItem(number));
  Gitter1->setItem(k, 1, new QTableWidgetItem(FromModel(program_.SlotWords(col, row, dir))));
  Gitter1->setItem(k, 2, new QTableWidgetItem(FromModel(program_.Definitions(col, row, dir))));
  TableKeys.push_back({col, row, dir});
}

void TravoBro::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (Picture1 != nullptr) {
    LayOut();
  }
  // The miniature is drawn for its size.
  if (activated_) {
    Activate();
  }
}

void TravoBro::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first showing draws here; from then on activated_ lets resizeEvent redraw the
  // miniature.
  if (!activated_) {
    activated_ = true;
    SetColumnWidths();
    Activate();
  }
}

// Redraws the miniature from the program and selects the current row again. The cell size is the
// largest that fits both ways with a margin: for 10 columns and 8 rows in 360 x 250 it is min(35,
// 30) = 30, which gives 17 point letters and puts the grid's corner at (30, 5). Selecting the row
// reloads both boxes, so typed text that is to be kept must be stored before this runs.
void TravoBro::Activate() {
  Picture1->Clear();
  // The old outline went with the old image; forgetting it keeps SelectRow from drawing a black
  // rectangle at its former place.
  Highlight_ = QRect();
  const int cols = std::max(program_.GridCols, 1);
  const int rows = std::max(program_.GridRows, 1);
  const int w = Picture1->width();
  const int h = Picture1->height();
  MiniCell =
      std::min(crossword::RoundHalfEven((w - 10.0) / cols), crossword::RoundHalfEven((h - 10.0) / rows));
  const int letterPoints = std::max(6, crossword::RoundHalfEven(MiniCell / 35.0 * 20));
  MiniLeft = crossword::RoundHalfEven((w - cols * MiniCell) / 2.0);
  MiniTop = crossword::RoundHalfEven((h - rows * MiniCell) / 2.0);

  for (int r = 1; r <= program_.GridRows; ++r) {
    const std::string& line = program_.LayoutLines[r + crossword::HeaderLineCount];
    // Only the even positions hold cell contents, so the characters between them are not checked.
    for (std::size_t j = 0; j < line.size(); j += 2) {
      if (!IsGridCharacter(line[j])) {
        program_.Messages.Tell(texts::BadFile);
        program_.Messages.EndProgram();
      }
    }
  }
  render::GridStyle style;
  style.left = MiniLeft;
  style.top = MiniTop;
  style.cellSize = MiniCell;
  style.letterFont = QFont(QString::fromStdString(program_.GridFontName));
  style.letterFont.setBold(program_.WindowFontBold);
  style.letterFont.setItalic(program_.WindowFontItalic);
  style.letterFont.setPointSize(letterPoints);
  style.numberFont = style.letterFont;
  style.numberFont.setPointSizeF(MiniCell / 5.5);
  {
    // The inner block ends this painter before SelectRow opens another one on the same image, as
    // Qt allows one active painter for each paint device.
    QPainter painter(&Picture1->Image());
    render::PaintGridCells(painter, program_, style);
    render::PaintCellNumbers(painter, program_, style);
  }
  Picture1->update();
  SelectRow(Gitter1->currentRow());
}

void TravoBro::OutlineHighlight(const QColor& colour) {
  if (Highlight_.isNull()) {
    return;
  }
  QPainter painter(&Picture1->Image());
  painter.setPen(QPen(colour, 0));
  painter.drawRect(Highlight_);
  Picture1->update();
}

// Takes back the old outline by drawing it over in black, then makes the row the edited one. The
// black comes before the checks, so an invalid row, such as -1 for an empty table, still removes
// the outline but leaves the boxes and editingRow_ as they were.
void TravoBro::SelectRow(int row) {
  OutlineHighlight(Qt::black);
  if (!TableReady || row < 0 || row >= static_cast<int>(TableKeys.size())) {
    return;
  }
  TableReady = false;
  Gitter1->setCurrentCell(row, 0);
  TableReady = true;
  const TableKey key = TableKeys[row];
  const std::string& word = program_.SlotWords(key.col, key.row, key.dir);
  editingRow_ = row;
  wordLength_ = static_cast<int>(word.size());
  // The limit is set before the text because QLineEdit cuts a text to the limit in force: after a
  // 3 letter word, a 7 letter one would lose its end.
  Text1->setMaxLength(std::max(wordLength_, 1));
  Text1->setText(FromModel(word));
  // The limit is for typing: a longer stored definition is shown whole.
  const QString definition = FromModel(program_.Definitions(key.col, key.row, key.dir));
  Text2->setMaxLength(std::max(MaxDefinitionLength, static_cast<int>(definition.size())));
  Text2->setText(definition);
  // The outline covers the first cell plus wordLength_ - 1 more along the word. With cells of 30
  // and the grid at (30, 5), a 4 letter across word from column 3, row 2 has its corner at (90,
  // 35) and measures 120 x 30.
  const int extent = MiniCell * (wordLength_ - 1);
  const QPoint corner(MiniLeft + MiniCell * (key.col - 1), MiniTop + MiniCell * (key.row - 1));
  const QPoint opposite =
      corner + QPoint(MiniCell, MiniCell) + (key.dir == Across ? QPoint(extent, 0) : QPoint(0, extent));
  Highlight_ = QRect(corner.x(), corner.y(), opposite.x() - corner.x(), opposite.y() - corner.y());
  Label3->setText(Gitter1->item(row, 0)->text() + (key.dir == Across ? texts::AcrossRest : texts::DownRest));
  OutlineHighlight(QColor(255, 255, 0));
  ShowSuggestions();
}

void TravoBro::ShowSuggestions() {
  if (editingRow_ < 0) {
    ListSuggestions->clear();
    return;
  }
  const TableKey key = TableKeys[editingRow_];
  dialogs::FillSuggestionList(*ListSuggestions, program_, program_.SlotWords(key.col, key.row, key.dir));
}

void TravoBro::TakeSuggestion(QListWidgetItem* item) {
  // Items without data under Qt::UserRole carry no definition, and a click on them changes
  // nothing.
  const QVariant text = item != nullptr ? item->data(Qt::UserRole) : QVariant();
  if (!text.isValid() || editingRow_ < 0) {
    return;
  }
  Text2->setText(text.toString());
  // Stored at once, since setting the text from code does not make the box lose the focus, which
  // is what otherwise stores it.
  LeaveDefinitionBox();
  Text2->setFocus();
}

// Proposes the first suggestion for each complete word that has no definition yet, and stores
// those accepted in the review. The boxes are stored first, so that the search sees the current
// letters; a refused word stops everything here.
void TravoBro::SuggestAll() {
  if (!LeaveWordBox()) {
    return;
  }
  LeaveDefinitionBox();
  std::vector<Proposal> proposals;
  std::vector<int> rows;
  for (int k = 0; k < static_cast<int>(TableKeys.size()); ++k) {
    const TableKey& key = TableKeys[k];
    const std::string& word = program_.SlotWords(key.col, key.row, key.dir);
    if (!program_.Definitions(key.col, key.row, key.dir).empty() || word.find('.') != std::string::npos) {
      continue;
    }
    const auto suggestions = dialogs::SuggestionsFor(program_, word, 1);
    if (!suggestions.empty()) {
      proposals.push_back({Gitter1->item(k, 0)->text(), FromModel(word), suggestions.front().text});
      // Entry i of rows is the table row of proposal i. If only table rows 0 and 4 give proposals,
      // accepting proposal 1 writes to row 4.
      rows.push_back(k);
    }
  }
  if (proposals.empty()) {
    program_.Messages.Tell(texts::NothingToSuggest);
    return;
  }
  SuggestionReview review(proposals, this);
  if (review.exec() != QDialog::Accepted || review.Accepted().empty()) {
    return;
  }
  // What the boxes stored so far is one change, the accepted proposals another.
  if (changed_) {
    program_.Modified = true;
    crossword::ReloadThroughScratch(program_);
    changed_ = false;
  }
  for (int accepted : review.Accepted()) {
    const TableKey& key = TableKeys[rows[accepted]];
    program_.Definitions(key.col, key.row, key.dir) =
        crossword::Windows1252FromUtf8(proposals[accepted].definition.toStdString()).value_or("");
    Gitter1->item(rows[accepted], 2)->setText(proposals[accepted].definition);
  }
  program_.Modified = true;
  crossword::ReloadThroughScratch(program_);
  // Also reloads the definition box. If the current row has just received a definition, the box
  // would still hold the old text, and leaving it would write that over the new one.
  Activate();
}

void TravoBro::OnCurrentCellChanged(int row) {
  if (!TableReady) {
    return;
  }
  // A refused word keeps its row selected until it is put right.
  if (editingRow_ >= 0 && row != editingRow_ && !WordBoxHoldsAWord(false)) {
    TableReady = false;
    Gitter1->setCurrentCell(editingRow_, 0);
    TableReady = true;
    // The click that moved the row goes on to select the clicked row once
    // this returns: the row of the boxes is selected again after it.
    QTimer::singleShot(0, this, [this] {
      if (editingRow_ >= 0) {
        TableReady = false;
        Gitter1->selectRow(editingRow_);
        Gitter1->setCurrentCell(editingRow_, 0);
        TableReady = true;
      }
    });
    Text1->setFocus();
    return;
  }
  SelectRow(row);
}

// Accepts exactly wordLength_ characters from A to Z or '.', the sign of an empty cell. For a
// length of 5, CA.TA passes and CASA does not. With tell false the answer is the same but no
// message appears.
bool TravoBro::WordBoxHoldsAWord(bool tell) {
  const QString text = Text1->text();
  if (text.size() != wordLength_) {
    if (tell) {
      program_.Messages.Tell(texts::WrongLengthBefore + std::to_string(wordLength_) +
                             texts::WrongLengthAfter);
    }
    return false;
  }
  const bool letters =
      std::all_of(text.begin(), text.end(), [](QChar ch) { return (ch >= 'A' && ch <= 'Z') || ch == '.'; });
  if (!letters && tell) {
    program_.Messages.Tell(texts::WrongCharacters);
  }
  return letters;
}

// Writes the word box back to the program and the grid. False means that the word was refused and
// the focus returned to its box, so callers must stop there; with no row being edited, or with an
// unchanged word, it returns true without setting changed_.
bool TravoBro::LeaveWordBox() {
  if (editingRow_ < 0) {
    return true;
  }
  if (!WordBoxHoldsAWord(true)) {
    Text1->setFocus();
    return false;
  }
  const QString text = Text1->text();
  if (text == Gitter1->item(editingRow_, 1)->text()) {
    return true;
  }
  const TableKey key = TableKeys[editingRow_];
  // The check has let through only A to Z and '.', whose bytes are the same in UTF-8 and
  // Windows-1252, so no conversion is needed.
  const std::string word = text.toStdString();
  program_.SlotWords(key.col, key.row, key.dir) = word;
  crossword::WriteWordIntoGrid(program_, key.col, key.row, key.dir, word);
  changed_ = true;
  // The crossing words share the new letters: without a rebuild their rows
  // would show, and a later edit of theirs write back, the old ones.
  crossword::RebuildDerivedArrays(program_);
  for (int k = 0; k < static_cast<int>(TableKeys.size()); ++k) {
    const TableKey& other = TableKeys[k];
    Gitter1->item(k, 1)->setText(FromModel(program_.SlotWords(other.col, other.row, other.dir)));
  }
  Activate();
  return true;
}

// Compares with the table's cell, which holds the stored definition, so that passing through the
// box without a change does not count as an edit. A text that cannot be converted to Windows-1252
// is stored as empty.
void TravoBro::LeaveDefinitionBox() {
  if (editingRow_ < 0) {
    return;
  }
  const QString text = Text2->text();
  if (text == Gitter1->item(editingRow_, 2)->text()) {
    return;
  }
  Gitter1->item(editingRow_, 2)->setText(text);
  const TableKey key = TableKeys[editingRow_];
  program_.Definitions(key.col, key.row, key.dir) =
      crossword::Windows1252FromUtf8(text.toStdString()).value_or("");
  changed_ = true;
}

bool TravoBro::eventFilter(QObject* watched, QEvent* event) {
  // The focus events are only watched, not consumed, so the boxes still handle them as usual.
  if (!closing_ && event->type() == QEvent::FocusOut) {
    if (watched == Text1) {
      LeaveWordBox();
    } else if (watched == Text2) {
      LeaveDefinitionBox();
    }
  }
  if (watched == Text1 && platform::TypeUpperCase(*Text1, event)) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Both accept and reject end here, so Esc stores the boxes just as OK does, and a refused word
// keeps the dialog open either way. All edits not yet committed go into one commit.
void TravoBro::done(int result) {
  if (!LeaveWordBox()) {
    return;
  }
  LeaveDefinitionBox();
  // Hiding the dialog takes the focus from its box; without this flag the event filter would run
  // the Leave methods again after the commit.
  closing_ = true;
  Highlight_ = QRect();
  if (changed_) {
    program_.Modified = true;
    crossword::ReloadThroughScratch(program_);
  }
  QDialog::done(result);
}

}  // namespace editor
