#include "main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include "dialogs/exchange_dialogs.h"
#include "dialogs/exchange_dialogs_texts.h"
#include "dialogs/font_dialog.h"
#include "dialogs/open_dialog.h"
#include "dialogs/pdf_export_dialog.h"
#include "dialogs/pdf_export_dialog_texts.h"
#include "dialogs/save_dialog.h"
#include "model/files/layout_file.h"
#include "model/files/open_into_scratch.h"
#include "model/files/save_question.h"
#include "platform/about_box.h"
#include "platform/classic_look.h"
#include "platform/hint_strip.h"
#include "platform/persistent_canvas.h"
#include "platform/program_start.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"
#include "platform/unsaved_crosswords.h"
#include "render/print_job.h"
#include "render/print_page.h"
#include "render/redraw_grid.h"

namespace frame {
namespace {

constexpr int TwipsPerPixel = 15;
constexpr int ButtonTop = 1;
constexpr int CloseButton = 15;

bool IsToolPointer(int pointer) {
  return pointer == platform::PointerCross || pointer == platform::PointerIcon;
}

}  // namespace

MainFrame::MainFrame(crossword::Program& program, StartOptions options, const FrameTexts& texts)
    : program_(program), options_(std::move(options)), texts_(texts) {
  setObjectName("Form1");
  setWindowTitle(texts_.designCaption);
  program_.View = this;

  canvas_ = new platform::PersistentCanvas(render::WindowBackground(), this);
  canvas_->setObjectName("ClientArea");
  setCentralWidget(canvas_);
  platform::UseClassicLook(*this);
  strip_ = new platform::HintStrip(canvas_, texts_.panelCaption);

  Picture1 = new QLabel(canvas_);
  Picture1->setObjectName("Picture1");
  Picture1->resize(3525 / TwipsPerPixel, 2850 / TwipsPerPixel);

  connect(canvas_, &platform::PersistentCanvas::mousePressed, this,
          [this](Qt::MouseButton button, int x, int y) { GridMouseDown(button, x, y); });
  connect(canvas_, &platform::PersistentCanvas::mouseMoved, this,
          [this](int x, int y) { GridMouseMove(x, y); });
  connect(canvas_, &platform::PersistentCanvas::resized, this, &MainFrame::OnCanvasResized);
  connect(strip_, &platform::HintStrip::panelMouseMoved, this, [this] {
    strip_->HideHint();
    strip_->SetStatus(texts_.idleStatus);
    if (!(KeepsToolPointer() && IsToolPointer(program_.MousePointer))) {
      SetPointer(platform::PointerDefault);
    }
  });
}

MainFrame::~MainFrame() {
  if (program_.View == this) {
    program_.View = nullptr;
  }
}

void MainFrame::BuildToolbar(std::span<const platform::ToolbarButton> toolbar, const Clicks& clicks) {
  toolbar_ = toolbar;
  for (const auto& entry : toolbar) {
    auto* button = platform::MakeToolbarButton(canvas_, entry, ButtonTop);
    commands_[entry.number] = button;
    connect(button, &platform::SSCommand::mouseMoved, this,
            [this, number = entry.number] { ShowHoverHelp(number); });
  }
  for (const auto& [number, run] : clicks) {
    connect(commands_[number], &QToolButton::clicked, this, run);
  }
  strip_->Label()->raise();
}

QMenu* MainFrame::AddMenu(const char* title, const char* objectName,
                          std::initializer_list<platform::MenuItem> items) {
  QMenu* menu = menuBar()->addMenu(title);
  menu->setObjectName(objectName);
  platform::AddMenuItems(*menu, items);
  return menu;
}

QMenu* MainFrame::AddFileMenu(std::initializer_list<platform::MenuItem> leading) {
  QMenu* menu = AddMenu("&File", "MenuFile", leading);
  platform::AddMenuItems(*menu, {OpenItem(),
                                 SaveItem(),
                                 SaveAsItem(),
                                 {nullptr, nullptr, {}, {}},
                                 ImportIpuzItem(),
                                 ImportPuzItem(),
                                 ImportXdItem(),
                                 ImportJpzItem(),
                                 ExportIpuzItem(),
                                 ExportPuzItem(),
                                 ExportXdItem(),
                                 ExportWebPageItem(),
                                 ExportPdfItem(),
                                 {"Meno3", nullptr, {}, {}},
                                 PreviewItem(),
                                 PrintItem(),
                                 {"MenuMeno2", nullptr, {}, {}},
                                 ExitItem()});
  Meno3 = findChild<QAction*>("Meno3");
  return menu;
}

platform::MenuItem MainFrame::OpenItem() {
  return {"MenuApri", "&Apri ...", QKeySequence(Qt::Key_F3), [this] { Open(); }};
}
platform::MenuItem MainFrame::SaveItem() {
  return {"MenuSalva", "&Salva", QKeySequence("Ctrl+S"), [this] { Save(); }};
}
platform::MenuItem MainFrame::SaveAsItem() {
  return {"MenuSalvaCN", "Salva &Con nome ...", {}, [this] { SaveAs(); }};
}
platform::MenuItem MainFrame::PreviewItem() {
  return {"MenuAnteprima", "Ante&prima di stampa ...", QKeySequence("Ctrl+A"), [this] { ShowPreview(); }};
}
platform::MenuItem MainFrame::PrintItem() {
  return {"MenuStampa", "&Stampa ...", QKeySequence("Ctrl+P"), [this] {
            if (PreviewShown()) {
              ClosePreview();
            }
            strip_->HideHint();
            PrintCrossword();
          }};
}
platform::MenuItem MainFrame::ExitItem() {
  return {"MenuEsci", "&Esci", QKeySequence("Ctrl+F4"), [this] { close(); }};
}
platform::MenuItem MainFrame::FontItem() {
  return {"MenuFont", "Scegli &Font ...", {}, [this] { ChooseFont(); }};
}

platform::MenuItem MainFrame::ImportIpuzItem() {
  return {"MenuImportaIpuz", dialogs::exchange_texts::MenuImportIpuz, {}, [this] {
            Import([](crossword::Program& program, QWidget* parent) {
              return dialogs::ImportIpuz(program, parent);
            });
          }};
}
platform::MenuItem MainFrame::ImportPuzItem() {
  return {"MenuImportaPuz", dialogs::exchange_texts::MenuImportPuz, {}, [this] {
            Import([](crossword::Program& program, QWidget* parent) {
              return dialogs::ImportPuz(program, parent);
            });
          }};
}
platform::MenuItem MainFrame::ImportXdItem() {
  return {"MenuImportaXd", dialogs::exchange_texts::MenuImportXd, {}, [this] {
            Import([](crossword::Program& program, QWidget* parent) { return dialogs::ImportXd(program, parent); });
          }};
}
platform::MenuItem MainFrame::ImportJpzItem() {
  return {"MenuImportaJpz", dialogs::exchange_texts::MenuImportJpz, {}, [this] {
            Import([](crossword::Program& program, QWidget* parent) { return dialogs::ImportJpz(program, parent); });
          }};
}
platform::MenuItem MainFrame::ExportXdItem() {
  return {"MenuEsportaXd", dialogs::exchange_texts::MenuExportXd, {}, [this] {
            dialogs::ExportXd(program_, this);
          }};
}
platform::MenuItem MainFrame::ExportIpuzItem() {
  return {"MenuEsportaIpuz", dialogs::exchange_texts::MenuExportIpuz, {}, [this] {
            dialogs::ExportIpuz(program_, this);
          }};
}
platform::MenuItem MainFrame::ExportPuzItem() {
  return {"MenuEsportaPuz", dialogs::exchange_texts::MenuExportPuz, {}, [this] {
            dialogs::ExportPuz(program_, this);
          }};
}
platform::MenuItem MainFrame::ExportPdfItem() {
  return {"MenuEsportaPdf", dialogs::pdf_export_texts::MenuCaption, {}, [this] {
            if (PreviewShown()) {
              ClosePreview();
            }
            strip_->HideHint();
            dialogs::ExportPdf(program_, this);
          }};
}
platform::MenuItem MainFrame::ExportWebPageItem() {
  return {"MenuEsportaWeb", dialogs::exchange_texts::MenuExportWebPage, {}, [this] {
            dialogs::ExportWebPage(program_, this);
          }};
}

void MainFrame::Import(Importer import) {
  if (!PrepareForAnotherCrossword()) {
    return;
  }
  if (import(program_, this)) {
    OnImported();
  }
  HandBack();
}

void MainFrame::SetOpenCrosswordCommands(std::vector<int> buttons, std::vector<QMenu*> menus) {
  openButtons_ = std::move(buttons);
  openMenus_ = std::move(menus);
}

void MainFrame::SetPreviewCommands(std::vector<int> hiddenButtons, std::vector<QMenu*> disabledMenus) {
  previewHiddenButtons_ = std::move(hiddenButtons);
  previewMenus_ = std::move(disabledMenus);
}

QAction* MainFrame::Action(const QString& name) const { return findChild<QAction*>(name); }
QString MainFrame::StatusText() const { return strip_->Status(); }
QLabel* MainFrame::HintLabel() const { return strip_->Label(); }
void MainFrame::SetPointer(int shape) { platform::SetScreenPointer(program_, shape); }
void MainFrame::ShowHint(const QString& text, int x, int y) { strip_->ShowHint(text, x, y); }
void MainFrame::HideHint() { strip_->HideHint(); }
void MainFrame::SetStatus(const QString& text) { strip_->SetStatus(text); }
QString MainFrame::DataFile(const QString& name) const {
  return QDir(options_.programDirectory).filePath(name);
}

void MainFrame::StartUp() {
  platform::StartProgram(program_, options_);
  if (program_.GridFontName.empty()) {
    program_.GridFontName = "Arial";
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // A window manager adds its frame around the client area: maximising
    // keeps the whole window inside the available area; without one the
    // geometry alone does it.
    setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
  }
  strip_->Fit(ButtonTop);
  RefreshCommandState();
  if (options_.commandLine.isEmpty()) {
    const QPixmap logo(DataFile(texts_.logoFile));
    if (!logo.isNull()) {
      Picture1->setPixmap(logo);
      Picture1->resize(logo.size());
    }
    PlaceLogo();
  } else {
    Picture1->move(Picture1->x(), height());
  }
  strip_->HideHint();
}

void MainFrame::OfferUnsavedCrosswords() {
  unsavedOffered_ = true;
  // A file named on the command line comes first: the kept crossword waits.
  if (!options_.commandLine.isEmpty() ||
      !platform::OfferUnsavedCrosswords(program_, QCoreApplication::applicationName().toLower())) {
    return;
  }
  Picture1->setVisible(false);
  const bool modified = program_.Modified;
  OnCommandLineFileOpened();
  program_.Modified = modified;
}

void MainFrame::PlaceLogo() {
  const int left = (canvas_->width() - Picture1->width()) / 2;
  const int top = (canvas_->height() - Picture1->height() + strip_->Panel()->height()) / 2;
  Picture1->move(left, top);
}

void MainFrame::OnCanvasResized() {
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

bool MainFrame::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !exited_) {
    Activate();
    // A click on this window, disabled while a dialog beside it is open,
    // made the window manager give it the keyboard: the dialog takes it.
    if (openDialog_ != nullptr && openDialog_->isVisible()) {
      openDialog_->raise();
      openDialog_->activateWindow();
    }
  }
  return QMainWindow::event(event);
}

