/*
 * Runs a main window around one shared crossword: builds menus and toolbar from a command table,
 * draws the grid or the print preview on one canvas, and carries out opening, importing, saving,
 * printing and leaving. InstallCommands has to come before anything that asks whether the preview
 * is shown or draws the grid. Activate is the common refresh: it loads the crossword from the
 * scratch file, sets the commands' state and draws again, both on window activation and after
 * several dialogs. Commands that replace the crossword go through PrepareForAnotherCrossword and
 * end in HandBack. The flag exited_ holds the refresh back while the program is leaving.
 */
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
#include "dialogs/print_dialog.h"
#include "dialogs/save_dialog.h"
#include "frame/preview_scroller.h"
#include "model/files/layout_file.h"
#include "model/files/open_into_scratch.h"
#include "model/files/save_question.h"
#include "platform/about_box.h"
#include "platform/classic_look.h"
#include "platform/hint_strip.h"
#include "platform/menu_items.h"
#include "platform/persistent_canvas.h"
#include "platform/program_start.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"
#include "platform/toolbar.h"
#include "platform/twips.h"
#include "platform/unsaved_crosswords.h"
#include "render/print_page.h"
#include "render/redraw_grid.h"

namespace frame {
namespace {

// Given both to the toolbar buttons and to the strip's Fit, so that the two are laid out from the
// same top edge.
constexpr int ButtonTop = 1;
// Picture1's design size, until the logo gives its own.
constexpr int LogoWidthTwips = 3525;
constexpr int LogoHeightTwips = 2850;

// The two pointer shapes that moving over the toolbar leaves alone when KeepsToolPointer agrees;
// any other shape goes back to the default there.
bool IsToolPointer(int pointer) {
  return pointer == platform::PointerCross || pointer == platform::PointerIcon;
}

}  // namespace

MainFrame::MainFrame(crossword::Program& program, StartOptions options, const FrameTexts& texts)
    : program_(program), options_(std::move(options)), texts_(texts) {
  setObjectName("Form1");
  setWindowTitle(texts_.designCaption);
  // The program keeps a plain pointer to this window, which the destructor takes back.
  program_.View = this;

  canvas_ = new platform::PersistentCanvas(render::WindowBackground(), this);
  canvas_->setObjectName("ClientArea");
  setCentralWidget(canvas_);
  platform::UseClassicLook(*this);
  strip_ = new platform::HintStrip(canvas_, texts_.panelCaption);

  logo_ = new QLabel(canvas_);
  logo_->setObjectName("Picture1");
  logo_->resize(platform::Pixels(LogoWidthTwips), platform::Pixels(LogoHeightTwips));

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
  // Another window may have put itself in View since; its pointer must not be cleared.
  if (program_.View == this) {
    program_.View = nullptr;
  }
}

// Menus are made before commands because AddCommand looks each row's menu up by name. The table
// must hold at least one row with a button, since Metrics measures the first one, and one
// InPreview::Only row with a button, since PreviewShown and ShowPreview use previewCloser_ without
// a null check.
void MainFrame::InstallCommands(const std::vector<TopMenu>& menus, CommandTable commands) {
  for (const TopMenu& entry : menus) {
    QMenu* menu = menuBar()->addMenu(entry.title);
    menu->setObjectName(entry.name);
    menus_.emplace_back(entry, menu);
  }
  commands_.reserve(commands.size());
  for (Command& command : commands) {
    AddCommand(std::move(command));
  }
  // Widgets made later stack above their earlier siblings, so the hint label is brought to the
  // front again once the buttons exist.
  strip_->Label()->raise();
}

// Makes up to two controls for one row: a menu item when it names a menu, a button when its button
// number is not 0. The row is moved into commands_ first, and the controls are then built from the
// stored copy.
void MainFrame::AddCommand(Command command) {
  PlacedCommand& placed = commands_.emplace_back(PlacedCommand{std::move(command)});
  const Command& row = placed.command;
  if (row.menu != nullptr) {
    QMenu* menu = Menu(row.menu);
    Q_ASSERT_X(menu != nullptr, "MainFrame::AddCommand", "a row names a menu the window does not have");
    placed.action = platform::AddMenuItem(*menu, row.name, row.caption, row.shortcuts);
    placed.action->setCheckable(row.checkable);
    if (row.run) {
      connect(placed.action, &QAction::triggered, this, row.run);
    }
  }
  if (row.button.number == 0) {
    return;
  }
  placed.button = platform::MakeToolbarButton(canvas_, row.button, row.caption, ButtonTop);
  // Buttons that need a crossword start hidden until RefreshCommandState finds one open; the
  // preview's own button waits for ShowPreview.
  placed.button->setVisible(!row.needsCrossword && row.preview != InPreview::Only);
  if (row.preview == InPreview::Only) {
    previewCloser_ = placed.button;
  }
  // The index is captured rather than a reference to the row, which would dangle if commands_ grew
  // and moved its elements.
  connect(placed.button, &platform::SSCommand::mouseMoved, this,
          [this, index = commands_.size() - 1] { ShowHoverHelp(commands_[index]); });
  // Without a click of its own the button runs what the menu item runs, so a row with a button
  // needs at least one of the two.
  connect(placed.button, &QToolButton::clicked, this, row.click ? row.click : row.run);
}

CommandTable MainFrame::FileCommands(const SharedButtons& buttons) {
  // Wraps a command that must start from the grid: ends a preview if one is shown, hides the hint,
  // then calls the given member. Only members without arguments fit.
  const auto closingPreview = [this](void (MainFrame::*then)()) {
    return [this, then] {
      if (PreviewShown()) {
        ClosePreview();
      }
      strip_->HideHint();
      (this->*then)();
    };
  };
  // The import rows differ only in their reader; the steps before and after it are shared in
  // Import.
  const auto importing = [this](Importer import) { return [this, import] { Import(import); }; };
  return {
      {.menu = FileMenu,
       .name = "MenuApri",
       .caption = "&Apri ...",
       .shortcuts = "F3",
       .button = buttons.open,
       .strip = "Apri cruciverba ",
       .hint = " Apri cruciverba ",
       .run = [this] { Open(); }},
      {.menu = FileMenu,
       .name = "MenuSalva",
       .caption = "&Salva",
       .shortcuts = "Ctrl+S",
       .button = buttons.save,
       .strip = "Salva cruciverba ",
       .hint = " Salva cruciverba ",
       .needsCrossword = true,
       .hoverKeepsPointer = true,
       .run = [this] { Save(); }},
      {.menu = FileMenu,
       .name = "MenuSalvaCN",
       .caption = "Salva &Con nome ...",
       .needsCrossword = true,
       .run = [this] { SaveAs(); }},
      {.menu = FileMenu},
      {.menu = FileMenu,
       .name = "MenuImportaIpuz",
       .caption = dialogs::exchange_texts::MenuImportIpuz,
       .run = importing([](crossword::Program& program, QWidget* parent) {
         return dialogs::ImportIpuz(program, parent);
       })},
      {.menu = FileMenu,
       .name = "MenuImportaPuz",
       .caption = dialogs::exchange_texts::MenuImportPuz,
       .run = importing([](crossword::Program& program, QWidget* parent) {
         return dialogs::ImportPuz(program, parent);
       })},
      {.menu = FileMenu,
       .name = "MenuImportaXd",
       .caption = dialogs::exchange_texts::MenuImportXd,
       .run = importing([](crossword::Program& program, QWidget* parent) {
         return dialogs::ImportXd(program, parent);
       })},
      {.menu = FileMenu,
       .name = "MenuImportaJpz",
       .caption = dialogs::exchange_texts::MenuImportJpz,
       .run = importing([](crossword::Program& program, QWidget* parent) {
         return dialogs::ImportJpz(program, parent);
       })},
      {.menu = FileMenu,
       .name = "MenuEsportaIpuz",
       .caption = dialogs::exchange_texts::MenuExportIpuz,
       .needsCrossword = true,
       .run = [this] { dialogs::ExportIpuz(program_, this); }},
      {.menu = FileMenu,
       .name = "MenuEsportaPuz",
       .caption = dialogs::exchange_texts::MenuExportPuz,
       .needsCrossword = true,
       .run = [this] { dialogs::ExportPuz(program_, this); }},
      {.menu = FileMenu,
       .name = "MenuEsportaXd",
       .caption = dialogs::exchange_texts::MenuExportXd,
       .needsCrossword = true,
       .run = [this] { dialogs::ExportXd(program_, this); }},
      {.menu = FileMenu,
       .name = "MenuEsportaWeb",
       .caption = dialogs::exchange_texts::MenuExportWebPage,
       .needsCrossword = true,
       .run = [this] { dialogs::ExportWebPage(program_, this); }},
      {.menu = FileMenu,
       .name = "MenuEsportaPdf",
       .caption = dialogs::pdf_export_texts::MenuCaption,
       .needsCrossword = true,
       .run = closingPreview(&MainFrame::ExportPdf)},
      {.menu = FileMenu, .name = "Meno3", .needsCrossword = true},
      {.menu = FileMenu,
       .name = "MenuAnteprima",
       .caption = "Ante&prima di stampa ...",
       .shortcuts = "Ctrl+A",
       .button = buttons.preview,
       .strip = " Anteprima di Stampa ",
       .hint = " Anteprima di Stampa ",
       .needsCrossword = true,
       .run = [this] { ShowPreview(); }},
      // From the toolbar the page stays on the window while it prints.
      {.menu = FileMenu,
       .name = "MenuStampa",
       .caption = "&Stampa ...",
       .shortcuts = "Ctrl+P",
       .button = buttons.print,
       .strip = "Stampa cruciverba ",
       .hint = " Stampa cruciverba ",
       .needsCrossword = true,
       .run = closingPreview(&MainFrame::PrintCrossword),
       .click = [this] { PrintCrossword(); }},
      RecentFilesCommand(),
      {.menu = FileMenu, .name = "MenuMeno2"},
      {.menu = FileMenu, .name = "MenuEsci", .caption = "&Esci", .shortcuts = "Ctrl+F4", .run = [this] { close(); }},
      {.caption = "&Chiudi",
       .button = buttons.closePreview,
       .strip = "Chiude anteprima stampa ",
       .hint = " Chiude anteprima stampa ",
       .preview = InPreview::Only,
       .run = [this] { ClosePreview(); }},
  };
}

// The optional step `before` runs ahead of the font dialog each time the item is chosen; an empty
// function is skipped.
Command MainFrame::FontCommand(const char* menu, std::function<void()> before) {
  return {.menu = menu, .name = "MenuFont", .caption = "Scegli &Font ...", .run = [this, before] {
            if (before) {
              before();
            }
            ChooseFont();
          }};
}

// A member without arguments, so that closingPreview can take its address.
void MainFrame::ExportPdf() { dialogs::ExportPdf(program_, this); }

// HandBack runs whether or not the import succeeded, because PrepareForAnotherCrossword has
// disabled the window. After a refusal there is nothing to hand back: that method has already
// enabled the window again.
void MainFrame::Import(Importer import) {
  if (!PrepareForAnotherCrossword()) {
    return;
  }
  if (import(program_, this)) {
    OnImported();
  }
  HandBack();
}

// Null when no row has this number; if two rows share one, the first in table order wins.
platform::SSCommand* MainFrame::Button(int number) const {
  for (const PlacedCommand& placed : commands_) {
    if (placed.command.button.number == number) {
      return placed.button;
    }
  }
  return nullptr;
}

// In table order, leaving out rows that have only a menu item.
std::vector<platform::SSCommand*> MainFrame::Buttons() const {
  std::vector<platform::SSCommand*> buttons;
  for (const PlacedCommand& placed : commands_) {
    if (placed.button != nullptr) {
      buttons.push_back(placed.button);
    }
  }
  return buttons;
}

CommandTable MainFrame::Commands() const {
  CommandTable rows;
  for (const PlacedCommand& placed : commands_) {
    rows.push_back(placed.command);
  }
  return rows;
}

QAction* MainFrame::Action(const QString& name) const { return findChild<QAction*>(name); }

// Compares the text of the names, not their addresses, so a row may spell the name in a literal of
// its own. Null when no menu matches.
QMenu* MainFrame::Menu(const char* name) const {
  for (const auto& [entry, menu] : menus_) {
    if (qstrcmp(entry.name, name) == 0) {
      return menu;
    }
  }
  return nullptr;
}
QString MainFrame::StatusText() const { return strip_->Status(); }
QLabel* MainFrame::HintLabel() const { return strip_->Label(); }
void MainFrame::SetPointer(int shape) { platform::SetScreenPointer(program_, shape); }
void MainFrame::ShowHint(const QString& text, int x, int y) { strip_->ShowHint(text, x, y); }
void MainFrame::HideHint() { strip_->HideHint(); }
void MainFrame::SetStatus(const QString& text) { strip_->SetStatus(text); }
// A relative name is taken from the program's directory; QDir::filePath returns an absolute one
// unchanged.
QString MainFrame::DataFile(const QString& name) const {
  return QDir(options_.programDirectory).filePath(name);
}

void MainFrame::StartUp() {
  platform::StartProgram(program_, options_);
  // A font name that StartProgram has set is kept; Arial only fills an empty one.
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
    // A picture that cannot be loaded leaves the label at its design size, and it is still centred
    // below.
    if (!logo.isNull()) {
      logo_->setPixmap(logo);
      logo_->resize(logo.size());
    }
    PlaceLogo();
  } else {
    // Moved out of sight below the lower edge, not hidden: in a window 1000 pixels high its top
    // lands at 1000. As isHidden does not tell this case, OnCanvasResized also checks the command
    // line before placing the logo.
    logo_->move(logo_->x(), height());
  }
  strip_->HideHint();
}

