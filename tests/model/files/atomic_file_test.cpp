#include "model/files/atomic_file.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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
  // The child leaves through _exit and never returns into the test framework. An EXPECT that
  // failed in there would be recorded in the child's memory and lost, so the body reports through
  // its result, which becomes the exit code.
  const pid_t pid = ::fork();
  if (pid == 0) {
    prepare();
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by a signal counts as false, and so does one whose preparation gave up with
  // another exit code.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// CI runs as root, for whom permissions never bite: become nobody.
void DropPrivileges() {
  // The groups go before the user: once the user id is no longer root's, the process may not
  // change them. An ordinary user skips all this and keeps its identity. Exit code 2 makes InChild
  // return false, so a failed change of identity cannot pass for a result.
  if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
    ::_exit(2);
  }
}

// Files may not grow past `bytes`: a longer write comes up short, as on a
// full disk.
void LimitFileSizeTo(rlim_t bytes) {
  ::signal(SIGXFSZ, SIG_IGN);
  // SIGXFSZ would end the process by default; with it ignored, a write at the limit fails with an
  // error the code can handle. The current limits are read first so that the hard limit stays as
  // it is and only the soft one changes.
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}
void LimitFileSize() { LimitFileSizeTo(16); }

std::size_t EntriesIn(const fs::path& directory) {
  // Counts hidden files too, but does not go down into subdirectories.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
}

// Gives each test its own directory and a target path in it. The target is not created here: a
// test that needs an old file writes it first. `dir` must stay declared before `target`, whose
// initial value is built from it.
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
  // A folder only its owner may write to, with a read-only file in it. Run as root, the child
  // becomes another user and is stopped by both; run as an ordinary user, it owns the folder and
  // is stopped by the file alone.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(InChild(DropPrivileges, [&] { return !WriteFileAtomically(target, "nuovo"); }));
  EXPECT_EQ(ReadBytes(target), old);

  // Read-only file in a directory anybody may write to.
  fs::permissions(dir.path(), fs::perms::all);
  // In an open folder a new file could be renamed over the target whatever the target's own
  // permissions say, so the refusal has to come from respecting the read-only file.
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
  // The link's text is relative and is resolved from the folder the link lies in, not from the
  // working directory.
  fs::create_symlink("vero/file.tvg", target);
  ASSERT_TRUE(WriteFileAtomically(target, "nuovo"));
  // Renaming a new file onto the link's own path would have replaced the link with a regular file
  // and left the real one untouched.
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
    // A file may not grow past the limit, as on a full disk.
    return !SaveCrossword(program, target) &&
           port.Texts() == std::vector<std::string>{"Errore di scrittura del file!\n" + target.string() +
                                                    "\nIl file è troppo grande per il disco."};
  });
  EXPECT_TRUE(told);
  EXPECT_EQ(ReadBytes(target), old);
}

// A writable file in a folder nobody but root may add to: saved in place,
// the old content kept in a journal in the recovery folder meanwhile, and
// nothing left behind in either folder.
class ClosedFolderTest : public AtomicFileTest {
 protected:
  TempDir data;
  const std::string shortOld = "vecchio\r\n";

