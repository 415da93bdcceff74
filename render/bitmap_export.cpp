#include "bitmap_export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include "model/files/atomic_file.h"
#include "model/files/write_failure.h"
#include "output_folder.h"
#include "print_texts.h"

namespace render {

namespace texts = print_texts;

void ExportGridBitmap(crossword::Program& program, const QImage& image, std::string& lastName,
                      const QString& programDirectory) {
  if (lastName.empty()) {
    lastName = texts::BitmapDefaultName;
  }
  // A bare name goes into the current directory; when that cannot be
  // written (a crossword opened from the installed samples), into the
  // documents folder, which the prompt then names.
  const bool currentWritable = CanWriteIn(QDir::currentPath());
  const QString folder = currentWritable ? programDirectory : DocumentsFolder();
  const QString directory = QDir::toNativeSeparators(QDir::cleanPath(folder));
  const auto answer =
      program.Messages.Input(texts::BitmapPrompt + directory.toStdString(), texts::BitmapTitle, lastName);
  if (!answer || answer->empty()) {
    return;
  }
  QString name = QString::fromStdString(*answer);
  if (!currentWritable && QFileInfo(name).isRelative()) {
    name = QDir(folder).filePath(name);
  }
  if (QFileInfo::exists(name)) {
    const std::string question = texts::BitmapExistsBefore + *answer + texts::BitmapExistsAfter;
    if (!program.Messages.Confirm(question, texts::BitmapExistsTitle)) {
      return;
    }
  }
  // Written as every file of the programs is: all or nothing, so a failed
  // write leaves an old file whole.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  const bool encoded = buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "BMP");
  std::error_code cause;
  if (!encoded || !crossword::WriteFileAtomically(name.toStdString(),
                                                  std::string_view(bytes.constData(), bytes.size()), cause)) {
    const std::string why = crossword::WriteFailureCause(cause);
    program.Messages.Tell(texts::BitmapWriteFailed + (why.empty() ? "" : "\n" + name.toStdString() + "\n" + why));
  }
  lastName = *answer;
}

}  // namespace render
