#include "platform/scratch_folders.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Every test gets its own temporary folder, where the scratch folders go.
class ScratchFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporary.isValid());
    savedTmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("TMPDIR", savedTmpdir); }

  // A folder as a program named `program` would have left it.
  QString LeftBehind(const QString& name, const QByteArray& owner) {
    const QString path = QDir(temporary.path()).filePath(name);
    EXPECT_TRUE(QDir().mkpath(path));
    QFile scratch(QDir(path).filePath("_travo_.tmp"));
    EXPECT_TRUE(scratch.open(QIODevice::WriteOnly));
    if (!owner.isNull()) {
      QFile file(QDir(path).filePath("owner"));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(owner);
    }
    return path;
  }

  // The pid of a process that has ended.
  static pid_t EndedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::_exit(0);
    }
    ::waitpid(pid, nullptr, 0);
    return pid;
  }

  QTemporaryDir temporary;
  QByteArray savedTmpdir;
};

TEST_F(ScratchFoldersTest, AFolderRecordsItsOwnerAndGoesWithItsContent) {
  QString path;
  {
    ScratchFolder folder("quadrivo");
    ASSERT_TRUE(folder.isValid());
    path = folder.path();
    EXPECT_TRUE(path.startsWith(QDir(temporary.path()).filePath("quadrivo-")));
    QFile owner(folder.filePath("owner"));
    ASSERT_TRUE(owner.open(QIODevice::ReadOnly));
    EXPECT_EQ(owner.readAll().split(' ').value(0).toLongLong(), QCoreApplication::applicationPid());
    QFile scratch(folder.filePath("_travo_.tmp"));
    ASSERT_TRUE(scratch.open(QIODevice::WriteOnly));
  }
  EXPECT_FALSE(QDir(path).exists());
}

TEST_F(ScratchFoldersTest, OnlyFoldersWhoseProgramNoLongerRunsAreRemoved) {
  ScratchFolder mine("dipanero");
  const QByteArray dead = QByteArray::number(EndedProcess()) + " dipanero\n";
  const QByteArray reused = QByteArray::number(QCoreApplication::applicationPid()) + " altroprogramma\n";
  const QString killed = LeftBehind("dipanero-aaaaaa", dead);
  const QString takenOver = LeftBehind("dipanero-bbbbbb", reused);
  const QString young = LeftBehind("dipanero-cccccc", QByteArray());
  const QString old = LeftBehind("dipanero-dddddd", QByteArray());
  const utimbuf longAgo{100, 100};
  ASSERT_EQ(::utime(old.toLocal8Bit().constData(), &longAgo), 0);
  const QString otherProgram = LeftBehind("quadrivo-eeeeee", dead);

  EXPECT_EQ(RemoveAbandonedScratchFolders("dipanero"), 3);
  EXPECT_FALSE(QDir(killed).exists());
  EXPECT_FALSE(QDir(takenOver).exists()) << "a reused pid keeps nothing alive";
  EXPECT_FALSE(QDir(old).exists());
  EXPECT_TRUE(QDir(young).exists()) << "its owner may not have written its name yet";
  EXPECT_TRUE(QDir(mine.path()).exists());
  EXPECT_TRUE(QDir(otherProgram).exists());
}

TEST_F(ScratchFoldersTest, ATerminationSignalRunsTheEndFromTheEventLoop) {
  int ended = 0;
  EndOnTerminationSignals([&ended](int signal) { ended = signal; });
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    ended = 0;
    ASSERT_EQ(::raise(signal), 0);
    EXPECT_EQ(ended, 0) << "nothing runs inside the handler";
    QDeadlineTimer deadline(5000);
    while (ended == 0 && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(ended, signal);
  }
}

}  // namespace
}  // namespace platform
