/*
 * Checks how a start decides where the vocabulary is read from and which directory the program
 * works in. The table tests lay out a temporary tree, describe it as HostFolders and compare the
 * folders that DataDirectory and WorkingDirectory pick. The fixture tests hand StartProgram
 * explicit folders, then look at the current directory, the program's VocabFile and the messages
 * kept by the fake port. The current directory belongs to the whole process, so the fixture puts
 * it back after each test.
 */
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "model/grid/program.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "platform/program_start.h"
#include "temp_dir.h"

namespace platform {
namespace {

using crossword::testing::FakeMessagePort;
using crossword::testing::TempDir;

QString Path(const TempDir& dir) { return QString::fromStdString(dir.path().string()); }

// A root with the folders an installed or built program may see.
class HostTree {
 public:
  // Makes no cruciverba folder: those exist only where PutVocabulary puts one.
  HostTree() {
    for (const char* folder :
         {"usr/bin", "build/bin", "home/user/Documenti", "xdg/home", "xdg/one", "xdg/two"}) {
      QDir(root()).mkpath(folder);
    }
  }
  QString root() const { return Path(dir_); }
  QString At(const QString& relative) const { return QDir::cleanPath(root() + "/" + relative); }
  // Opening for writing is enough to create the file; it stays empty, so these cases turn on its
  // presence and not on its words.
  void PutVocabulary(const QString& folder) const {
    QDir().mkpath(At(folder));
    QFile file(At(folder) + "/LESSICO.DAT");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  HostFolders Host(const QString& executable) const {
    return {At(executable),
            {At("xdg/home"), At("xdg/one"), At("xdg/two")},
            At("home/user/Documenti"),
            At("home/user")};
  }

 private:
  TempDir dir_;
};

// Candidates rank as the executable's folder, share/cruciverba beside it, then the data locations
// in host order. With vocabularies in xdg/two and xdg/one, one wins although two was written
// first. With none, the executable's folder is the answer.
TEST(DataDirectoryTest, IsTheFirstFolderHoldingTheVocabulary) {
  struct Case {
    const char* name;
    QString executable;
    QStringList vocabularies;
    QString expected;
  } cases[] = {
      {"build tree", "build/bin", {"build/bin", "xdg/one/cruciverba"}, "build/bin"},
      {"beside the prefix",
       "usr/bin",
       {"usr/share/cruciverba", "xdg/one/cruciverba"},
       "usr/share/cruciverba"},
      {"user data first", "usr/bin", {"xdg/home/cruciverba", "xdg/two/cruciverba"}, "xdg/home/cruciverba"},
      {"system data in order", "usr/bin", {"xdg/two/cruciverba", "xdg/one/cruciverba"}, "xdg/one/cruciverba"},
      {"only the last location", "usr/bin", {"xdg/two/cruciverba"}, "xdg/two/cruciverba"},
      {"a folder of another name", "usr/bin", {"xdg/one/altro"}, "usr/bin"},
      {"nowhere", "usr/bin", {}, "usr/bin"},
  };
  for (const auto& c : cases) {
    // A new tree for each case, or a vocabulary left by an earlier row could win a later one.
    HostTree tree;
    for (const QString& folder : c.vocabularies) {
      tree.PutVocabulary(folder);
    }
    EXPECT_EQ(DataDirectory(tree.Host(c.executable)), tree.At(c.expected)) << c.name;
  }
}

// Started without a file, even from a build tree, the programs work among
// the user's documents, not among their own files.
TEST(WorkingDirectoryTest, IsTheNamedFilesFolderElseTheDocuments) {
  HostTree tree;
  const HostFolders installed = tree.Host("usr/bin");
  EXPECT_EQ(WorkingDirectory(installed, {}), tree.At("home/user/Documenti"));
  // The folder giochi is not created, so the answer comes from the file's name alone.
  EXPECT_EQ(WorkingDirectory(installed, tree.At("giochi/prova.tvg")), tree.At("giochi"));

  const HostFolders built = tree.Host("build/bin");
  EXPECT_EQ(WorkingDirectory(built, {}), tree.At("home/user/Documenti"));
  EXPECT_EQ(WorkingDirectory(built, tree.At("giochi/prova.tvg")), tree.At("giochi"));

  HostFolders noDocuments = installed;
  // The tree has Documenti but no Documents, so the missing folder makes the home folder the
  // answer.
  noDocuments.documentsFolder = tree.At("home/user/Documents");
  EXPECT_EQ(WorkingDirectory(noDocuments, {}), tree.At("home/user"));
}

class StartProgramTest : public ::testing::Test {
 protected:
  StartProgramTest() : program(crossword::ProgramKind::Editor, messages) {
    QDir().mkpath(Data());
    QDir().mkpath(Working());
    program.ScratchFile = (work.path() / "_travo_.tmp").string();
  }
  // Runs before the members are destroyed, so the process has left root by the time its TempDir
  // goes.
  ~StartProgramTest() override { QDir::setCurrent(before); }