  // Closed to everybody, the owner too: as root the test runs as nobody,
  // as an ordinary user as that user.
  static constexpr fs::perms Closed = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  // The file has to exist before the folder is closed, because an ordinary user could not create
  // it afterwards. Target and data folder are open to everybody so that the child can write to
  // both after it has given up root.
  void SetUp() override {
    WriteBytes(target, shortOld);
    fs::permissions(target, fs::perms::all);
    fs::permissions(data.path(), fs::perms::all);
    fs::permissions(dir.path(), Closed);
  }
  void TearDown() override {
    // Gives the owner write permission back, without which an ordinary user could not remove the
    // folder's contents.
    fs::permissions(dir.path(), fs::perms::owner_all);
    fs::permissions(data.path(), fs::perms::owner_all);
  }
  fs::path Recovery() const { return data / "cruciverba" / "recupero"; }
  // The recovery folder may not exist yet; that counts as no journals.
  std::size_t Journals() const { return fs::exists(Recovery()) ? EntriesIn(Recovery()) : 0u; }
  // Runs as nobody, with the data folder given.
  std::function<void()> AsNobody(std::function<void()> more = {}) {
    // Returns the preparation for InChild, so the variable is set in the child's environment and
    // not in the runner's. `more` runs while the child still has its first identity; dropping the
    // privileges comes last.
    return [this, more] {
      ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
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
  EXPECT_EQ(Journals(), 0u);
  // The new text has 5 bytes where the file now has 17, so writing over it is not enough: the file
  // must be cut as well.
  EXPECT_TRUE(InChild(AsNobody(), [&] { return WriteFileAtomically(target, "corto"); }));
  EXPECT_EQ(ReadBytes(target), "corto") << "a shorter content leaves no tail of the old one";
  EXPECT_EQ(Journals(), 0u);
}

TEST_F(ClosedFolderTest, AFailedWriteInPlacePutsTheOldContentBack) {
  // Room for the journal, not for the new content.
  const bool failed = InChild(AsNobody([] { LimitFileSizeTo(1024); }),
                              [&] { return !WriteFileAtomically(target, std::string(4096, 'x')); });
  EXPECT_TRUE(failed);
  // Putting back the 9 old bytes stays within the limit that stopped the 4096 new ones.
  EXPECT_EQ(ReadBytes(target), shortOld);
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
  EXPECT_EQ(Journals(), 0u) << "the journal goes once the old content is back";
}

TEST_F(ClosedFolderTest, WithoutRoomForTheJournalNothingIsWritten) {
  // With the data folder closed, the child cannot create the recovery folder, and without a
  // journal the target must not be touched.
  fs::permissions(data.path(), Closed);
  EXPECT_TRUE(InChild(AsNobody(), [&] { return !WriteFileAtomically(target, "nuovo"); }));
  EXPECT_EQ(ReadBytes(target), shortOld);
  fs::permissions(data.path(), fs::perms::all);
  // The data folder is open again, so size is the one obstacle left. The 5 new bytes would fit in
  // the 16 allowed, which means it is the journal that fails.
  EXPECT_TRUE(InChild(AsNobody(LimitFileSize), [&] { return !WriteFileAtomically(target, "nuovo"); }))
      << "a journal cut short is no journal";
  EXPECT_EQ(ReadBytes(target), shortOld);
}

TEST_F(ClosedFolderTest, ANewFileInAClosedFolderIsAFailure) {
  // There is no old file to rewrite in place, and the folder does not let the child create one.
  // The single entry counted is the fixture's target.
  EXPECT_TRUE(InChild(AsNobody(), [&] { return !WriteFileAtomically(dir / "nuovo.tvg", "nuovo"); }));
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// What a rewrite in place killed halfway leaves: the journal, and the file
// holding the start of the new content over the tail of the old one.
class InterruptedRewriteTest : public AtomicFileTest {
 protected:
  TempDir data;
  std::string savedData;
  bool hadData = false;

  // These tests call the code in the runner's own process, so the variable is changed here and put
  // back in TearDown. The flag tells a variable that was unset from one set to an empty text, and
  // the value is copied before setenv can invalidate the pointer.
  void SetUp() override {
    if (const char* value = std::getenv("XDG_DATA_HOME")) {
      hadData = true;
      savedData = value;
    }
    ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    WriteBytes(target, old);
  }
  void TearDown() override {
    if (hadData) {
      ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }
  fs::path Recovery() const { return data / "cruciverba" / "recupero"; }
  std::size_t Journals() const { return fs::exists(Recovery()) ? EntriesIn(Recovery()) : 0u; }
};

TEST_F(InterruptedRewriteTest, TheNextStartPutsTheOldContentBackAndSaysSo) {
  ASSERT_TRUE(WriteRewriteJournal(target, "nuovo"));
  // Five new bytes over the old text give "nuovoio contenuto" with its line end: as long as the
  // old content, but equal to neither version.
  WriteBytes(target, "nuovo" + old.substr(5));
  EXPECT_EQ(fs::status(Recovery()).permissions() & fs::perms::all, fs::perms::owner_all);
  const std::vector<InterruptedRewrite> finished = FinishInterruptedRewrites();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].file, target);
  EXPECT_TRUE(finished[0].restored);
  EXPECT_EQ(ReadBytes(target), old);
  EXPECT_EQ(Journals(), 0u);
  EXPECT_TRUE(FinishInterruptedRewrites().empty()) << "told once";
}

TEST_F(InterruptedRewriteTest, AJournalGoesWithoutAWordWhenTheFileIsWholeEitherWay) {
  // The first content is that of a rewrite that finished but whose journal was not yet removed,
  // the second that of one that had not begun. Neither needs repair, so the file stays as it is
  // and just the journal goes.
  for (const std::string& now : {std::string("nuovo contenuto, tutto"), old}) {
    WriteBytes(target, old);
    ASSERT_TRUE(WriteRewriteJournal(target, "nuovo contenuto, tutto"));
    WriteBytes(target, now);
    EXPECT_TRUE(FinishInterruptedRewrites().empty()) << now;
    EXPECT_EQ(ReadBytes(target), now);
    EXPECT_EQ(Journals(), 0u) << now;
  }
}

TEST_F(InterruptedRewriteTest, TheJournalOfARewriteStillRunningIsLeftAlone) {
  ASSERT_TRUE(WriteRewriteJournal(target, "nuovo"));
  WriteBytes(target, "nuovo" + old.substr(5));
  ASSERT_EQ(Journals(), 1u);
  const fs::path journal = fs::directory_iterator(Recovery())->path();
  // A lock from flock belongs to the open file description, so this separate descriptor holds off
  // other openings of the journal even within the same process. Closing it releases the lock, and
  // the next call then restores the file.
  const int held = ::open(journal.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_TRUE(FinishInterruptedRewrites().empty());
  EXPECT_EQ(ReadBytes(target), "nuovo" + old.substr(5));
  ::close(held);
  EXPECT_EQ(FinishInterruptedRewrites().size(), 1u);
  EXPECT_EQ(ReadBytes(target), old);
}

TEST_F(InterruptedRewriteTest, AFileThatCannotBePutBackKeepsItsJournal) {
  ASSERT_TRUE(WriteRewriteJournal(target, "nuovo"));
  fs::remove(target);
  fs::create_directory(target);  // nothing can be written there now
  const std::vector<InterruptedRewrite> finished = FinishInterruptedRewrites();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_FALSE(finished[0].restored);
  EXPECT_EQ(Journals(), 1u);
  // The journal holds the old content unaltered among its other data, and the result carries its
  // path, so the text can still be recovered from there.
  EXPECT_NE(ReadBytes(finished[0].journal).find(old), std::string::npos);
}

// A kill while the journal itself is written leaves its hidden part behind,
// the whole old content in it: the next start removes what no program
// holds, and nothing of anyone else's.
TEST_F(InterruptedRewriteTest, TheNextStartRemovesJournalsCutShortAndOnlyThose) {
  ASSERT_TRUE(MakeRecoveryFolder());
  struct Case {
    const char* name;
    std::string content;
    bool removed;
  };
  const Case cases[] = {
      {".riscrittura-a1B2c3", "cruciverba riscrittura 1\n" + old, true},
      {".riscrittura-x9Y8z7", "cruciverba riscrittura 1\n", true},
      {".riscrittura-d4E5f6", "", false},        // a journal a few instructions old
      {".riscrittura-held00", old, false},       // its program still writes it
      {".riscrittura-abcdefg", old, false},      // not a name of ours
      {".riscritturaXabcdef", old, false},
      {"note.txt", old, false},
  };
  for (const Case& row : cases) {
    WriteBytes(Recovery() / row.name, row.content);
  }
  const int held = ::open((Recovery() / ".riscrittura-held00").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_TRUE(FinishInterruptedRewrites().empty());
  ::close(held);
  for (const Case& row : cases) {
    EXPECT_EQ(fs::exists(Recovery() / row.name), !row.removed) << row.name;
  }
  EXPECT_EQ(ReadBytes(target), old);
}

// The temporary name must fit wherever the target's name does.
TEST_F(AtomicFileTest, FilesWithTheLongestNamesAreWrittenToo) {
  // 255 bytes is the longest file name on the usual Linux file systems, so a temporary name made
  // by adding to the target's would no longer fit. The first write creates the file and the second
  // replaces it.
  for (std::size_t length : {248u, 250u, 254u, 255u}) {
    const fs::path path = dir / (std::string(length - 4, 'n') + ".tvg");
    EXPECT_TRUE(WriteFileAtomically(path, "nuovo")) << length;
    EXPECT_TRUE(WriteFileAtomically(path, "nuovo ancora")) << length;
    EXPECT_EQ(ReadBytes(path), "nuovo ancora") << length;
    fs::remove(path);
  }
  // The target is removed in each round, so anything counted here would be a temporary file left
  // over.
  EXPECT_EQ(EntriesIn(dir.path()), 0u);
}

}  // namespace
}  // namespace crossword