void MainFrame::Activate() {
  // Once the window shows, so that the question has a window to belong to.
  if (!unsavedOffered_ && isVisible()) {
    OfferUnsavedCrosswords();
  }
  if (!options_.commandLine.isEmpty() && CommandLineFile.isEmpty()) {
    OpenCommandLineFile();
  }
  RefreshCommandState();
  // Coming back to the window (after a message, from another program) must
  // not take the page away.
  if (PreviewShown()) {
    ShowPreview();
  }
}

void MainFrame::OpenCommandLineFile() {
  CommandLineFile = options_.commandLine;
  if (!crossword::OpenIntoScratch(program_, CommandLineFile.toStdString()) &&
      !QFileInfo::exists(QString::fromStdString(program_.ScratchFile.string()))) {
    // Nothing was read that could be shown: its one message said why.
    program_.Messages.EndProgram();
  }
  // Named even when its scratch copy failed: the user sees what was asked.
  program_.CurrentFile = CommandLineFile.toStdString();
  OnCommandLineFileOpened();
  RedrawGrid();
}

void MainFrame::RefreshCommandState() {
  canvas_->Clear();
  const bool open = HasCrossword();
  for (int number : openButtons_) {
    commands_[number]->setVisible(open);
  }
  for (const char* name : {"MenuSalva", "MenuSalvaCN", "MenuStampa", "MenuAnteprima", "MenuEsportaIpuz",
                           "MenuEsportaPuz", "MenuEsportaXd", "MenuEsportaWeb", "MenuEsportaPdf"}) {
    if (QAction* action = Action(name)) {
      action->setEnabled(open);
    }
  }
  for (QMenu* menu : openMenus_) {
    menu->menuAction()->setEnabled(open);
  }
  Meno3->setEnabled(open);
  if (open) {
    crossword::LoadCrossword(program_, program_.ScratchFile);
    RedrawGrid();
  }
}

