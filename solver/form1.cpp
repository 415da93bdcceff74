#include "form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include "dialogs/font_dialog.h"
#include "dialogs/open_dialog.h"
#include "dialogs/save_dialog.h"
#include "dialogs/travo_def.h"
#include "form1_texts.h"
#include "model/commit.h"
#include "model/grid_editing.h"
#include "model/layout_copy.h"
#include "model/layout_file.h"
#include "model/save_question.h"
#include "model/solving.h"
#include "model/vocabulary.h"
#include "model/windows1252.h"
#include "platform/about_box.h"
#include "platform/classic_look.h"
#include "platform/hint_strip.h"
#include "platform/menu_items.h"
#include "platform/persistent_canvas.h"
#include "platform/program_start.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"
#include "platform/toolbar.h"
#include "platform/word_hover.h"
#include "render/print_job.h"
#include "render/print_page.h"
#include "render/redraw_grid.h"

namespace solver {
namespace {

namespace texts = form1_texts;
constexpr int TwipsPerPixel = 15;
constexpr int ButtonTop = 1;

constexpr platform::ToolbarButton Toolbar[] = {
    {10, 180, 375, "Apri cruciverba ", " Apri cruciverba ", "apri", true},
    {11, 765, 390, "Salva cruciverba ", " Salva cruciverba ", "salva", false},
    {2, 1125, 375, "Stampa cruciverba ", " Stampa cruciverba ", "stampa", false},
    {14, 1485, 375, " Anteprima di Stampa ", " Anteprima di Stampa ", "anteprima", false},
    {1, 1980, 375, " Azzera soluzioni ", " Azzera soluzioni ", "azzera", false},
    {3, 2340, 375, " Controlla soluzione ", " Controlla soluzioni ", "controlla", false},
    {15, 2925, 1590, "Chiude anteprima stampa ", " Chiude anteprima stampa ", nullptr, false},
};

}  // namespace

Form1::Form1(crossword::Program& program, StartOptions options, Clock clock)
    : program_(program), options_(std::move(options)), clock_(std::move(clock)) {
  setObjectName("Form1");
  setWindowTitle(texts::DesignCaption);
  program_.View = this;
  ShowAnswerDialog = [this] {
    dialogs::TravoDef dialog(program_, dialogs::WordDialogVariant::Solver, canvas_, this);
    dialog.exec();
    // Keyboard shortcuts need the window active again, window manager or not.
    activateWindow();
  };

  platform::UseClassicLook(*this);

  canvas_ = new platform::PersistentCanvas(render::WindowBackground(), this);
  canvas_->setObjectName("ClientArea");
  setCentralWidget(canvas_);
  strip_ = new platform::HintStrip(canvas_, texts::PanelDesignCaption);
  Picture1 = new QLabel(canvas_);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(2070 / TwipsPerPixel, 1485 / TwipsPerPixel, 3525 / TwipsPerPixel,
                        2850 / TwipsPerPixel);
  BuildToolbar();
  strip_->Label()->raise();
  BuildMenus();

  connect(canvas_, &platform::PersistentCanvas::mousePressed, this, &Form1::EnterAnswer);
  connect(canvas_, &platform::PersistentCanvas::mouseMoved, this, &Form1::GridMouseMove);
  connect(canvas_, &platform::PersistentCanvas::resized, this, [this] {
    strip_->Fit(ButtonTop);
    if (!Picture1->isHidden() && options_.commandLine.isEmpty()) {
      Picture1->move((canvas_->width() - Picture1->width()) / 2,
                     (canvas_->height() - Picture1->height() + strip_->Panel()->height()) / 2);
    }
    if (HasCrossword()) {
      RedrawGrid();
    }
  });
  connect(strip_, &platform::HintStrip::panelMouseMoved, this, [this] {
    strip_->SetStatus(texts::IdleStatus);
    strip_->HideHint();
    SetPointer(platform::PointerDefault);
  });
}

Form1::~Form1() {
  if (program_.View == this) {
    program_.View = nullptr;
  }
}

void Form1::BuildToolbar() {
  for (const auto& entry : Toolbar) {
    // Chiudi sits under the strip, over the page of the preview.
    const int top = entry.number == 15 ? 585 / TwipsPerPixel : ButtonTop;
    auto* button = platform::MakeToolbarButton(canvas_, entry, top);
    commands_[entry.number] = button;
    connect(button, &platform::SSCommand::mouseMoved, this,
            [this, number = entry.number] { ShowHoverHelp(number); });
  }
  const std::pair<int, std::function<void()>> clicks[] = {
      {10,
       [this] {
         strip_->HideHint();
         Open();
       }},
      {11,
       [this] {
         strip_->HideHint();
         Save();
       }},
      {1,
       [this] {
         ResetAnswers();
         if (program_.ToolMode == -1) {
           ClosePreview();
         }
       }},
      {3, [this] { CheckSolution(); }},
      {2, [this] { PrintCrossword(); }},
      {14, [this] { ShowPreview(); }},
      {15, [this] { ClosePreview(); }},
  };
  for (const auto& [number, run] : clicks) {
    connect(commands_[number], &QToolButton::clicked, this, run);
  }
}

void Form1::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->setObjectName("MenuFile");
  platform::AddMenuItems(*file, {{"MenuApri", "&Apri ...", QKeySequence(Qt::Key_F3), [this] { Open(); }},
                                 {"MenuSalva", "&Salva", QKeySequence("Ctrl+S"), [this] { Save(); }},
                                 {"MenuSalvaCN", "Salva &Con nome ...", {}, [this] { SaveAs(); }},
                                 {"Meno3", nullptr, {}, {}},
                                 {"MenuAnteprima", "Ante&prima di stampa ...", QKeySequence("Ctrl+A"),
                                  [this] { ShowPreview(); }},
                                 {"MenuStampa", "&Stampa ...", QKeySequence("Ctrl+P"),
                                  [this] {
                                    if (PreviewShown()) {
                                      ClosePreview();
                                    }
                                    strip_->HideHint();
                                    PrintCrossword();
                                  }},
                                 {"MenuMeno2", nullptr, {}, {}},
                                 {"MenuEsci", "&Esci", QKeySequence("Ctrl+F4"), [this] { close(); }}});
  Meno3 = findChild<QAction*>("Meno3");
  MenuUtil = menuBar()->addMenu("&Utilita'");
  MenuUtil->setObjectName("MenuUtil");
  platform::AddMenuItems(
      *MenuUtil, {{"MenuCS", "&Controlla Soluzioni", QKeySequence("Ctrl+C"), [this] { CheckSolution(); }},
                  {"MenuAzzera", "&Azzera Soluzioni", QKeySequence("Ctrl+Z"), [this] { ResetAnswers(); }},
                  {"Meno5", nullptr, {}, {}},
                  {"MenuFont", "Scegli &Font ...", {}, [this] { ChooseFont(); }}});
  QMenu* help = menuBar()->addMenu("&Help");
  help->setObjectName("MenuHelp");
  platform::AddMenuItems(
      *help, {{"MenuAiuto", "&Aiuto", QKeySequence(Qt::Key_F1), [this] { Help(); }},
              {"MenuMeno1", nullptr, {}, {}},
              {"MenuInfo", "&Info su Dipanero ...", QKeySequence(Qt::Key_F4), [this] { About(); }}});
}

