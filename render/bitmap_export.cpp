#include "bitmap_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "print_texts.h"

namespace render {

namespace texts = print_texts;

void ExportGridBitmap(crossword::Program& program, const QImage& image, std::string& lastName,
                      const QString& programDirectory) {
  if (lastName.empty()) {
    lastName = texts::BitmapDefaultName;
  }
  const QString directory = QDir::toNativeSeparators(QDir::cleanPath(programDirectory));
  const auto answer =
      program.Messages.Input(texts::BitmapPrompt + directory.toStdString(), texts::BitmapTitle, lastName);
  if (!answer || answer->empty()) {
    return;
  }
  const QString name = QString::fromStdString(*answer);
  if (QFileInfo::exists(name)) {
    const std::string question = texts::BitmapExistsBefore + *answer + texts::BitmapExistsAfter;
    if (!program.Messages.Confirm(question, texts::BitmapExistsTitle)) {
      return;
    }
  }
  // Through a temporary file, so a failed write leaves an old file whole.
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "BMP") || !file.commit()) {
    program.Messages.Tell(texts::BitmapWriteFailed);
  }
  lastName = *answer;
}

}  // namespace render