render::WindowMetrics MainFrame::Metrics() const {
  return {canvas_->width(), canvas_->height(), strip_->Panel()->height(),
          commands_[toolbar_.front().number]->height()};
}

void MainFrame::RedrawGrid() {
  const bool drawn = render::RedrawGrid(program_, canvas_->Image(), Metrics());
  setWindowTitle(render::GridCaption(program_));
  canvas_->update();
  if (!drawn && !tellingNotDrawn_) {
    tellingNotDrawn_ = true;
    OnGridNotDrawn();
    tellingNotDrawn_ = false;
  }
}

bool MainFrame::AskSaveIfModified() {
  if (crossword::AskToSaveChanges(program_)) {
    return Save() != SaveOutcome::Failed;
  }
  return true;
}

MainFrame::SaveOutcome MainFrame::Save() {
  SetPointer(platform::PointerDefault);
  if (PreviewShown()) {
    ClosePreview();
  }
  RedrawGrid();
  strip_->HideHint();
  SaveOutcome outcome = SaveOutcome::Written;
  if (program_.CurrentFile.empty() || program_.CurrentFile == texts_.newCrosswordFile) {
    outcome = SaveAs();
  } else if (!crossword::SaveCrossword(program_, program_.CurrentFile)) {
    outcome = SaveOutcome::Failed;
  } else {
    OnFileWritten();
  }
  OnSaved();
  return outcome;
}

