/*
 * Shows one word of the grid with its definition and stores what the user makes of them. The
 * constructor fixes the slot, builds the controls and fills them; the program's words and
 * definitions are written only in Accept, so cancelling leaves them alone. The editor changes the
 * word and the definition, while the solver changes only the player's answer and shows the
 * definition disabled. Search builds its pattern from the ticked letter boxes and lists the words
 * found in Combo1, from which a pick goes into the word box. Suggestions, in the editor only, go
 * into the definition box.
 */
#include "travo_def.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QValidator>

#include <algorithm>

#include "model/base/windows1252.h"
#include "model/vocabulary/vocabulary.h"
#include "platform/keyboard_hand_back.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"
#include "platform/windows1252_validator.h"
#include "suggestion_list.h"
#include "travo_def_texts.h"
#include "travo_def_word_list.h"

namespace dialogs {

namespace texts = travo_def_texts;

// Picture1: a yellow strip filled from the left in dark blue as the search
// goes through the vocabulary.
class SearchProgress : public QWidget {
 public:
  explicit SearchProgress(QWidget* parent) : QWidget(parent) {}
  // Empties the strip, yellow all over.
  void Reset() {
    filled_ = 0;
    // repaint() draws at once; update() would wait for the event loop, which is held up while
    // Search runs.
    repaint();
  }
  // `done` of `total` words read; the strip is drawn again only when the
  // bar grows by a pixel, so a long search is not slowed by drawing.
  void Show(int done, int total) {
    // Multiplied before dividing, or the integer division would give 0 until the end, and in long
    // long so that the product cannot overflow an int. In a strip of 90 pixels, 100000 of 435954
    // words give 9000000 / 435954 = 20 pixels. A total of zero gives an empty bar.
    const int width = total > 0 ? static_cast<int>(static_cast<long long>(this->width()) * done / total) : 0;
    if (width != filled_) {
      filled_ = width;
      repaint();
    }
  }
  int Filled() const { return filled_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 0));
    // Painted over the yellow; while filled_ is 0 this rectangle is empty and the strip stays
    // yellow.
    painter.fillRect(QRect(0, 0, filled_, height()), QColor(0, 0, 128));
  }

 private:
  int filled_ = 0;
};

namespace {

// Wide enough for a 15-letter word in the list and "Trov.: 435954" beside it.
constexpr int DialogWidth = 460;
// The height without the suggestions, which open below it.
constexpr int DialogHeight = 178;
// From one letter box to the next. Each box is a pixel narrower, which leaves a gap; the tenth
// begins at 10 + 18 * 9 = 172.
constexpr int LetterPitch = 18;
constexpr int MaxDefinitionLength = 60;
constexpr int SuggestionsHeight = 120;

const QColor Blue(0, 0, 255);
const QColor Cyan(0, 255, 255);

// A shadow behind a box, 3 pixels down and to the right.
QFrame* ShadowBehind(QWidget* box, const char* name) {
  auto* shadow = new QFrame(box->parentWidget());
  shadow->setObjectName(name);
  shadow->setAutoFillBackground(true);
  QPalette palette = shadow->palette();
  palette.setColor(QPalette::Window, QColor(128, 128, 128));
  shadow->setPalette(palette);
  // The box's place is copied once, so the box must already have its final geometry. stackUnder
  // works only between siblings, which is why the shadow gets the box's own parent.
  shadow->setGeometry(box->geometry().translated(3, 3));
  shadow->stackUnder(box);
  return shadow;
}

platform::SSCommand* TextButton(const QString& name, const char* caption, QWidget* parent, QRect geometry) {
  auto* button = new platform::SSCommand(name, parent);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setText(caption);
  button->setGeometry(geometry);
  return button;
}

// The dot stands for a letter not yet known, as in ShowLetters. Lower case, accented letters and
// spaces do not pass.
bool IsWordCharacter(QChar ch) { return (ch >= 'A' && ch <= 'Z') || ch == '.'; }

}  // namespace

// A line edit does not own its validator; making the box its parent is what gets it deleted.
void LimitToWindows1252(QLineEdit* box) { box->setValidator(new platform::Windows1252Validator(box)); }

