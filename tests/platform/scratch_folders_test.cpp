/*
 * Checks the life of scratch folders: where they are made, how they record their owner and when
 * they are removed. The fixture points TMPDIR and the XDG variables at private folders and
 * restores the environment afterwards. A ScratchFolder tries the temporary folder, then the
 * runtime folder, then the cache, and takes its content along when destroyed.
 * RemoveAbandonedScratchFolders clears what an ended program left, judging by the pid and name in
 * the owner file or, without one, by the folder's age.
 */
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

#include <cstdlib>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Every test gets its own temporary folder, where the scratch folders go.
class ScratchFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporary.isValid());
    ASSERT_TRUE(home.isValid());
    for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
      // Whether a variable was set is kept apart from its value, since unset and empty both read
      // as empty.
      saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    }
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", Runtime().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QDir(home.path()).filePath("cache").toLocal8Bit());
    // Just the runtime folder is made beforehand; the fallback test relies on the cache folder
    // being created when needed.
    QDir().mkpath(Runtime());
  }
  void TearDown() override {
    for (const auto& [name, value, set] : saved) {
      if (set) {
        qputenv(name, value);
      } else {
        qunsetenv(name);
      }
    }
  }
  QString Runtime() const { return QDir(home.path()).filePath("run"); }
  QString Cache() const { return QDir(home.path()).filePath("cache/cruciverba"); }

  // A folder as a program named `program` would have left it.
  QString LeftBehind(const QString& name, const QByteArray& owner) {
    // A null owner leaves the owner file out, as if the program had stopped before writing it.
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
    // The child leaves through _exit, so it runs none of the test program's exit handlers. The
    // wait matters too: until then the child would remain a zombie whose pid still exists.
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::_exit(0);
    }
    ::waitpid(pid, nullptr, 0);
    return pid;
  }

  QTemporaryDir temporary;
  // Separate from temporary, so TMPDIR can be made unusable while the runtime and cache folders
  // still work.
  QTemporaryDir home;
  struct Saved {
    const char* name;
    QByteArray value;
    bool set;
  };
  QList<Saved> saved;
};

TEST_F(ScratchFoldersTest, AFolderRecordsItsOwnerAndGoesWithItsContent) {
  QString path;
  {
    // The inner scope ends the folder's life before the last check; the QFile objects, declared
    // later, are closed first.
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
  // This pid is running, since it is the test's own, but it is recorded with another program's
  // name.
  const QByteArray reused = QByteArray::number(QCoreApplication::applicationPid()) + " altroprogramma\n";
  const QString killed = LeftBehind("dipanero-aaaaaa", dead);
  const QString takenOver = LeftBehind("dipanero-bbbbbb", reused);
  const QString young = LeftBehind("dipanero-cccccc", QByteArray());
  const QString old = LeftBehind("dipanero-dddddd", QByteArray());
  const utimbuf longAgo{100, 100};
  // Must follow LeftBehind, because creating files in a folder renews its modification time. The
  // new time is 100 seconds after the start of 1970.
  ASSERT_EQ(::utime(old.toLocal8Bit().constData(), &longAgo), 0);
  const QString otherProgram = LeftBehind("quadrivo-eeeeee", dead);

  // The three are killed, takenOver and old. The quadrivo folder has a dead owner too, but its
  // prefix is not the one asked for.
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
  // These signals end a process by default, so this must come before the first raise.
  EndOnTerminationSignals([&ended](int signal) { ended = signal; });
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    ended = 0;
    ASSERT_EQ(::raise(signal), 0);
    EXPECT_EQ(ended, 0) << "nothing runs inside the handler";
    QDeadlineTimer deadline(5000);
    // raise returns after the handler has run, so the callback can arrive only through the event
    // loop, which is turned here. The deadline is looked at between rounds.
    while (ended == 0 && !deadline.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(ended, signal);
  }
}

// A temporary folder that cannot be used never leads to a bare name in the
// current folder, which every program started there would share.
TEST_F(ScratchFoldersTest, AnUnusableTemporaryFolderFallsBackToTheRuntimeFolderThenTheCache) {
  const QString file = QDir(temporary.path()).filePath("un-file");
  // Opening for writing creates the file, which then stands where a folder is expected.
  QFile(file).open(QIODevice::WriteOnly);
  struct Case {
    const char* name;
    QByteArray tmpdir;
  } cases[] = {
      {"missing", QDir(temporary.path()).filePath("manca").toLocal8Bit()},
      {"a file", file.toLocal8Bit()},
  };
  for (const auto& c : cases) {
    qputenv("TMPDIR", c.tmpdir);
    ScratchFolder first("quadrivo");
    ScratchFolder second("quadrivo");
    ASSERT_TRUE(first.isValid()) << c.name;
    EXPECT_TRUE(first.path().startsWith(Runtime() + "/quadrivo-")) << c.name;
    EXPECT_TRUE(QDir::isAbsolutePath(first.filePath("_travo_.tmp"))) << c.name;
    EXPECT_NE(first.filePath("_travo_.tmp"), second.filePath("_travo_.tmp")) << c.name;
    EXPECT_EQ(QDir(first.path()).entryList(QDir::Files), QStringList{"owner"}) << "the probe is gone";

    // With TMPDIR still unusable, taking the runtime folder away leaves the cache; the variable is
    // put back for the next case.
    qunsetenv("XDG_RUNTIME_DIR");
    ScratchFolder cached("quadrivo");
    ASSERT_TRUE(cached.isValid()) << c.name;
    EXPECT_TRUE(cached.path().startsWith(Cache() + "/quadrivo-")) << c.name;
    // The mask 0x0077 covers Qt's permission bits for group and others.
    EXPECT_EQ(QFile(Cache()).permissions() & 0x0077, QFileDevice::Permissions{}) << "the user's own";
    qputenv("XDG_RUNTIME_DIR", Runtime().toLocal8Bit());
  }
}

TEST_F(ScratchFoldersTest, ARelativeTemporaryFolderGivesAnAbsolutePath) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(temporary.path()));
  qputenv("TMPDIR", ".");
  ScratchFolder folder("dipanero");
  // Restored before the assertions below can leave the test; the path must also hold from this
  // other current folder.
  QDir::setCurrent(before);
  ASSERT_TRUE(folder.isValid());
  EXPECT_TRUE(QDir::isAbsolutePath(folder.path()));
  // The temporary path may run through a symbolic link, so either spelling is accepted.
  EXPECT_TRUE(folder.path().startsWith(QDir(temporary.path()).canonicalPath() + "/dipanero-") ||
              folder.path().startsWith(temporary.path() + "/dipanero-"));
}