MainFrame::SaveOutcome MainFrame::SaveAs() {
  if (PreviewShown()) {
    ClosePreview();
  }
  SetPointer(platform::PointerDefault);
  strip_->HideHint();
  setEnabled(false);
  dialogs::TravoSav dialog(program_, this);
  dialog.exec();
  const bool written = dialog.Saved();
  setEnabled(true);
  if (written) {
    OnFileWritten();
  }
  activateWindow();
  if (!exited_) {
    Activate();
  }
  return written ? SaveOutcome::Written : SaveOutcome::Cancelled;
}

bool MainFrame::PrepareForAnotherCrossword() {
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
  if (program_.Modified && !AskSaveIfModified()) {
    SetPointer(platform::PointerDefault);
    setEnabled(true);
    activateWindow();
    return false;
  }
  return true;
}

void MainFrame::ShowBeside(QWidget* dialog) {
  openDialog_ = dialog;
  // Owned by this window for the window manager, so it stays above it;
  // not a Qt child, which the disabled main window would disable too.
  dialog->setWindowFlag(Qt::Dialog);
  dialog->winId();
  if (QWindow* handle = dialog->windowHandle()) {
    handle->setTransientParent(windowHandle());
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void MainFrame::Open() {
  if (!PrepareForAnotherCrossword()) {
    return;
  }
  ShowBeside(new dialogs::Form2(
      program_, [this] { HandBack(); }, nullptr));
}

void MainFrame::HandBack() {
  // What the strip said of the command that opened the dialog is stale now.
  strip_->SetStatus(texts_.idleStatus);
  OnHandBack();
  setEnabled(true);
  show();
  raise();
  activateWindow();
  Activate();
}

void MainFrame::About() {
  if (PreviewShown()) {
    ClosePreview();
  }
  strip_->HideHint();
  SetPointer(platform::PointerDefault);
  platform::AboutBox box("Form3", texts_.aboutTitle, texts_.aboutText, QPixmap(texts_.aboutPicture), this);
  box.exec();
  activateWindow();
}

void MainFrame::Exit() {
  if (exited_) {
    return;
  }
  exited_ = true;
  strip_->HideHint();
  SetPointer(platform::PointerDefault);
  if (AsksToSaveAtExit() && program_.Modified && !AskSaveIfModified()) {
    // The crossword stays, so that it can be saved elsewhere.
    exited_ = false;
    Activate();
    return;
  }
  QFile::remove(QString::fromStdString(program_.ScratchFile.string()));
  QCoreApplication::quit();
}

void MainFrame::closeEvent(QCloseEvent* event) {
  Exit();
  if (exited_) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainFrame::ShowHoverHelp(int number) {
  const platform::ToolbarButton& entry = platform::FindToolbarButton(toolbar_, number);
  strip_->SetStatus(entry.strip);
  strip_->ShowHint(entry.hint, commands_[number]->x(), strip_->Panel()->height() - 5);
  // Over the save button the pointer is left as it is.
  if (number != 11 && !(KeepsToolPointer() && IsToolPointer(program_.MousePointer))) {
    SetPointer(platform::PointerDefault);
  }
}

void MainFrame::ShowPreview() {
  SetPointer(platform::PointerHourglass);
  for (int number : previewHiddenButtons_) {
    commands_[number]->setVisible(false);
  }
  commands_[CloseButton]->setVisible(true);
  commands_[CloseButton]->raise();
  for (QMenu* menu : previewMenus_) {
    menu->menuAction()->setEnabled(false);
  }
  strip_->HideHint();
  program_.ToolMode = -1;
  render::PaintPreviewPage(program_, canvas_->Image(), Metrics(), QDate::currentDate());
  canvas_->update();
  SetPointer(platform::PointerDefault);
}

bool MainFrame::PreviewShown() const { return !commands_[CloseButton]->isHidden(); }

void MainFrame::ClosePreview() {
  SetPointer(platform::PointerDefault);
  strip_->HideHint();
  for (int number : previewHiddenButtons_) {
    commands_[number]->setVisible(true);
  }
  for (QMenu* menu : previewMenus_) {
    menu->menuAction()->setEnabled(true);
  }
  commands_[CloseButton]->setVisible(false);
  strip_->SetStatus(texts_.idleStatus);
  OnPreviewClosed();
  RedrawGrid();
}

void MainFrame::PrintCrossword() {
  SetPointer(platform::PointerHourglass);
  const render::PrintOutcome outcome = render::PrintCrossword(program_, QDate::currentDate());
  SetPointer(platform::PointerDefault);
  render::TellPrintOutcome(program_, outcome);
}

void MainFrame::ChooseFont() {
  strip_->HideHint();
  if (fontDialog_ == nullptr) {
    fontDialog_ = new dialogs::FontDialog(program_, dialogs::SystemFontLists(), this);
  }
  fontDialog_->Open();
  activateWindow();
  Activate();
}

}  // namespace frame