QAction* Form1::Action(const QString& name) const { return findChild<QAction*>(name); }
QString Form1::StatusText() const { return strip_->Status(); }
QLabel* Form1::HintLabel() const { return strip_->Label(); }
void Form1::SetPointer(int shape) { platform::SetScreenPointer(program_, shape); }

void Form1::StartUp() {
  platform::StartProgram(program_, options_.programDirectory);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(screen->availableGeometry());
  }
  program_.GridFontName = "Arial";
  strip_->Fit(ButtonTop);
  Refresh();
  if (options_.commandLine.isEmpty()) {
    const QPixmap logo(QDir(options_.programDirectory).filePath(texts::LogoFile));
    if (!logo.isNull()) {
      Picture1->setPixmap(logo);
      Picture1->resize(logo.size());
    }
    Picture1->move((canvas_->width() - Picture1->width()) / 2,
                   (canvas_->height() - Picture1->height() + strip_->Panel()->height()) / 2);
  } else {
    Picture1->move(Picture1->x(), height());
  }
  strip_->HideHint();
}

bool Form1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !exited_) {
    Activate();
  }
  return QMainWindow::event(event);
}

void Form1::Activate() {
  if (!options_.commandLine.isEmpty() && CommandLineFile.isEmpty()) {
    CommandLineFile = options_.commandLine;
    program_.CurrentFile = CommandLineFile.toStdString();
    crossword::LoadCrossword(program_, program_.CurrentFile);
    if (!crossword::CopyLayoutFile(program_.CurrentFile, program_.ScratchFile)) {
      program_.Messages.Tell("Errore di scrittura del file!");
    }
    program_.Modified = false;
    program_.ToolMode = 1;
    program_.StartTime = clock_();
    RedrawGrid();
  }
  Refresh();
}

