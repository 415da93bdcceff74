#include "form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <random>

#include "dialogs/font_dialog.h"
#include "dialogs/open_dialog.h"
#include "dialogs/save_dialog.h"
#include "dialogs/travo_def.h"
#include "extraction_host.h"
#include "form1_texts.h"
#include "model/commit.h"
#include "model/layout_copy.h"
#include "model/layout_file.h"
#include "model/save_question.h"
#include "model/vocabulary.h"
#include "model/windows1252.h"
#include "model/word_entry.h"
#include "new_crossword_dialog.h"
#include "new_crossword_texts.h"
#include "platform/about_box.h"
#include "platform/classic_look.h"
#include "platform/help_viewer.h"
#include "platform/hint_strip.h"
#include "platform/menu_items.h"
#include "platform/persistent_canvas.h"
#include "platform/program_start.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"
#include "platform/toolbar.h"
#include "platform/word_hover.h"
#include "render/bitmap_export.h"
#include "render/print_job.h"
#include "render/print_page.h"
#include "render/redraw_grid.h"
#include "words_table.h"

namespace editor {
namespace {

namespace texts = form1_texts;
using crossword::SizeChange;
using platform::SetScreenPointer;

constexpr int TwipsPerPixel = 15;
constexpr int ButtonTop = 1;

// Left to right; Command3D15 takes the place of the editing buttons during
// the print preview.
constexpr platform::ToolbarButton Toolbar[] = {
    {9, 180, 375, "Nuovo cruciverba ", " Nuovo cruciverba ", "nuovo", true},
    {10, 540, 375, "Apri cruciverba ", " Apri cruciverba ", "apri", true},
    {11, 900, 390, "Salva cruciverba ", " Salva cruciverba ", "salva", false},
    {2, 1440, 375, "Stampa cruciverba ", " Stampa cruciverba ", "stampa", false},
    {14, 1800, 375, " Anteprima di Stampa ", " Anteprima di Stampa ", "anteprima", false},
    {3, 2430, 390, "Aggiunge colonna ", " Aggiunge colonna ", "aggiungi_colonna", false},
    {4, 2790, 375, "Toglie colonna ", " Toglie colonna ", "togli_colonna", false},
    {5, 3240, 375, "Aggiunge riga ", " Aggiunge riga ", "aggiungi_riga", false},
    {6, 3600, 390, "Toglie riga ", " Toglie riga ", "togli_riga", false},
    {7, 4095, 390, "Mette casella nera ", " Mette casella nera ", "casella_nera", false},
    {8, 4455, 375, "Mette casella bianca ", " Mette casella bianca ", "casella_bianca", false},
    {1, 5085, 375, "Estrazione autom. parole ", " Estrazione autom. parole ", "estrazione", false},
    {13, 5625, 375, "Tabella parole/definizioni ", " Tabella parole/definizioni ", "tabella", false},
    {12, 6030, 375, "Edit parole/definizioni ", " Edit parole/definizioni ", "edit_parola", false},
    {15, 2430, 1590, "Chiude anteprima stampa ", " Chiude anteprima stampa ", nullptr, false},
};

}  // namespace

Form1::Form1(crossword::Program& program, StartOptions options)
    : program_(program), options_(std::move(options)) {
  setObjectName("Form1");
  setWindowTitle(texts::DesignCaption);
  program_.View = this;

  canvas_ = new platform::PersistentCanvas(render::WindowBackground(), this);
  canvas_->setObjectName("ClientArea");
  setCentralWidget(canvas_);
  platform::UseClassicLook(*this);
  strip_ = new platform::HintStrip(canvas_, texts::PanelDesignCaption);

  Picture1 = new QLabel(canvas_);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(2610 / TwipsPerPixel, 765 / TwipsPerPixel, 3525 / TwipsPerPixel,
                        2850 / TwipsPerPixel);

  BuildToolbar();
  strip_->Label()->raise();

  BuildMenus();

  connect(canvas_, &platform::PersistentCanvas::mousePressed, this, &Form1::GridMouseDown);
  connect(canvas_, &platform::PersistentCanvas::mouseMoved, this, &Form1::GridMouseMove);
  connect(canvas_, &platform::PersistentCanvas::resized, this, &Form1::OnCanvasResized);
  connect(strip_, &platform::HintStrip::panelMouseMoved, this, [this] {
    strip_->HideHint();
    strip_->SetStatus(texts::IdleStatus);
    if (program_.MousePointer != platform::PointerCross && program_.MousePointer != platform::PointerIcon) {
      SetPointer(platform::PointerDefault);
    }
  });
}

Form1::~Form1() {
  if (program_.View == this) {
    program_.View = nullptr;
  }
}

void Form1::BuildToolbar() {
  for (const auto& entry : Toolbar) {
    auto* button = platform::MakeToolbarButton(canvas_, entry, ButtonTop);
    commands_[entry.number] = button;
    connect(button, &platform::SSCommand::mouseMoved, this,
            [this, number = entry.number] { ShowHoverHelp(number); });
  }
  const std::pair<int, std::function<void()>> clicks[] = {
      {9, [this] { New(); }},
      {10, [this] { Open(); }},
      {11, [this] { Save(); }},
      {2, [this] { PrintCrossword(); }},
      {14, [this] { ShowPreview(); }},
      {3, [this] { RunSizeChange(SizeChange::AddColumn); }},
      {4, [this] { RunSizeChange(SizeChange::RemoveColumn); }},
      {5, [this] { RunSizeChange(SizeChange::AddRow); }},
      {6, [this] { RunSizeChange(SizeChange::RemoveRow); }},
      {7, [this] { SelectBlackTool(); }},
      {8, [this] { SelectWhiteTool(); }},
      {1, [this] { ExtractWords(); }},
      {13,
       [this] {
         SetPointer(platform::PointerDefault);
         ShowWordsTable();
       }},
      {12, [this] { SelectWordMode(); }},
      {15, [this] { ClosePreview(); }},
  };
  for (const auto& [number, run] : clicks) {
    connect(commands_[number], &QToolButton::clicked, this, run);
  }
}

void Form1::BuildMenus() {
  const auto fromMenu = [this](SizeChange change) {
    return [this, change] {
      SetPointer(platform::PointerDefault);
      RunSizeChange(change);
    };
  };
  QMenu* file = menuBar()->addMenu("&File");
  platform::AddMenuItems(*file, {{"MenuNuovo", "&Nuovo", QKeySequence("Ctrl+U"), [this] { New(); }},
                                 {"MenuApri", "&Apri ...", QKeySequence(Qt::Key_F3), [this] { Open(); }},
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
                                 {nullptr, nullptr, {}, {}},
                                 {"MenuEsci", "&Esci", QKeySequence("Ctrl+F4"), [this] { close(); }}});

  MenuEdit = menuBar()->addMenu("&Edit");
  MenuEdit->setObjectName("MenuEdit");
  platform::AddMenuItems(
      *MenuEdit,
      {{"MenuAC", "Aggiungi &Colonna", {}, fromMenu(SizeChange::AddColumn)},
       {"MenuAR", "Aggiungi &Riga", {}, fromMenu(SizeChange::AddRow)},
       {"MenuTC", "Togli C&olonna", {}, fromMenu(SizeChange::RemoveColumn)},
       {"MenuTR", "Togli R&iga", {}, fromMenu(SizeChange::RemoveRow)},
       {nullptr, nullptr, {}, {}},
       {"MenuCN", "Metti casella &Nera ", QKeySequence("Ctrl+N"), [this] { SelectBlackTool(); }},
       {"MenuCB", "Metti casella &Bianca", QKeySequence("Ctrl+B"), [this] { SelectWhiteTool(); }},
       {nullptr, nullptr, {}, {}},
       {"MenuDef", "&Edit parola/definizione", QKeySequence("Ctrl+D"), [this] { SelectWordMode(); }},
       {"MenuParole", "&Tabella Parole/Definizioni ...", QKeySequence("Ctrl+W"),
        [this] { ShowWordsTable(); }}});

  MenuUtiliti = menuBar()->addMenu("&Utilita'");
  MenuUtiliti->setObjectName("MenuUtiliti");
  platform::AddMenuItems(
      *MenuUtiliti,
      {{"MenuFont", "Scegli &Font ...", {}, [this] { ChooseFont(); }},
       {nullptr, nullptr, {}, {}},
       {"MenuSaveWMF", "Salva schema su immagine BMP ...", {}, [this] { ExportGridBitmap(); }}});

  QMenu* help = menuBar()->addMenu("&Help");
  platform::AddMenuItems(
      *help, {{"MenuAiuto", "&Aiuto", QKeySequence(Qt::Key_F1), [this] { Help(); }},
              {nullptr, nullptr, {}, {}},
              {"MenuInfo", "&Info su Quadrivo ...", QKeySequence(Qt::Key_F4), [this] { About(); }}});
  Meno3 = findChild<QAction*>("Meno3");
}

QAction* Form1::Action(const QString& name) const { return findChild<QAction*>(name); }

QString Form1::StatusText() const { return strip_->Status(); }
QLabel* Form1::HintLabel() const { return strip_->Label(); }

void Form1::StartUp() {
  platform::StartProgram(program_, options_.programDirectory);
  if (program_.GridFontName.empty()) {
    program_.GridFontName = "Arial";
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(screen->availableGeometry());
  }
  for (auto* button : commands_) {
    if (button != nullptr) {
      button->move(button->x(), ButtonTop);
    }
  }
  strip_->Fit(ButtonTop);
  RefreshCommandState();
  if (options_.commandLine.isEmpty()) {
    const QPixmap logo(QDir(options_.programDirectory).filePath(texts::LogoFile));
    Picture1->setPixmap(logo);
    Picture1->resize(logo.isNull() ? Picture1->size() : logo.size());
    PlaceLogo();
  } else {
    Picture1->move(Picture1->x(), height());
  }
  strip_->HideHint();
}

void Form1::PlaceLogo() {
  const int left = (canvas_->width() - Picture1->width()) / 2;
  const int top = (canvas_->height() - Picture1->height() + strip_->Panel()->height()) / 2;
  Picture1->move(left, top);
}

void Form1::OnCanvasResized() {
  strip_->Fit(ButtonTop);
  if (!Picture1->isHidden() && options_.commandLine.isEmpty()) {
    PlaceLogo();
  }
  if (PreviewShown()) {
    ShowPreview();
  } else if (HasCrossword()) {
    RedrawGrid();
  }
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
    RedrawGrid();
  }
  RefreshCommandState();
  // Coming back to the window (after a message, from another program) must
  // not take the page away.
  if (PreviewShown()) {
    ShowPreview();
  }
}