// The slot is copied from the program's edit position here, so Accept writes to the same word even
// if that position changes later.
TravoDef::TravoDef(crossword::Program& program, WordDialogVariant variant, QWidget* grid, QWidget* parent)
    : QDialog(parent),
      program_(program),
      variant_(variant),
      col_(program.EditCol),
      row_(program.EditRow),
      dir_(program.EditDir) {
  setObjectName("TravoDef");
  setWindowTitle(texts::Caption);
  const std::string& word = program_.SlotWords(col_, row_, dir_);
  // Capped because length_ runs through Label2 and Check3D1, which BuildLetterBoxes fills up to
  // MaxWordLength.
  length_ = static_cast<int>(std::min<std::size_t>(word.size(), crossword::MaxWordLength));
  WordOnEntry_ = QString::fromLatin1(word.data(), length_);

  platform::SetScreenPointer(program_, platform::PointerDefault);
  BuildControls();
  platform::TakeKeyboardWhileShown(*this);
  setFixedSize(DialogWidth, DialogHeight);
  // Comes after setFixedSize, since it uses the dialog's width and height to keep it on the
  // screen.
  PlaceNextToCell(grid);
  Label5->setText("");
  const bool solver = variant_ == WordDialogVariant::Solver;
  const std::string& answer = program_.AnswerWords(col_, row_, dir_);
  ShowLetters(solver ? QString::fromLatin1(answer.data(), static_cast<qsizetype>(answer.size()))
                     : WordOnEntry_);

  // Activation: number and direction, the word and the definition.
  const QString number = " " + QString::number(program_.CellNumbers(col_, row_));
  Label1->setText(number + (dir_ == crossword::Across ? texts::Across : texts::Down));
  // The limit is set before the text, because a line edit cuts a text longer than its limit. It is
  // at least 1 even for an empty word.
  Text2->setMaxLength(std::max(solver ? static_cast<int>(answer.size()) : length_, 1));
  Text2->setText(solver ? QString() : WordOnEntry_);
  // The limit is for typing: a longer stored definition is shown whole.
  const QString definition =
      QString::fromStdString(crossword::Utf8FromWindows1252(program_.Definitions(col_, row_, dir_)));
  // A stored definition of 75 characters raises the limit to 75; one of 40 leaves it at 60.
  Text1->setMaxLength(std::max(MaxDefinitionLength, static_cast<int>(definition.size())));
  Text1->setText(definition);
  // Accept compares the box with this to tell whether the definition was edited.
  definitionOnEntry_ = definition;
  if (solver) {
    // The player answers; the definition is shown, not edited.
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(red);
    QPalette cyan = Text1->palette();
    cyan.setColor(QPalette::Base, Cyan);
    // Text1 is disabled below, and a disabled box takes its colours from the Disabled group;
    // without these two lines the definition would be shown greyed.
    cyan.setColor(QPalette::Disabled, QPalette::Base, Cyan);
    cyan.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    Text1->setPalette(cyan);
    Text1->setEnabled(false);
    setTabOrder(Text2, Command3D1);
  }
}

TravoDef::~TravoDef() = default;

void TravoDef::BuildControls() {
  QFont big = font();
  big.setPointSize(12);
  BuildHeading(big);
  BuildWordAndDefinitionBoxes(big);
  BuildButtons();
  BuildLetterBoxes();
  BuildSearch();
  BuildSuggestions();
  // The shadows follow the boxes whose geometry they copy, and the connections come last because
  // they need the controls to exist.
  Shape1 = ShadowBehind(Text1, "Shape1");
  Shape2 = ShadowBehind(Text2, "Shape2");
  Shape3 = ShadowBehind(Combo1, "Shape3");
  ConnectControls();
}

void TravoDef::BuildHeading(const QFont& big) {
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFont(big);
  QPalette blue = Label1->palette();
  blue.setColor(QPalette::WindowText, Blue);
  Label1->setPalette(blue);
  Label1->setGeometry(0, 4, DialogWidth, 22);
}

void TravoDef::BuildWordAndDefinitionBoxes(const QFont& big) {
  Label3 = new QLabel(texts::WordLabel, this);
  Label3->setObjectName("Label3");
  Label3->setGeometry(6, 36, 74, 18);
  Text2 = new QLineEdit(this);
  Text2->setObjectName("Text2");
  Text2->setFont(big);
  Text2->setGeometry(82, 32, 280, 26);
  Text2->installEventFilter(this);

  Label4 = new QLabel(texts::DefinitionLabel, this);
  Label4->setObjectName("Label4");
  Label4->setGeometry(6, 68, 74, 18);
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->setGeometry(82, 66, 280, 22);
  LimitToWindows1252(Text1);
}