void Form1::Refresh() {
  canvas_->Clear();
  const bool open = HasCrossword();
  for (int number : {1, 2, 3, 11, 14}) {
    commands_[number]->setVisible(open);
  }
  for (const char* name : {"MenuSalva", "MenuSalvaCN", "MenuStampa", "MenuAnteprima"}) {
    Action(name)->setEnabled(open);
  }
  MenuUtil->menuAction()->setEnabled(open);
  Meno3->setEnabled(open);
  if (open) {
    crossword::LoadCrossword(program_, program_.ScratchFile);
    RedrawGrid();
    // A message box closing re-activates the window: the page stays shown.
    if (PreviewShown()) {
      ShowPreview();
    }
  }
}

render::WindowMetrics Form1::Metrics() const {
  return {canvas_->width(), canvas_->height(), strip_->Panel()->height(), commands_[2]->height()};
}

void Form1::RedrawGrid() {
  const bool valid = render::RedrawGrid(program_, canvas_->Image(), Metrics());
  canvas_->update();
  if (!valid) {
    // The scratch copy is left for whoever looks into the damage.
    program_.Messages.Tell(texts::BadFile);
    program_.Messages.EndProgram();
  }
  setWindowTitle(render::GridCaption(program_));
}

void Form1::AskSaveIfModified() {
  if (crossword::AskToSaveChanges(program_)) {
    Save();
  }
}

void Form1::Open() {
  SetPointer(platform::PointerHourglass);
  if (!Picture1->isHidden()) {
    Picture1->setVisible(false);
    canvas_->Clear();
  }
  if (PreviewShown()) {
    ClosePreview();
  }
  strip_->HideHint();
  if (program_.Modified) {
    AskSaveIfModified();
  }
  setEnabled(false);
  auto* dialog = new dialogs::Form2(
      program_, [this] { HandBack(); }, nullptr);
  openDialog_ = dialog;
  dialog->show();
}

void Form1::HandBack() {
  if (HasCrossword() && program_.ToolMode == 0) {
    program_.ToolMode = 1;
  }
  setEnabled(true);
  show();
  raise();
  activateWindow();
  Activate();
}

void Form1::Save() {
  SetPointer(platform::PointerDefault);
  if (PreviewShown()) {
    ClosePreview();
  }
  RedrawGrid();
  strip_->HideHint();
  if (program_.CurrentFile.empty() || program_.CurrentFile == texts::NewCrosswordFile) {
    SaveAs();
  } else {
    crossword::SaveCrossword(program_, program_.CurrentFile);
  }
  program_.ToolMode = 1;
}

void Form1::SaveAs() {
  if (PreviewShown()) {
    ClosePreview();
  }
  SetPointer(platform::PointerDefault);
  strip_->HideHint();
  setEnabled(false);
  dialogs::TravoSav dialog(program_, this);
  dialog.exec();
  setEnabled(true);
  activateWindow();
  Activate();
}

void Form1::Help() {
  if (PreviewShown()) {
    ClosePreview();
  }
  strip_->HideHint();
  SetPointer(platform::PointerDefault);
  program_.Messages.Tell(texts::Help);
}

void Form1::About() {
  if (PreviewShown()) {
    ClosePreview();
  }
  strip_->HideHint();
  SetPointer(platform::PointerDefault);
  platform::AboutBox box("Form3", texts::AboutTitle, texts::AboutText, QPixmap(":/icons/dipanero.xpm"), this);
  box.exec();
}