void Form1::RefreshCommandState() {
  canvas_->Clear();
  const bool open = HasCrossword();
  for (int number = 1; number <= 14; ++number) {
    if (number != 9 && number != 10) {
      commands_[number]->setVisible(open);
    }
  }
  for (const char* name : {"MenuSalva", "MenuSalvaCN", "MenuStampa", "MenuAnteprima"}) {
    Action(name)->setEnabled(open);
  }
  MenuEdit->menuAction()->setEnabled(open);
  MenuUtiliti->menuAction()->setEnabled(open);
  Meno3->setEnabled(open);
  if (open) {
    crossword::LoadCrossword(program_, program_.ScratchFile);
    RedrawGrid();
  }
}

void Form1::RedrawGrid() {
  const render::WindowMetrics metrics{canvas_->width(), canvas_->height(), strip_->Panel()->height(),
                                      commands_[1]->height()};
  render::RedrawGrid(program_, canvas_->Image(), metrics);
  setWindowTitle(render::GridCaption(program_));
  canvas_->update();
}

void Form1::AskSaveIfModified() {
  if (crossword::AskToSaveChanges(program_)) {
    Save();
  }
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

void Form1::PrepareForAnotherCrossword() {
  SetPointer(platform::PointerHourglass);
  if (!Picture1->isHidden()) {
    Picture1->setVisible(false);
    canvas_->Clear();
  }
  if (PreviewShown()) {
    ClosePreview();
  }
  strip_->HideHint();
  setEnabled(false);
  if (program_.Modified) {
    AskSaveIfModified();
  }
}

void Form1::ShowBeside(QWidget* dialog) {
  openDialog_ = dialog;
  dialog->show();
}

void Form1::New() {
  PrepareForAnotherCrossword();
  const QString templates = QDir(options_.programDirectory).filePath(new_crossword_texts::TemplateFile);
  ShowBeside(new FormNew(
      program_, templates, [this] { HandBack(); }, nullptr));
}

void Form1::Open() {
  PrepareForAnotherCrossword();
  ShowBeside(new dialogs::Form2(
      program_, [this] { HandBack(); }, nullptr));
}

void Form1::HandBack() {
  setEnabled(true);
  show();
  raise();
  activateWindow();
  Activate();
}

void Form1::Help() {
  strip_->HideHint();
  SetPointer(platform::PointerDefault);
  if (helpViewer_ == nullptr) {
    helpViewer_ = new platform::HelpViewer(this);
  }
  const QString path = QDir(options_.programDirectory).filePath(texts::HelpFile);
  if (!helpViewer_->ShowDocument(path, texts::HelpTitle)) {
    program_.Messages.Tell(texts::HelpMissing, crossword::MessageIcon::Question);
    return;
  }
  if (program_.ToolMode == -1) {
    ClosePreview();
  }
}

void Form1::About() {
  if (program_.ToolMode == -1) {
    ClosePreview();
  }
  strip_->HideHint();
  SetPointer(platform::PointerDefault);
  platform::AboutBox box("Form3", texts::AboutTitle, texts::AboutText, QPixmap(":/icons/about.png"), this);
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
  if (program_.Modified) {
    AskSaveIfModified();
  }
  if (helpViewer_ != nullptr) {
    helpViewer_->close();
  }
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
  if (number != 11 && program_.MousePointer != platform::PointerCross &&
      program_.MousePointer != platform::PointerIcon) {
    SetPointer(platform::PointerDefault);
  }
}

void Form1::SetPointer(int shape) { SetScreenPointer(program_, shape); }

void Form1::RunSizeChange(SizeChange change) {
  if (const auto refusal = crossword::SizeChangeRefusal(program_, change)) {
    program_.Messages.Tell(*refusal);
    return;
  }
  SetPointer(platform::PointerHourglass);
  strip_->HideHint();
  canvas_->Clear();
  crossword::ApplySizeChange(program_, change);
  SetPointer(platform::PointerDefault);
}

void Form1::SelectBlackTool() {
  if (program_.ToolMode == -1) {
    RedrawGrid();
  }
  program_.ToolMode = 7;
  SetPointer(platform::PointerIcon);
  strip_->SetStatus(texts::BlackToolStatus);
}

void Form1::SelectWhiteTool() {
  if (program_.ToolMode == -1) {
    RedrawGrid();
  }
  program_.ToolMode = 8;
  SetPointer(platform::PointerCross);
  strip_->SetStatus(texts::WhiteToolStatus);
}

void Form1::SelectWordMode() {
  SetPointer(platform::PointerDefault);
  RedrawGrid();
  program_.ToolMode = 1;
}

void Form1::GridMouseDown(Qt::MouseButton button, int x, int y) {
  const int pointer = program_.MousePointer;
  if (pointer != platform::PointerCross && pointer != platform::PointerIcon && program_.ToolMode != 1) {
    return;
  }
  const auto cell = crossword::CellAtPoint(program_, x, y);
  if (!cell || button != Qt::LeftButton) {
    SetPointer(platform::PointerDefault);
    return;
  }
  if (pointer == platform::PointerIcon) {
    SetPointer(platform::PointerHourglass);
    crossword::MakeCellBlack(program_, cell->col, cell->row);
    SetPointer(platform::PointerIcon);
  } else if (pointer == platform::PointerCross) {
    SetPointer(platform::PointerHourglass);
    crossword::MakeCellWhite(program_, cell->col, cell->row);
    SetPointer(platform::PointerCross);
  } else {
    strip_->HideHint();
    program_.EditCol = cell->col;
    program_.EditRow = cell->row;
    if (pointer == platform::PointerLeftRight) {
      EditWordAt(cell->col, cell->row, crossword::Across);
    } else if (pointer == platform::PointerUpDown) {
      EditWordAt(cell->col, cell->row, crossword::Down);
    }
  }
}

void Form1::ExtractWords() {
  WindowExtractionHost host(program_, *canvas_);
  crossword::SeededRandom random(std::random_device{}());
  crossword::AutoExtractWords(program_, host, random);
}

void Form1::ShowWordsTable() {
  program_.ToolMode = 20;
  strip_->HideHint();
  SetPointer(platform::PointerDefault);
  TravoBro table(program_, this);
  table.exec();
}

render::WindowMetrics Form1::Metrics() const {
  return {canvas_->width(), canvas_->height(), strip_->Panel()->height(), commands_[1]->height()};
}

void Form1::ShowPreview() {
  SetPointer(platform::PointerHourglass);
  for (int number : {1, 3, 4, 5, 6, 7, 8, 12, 13}) {
    commands_[number]->setVisible(false);
  }
  commands_[15]->setVisible(true);
  MenuEdit->menuAction()->setEnabled(false);
  MenuUtiliti->menuAction()->setEnabled(false);
  strip_->Label()->move(strip_->Label()->x(), height());
  program_.ToolMode = -1;
  render::PaintPreviewPage(program_, canvas_->Image(), Metrics(), QDate::currentDate());
  canvas_->update();
  SetPointer(platform::PointerDefault);
}

bool Form1::PreviewShown() const { return !commands_[15]->isHidden(); }

void Form1::ClosePreview() {
  SetPointer(platform::PointerDefault);
  strip_->Label()->move(strip_->Label()->x(), height());
  for (int number : {1, 3, 4, 5, 6, 7, 8, 12, 13}) {
    commands_[number]->setVisible(true);
  }
  MenuEdit->menuAction()->setEnabled(true);
  MenuUtiliti->menuAction()->setEnabled(true);
  commands_[15]->setVisible(false);
  RedrawGrid();
}

void Form1::PrintCrossword() {
  SetPointer(platform::PointerHourglass);
  const render::PrintOutcome outcome = render::PrintCrossword(program_, Metrics(), QDate::currentDate());
  SetPointer(platform::PointerDefault);
  render::TellPrintOutcome(program_, outcome);
}

void Form1::ExportGridBitmap() {
  render::ExportGridBitmap(program_, canvas_->Image(), LastBitmapName, options_.programDirectory);
}

void Form1::ChooseFont() {
  program_.ToolMode = 0;
  strip_->HideHint();
  if (fontDialog_ == nullptr) {
    fontDialog_ = new dialogs::FontDialog(program_, dialogs::SystemFontLists(), this);
  }
  fontDialog_->Open();
  Activate();
}

void Form1::EditWordAt(int col, int row, int dir) {
  program_.EditDir = dir;
  if (program_.SlotWords(col, row, dir).size() > crossword::MaxWordLength) {
    program_.Messages.Tell(dir == crossword::Across ? texts::AcrossTooLong : texts::DownTooLong);
    return;
  }
  const std::string definition = program_.Definitions(col, row, dir);
  const std::string word = program_.SlotWords(col, row, dir);
  {
    dialogs::TravoDef dialog(program_, dialogs::WordDialogVariant::Editor, canvas_, this);
    dialog.exec();
  }
  // Keyboard shortcuts need the window active again, window manager or not.
  activateWindow();
  if (program_.SlotWords(col, row, dir) != word || program_.Definitions(col, row, dir) != definition) {
    program_.Modified = true;
    crossword::WriteWordIntoGrid(program_, col, row, dir, program_.SlotWords(col, row, dir));
    crossword::ReloadThroughScratch(program_);
  }
}

void Form1::GridMouseMove(int x, int y) {
  if (program_.MousePointer == platform::PointerCross) {
    strip_->ShowHint(texts::WhiteHoverLabel, x, y + 12);
    strip_->SetStatus(texts::WhiteHoverStatus);
    return;
  }
  if (program_.MousePointer == platform::PointerIcon) {
    strip_->ShowHint(texts::BlackHoverLabel, x, y + 12);
    strip_->SetStatus(texts::BlackHoverStatus);
    return;
  }
  if (program_.ToolMode != 1 || !HasCrossword()) {
    strip_->SetStatus(texts::IdleStatus);
    strip_->HideHint();
    return;
  }
  platform::ShowWordUnderPointer(program_, *strip_, canvas_->width(), x, y);
}

}  // namespace editor
