/*
 * Checks where files are written for the user: beside the crossword when possible, in the
 * documents folder when the crossword's folder refuses writing. Each test works below a temporary
 * home; HOME and XDG_CONFIG_HOME are pointed there first, because the documents folder is looked
 * up through them at the time of the call. A missing folder is treated otherwise than a read-only
 * one: OutputFolder keeps its name, so that the later write fails and can name it.
 */
#include "render/output_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <unistd.h>

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "render/bitmap_export.h"
#include "render/pdf_file.h"
#include "temp_dir.h"

namespace render {
namespace {

using crossword::testing::FakeMessagePort;
using crossword::testing::TempDir;

// Each case gets a home of its own, with no documents folder yet and no
// user-dirs.dirs unless the case writes one.
class OutputFolderTest : public ::testing::Test {
 protected:
  // The initialisers read the old values before the body overwrites them.
  OutputFolderTest() : savedHome(qgetenv("HOME")), savedConfig(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", Home().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (Home() + "/.config").toLocal8Bit());
    QDir().mkpath(Home() + "/.config");
    QDir().mkpath(Home() + "/crosswords");
  }
  ~OutputFolderTest() override {
    qputenv("HOME", savedHome);
    // An empty saved value is taken for an unset variable, as qgetenv does not tell the two apart.
    savedConfig.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", savedConfig);
  }
  QString Home() const { return QString::fromStdString(home.path().string()); }

  TempDir home;
  QByteArray savedHome;
  QByteArray savedConfig;
  FakeMessagePort port;
  crossword::Program program{crossword::ProgramKind::Editor, port};
};

TEST_F(OutputFolderTest, AWritableFolderIsKeptAndNoDocumentsFolderIsMade) {
  EXPECT_EQ(OutputFolder(Home() + "/crosswords"), Home() + "/crosswords");
  // Looking up the documents folder also creates it, so its absence shows that it was not asked
  // for.
  EXPECT_FALSE(QDir(Home() + "/Documents").exists());
}

TEST_F(OutputFolderTest, AFolderThatIsGoneIsKeptSoThatTheFailedWriteNamesIt) {
  EXPECT_EQ(OutputFolder(Home() + "/removed/stick"), Home() + "/removed/stick");
  program.CurrentFile = (Home() + "/removed/primo.tvg").toStdString();
  EXPECT_EQ(PdfBesideCrossword(program), Home() + "/removed/primo.pdf");
  EXPECT_FALSE(QDir(Home() + "/Documents").exists());
}

TEST_F(OutputFolderTest, AReadOnlyFolderGivesWayToTheDocumentsFolderMadeForIt) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root may write in any folder";
  }
  const QString samples = Home() + "/esempi";
  QDir().mkpath(samples);
  QFile::setPermissions(samples, QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_FALSE(CanWriteIn(samples));
  EXPECT_EQ(OutputFolder(samples), Home() + "/Documents");
  EXPECT_TRUE(QDir(Home() + "/Documents").exists());
  program.CurrentFile = (samples + "/primo.tvg").toStdString();
  EXPECT_EQ(PdfBesideCrossword(program), Home() + "/Documents/primo.pdf");
  QFile::setPermissions(samples, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(OutputFolderTest, TheDocumentsFolderIsTheOneTheUserNamed) {
  QFile dirs(Home() + "/.config/user-dirs.dirs");
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documenti\"\n");
  // Closing flushes the line to the file, which DocumentsFolder then reads by its path.
  dirs.close();
  EXPECT_EQ(DocumentsFolder(), Home() + "/Documenti");
  EXPECT_TRUE(QDir(Home() + "/Documenti").exists());
}

TEST_F(OutputFolderTest, ThePdfOfACrosswordInAWritableFolderStaysBesideIt) {
  program.CurrentFile = (Home() + "/crosswords/primo.tvg").toStdString();
  EXPECT_EQ(PdfBesideCrossword(program), Home() + "/crosswords/primo.pdf");
}

TEST_F(OutputFolderTest, ABitmapNamedInACurrentFolderThatIsGoneGoesToTheDocumentsFolderThePromptNames) {
  const QString previous = QDir::currentPath();
  const QString gone = Home() + "/gone";
  QDir().mkpath(gone);
  ASSERT_TRUE(QDir::setCurrent(gone));
  // Linux lets an empty folder be removed while it is the current one, which leaves the process in
  // a folder without a path.
  ASSERT_TRUE(QDir().rmdir(gone));
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  std::string lastName;
  port.inputs.push_back("GRIGLIA.BMP");
  ExportGridBitmap(program, image, lastName, gone);
  // Done before the first ASSERT below, which could leave the test early with the process still in
  // the removed folder.
  QDir::setCurrent(previous);
  ASSERT_EQ(port.prompts.size(), 1u);
  EXPECT_TRUE(port.prompts[0].ends_with((Home() + "/Documents").toStdString())) << port.prompts[0];
  EXPECT_TRUE(QFile::exists(Home() + "/Documents/GRIGLIA.BMP"));
  EXPECT_TRUE(port.shown.empty()) << "no write error expected";
}

}  // namespace
}  // namespace render
