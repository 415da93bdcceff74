/*
 * Writes small crossword files into a temporary folder and checks the archive that gathers their
 * definitions by word. An update goes through the folders, counts how often each definition is
 * used and keeps an index on disk, from which a later archive starts without reading the
 * crosswords again. The tests follow that path through changed, removed, damaged and unreadable
 * files, and through an index that is itself damaged. Crosswords are saved with the program's own
 * writer, so the archive reads real files.
 */
#include "model/definitions/archive.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <string>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "temp_dir.h"

namespace crossword::definitions {
namespace {

namespace fs = std::filesystem;
using crossword::testing::FakeMessagePort;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

// A 4 x 3 crossword: CASA and MARE across, CAM... down; definitions given
// as (col, row, dir, text).
struct Defined {
  // Columns and rows count from 1; `dir` is 1 for across and 2 for down, so {4, 1, 2} is the word
  // going down from the last letter of CASA.
  int col;
  int row;
  int dir;
  const char* text;
};

void WriteCrossword(const fs::path& path, std::initializer_list<Defined> definitions) {
  FakeMessagePort port;
  Program program(ProgramKind::Editor, port);
  // Read downwards, the first column gives CAM and the last one ALE; the two stars are black
  // squares.
  const std::array<std::string, 3> rows = {"CASA", "A**L", "MARE"};
  crossword::testing::PutGrid(program, rows);
  for (const Defined& definition : definitions) {
    program.Definitions(definition.col, definition.row, definition.dir) = definition.text;
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(SaveCrossword(program, path)) << path;
}

// Keeps the order of Lookup(), so comparing the lists also checks which definition comes first.
std::vector<std::pair<std::string, int>> Uses(const DefinitionArchive& archive, std::string_view word) {
  std::vector<std::pair<std::string, int>> uses;
  for (const ArchivedDefinition& definition : archive.Lookup(word)) {
    uses.emplace_back(definition.text, definition.uses);
  }
  return uses;
}

using UseList = std::vector<std::pair<std::string, int>>;

TEST(DefinitionArchiveTest, CountsEachDefinitionOverTheFilesMostUsedFirst) {
  TempDir dir;
  const fs::path folder = dir / "schemi";
  fs::create_directories(folder);
  WriteCrossword(folder / "uno.tvg", {{1, 1, 1, "Abitazione"}, {1, 3, 1, "Distesa salata"}});
  // The extension is in capitals on purpose: the three files read include this one.
  WriteCrossword(folder / "due.TVG", {{1, 1, 1, "Dimora"}, {4, 1, 2, "Dolce d'aceto"}});
  WriteCrossword(folder / "tre.tvg", {{1, 1, 1, "Dimora"}, {1, 1, 2, "\xC8 fatto di lettere"}});
  // Neither read nor counted as skipped, since its extension is not that of a crossword.
  WriteBytes(folder / "note.txt", "non uno schema");

  // The folder "dati" does not exist yet, and the update must still end without notes.
  DefinitionArchive archive(dir / "dati" / "indice.txt");
  const ArchiveUpdate update = archive.Update({folder});
  EXPECT_EQ(update.filesRead, 3);
  EXPECT_EQ(update.filesSkipped, 0);
  EXPECT_TRUE(update.notes.empty());
  // Dimora stands in due.TVG and tre.tvg, so it has two uses and goes ahead of Abitazione with
  // one.
  EXPECT_EQ(Uses(archive, "CASA"), (UseList{{"Dimora", 2}, {"Abitazione", 1}}));
  EXPECT_EQ(Uses(archive, "MARE"), (UseList{{"Distesa salata", 1}}));
  // Windows-1252 in the file, UTF-8 in the archive.
  EXPECT_EQ(Uses(archive, "CAM"), (UseList{{"È fatto di lettere", 1}}));
  EXPECT_EQ(Uses(archive, "ALE"), (UseList{{"Dolce d'aceto", 1}}));
  EXPECT_TRUE(archive.Lookup("NULLA").empty());
}

TEST(DefinitionArchiveTest, AnUpdateRereadsOnlyChangedFilesAndForgetsRemovedOnes) {
  TempDir dir;
  const fs::path index = dir / "indice.txt";
  WriteCrossword(dir / "uno.tvg", {{1, 1, 1, "Abitazione"}});
  WriteCrossword(dir / "due.tvg", {{1, 1, 1, "Dimora"}});
  {
    // The block ends the first archive, so the next one has nothing but the index on disk to start
    // from.
    DefinitionArchive archive(index);
    EXPECT_EQ(archive.Update({dir.path()}).filesRead, 2);
  }
  // A new instance starts from the stored index: nothing to read.
  DefinitionArchive archive(index);
  EXPECT_EQ(Uses(archive, "CASA"), (UseList{{"Abitazione", 1}, {"Dimora", 1}}));
  ArchiveUpdate again = archive.Update({dir.path()});
  EXPECT_EQ(again.filesRead, 0);
  EXPECT_EQ(again.filesKept, 2);

  WriteCrossword(dir / "due.tvg", {{1, 1, 1, "Casetta grande, lunga definizione"}});
  // The two writes may fall within the same tick of the file clock, so the time is pushed on by
  // five seconds to make the change visible.
  fs::last_write_time(dir / "due.tvg", fs::last_write_time(dir / "due.tvg") + std::chrono::seconds(5));
  fs::remove(dir / "uno.tvg");
  again = archive.Update({dir.path()});
  // One file was changed and the other removed, so one is read and none kept. Both old definitions
  // of CASA are gone, not just that of the removed file.
  EXPECT_EQ(again.filesRead, 1);
  EXPECT_EQ(again.filesKept, 0);
  EXPECT_EQ(Uses(archive, "CASA"), (UseList{{"Casetta grande, lunga definizione", 1}}));
  EXPECT_EQ(archive.FileCount(), 1u);
}

TEST(DefinitionArchiveTest, DamagedHugeAndMissingThingsAreSkippedWithANote) {
  TempDir dir;
  WriteCrossword(dir / "buono.tvg", {{1, 1, 1, "Dimora"}});
  // A content byte that unshifts to no grid character.
  WriteBytes(dir / "rotto.tvg", crossword::testing::LayoutFile("04x03", {"\x01.F.F.F.", "F.F.F.F.", "F.F.F.F."}));
  WriteBytes(dir / "corto.tvg", "Autore     : Prova\r\n");
  WriteBytes(dir / "dimensioni.tvg", crossword::testing::LayoutFile("99x99", {}));
  WriteBytes(dir / "enorme.tvg", std::string(DefinitionArchive::MaxFileSize + 1, 'F'));
  // The length is given because the first byte is zero and would otherwise end the string at once.
  WriteBytes(dir / "binario.tvg", std::string("\0\xFF\xFE\x80", 4));
  // A folder with a crossword's extension; it must not be taken for a file.
  fs::create_directory(dir / "cartella.tvg");

  DefinitionArchive archive(dir / "indice.txt");
  const ArchiveUpdate update = archive.Update({dir.path(), dir / "manca"});
  EXPECT_EQ(update.filesRead, 1);
  // The five are rotto, corto, dimensioni, enorme and binario. The folder cartella.tvg and the
  // missing folder are not in the count, though the latter gets a note.
  EXPECT_EQ(update.filesSkipped, 5);
  std::string notes;
  for (const std::string& note : update.notes) {
    notes += note + "\n";
  }
  for (const char* expected :
       {"File danneggiato, saltato: ", "rotto.tvg", "corto.tvg", "dimensioni.tvg", "binario.tvg",
        "File troppo grande per uno schema, saltato: ", "enorme.tvg", "Cartella non trovata, saltata: "}) {
    EXPECT_NE(notes.find(expected), std::string::npos) << expected << " in\n" << notes;
  }
  EXPECT_EQ(Uses(archive, "CASA"), (UseList{{"Dimora", 1}}));
}

// Runs `body` in a child that is no longer root, for whom file permissions
// bite; true when it returned true.
bool AsNobody(const std::function<bool()>& body) {
  // The change of user happens in a forked child because it cannot be undone, and the remaining
  // tests still need the original one.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The groups go before the user: after setuid() the process no longer has the right to change
    // them. If the tests do not run as root, nothing needs dropping.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      ::_exit(2);
    }
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child that was killed, could not change user or returned false all give false here.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(DefinitionArchiveTest, AnUnreadableFileIsSkippedWithANote) {
  TempDir dir;
  WriteCrossword(dir / "buono.tvg", {{1, 1, 1, "Dimora"}});
  WriteCrossword(dir / "segreto.tvg", {{1, 1, 1, "Segreta"}});
  // The other user must be able to enter the folder, create the index there and read the good
  // file, so that segreto.tvg alone is out of reach.
  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(dir / "buono.tvg", fs::perms::all);
  fs::permissions(dir / "segreto.tvg", fs::perms::none);
  // Expectations that fail in the child would not reach the parent's test result, so all
  // conditions are joined into the one value that the exit status can carry.
  const bool skipped = AsNobody([&] {
    DefinitionArchive archive(dir / "indice.txt");
    const ArchiveUpdate update = archive.Update({dir.path()});
    return update.filesRead == 1 && update.filesSkipped == 1 && update.notes.size() == 1 &&
           update.notes[0].starts_with("File illeggibile, saltato: ") && archive.Lookup("CASA").size() == 1 &&
           archive.Lookup("CASA")[0].text == "Dimora";
  });
  EXPECT_TRUE(skipped);
}

TEST(DefinitionArchiveTest, ADamagedIndexStartsEmptyAndIsRebuilt) {
  TempDir dir;
  WriteCrossword(dir / "uno.tvg", {{1, 1, 1, "Dimora"}});
  // An empty index, a file line with words for numbers, a definition with no file line before it,
  // another version number and an unknown kind of line. Each must count as no index at all, so
  // that the update reads the crossword again.
  for (const char* damage : {"", "ARCHIVIO-DEFINIZIONI 1\nF x y\n", "ARCHIVIO-DEFINIZIONI 1\nD CASA Dimora\n",
                             "ARCHIVIO-DEFINIZIONI 9\n", "ARCHIVIO-DEFINIZIONI 1\nZ qualcosa\n"}) {
    WriteBytes(dir / "indice.txt", damage);
    DefinitionArchive archive(dir / "indice.txt");
    EXPECT_EQ(archive.FileCount(), 0u) << damage;
    EXPECT_EQ(archive.Update({dir.path()}).filesRead, 1) << damage;
    EXPECT_EQ(Uses(archive, "CASA"), (UseList{{"Dimora", 1}})) << damage;
  }
}

}  // namespace
}  // namespace crossword::definitions
