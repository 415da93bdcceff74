/*
 * Drives ExportGridBitmap with a small painted image and a fake message port, in a temporary
 * directory that is also made the current one. A test queues the typed name, and the answer to any
 * overwrite question, before it calls Export. It then compares the port's record, the files on
 * disk and lastName. lastName is both the name proposed at the next export and a result of the
 * last one, so tests that preset it check that it survives.
 */
#include "render/bitmap_export.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "temp_dir.h"

namespace render {
namespace {

using crossword::MessageAnswer;
using crossword::MessageButtons;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::ReadBytes;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

// The trailing blank matters: the directory is appended straight after it and the whole prompt is
// compared.
const char* const Prompt =
    "Con questa operazione è possibile creare una immagine in formato BMP (per importarla eventualmente con "
    "Paint "
    "Brush o altro).  Nome della picture da salvare nella directory ";

class BitmapExportTest : public ::testing::Test {
 protected:
  // The shapes lie off centre, so an image written upside down or mirrored would not compare
  // equal.
  BitmapExportTest() : image(300, 200, QImage::Format_RGB32) {
    previousDirectory = QDir::currentPath();
    QDir::setCurrent(Directory());
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    painter.fillRect(40, 30, 100, 80, Qt::white);
    painter.fillRect(60, 50, 20, 20, Qt::black);
  }
  // The current directory belongs to the whole process. It is restored here, before the member dir
  // is destroyed.
  ~BitmapExportTest() override { QDir::setCurrent(previousDirectory); }

  QString Directory() const { return QString::fromStdString(dir.path().string()); }
  void Export() { ExportGridBitmap(program, image, lastName, Directory()); }

  TempDir dir;
  QString previousDirectory;
  // Must stay above program, which is constructed from it.
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  QImage image;
  std::string lastName;
};

TEST_F(BitmapExportTest, TheFirstExportProposesNonomeAndWritesTheWindowImageAsBmp) {
  port.inputs.push_back("GRIGLIA.BMP");
  Export();

  // lastName is still empty here, which yields the default name. ASSERT stops the test before
  // prompts[0] is read from an empty list.
  ASSERT_EQ(port.proposals, std::vector<std::string>{"NONOME.BMP"});
  EXPECT_EQ(port.prompts[0], Prompt + dir.path().string());
  EXPECT_EQ(port.inputTitles[0], "Salvataggio picture .BMP");
  const auto written = dir / "GRIGLIA.BMP";
  EXPECT_EQ(ReadBytes(written).substr(0, 2), "BM");
  QImageReader reader(QString::fromStdString(written.string()));
  EXPECT_EQ(reader.format(), "bmp");
  const QImage back = reader.read();
  EXPECT_EQ(back.size(), image.size());
  // The reader may choose another pixel format, and QImage equality compares formats too.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
  EXPECT_EQ(lastName, "GRIGLIA.BMP");
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(BitmapExportTest, TheNextProposalIsTheLastNameConfirmed) {
  const std::string elsewhere = (dir / "GRIGLIA.BMP").string();
  port.inputs = {elsewhere, std::string("ALTRA.BMP")};
  Export();
  Export();
  // A name typed with its directory comes back whole as the next proposal.
  EXPECT_EQ(port.proposals, (std::vector<std::string>{"NONOME.BMP", elsewhere}));
  EXPECT_EQ(lastName, "ALTRA.BMP");
}

TEST_F(BitmapExportTest, AnEmptyOrCancelledNameWritesNothingAndKeepsTheProposal) {
  struct Case {
    const char* name;
    std::optional<std::string> answer;
  } cases[] = {{"emptied field", std::string()}, {"cancelled box", std::nullopt}};
  for (const auto& c : cases) {
    // Set again for each case, so the second does not depend on the first.
    lastName = "VECCHIA.BMP";
    port.inputs.push_back(c.answer);
    Export();
    EXPECT_EQ(lastName, "VECCHIA.BMP") << c.name;
    EXPECT_TRUE(QDir(Directory()).entryList(QDir::Files).isEmpty()) << c.name;
    EXPECT_TRUE(port.shown.empty()) << c.name;
  }
}

TEST_F(BitmapExportTest, CancelAtPictureEsistenteLeavesTheOldFileByteIdentical) {
  // These bytes are no bitmap, so even a partial write would show in the comparison below.
  WriteBytes(dir / "GRIGLIA.BMP", "not a picture, but mine");
  lastName = "PRIMA.BMP";
  port.inputs.push_back("GRIGLIA.BMP");
  port.answers.push_back(MessageAnswer::Cancel);
  Export();

  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].title, "Picture esistente");
  EXPECT_EQ(port.shown[0].text, "Il file: GRIGLIA.BMP esiste già, si vuole sovrascrivere?");
  EXPECT_EQ(port.shown[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(ReadBytes(dir / "GRIGLIA.BMP"), "not a picture, but mine");
  EXPECT_EQ(lastName, "PRIMA.BMP");
}

TEST_F(BitmapExportTest, OkAtPictureEsistenteReplacesTheFile) {
  WriteBytes(dir / "GRIGLIA.BMP", "old");
  port.inputs.push_back("GRIGLIA.BMP");
  port.answers.push_back(MessageAnswer::Ok);
  Export();
  // "old" cannot be decoded as an image, so a size of 300 x 200 proves the replacement.
  EXPECT_EQ(QImage(QString::fromStdString((dir / "GRIGLIA.BMP").string())).size(), image.size());
  EXPECT_EQ(lastName, "GRIGLIA.BMP");
}

TEST_F(BitmapExportTest, AFailedWriteIsReportedAndItsNameProposedNextTime) {
  // The folder "manca" is never created, so the file cannot be opened for writing.
  const std::string bad = (dir / "manca" / "GRIGLIA.BMP").string();
  port.inputs.push_back(bad);
  Export();
  EXPECT_EQ(port.Texts(),
            std::vector<std::string>{"Si è verificato un errore di scrittura/accesso al file o drive!\n" + bad +
                                     "\nLa cartella non esiste."});
  // Unlike a cancelled box, a failed write does change lastName.
  EXPECT_EQ(lastName, bad);
  EXPECT_FALSE(std::filesystem::exists(bad));
}

}  // namespace
}  // namespace render
