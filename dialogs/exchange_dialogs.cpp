/*
 * Runs the import and export flows: each public function hands its caption and filter, and for
 * exports its format, to one of two shared helpers. Both helpers ask the FileChooser for a path,
 * take an empty answer as a cancel and return false, and otherwise return what the crossword model
 * reports for that path. Export also completes the name and asks before replacing a file, in that
 * order.
 */
#include "exchange_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "exchange_dialogs_texts.h"
#include "italian_file_view.h"
#include "model/exchange/crossword_transfer.h"
#include "model/grid/new_crossword.h"
#include "render/output_folder.h"
#include "save_dialog_texts.h"

namespace dialogs {
namespace {

namespace texts = exchange_texts;

// Uses the bytes Qt itself uses for file names, so the model opens the same file the chooser
// showed.
std::filesystem::path HostPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

// The crossword's own name with `extension`, in its folder; a new crossword
// is proposed in the working folder. A folder the user cannot write (the
// installed samples) gives way to the documents folder.
QString Proposal(const crossword::Program& program, const char* extension) {
  // Empty or NewCrosswordName means there is no file yet, so neither a folder nor a base name can
  // be taken from it.
  const QString current = QString::fromStdString(program.CurrentFile);
  if (current.isEmpty() || current == crossword::NewCrosswordName) {
    return QDir(render::OutputFolder(QDir::currentPath())).filePath(QString(texts::UnnamedProposal) + extension);
  }
  const QFileInfo info(current);
  // Only the last suffix is dropped: "gita.al.mare.TVG" with ".puz" gives "gita.al.mare.puz". No
  // dot is inserted here, so `extension` must bring its own.
  return QDir(render::OutputFolder(info.absolutePath())).filePath(info.completeBaseName() + extension);
}

bool Import(crossword::Program& program, QWidget* parent, const FileChooser& choose, const char* caption,
            const char* filter) {
  // The proposal is a bare folder, so the chooser opens there with no file name filled in.
  const QString name = choose(parent, caption, QDir::currentPath(), filter, false);
  if (name.isEmpty()) {
    return false;
  }
  return crossword::ImportCrossword(program, HostPath(name));
}

bool Export(crossword::Program& program, QWidget* parent, const FileChooser& choose, const char* caption,
            const char* filter, crossword::ExchangeFormat format) {
  // Borrowed from the format's entry, not copied; the first extension listed is both proposed and
  // added.
  const char* extension = crossword::InfoOf(format)->extensions.front().c_str();
  QString name = choose(parent, caption, Proposal(program, extension), filter, true);
  if (name.isEmpty()) {
    return false;
  }
  // Any suffix counts: "gita" becomes "gita.puz", while "gita.txt" stays. `format` goes no further
  // than this; ExportCrossword gets only the path.
  if (QFileInfo(name).suffix().isEmpty()) {
    name += extension;
  }
  // Checked on the completed name, so typing "gita" asks about the "gita.puz" that would be
  // replaced.
  if (QFileInfo::exists(name)) {
    const std::string question =
        save_texts::OverwriteBefore + QFileInfo(name).fileName().toStdString() + save_texts::OverwriteAfter;
    if (!program.Messages.Confirm(question, save_texts::OverwriteTitle)) {
      return false;
    }
  }
  return crossword::ExportCrossword(program, HostPath(name));
}

}  // namespace

FileChooser QtFileChooser() {
  return [](QWidget* parent, const QString& caption, const QString& proposal, const QString& filter,
            bool forSaving) {
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Export asks this itself through program.Messages; without the option the user could be asked
    // twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::LookIn, texts::LookIn);
    dialog.setLabelText(QFileDialog::FileName, texts::FileName);
    dialog.setLabelText(QFileDialog::FileType, texts::FileType);
    dialog.setLabelText(QFileDialog::Accept, forSaving ? texts::Save : texts::Open);
    dialog.setLabelText(QFileDialog::Reject, texts::Cancel);
    // Without a window manager nobody else gives the keyboard back.
    ShowFilesInItalian(dialog);
    const QFileInfo info(proposal);
    // Import proposes a folder and Export a file path. A file that does not exist yet is not a
    // folder either, so "/tmp/gita.puz" opens "/tmp" with "gita.puz" filled in.
    dialog.setDirectory(info.isDir() ? proposal : info.absolutePath());
    if (!info.isDir()) {
      dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return QString();
    }
    return dialog.selectedFiles().constFirst();
  };
}

// The imports differ only in caption and filter; ImportCrossword is given the path and no format.
bool ImportIpuz(crossword::Program& program, QWidget* parent, const FileChooser& choose) {
  return Import(program, parent, choose, texts::ImportIpuzCaption, texts::IpuzFilter);
}

bool ImportPuz(crossword::Program& program, QWidget* parent, const FileChooser& choose) {
  return Import(program, parent, choose, texts::ImportPuzCaption, texts::PuzFilter);
}

bool ImportXd(crossword::Program& program, QWidget* parent, const FileChooser& choose) {
  return Import(program, parent, choose, texts::ImportXdCaption, texts::XdFilter);
}

bool ImportJpz(crossword::Program& program, QWidget* parent, const FileChooser& choose) {
  return Import(program, parent, choose, texts::ImportJpzCaption, texts::JpzFilter);
}

bool ExportIpuz(crossword::Program& program, QWidget* parent, const FileChooser& choose) {
  return Export(program, parent, choose, texts::ExportIpuzCaption, texts::IpuzFilter,
                crossword::ExchangeFormat::Ipuz);
}

bool ExportPuz(crossword::Program& program, QWidget* parent, const FileChooser& choose) {
  return Export(program, parent, choose, texts::ExportPuzCaption, texts::PuzFilter, crossword::ExchangeFormat::Puz);
}

bool ExportXd(crossword::Program& program, QWidget* parent, const FileChooser& choose) {
  return Export(program, parent, choose, texts::ExportXdCaption, texts::XdFilter, crossword::ExchangeFormat::Xd);
}

bool ExportWebPage(crossword::Program& program, QWidget* parent, const FileChooser& choose) {
  return Export(program, parent, choose, texts::ExportWebPageCaption, texts::WebPageFilter,
                crossword::ExchangeFormat::WebPage);
}

}  // namespace dialogs