void TravoDef::BuildButtons() {
  Command3D1 = TextButton("Command3D1", texts::Ok, this, QRect(372, 32, 80, 24));
  Command3D2 = TextButton("Command3D2", texts::Cancel, this, QRect(372, 62, 80, 24));
  Command3D3 = TextButton("Command3D3", texts::Help, this, QRect(372, 146, 80, 24));
  Command3D4 = TextButton("Command3D4", texts::Search, this, QRect(10, 146, 64, 24));
}

void TravoDef::BuildLetterBoxes() {
  // All the boxes are created hidden, whatever the length of the word; ShowLetters then shows
  // those it needs.
  for (int i = 0; i < crossword::MaxWordLength; ++i) {
    auto* letter = new QLabel(this);
    letter->setObjectName(QString("Label2(%1)").arg(i));
    letter->setFrameStyle(QFrame::Box | QFrame::Plain);
    letter->setAlignment(Qt::AlignCenter);
    letter->setAutoFillBackground(true);
    QPalette cyan = letter->palette();
    cyan.setColor(QPalette::Window, Cyan);
    cyan.setColor(QPalette::WindowText, Qt::black);
    letter->setPalette(cyan);
    letter->setGeometry(10 + LetterPitch * i, 98, LetterPitch - 1, 18);
    letter->hide();
    Label2[i] = letter;

    auto* check = new platform::SSCheck(QString("Check3D1(%1)").arg(i), "", this);
    check->setGeometry(11 + LetterPitch * i, 120, 16, 16);
    check->hide();
    // clicked is sent for the user's click but not for setChecked, so ShowLetters can set the
    // ticks without coming through here. i is captured by value, so each box keeps its own index.
    connect(check, &QCheckBox::clicked, this, [this, i] { ToggleLetter(i); });
    Check3D1[i] = check;
  }
}