void MainFrame::OfferUnsavedCrosswords() {
  // Set before the question is put, since its closing can activate the window again and Activate
  // would otherwise ask a second time.
  unsavedOffered_ = true;
  // A file named on the command line comes first: the kept crossword waits.
  if (!options_.commandLine.isEmpty() ||
      !platform::OfferUnsavedCrosswords(program_, QCoreApplication::applicationName().toLower())) {
    return;
  }
  logo_->setVisible(false);
  // Kept across the hook, so that the recovered crossword comes out with the Modified flag it came
  // with; the question about saving at exit depends on it.
  const bool modified = program_.Modified;
  OnCommandLineFileOpened();
  program_.Modified = modified;
}

void MainFrame::PlaceLogo() {
  const int left = (canvas_->width() - logo_->width()) / 2;
  // Adding the panel's height centres the logo in the area below the panel: canvas 800, logo 190
  // and panel 40 give top 325, so its middle is at 420, halfway between 40 and 800.
  const int top = (canvas_->height() - logo_->height() + strip_->Panel()->height()) / 2;
  logo_->move(left, top);
}

void MainFrame::OnCanvasResized() {
  strip_->Fit(ButtonTop);
  if (!logo_->isHidden() && options_.commandLine.isEmpty()) {
    PlaceLogo();
  }
  // Page and grid are drawn on the same canvas image, so only the one being shown is drawn for the
  // new size.
  if (PreviewShown()) {
    ShowPreview();
  } else if (HasCrossword()) {
    RedrawGrid();
  }
}

