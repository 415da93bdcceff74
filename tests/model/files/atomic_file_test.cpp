#include "model/files/atomic_file.h"

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "temp_dir.h"

namespace crossword {
namespace {

namespace fs = std::filesystem;
using testing::FakeMessagePort;
using testing::PutGrid;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Runs `body` in a child process after `prepare`, so that resource limits and
// a changed identity never touch the test runner. True when `body` was.
bool InChild(const std::function<void()>& prepare, const std::function<bool()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    prepare();
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// CI runs as root, for whom permissions never bite: become nobody.
void DropPrivileges() {
  if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
    ::_exit(2);
  }
}

// Files may not grow past 16 bytes: a longer write comes up short, as on a
// full disk.
void LimitFileSize() {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

std::size_t EntriesIn(const fs::path& directory) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
}

class AtomicFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  fs::path target = dir / "cruciverba.tvg";
  const std::string old = "vecchio contenuto\r\n";
};

TEST_F(AtomicFileTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
  WriteBytes(target, old);
  ASSERT_TRUE(WriteFileAtomically(target, "nuovo"));
  EXPECT_EQ(ReadBytes(target), "nuovo");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST_F(AtomicFileTest, AShortWriteLeavesTheOldFileByteIdentical) {
  WriteBytes(target, old);
  const bool failed =
      InChild(LimitFileSize, [&] { return !WriteFileAtomically(target, std::string(4096, 'x')); });
  EXPECT_TRUE(failed);
  EXPECT_EQ(ReadBytes(target), old);
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST_F(AtomicFileTest, AnUnwritableDirectoryOrFileLeavesTheOldFileByteIdentical) {
  WriteBytes(target, old);
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(InChild(DropPrivileges, [&] { return !WriteFileAtomically(target, "nuovo"); }));
  EXPECT_EQ(ReadBytes(target), old);

  // Read-only file in a directory anybody may write to.
  fs::permissions(dir.path(), fs::perms::all);
  EXPECT_TRUE(InChild(DropPrivileges, [&] { return !WriteFileAtomically(target, "nuovo"); }));
  EXPECT_EQ(ReadBytes(target), old);
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST_F(AtomicFileTest, KeepsThePermissionsOfTheFileItReplaces) {
  WriteBytes(target, old);
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(target, "nuovo"));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(AtomicFileTest, ASymbolicLinkIsFollowedToTheRealFile) {
  fs::create_directory(dir / "vero");
  const fs::path real = dir / "vero" / "file.tvg";
  WriteBytes(real, old);
  fs::create_symlink("vero/file.tvg", target);
  ASSERT_TRUE(WriteFileAtomically(target, "nuovo"));
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_EQ(ReadBytes(real), "nuovo");
}

TEST_F(AtomicFileTest, AMissingDirectoryIsAFailure) {
  EXPECT_FALSE(WriteFileAtomically(dir / "manca" / "file.tvg", "nuovo"));
}

TEST_F(AtomicFileTest, AFailedSaveTellsTheUserAndKeepsTheOldCrossword) {
  WriteBytes(target, old);
  const bool told = InChild(LimitFileSize, [&] {
    FakeMessagePort port;
    Program program{ProgramKind::Editor, port};
    PutGrid(program, {"CANE", "....", "...."});
    return !SaveCrossword(program, target) &&
           port.Texts() == std::vector<std::string>{"Errore di scrittura del file!"};
  });
  EXPECT_TRUE(told);
  EXPECT_EQ(ReadBytes(target), old);
}

// A writable file in a folder nobody but root may add to: saved in place,
// the old content kept in the temporary folder meanwhile, and nothing left
// behind in either folder.
class ClosedFolderTest : public AtomicFileTest {
 protected:
  TempDir temporary;
  const std::string shortOld = "vecchio\r\n";

  void SetUp() override {
    WriteBytes(target, shortOld);
    fs::permissions(target, fs::perms::all);
    fs::permissions(temporary.path(), fs::perms::all);
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
  }
  // Runs as nobody, with the temporary folder given.
  std::function<void()> AsNobody(std::function<void()> more = {}) {
    return [this, more] {
      ::setenv("TMPDIR", temporary.path().c_str(), 1);
      if (more) {
        more();
      }
      DropPrivileges();
    };
  }
};

TEST_F(ClosedFolderTest, AWritableFileInAClosedFolderIsSavedInPlace) {
  EXPECT_TRUE(InChild(AsNobody(), [&] { return WriteFileAtomically(target, "nuovo e piu lungo"); }));
  EXPECT_EQ(ReadBytes(target), "nuovo e piu lungo");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
  EXPECT_EQ(EntriesIn(temporary.path()), 0u);
  EXPECT_TRUE(InChild(AsNobody(), [&] { return WriteFileAtomically(target, "corto"); }));
  EXPECT_EQ(ReadBytes(target), "corto") << "a shorter content leaves no tail of the old one";
}

TEST_F(ClosedFolderTest, AFailedWriteInPlacePutsTheOldContentBack) {
  const bool failed =
      InChild(AsNobody(LimitFileSize), [&] { return !WriteFileAtomically(target, std::string(4096, 'x')); });
  EXPECT_TRUE(failed);
  EXPECT_EQ(ReadBytes(target), shortOld);
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
  EXPECT_EQ(EntriesIn(temporary.path()), 0u) << "the copy goes once the old content is back";
}

TEST_F(ClosedFolderTest, WithoutRoomForTheCopyNothingIsWritten) {
  fs::permissions(temporary.path(), fs::perms::owner_all);
  EXPECT_TRUE(InChild(AsNobody(), [&] { return !WriteFileAtomically(target, "nuovo"); }));
  EXPECT_EQ(ReadBytes(target), shortOld);
}

TEST_F(ClosedFolderTest, ANewFileInAClosedFolderIsAFailure) {
  EXPECT_TRUE(InChild(AsNobody(), [&] { return !WriteFileAtomically(dir / "nuovo.tvg", "nuovo"); }));
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

}  // namespace
}  // namespace crossword