void Form1::Exit() {
  if (exited_) {
    return;
  }
  exited_ = true;
  QFile::remove(QString::fromStdString(program_.ScratchFile.string()));
  strip_->HideHint();
  SetPointer(platform::PointerDefault);
  QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent* event) {
  Exit();
  event->accept();
}

void Form1::ShowHoverHelp(int number) {
  const platform::ToolbarButton& entry = platform::FindToolbarButton(Toolbar, number);
  strip_->SetStatus(entry.strip);
  strip_->ShowHint(entry.hint, commands_[number]->x(), strip_->Panel()->height() - 5);
  if (number != 11) {
    SetPointer(platform::PointerDefault);
  }
}

void Form1::GridMouseMove(int x, int y) {
  if (program_.ToolMode != 1) {
    strip_->SetStatus(texts::IdleStatus);
    strip_->HideHint();
    return;
  }
  platform::ShowWordUnderPointer(program_, *strip_, canvas_->width(), x, y);
}

void Form1::EnterAnswer(Qt::MouseButton button, int x, int y) {
  const auto cell = crossword::CellAtPoint(program_, x, y);
  if (!cell || button != Qt::LeftButton) {
    SetPointer(platform::PointerDefault);
    return;
  }
  if (program_.ToolMode != 1) {
    return;
  }
  strip_->HideHint();
  program_.EditCol = cell->col;
  program_.EditRow = cell->row;
  if (program_.MousePointer == platform::PointerLeftRight) {
    program_.EditDir = crossword::Across;
  } else if (program_.MousePointer == platform::PointerUpDown) {
    program_.EditDir = crossword::Down;
  } else {
    return;
  }
  const int dir = program_.EditDir;
  const std::string letters = crossword::PlayerLetters(program_, cell->col, cell->row, dir);
  if (letters.size() > crossword::MaxWordLength) {
    program_.Messages.Tell(dir == crossword::Across ? texts::AcrossTooLong : texts::DownTooLong);
    return;
  }
  program_.AnswerWords(cell->col, cell->row, dir) = letters;
  if (ShowAnswerDialog) {
    ShowAnswerDialog();
  }
  program_.Modified = true;
  crossword::WriteAnswer(program_, cell->col, cell->row, dir,
                         program_.AnswerWords(cell->col, cell->row, dir));
  crossword::ReloadThroughScratch(program_);
}

void Form1::CheckSolution() {
  if (program_.ToolMode == -1) {
    ClosePreview();
  }
  program_.Messages.Tell(crossword::SolutionReport(program_, clock_()));
}

void Form1::ResetAnswers() {
  if (!program_.Messages.Confirm(texts::ResetQuestion, texts::ResetTitle)) {
    return;
  }
  crossword::ClearAnswers(program_);
  crossword::ReloadThroughScratch(program_);
  program_.StartTime = clock_();
}

void Form1::ShowPreview() {
  SetPointer(platform::PointerHourglass);
  commands_[15]->setVisible(true);
  commands_[15]->raise();
  MenuUtil->menuAction()->setEnabled(false);
  strip_->HideHint();
  program_.ToolMode = -1;
  render::PaintPreviewPage(program_, canvas_->Image(), Metrics(), QDate::currentDate());
  canvas_->update();
  SetPointer(platform::PointerDefault);
}

bool Form1::PreviewShown() const { return !commands_[15]->isHidden(); }

void Form1::ClosePreview() {
  SetPointer(platform::PointerDefault);
  strip_->HideHint();
  MenuUtil->menuAction()->setEnabled(true);
  commands_[15]->setVisible(false);
  program_.ToolMode = 1;
  RedrawGrid();
}

void Form1::PrintCrossword() {
  SetPointer(platform::PointerHourglass);
  const render::PrintOutcome outcome = render::PrintCrossword(program_, Metrics(), QDate::currentDate());
  SetPointer(platform::PointerDefault);
  render::TellPrintOutcome(program_, outcome);
}

void Form1::ChooseFont() {
  strip_->HideHint();
  if (fontDialog_ == nullptr) {
    fontDialog_ = new dialogs::FontDialog(program_, dialogs::SystemFontLists(), this);
  }
  fontDialog_->Open();
  Activate();
}

}  // namespace solver
