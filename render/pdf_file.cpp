/*
 * Turns a crossword into a PDF in memory, puts it on disk, and proposes the file name.
 * WritePdfFile calls PdfDocument first and turns to the disk once the whole document is there; an
 * empty byte array is the sign of failure between the two.
 */
#include "pdf_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "model/files/atomic_file.h"
#include "output_folder.h"
#include "pdf_texts.h"

namespace render {
namespace {

// Fine enough that the page's unit rounding never shows.
constexpr int PdfResolution = 1200;

}  // namespace

QByteArray PdfDocument(crossword::Program& program, const QDate& date, PageChoice choice,
                       const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) {
    return {};
  }
  bool drawn = false;
  {
    // The inner block destroys the writer, which writes into the buffer, before the buffer is
    // closed.
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QString());
    // At 1200 dpi a 1/150 inch square of the page's lattice is 8 device pixels.
    writer.setResolution(PdfResolution);
    const QMarginsF margins(PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres,
                            PdfMarginMillimetres);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter));
    drawn = PrintPages(program, writer, date, choice);
  }
  buffer.close();
  return drawn ? bytes : QByteArray();
}

bool WritePdfFile(crossword::Program& program, const QString& path, const QDate& date, PageChoice choice,
                  std::error_code* cause) {
  const QByteArray bytes = PdfDocument(program, date, choice, QFileInfo(path).fileName());
  // No file is touched here and `cause` keeps the caller's value, since no write was tried.
  if (bytes.isEmpty()) {
    return false;
  }
  std::error_code error;
  const bool written = crossword::WriteFileAtomically(
      QFile::encodeName(path).toStdString(),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error);
  if (cause != nullptr) {
    *cause = error;
  }
  return written;
}

QString PdfBesideCrossword(const crossword::Program& program) {
  const QFileInfo crossword(QString::fromStdString(program.CurrentFile));
  const QDir folder(OutputFolder(crossword.absolutePath()));
  // completeBaseName drops just the last suffix: "a.b.txt" becomes "a.b.pdf".
  return QDir::toNativeSeparators(folder.filePath(crossword.completeBaseName() + pdf_texts::Extension));
}

}  // namespace render