void TravoDef::BuildSearch() {
  Combo1 = new QComboBox(this);
  Combo1->setObjectName("Combo1");
  Combo1->setEditable(true);
  // Without this, Enter in the editable box would add the typed text to the list of words found.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  words_ = new WordListModel(Combo1);
  Combo1->setModel(words_);
  // Rows of one height: the list opens at once whatever it holds.
  auto* list = new QListView(Combo1);
  list->setUniformItemSizes(true);
  Combo1->setView(list);
  Combo1->setGeometry(80, 146, 190, 24);
  Label5 = new QLabel(this);
  Label5->setObjectName("Label5");
  Label5->setAlignment(Qt::AlignCenter);
  Label5->setGeometry(274, 140, 94, 16);
  Picture1 = new SearchProgress(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(276, 158, 90, 10);
}

void TravoDef::BuildSuggestions() {
  // The editor's only: the solver is never told a definition.
  if (variant_ != WordDialogVariant::Editor) {
    return;
  }
  CommandSuggest = TextButton("CommandSuggerisci", texts::Suggest, this, QRect(372, 92, 80, 24));
  ListSuggestions = new QListWidget(this);
  ListSuggestions->setObjectName("ListSuggerimenti");
  // Starts exactly at the dialog's normal height, so it lies outside the window until Suggest
  // makes it taller.
  ListSuggestions->setGeometry(10, DialogHeight, DialogWidth - 20, SuggestionsHeight);
  ListSuggestions->hide();
}

void TravoDef::ConnectControls() {
  connect(Command3D1, &QToolButton::clicked, this, &TravoDef::Accept);
  connect(Command3D2, &QToolButton::clicked, this, &QDialog::reject);
  connect(Command3D3, &QToolButton::clicked, this, &TravoDef::ShowHelp);
  connect(Command3D4, &QToolButton::clicked, this, &TravoDef::Search);
  connect(Text1, &QLineEdit::returnPressed, this, &TravoDef::Accept);
  connect(Text2, &QLineEdit::returnPressed, this, &TravoDef::Accept);
  // activated is sent only when the user picks a row, so filling the list or setting its text in
  // Search does not overwrite the word box.
  connect(Combo1, &QComboBox::activated, this,
          [this](int index) { Text2->setText(Combo1->itemText(index)); });
  if (CommandSuggest != nullptr) {
    connect(CommandSuggest, &QToolButton::clicked, this, &TravoDef::Suggest);
    // Where the desktop activates rows with a single click, both signals come for one click;
    // taking the same text twice changes nothing.
    connect(ListSuggestions, &QListWidget::itemClicked, this, &TravoDef::TakeSuggestion);
    // Enter on a row, as a click: the keyboard user's way to take it.
    connect(ListSuggestions, &QListWidget::itemActivated, this, &TravoDef::TakeSuggestion);
  }
}

void TravoDef::Suggest() {
  if (ListSuggestions == nullptr) {
    return;
  }
  platform::SetScreenPointer(program_, platform::PointerHourglass);
  // Uses the word now in the box, not the one on entry, so a word just taken from the search gets
  // its own suggestions.
  FillSuggestionList(*ListSuggestions, program_, Text2->text().toStdString());
  platform::SetScreenPointer(program_, platform::PointerDefault);
  // Only the first call enlarges the dialog, to 178 + 120 + 8 = 306 pixels; later calls just
  // refill the list.
  if (ListSuggestions->isHidden()) {
    setFixedSize(DialogWidth, DialogHeight + SuggestionsHeight + 8);
    ListSuggestions->show();
    // Grown downwards: a dialog next to a cell low on the screen moves up.
    if (const QScreen* shown = screen(); shown != nullptr) {
      const QRect area = shown->geometry();
      // On a screen 768 pixels high that starts at 0, a dialog at 600 moves up to 767 + 1 - 306 =
      // 462. The outer max keeps the top edge on the screen even when the dialog is taller than
      // it.
      move(x(), std::max(area.top(), std::min(y(), area.bottom() + 1 - height())));
    }
  }
}

void TravoDef::TakeSuggestion(QListWidgetItem* item) {
  // The row saying that there are no suggestions carries no data, so taking it changes nothing,
  // and the same goes for a null item.
  const QVariant text = item != nullptr ? item->data(Qt::UserRole) : QVariant();
  if (!text.isValid()) {
    return;
  }
  Text1->setText(text.toString());
  Text1->setFocus();
}

void TravoDef::PlaceNextToCell(QWidget* grid) {
  // With GridLeft 10 and CellSize 20, column 3 gives x = 10 + 60 = 70. The point is in the grid
  // widget's coordinates and is mapped to the screen; without a grid it is used as it is.
  QPoint corner(program_.GridLeft + program_.CellSize * col_, program_.GridTop + program_.CellSize * row_);
  if (grid != nullptr) {
    corner = grid->mapToGlobal(corner);
  }
  const QScreen* screen = grid != nullptr ? grid->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect area = screen->geometry();
    // QRect::right() is the last pixel inside, hence the + 1: on a screen 1024 wide from 0, the
    // 460-pixel dialog starts at 564 at most.
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - height())));
  }
  move(corner);
}

void TravoDef::ShowLetters(const QString& letters) {
  // No search for words of one or two letters: its controls are hidden, and the letter boxes stay
  // hidden as they were built.
  if (length_ <= 2) {
    Command3D4->hide();
    Combo1->hide();
    Shape3->hide();
    return;
  }
  for (int i = 0; i < length_; ++i) {
    // Positions beyond the end of the given letters count as free, so an empty answer shows no
    // fixed letter.
    const QChar ch = i < letters.size() ? letters[i] : QChar('.');
    Check3D1[i]->show();
    const bool free = ch == ' ' || ch == '.';
    // A free position gets a blank caption. If the user ticks its box the blank label appears, and
    // Search still treats the position as open.
    Label2[i]->setText(free ? QString(" ") : QString(ch));
    Label2[i]->setVisible(!free);
    Check3D1[i]->setChecked(!free);
  }
}

// The caption is kept while the label is hidden, so ticking the box again brings the letter back.
void TravoDef::ToggleLetter(int i) { Label2[i]->setVisible(Check3D1[i]->isChecked()); }

void TravoDef::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The solver starts in the word box because its definition box is disabled; the editor starts in
  // the definition.
  QLineEdit* first = variant_ == WordDialogVariant::Solver ? Text2 : Text1;
  first->setFocus();
  first->selectAll();
}

