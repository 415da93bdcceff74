/*
 * Checks how a failed write is explained to the user, from the system's error code to the final
 * message. The first tests feed codes straight to WriteFailureCause and WriteErrorMessage. The
 * later ones make WriteFileAtomically fail on real paths and compare the code it hands back, so
 * together they cover the way from the failure to the text.
 */
#include "model/files/write_failure.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "model/files/atomic_file.h"
#include "temp_dir.h"

namespace crossword {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;

// Equality of two error codes compares the category as well as the number, so WriteFileAtomically
// has to report in the generic category to match these.
std::error_code Code(int value) { return {value, std::generic_category()}; }

// Several codes share one sentence when the user would do the same about them. EINTR stands for
// the codes without a cause of their own, which give an empty text.
TEST(WriteFailureTest, EachCauseAUserCanActOnIsNamed) {
  const struct {
    int error;
    const char* cause;
  } cases[] = {
      {ENOSPC, "Il disco è pieno."},
      {EDQUOT, "Il disco è pieno."},
      {EFBIG, "Il file è troppo grande per il disco."},
      {EROFS, "Il disco è in sola lettura."},
      {EACCES, "Accesso negato: il file o la sua cartella è in sola lettura."},
      {EPERM, "Accesso negato: il file o la sua cartella è in sola lettura."},
      {ENAMETOOLONG, "Il nome del file è troppo lungo."},
      {ENOENT, "La cartella non esiste."},
      {ENOTDIR, "La cartella non esiste."},
      {EISDIR, "Il nome è di una cartella."},
      {EIO, "Errore del disco."},
      {EINTR, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WriteFailureCause(Code(c.error)), c.cause) << c.error;
  }
  EXPECT_EQ(WriteFailureCause({}), "");
  // The stream error has the value 1, which is also EPERM on Linux. A lookup by number alone would
  // wrongly answer that access was denied.
  EXPECT_EQ(WriteFailureCause(std::make_error_code(std::io_errc::stream)), "") << "another category";
}

TEST(WriteFailureTest, TheMessageNamesTheFileAndTheCauseWhenKnown) {
  EXPECT_EQ(WriteErrorMessage("/dati/prova.tvg", Code(ENOSPC)),
            "Errore di scrittura del file!\n/dati/prova.tvg\nIl disco è pieno.");
  // Without a known cause the message ends after the path, with no empty third line.
  EXPECT_EQ(WriteErrorMessage("/dati/prova.tvg", Code(EINTR)), "Errore di scrittura del file!\n/dati/prova.tvg");
}

// What the system said is what the user is told.
TEST(WriteFailureTest, AFailedWriteGivesItsCause) {
  TempDir dir;
  fs::create_directory(dir / "cartella.tvg");
  const struct {
    const char* name;
    fs::path target;
    int error;
  } cases[] = {
      {"missing folder", dir / "manca" / "prova.tvg", ENOENT},
      {"name too long", dir / (std::string(300, 'n') + ".tvg"), ENAMETOOLONG},
      {"a folder", dir / "cartella.tvg", EISDIR},
  };
  for (const auto& c : cases) {
    std::error_code error;
    EXPECT_FALSE(WriteFileAtomically(c.target, "nuovo", error)) << c.name;
    EXPECT_EQ(error, Code(c.error)) << c.name << ": " << error.message();
  }
  // Starts from an old error, so the check below proves that success clears it.
  std::error_code error = Code(EIO);
  EXPECT_TRUE(WriteFileAtomically(dir / "buono.tvg", "nuovo", error));
  EXPECT_FALSE(error) << "cleared on success";
}

TEST(WriteFailureTest, AReadOnlyFileIsAnAccessFailure) {
  // Root is not held back by the permission bits, so the write would succeed and the test would
  // fail for no good reason.
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root writes read-only files (run again as an ordinary user)";
  }
  TempDir dir;
  WriteBytes(dir / "chiuso.tvg", "vecchio");
  // Only the file loses its write permission. The folder stays writable, so the refusal has to
  // come from the file's own mode.
  fs::permissions(dir / "chiuso.tvg", fs::perms::owner_read);
  std::error_code error;
  EXPECT_FALSE(WriteFileAtomically(dir / "chiuso.tvg", "nuovo", error));
  EXPECT_EQ(error, Code(EACCES)) << error.message();
}

}  // namespace
}  // namespace crossword