bool MainFrame::event(QEvent* event) {
  // While Exit asks about saving, its dialogs can activate this window; the refresh is held back
  // then, as it would load the crossword again in the middle of leaving.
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

// Runs many times, from window activation and directly from other methods, so each step must bear
// repeating. The offer of unsaved crosswords and the command line file are guarded to happen once;
// the rest is done anew each time.
void MainFrame::Activate() {
  // Once the window shows, so that the question has a window to belong to.
  if (!unsavedOffered_ && isVisible()) {
    OfferUnsavedCrosswords();
  }
  if (!options_.commandLine.isEmpty() && CommandLineFile.isEmpty()) {
    OpenCommandLineFile();
  }
  RefreshCommandState();
  NoteRecentFile();
  // Coming back to the window (after a message, from another program) must
  // not take the page away.
  if (PreviewShown()) {
    // RefreshCommandState has just shown the crossword's buttons again and drawn the grid;
    // ShowPreview sets the preview's command state and paints the page over it.
    ShowPreview();
  }
}

void MainFrame::OpenCommandLineFile() {
  // Set before opening: a message shown meanwhile can activate the window again, and Activate
  // opens the file only while this is empty.
  CommandLineFile = options_.commandLine;
  // The program ends only when the opening failed and there is no scratch file either; a failure
  // that left a scratch file goes on with that.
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

// Tells RefreshCommandState whether an item is already covered by its disabled menu. False for
// rows that are only on the toolbar.
bool MainFrame::InMenuNeedingCrossword(const Command& command) const {
  for (const auto& [entry, menu] : menus_) {
    if (command.menu != nullptr && qstrcmp(entry.name, command.menu) == 0) {
      return entry.needsCrossword;
    }
  }
  return false;
}

// Commands that do not need a crossword are left as they are. With a crossword open it is read
// again from the scratch file, so a change has to be in that file before the next refresh to be
// sure to last.
void MainFrame::RefreshCommandState() {
  canvas_->Clear();
  const bool open = HasCrossword();
  for (const PlacedCommand& placed : commands_) {
    if (!placed.command.needsCrossword) {
      continue;
    }
    if (placed.button != nullptr) {
      placed.button->setVisible(open);
    }
    // A menu that needs a crossword is disabled as a whole instead.
    if (placed.action != nullptr && !InMenuNeedingCrossword(placed.command)) {
      placed.action->setEnabled(open);
    }
  }
  for (const auto& [entry, menu] : menus_) {
    if (entry.needsCrossword) {
      menu->menuAction()->setEnabled(open);
    }
  }
  if (open) {
    crossword::LoadCrossword(program_, program_.ScratchFile);
    RedrawGrid();
  }
}

// Read afresh at each drawing, so that a resized canvas counts at once. The first button's height
// stands for the whole toolbar.
render::WindowMetrics MainFrame::Metrics() const {
  return {canvas_->width(), canvas_->height(), strip_->Panel()->height(), Buttons().front()->height()};
}

void MainFrame::RedrawGrid() {
  const bool drawn = render::RedrawGrid(program_, canvas_->Image(), Metrics());
  setWindowTitle(render::GridCaption(program_));
  canvas_->update();
  // OnGridNotDrawn may show a message whose closing activates the window and leads back here; the
  // flag keeps that inner call from telling the same thing again.
  if (!drawn && !tellingNotDrawn_) {
    tellingNotDrawn_ = true;
    OnGridNotDrawn();
    tellingNotDrawn_ = false;
  }
}

// True lets the caller go on: either AskToSaveChanges returned false, or Save ended in anything
// but Failed, Cancelled included.
bool MainFrame::AskSaveIfModified() {
  if (crossword::AskToSaveChanges(program_)) {
    return Save() != SaveOutcome::Failed;
  }
  return true;
}

// OnSaved runs after every outcome, OnFileWritten only after a successful write. When the saving
// goes through SaveAs, BeforeSave runs twice, so an override must bear that.
MainFrame::SaveOutcome MainFrame::Save() {
  BeforeSave();
  SetPointer(platform::PointerDefault);
  if (PreviewShown()) {
    ClosePreview();
  }
  RedrawGrid();
  strip_->HideHint();
  SaveOutcome outcome = SaveOutcome::Written;
  // A file opened damaged is not written over unasked: what was not read of it would be lost.
  if (program_.CurrentFile.empty() || program_.CurrentFile == texts_.newCrosswordFile ||
      program_.CurrentFile == program_.DamagedFile) {
    outcome = SaveAs();
  } else if (!crossword::SaveCrossword(program_, program_.CurrentFile)) {
    outcome = SaveOutcome::Failed;
  } else {
    OnFileWritten();
  }
  OnSaved();
  return outcome;
}

// Returns Written or Cancelled, never Failed: whatever kept the dialog from saving counts as
// cancelled.
MainFrame::SaveOutcome MainFrame::SaveAs() {
  BeforeSave();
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
  // When the saving was started by Exit, the refresh is left out, just as event() leaves it out.
  if (!exited_) {
    Activate();
  }
  return written ? SaveOutcome::Written : SaveOutcome::Cancelled;
}

// On true the window has been disabled, and the caller must see to it that HandBack runs. On false
// the pointer and the enabled state are put back here, but a preview that was closed and a logo
// that was hidden stay so.
bool MainFrame::PrepareForAnotherCrossword() {
  SetPointer(platform::PointerHourglass);
  if (!logo_->isHidden()) {
    logo_->setVisible(false);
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
  // Asking for the id forces the native window to be created; before that windowHandle() would be
  // null and no transient parent could be set.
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
  // Showing the dialog does not block: Open returns while it is still up, and the HandBack passed
  // in is the dialog's way to enable this window again.
  ShowBeside(new dialogs::Form2(
      program_, [this] { HandBack(); }, nullptr));
}

void MainFrame::HandBack() {
  // What the strip said of the command that opened the dialog is stale now.
  strip_->SetStatus(texts_.idleStatus);
  // Enabled first: a disabled window's widgets refuse the keyboard focus
  // that OnHandBack gives them.
  setEnabled(true);
  OnHandBack();
  show();
  raise();
  activateWindow();
  // activateWindow only requests activation, and a window that is already active gets no new
  // event, so the refresh is run directly.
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
  // Set before the question: it makes a second call return at once and keeps event() and SaveAs
  // from refreshing meanwhile.
  exited_ = true;
  strip_->HideHint();
  SetPointer(platform::PointerDefault);
  if (AsksToSaveAtExit() && program_.Modified && !AskSaveIfModified()) {
    // The crossword stays, so that it can be saved elsewhere.
    exited_ = false;
    // Makes up for the refreshes held back while exited_ was set.
    Activate();
    return;
  }
  // Removed only once leaving is certain, because a refused exit loads the crossword from this
  // file again.
  QFile::remove(QString::fromStdString(program_.ScratchFile.string()));
  QCoreApplication::quit();
}

// exited_ carries the answer: Exit clears it when the save failed, and the window then stays open.
// A further close after a completed Exit is simply accepted.
void MainFrame::closeEvent(QCloseEvent* event) {
  Exit();
  if (exited_) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainFrame::ShowHoverHelp(const PlacedCommand& placed) {
  strip_->SetStatus(placed.command.strip);
  // The hint starts at the button's left edge and 5 pixels above the panel's lower edge: a panel
  // 40 high gives y = 35.
  strip_->ShowHint(placed.command.hint, placed.button->x(), strip_->Panel()->height() - 5);
  if (!placed.command.hoverKeepsPointer && !(KeepsToolPointer() && IsToolPointer(program_.MousePointer))) {
    SetPointer(platform::PointerDefault);
  }
}

// While the page is shown the grid's commands are out of reach.
void MainFrame::ShowPreviewCommands(bool preview) {
  for (const PlacedCommand& placed : commands_) {
    if (placed.button != nullptr && placed.command.preview == InPreview::Hidden) {
      placed.button->setVisible(!preview);
    }
  }
  for (const auto& [entry, menu] : menus_) {
    if (entry.disabledInPreview) {
      menu->menuAction()->setEnabled(!preview);
    }
  }
}

// Both opens the preview and paints it again: Activate and OnCanvasResized call it while the page
// is already up, so each step must bear repeating.
void MainFrame::ShowPreview() {
  SetPointer(platform::PointerHourglass);
  ShowPreviewCommands(true);
  // This button's visibility is the only record that the preview is on; PreviewShown reads it.
  previewCloser_->setVisible(true);
  previewCloser_->raise();
  strip_->HideHint();
  program_.ToolMode = crossword::ToolMode::Preview;
  if (previewScroller_ == nullptr) {
    // Made once and kept. The function it is given asks for Metrics and the date at each painting,
    // so later calls follow a new window size.
    previewScroller_ = new PreviewScroller(*this, *canvas_, *previewCloser_, [this](int scroll) {
      return render::PaintPreviewPage(program_, canvas_->Image(), Metrics(), QDate::currentDate(), scroll);
    });
  }
  previewScroller_->Paint();
  SetPointer(platform::PointerDefault);
}

// isHidden tells the button's own state, so the answer also holds while the whole window is not
// visible; isVisible would then say false.
bool MainFrame::PreviewShown() const { return !previewCloser_->isHidden(); }

void MainFrame::ClosePreview() {
  SetPointer(platform::PointerDefault);
  strip_->HideHint();
  ShowPreviewCommands(false);
  // Hidden before the hook and the redraw, so that PreviewShown is already false when
  // OnPreviewClosed runs.
  previewCloser_->setVisible(false);
  strip_->SetStatus(texts_.idleStatus);
  OnPreviewClosed();
  RedrawGrid();
}

void MainFrame::PrintCrossword() { dialogs::PrintCrossword(program_, this); }

void MainFrame::ChooseFont() {
  strip_->HideHint();
  // Made at the first use and kept, so SystemFontLists is called only once.
  if (fontDialog_ == nullptr) {
    fontDialog_ = new dialogs::FontDialog(program_, dialogs::SystemFontLists(), this);
  }
  fontDialog_->Open();
  activateWindow();
  Activate();
}

}  // namespace frame