bool TravoDef::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text2 && event->type() == QEvent::KeyPress) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    // Accept takes only capitals, so a letter from a to z is inserted as its capital, at the
    // cursor and in place of any selection. Returning true keeps the original letter out. Pasted
    // text is not changed here.
    if (typed.size() == 1 && typed[0] >= 'a' && typed[0] <= 'z') {
      Text2->insert(typed.toUpper());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

namespace {

// Draws the search's progress into the strip and tells of the first word.
class ProgressObserver : public crossword::SearchObserver {
 public:
  ProgressObserver(SearchProgress& strip, QLabel& count) : strip_(strip), count_(count) {}
  void OnProgress(int done, int total) override { strip_.Show(done, total); }
  void OnFirstWordFound() override {
    count_.setText(travo_def_texts::FirstFound);
    // Drawn at once, because the search is still running and the event loop cannot do it.
    count_.repaint();
  }

 private:
  SearchProgress& strip_;
  QLabel& count_;
};

}  // namespace

// Runs from start to end inside the click, so the dialog takes no input until the search is over.
void TravoDef::Search() {
  platform::SetScreenPointer(program_, platform::PointerHourglass);
  words_->Clear();
  Picture1->Reset();
  // The letters come from the word as it was loaded, not from later typing.
  std::string pattern(static_cast<std::size_t>(length_), ' ');
  for (int j = 0; j < length_; ++j) {
    const QString caption = Label2[j]->text();
    // isHidden() tells the label's own state, which ToggleLetter sets. For "CASA" with the second
    // and fourth boxes unticked, the pattern is "C S " and has the length of the word.
    if (!Label2[j]->isHidden() && caption != " " && !caption.isEmpty()) {
      pattern[j] = caption[0].toLatin1();
    }
  }
  ProgressObserver observer(*Picture1, *Label5);
  crossword::VocabSearchResult found = crossword::SearchVocabulary(program_, length_, pattern, &observer);
  // The count and the first word are read before found is moved into the model, after which it
  // must not be used. Word() counts from 1, and is called only when there is a word.
  const int count = found.Count();
  const QString first = count > 0 ? QString::fromLatin1(found.Word(1).data(), length_) : QString();
  words_->SetWords(std::move(found));
  Label5->setText(QString(texts::FoundCount) + " " + QString::number(count));
  platform::SetScreenPointer(program_, platform::PointerDefault);
  // Shows the first word without putting it into the word box; the user has to pick it for that.
  // With nothing found the field is cleared.
  Combo1->setEditText(first);
}

void TravoDef::ShowHelp() {
  program_.Messages.Tell(variant_ == WordDialogVariant::Solver ? texts::SolverHelpText : texts::HelpText);
}

void TravoDef::Accept() {
  const QString word = Text2->text();
  // The length must match exactly, and dots fill the unknown places: for five cells "CA..A" passes
  // and "CASA" does not. A failed check stores nothing and returns the focus to the word.
  if (word.size() != length_) {
    program_.Messages.Tell(texts::WrongLengthBefore + std::to_string(length_) + texts::WrongLengthAfter);
    Text2->setFocus();
    return;
  }
  if (!std::all_of(word.begin(), word.end(), IsWordCharacter)) {
    program_.Messages.Tell(texts::WrongCharacters);
    Text2->setFocus();
    return;
  }
  if (variant_ == WordDialogVariant::Solver) {
    // The solver's only write; the slot's own word and its definition are not touched.
    program_.AnswerWords(col_, row_, dir_) = word.toStdString();
    accept();
    return;
  }
  // An untouched definition keeps its bytes; the validator lets only
  // Windows-1252 text into the box.
  if (Text1->text() != definitionOnEntry_) {
    program_.Definitions(col_, row_, dir_) =
        crossword::Windows1252FromUtf8(Text1->text().toStdString()).value_or("");
  }
  // Judged apart from the definition, so changing one does not rewrite the other. A word longer
  // than MaxWordLength is shown cut, and leaving it untouched keeps the stored one whole.
  if (word != WordOnEntry_) {
    program_.SlotWords(col_, row_, dir_) = word.toStdString();
  }
  accept();
}

}  // namespace dialogs