TEST_F(ScratchFoldersTest, WithoutAnyUsableLocationThereIsNoScratchFileAtAll) {
  // The list replaces the usual locations, for TMPDIR is still usable here. The first entry does
  // not exist, and /proc takes no new folders.
  ScratchFolder none("quadrivo", {QDir(temporary.path()).filePath("manca"), QStringLiteral("/proc")});
  EXPECT_FALSE(none.isValid());
  EXPECT_TRUE(none.filePath("_travo_.tmp").isEmpty());
}

// A full disk takes a folder and a few bytes, not a crossword.
TEST_F(ScratchFoldersTest, AFullTemporaryFolderIsPassedOver) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "mounting a small file system needs root (as in CI)";
  }
  const QString disk = QDir(temporary.path()).filePath("disco");
  ASSERT_TRUE(QDir().mkpath(disk));
  const QByteArray mount = "mount -t tmpfs -o size=64k tmpfs '" + disk.toLocal8Bit() + "'";
  if (std::system(mount.constData()) != 0) {
    GTEST_SKIP() << "no tmpfs here";
  }
  {
    QFile filler(QDir(disk).filePath("riempitivo"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    // flush is needed because QFile buffers its writes, so write alone can succeed on a full disk.
    // With 64 KiB and blocks of 4096 bytes, at most 16 rounds succeed.
    while (filler.write(QByteArray(4096, '\0')) > 0 && filler.flush()) {
    }
  }
  qputenv("TMPDIR", disk.toLocal8Bit());
  {
    ScratchFolder folder("quadrivo");
    EXPECT_TRUE(folder.path().startsWith(Runtime() + "/quadrivo-"));
    // A location that was tried and given up must be left as it was found.
    EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"riempitivo"});
  }
  // The mount must go before the fixture deletes the temporary folder around it.
  std::system(("umount -l '" + disk.toLocal8Bit() + "'").constData());
}

TEST_F(ScratchFoldersTest, AbandonedFoldersAreFoundInEveryLocation) {
  // Pid 1 exists on a running Linux system, so it is the name that marks the folder as abandoned.
  const QByteArray dead = "1 non-gira-piu\n";
  for (const QString& location : {Runtime(), Cache()}) {
    const QString path = QDir(location).filePath("quadrivo-zzzzzz");
    ASSERT_TRUE(QDir().mkpath(path));
    QFile owner(QDir(path).filePath("owner"));
    ASSERT_TRUE(owner.open(QIODevice::WriteOnly));
    owner.write(dead);
  }
  EXPECT_EQ(RemoveAbandonedScratchFolders("quadrivo"), 2);
}

}  // namespace
}  // namespace platform