  QString Data() const { return Path(root) + "/share/cruciverba"; }
  QString Working() const { return Path(root) + "/Documenti"; }
  void WriteVocabulary() const {
    crossword::VocabularyWords words;
    words[4] = {"CASA", "MELA"};
    ASSERT_TRUE(crossword::WriteVocabulary((Data() + "/LESSICO.DAT").toStdString(), "prova", words));
  }

  const QString before = QDir::currentPath();
  TempDir root;
  TempDir work;
  FakeMessagePort messages;
  crossword::Program program;
};

TEST_F(StartProgramTest, TheWorkingFolderBecomesCurrentAndTheVocabularyComesFromTheDataFolder) {
  WriteVocabulary();
  StartProgram(program, StartOptions{Data(), {}, Working()});
  EXPECT_EQ(QDir::currentPath(), Working());
  EXPECT_EQ(QString::fromStdString(program.VocabFile.string()), Data() + "/LESSICO.DAT");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(messages.ended);
}

TEST_F(StartProgramTest, ARelativeDataFolderIsResolvedBeforeTheCurrentDirectoryChanges) {
  WriteVocabulary();
  // From root the relative name means root/share/cruciverba; resolved after the change it would
  // mean root/Documenti/share/cruciverba, which does not exist.
  QDir::setCurrent(Path(root));
  StartProgram(program, StartOptions{"share/cruciverba", {}, Working()});
  EXPECT_EQ(QString::fromStdString(program.VocabFile.string()), Data() + "/LESSICO.DAT");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StartProgramTest, WithNoWorkingFolderTheDataFolderIsCurrent) {
  WriteVocabulary();
  StartProgram(program, StartOptions{Data(), {}, {}});
  EXPECT_EQ(QDir::currentPath(), Data());
}

// The data folder exists but is left without a vocabulary, so the one in the working folder is the
// only one to be found.
TEST_F(StartProgramTest, AVocabularyInTheWorkingFolderDoesNotCount) {
  crossword::VocabularyWords words;
  words[4] = {"CASA"};
  ASSERT_TRUE(crossword::WriteVocabulary((Working() + "/LESSICO.DAT").toStdString(), "altrove", words));
  // The start may end in an exception from the test port; catching it lets the checks below read
  // what was shown.
  try {
    StartProgram(program, StartOptions{Data(), {}, Working()});
  } catch (const crossword::testing::ProgramEnded&) {
  }
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_NE(messages.shown.front().text.find("LESSICO.DAT"), std::string::npos);
  EXPECT_TRUE(messages.ended);
}

TEST_F(StartProgramTest, ALeftoverScratchFileGoes) {
  WriteVocabulary();
  QFile leftover(QString::fromStdString(program.ScratchFile.string()));
  ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  // Closed before the start, since some systems refuse to delete an open file.
  leftover.close();
  StartProgram(program, StartOptions{Data(), {}, Working()});
  EXPECT_FALSE(QFile::exists(leftover.fileName()));
}

}  // namespace
}  // namespace platform
