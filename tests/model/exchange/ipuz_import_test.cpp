// Importing and exporting through files, as the menus and the command line
// do: the program's crossword changes only when a file is accepted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "fake_message_port.h"
#include "ipuz_exchange_fixtures.h"
#include "layout_text.h"
#include "model/exchange/crossword_transfer.h"
#include "model/exchange/ipuz_format.h"
#include "model/exchange/puz_format.h"
#include "model/files/layout_file.h"
#include "temp_dir.h"

namespace crossword {
namespace {

namespace fs = std::filesystem;
using testing::FakeMessagePort;
using testing::PutGrid;
using testing::ReadBytes;
using testing::SmallCrossword;
using testing::TempDir;
using testing::ReadBytes;
using testing::WriteBytes;

// Gives each test a solver program with an unsaved crossword of its own, so that an import has
// something to replace and a refusal something to leave alone. The grid has one white cell without
// a letter, in row 2, column 3, which is why exports from this fixture warn about an incomplete
// grid.
class TransferTest : public ::testing::Test {
 protected:
  TransferTest() {
    program.ScratchFile = dir / "_travo_.tmp";
    program.View = &view;
    PutGrid(program, {"MARE", "A*.O", "RODI"});
    program.Definitions(1, 1, Across) = "Distesa salata";
    program.CurrentFile = (dir / "mio.tvg").string();
    program.Modified = true;
    // Must come after the fields above are set, because the saved bytes are what a refused import
    // is compared with. The messages are cleared last, so that a test sees only those it causes
    // itself.
    SaveCrossword(program, program.ScratchFile);
    scratchBefore = ReadBytes(program.ScratchFile);
    port.shown.clear();
  }

  // Everything an import may change is as the fixture left it.
  void ExpectUnchanged() {
    EXPECT_EQ(program.LayoutLines[5], "M.A.R.E.");
    EXPECT_EQ(program.GridCols, 4);
    EXPECT_EQ(program.Definitions(1, 1, Across), "Distesa salata");
    // The name and the Modified flag count as much as the grid: if a refused import reset them,
    // the user's unsaved work would look saved or belong to another file.
    EXPECT_EQ(program.CurrentFile, (dir / "mio.tvg").string());
    EXPECT_TRUE(program.Modified);
    EXPECT_EQ(ReadBytes(program.ScratchFile), scratchBefore);
  }

  // The order of these members is the order of construction: program is built with port, and view
  // with program, so neither can be moved above what it uses.
  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Solver, port};
  HeadlessGridView view{program};
  std::string scratchBefore;
};

TEST_F(TransferTest, AnAcceptedIpuzBecomesANewUnnamedCrosswordInTheScratchFile) {
  // The origin is what keeps this import silent. With "x" in its place the title would be reported
  // as a lost part, as in the test of dropped parts below.
  WriteBytes(dir / "in.ipuz", WriteIpuz(SmallCrossword(), "Dipanero 0.1"));
  ASSERT_TRUE(ImportCrossword(program, dir / "in.ipuz"));
  EXPECT_TRUE(port.shown.empty()) << "the title our programs write is the file's name, not a part lost";
  EXPECT_EQ(program.CurrentFile, "NUOVOSCH.TVG");
  EXPECT_FALSE(program.Modified);
  EXPECT_EQ(program.LayoutLines[1], "Autore     : Prova");
  // Written as 03/05/2026 in the ipuz file, month first, and turned back to day first here.
  EXPECT_EQ(program.LayoutLines[2], "Data       : 05-03-2026");
  EXPECT_EQ(program.LayoutLines[4], "Dimensioni : 05x04");
  EXPECT_EQ(program.Definitions(1, 1, Across), "Animale fedele");
  // Definitions are addressed by column, row and direction of the cell where the word starts,
  // while the exchange formats go by number: 7 across, ORO, starts in column 3 of row 4.
  EXPECT_EQ(program.Definitions(3, 4, Across), "Metallo giallo");
  EXPECT_EQ(program.Definitions(4, 1, Down), "Pi\xF9 che aria") << "UTF-8 back to Windows-1252 bytes";

  // A second program reads the scratch file, which proves that the import reached the disk and not
  // just the memory of the first one.
  FakeMessagePort otherPort;
  Program reloaded(ProgramKind::Solver, otherPort);
  ASSERT_TRUE(LoadCrossword(reloaded, program.ScratchFile));
  EXPECT_EQ(reloaded.LayoutLines[8], "A.**O.R.O.");
  EXPECT_EQ(reloaded.Definitions(1, 3, Across), "Astro del giorno");
}

// A made-up author would be written into every file exported from the import.
TEST_F(TransferTest, AnImportWithoutAuthorKeepsItEmptyAndIsDatedToday) {
  ExchangeCrossword crossword = SmallCrossword();
  crossword.author.reset();
  crossword.date.reset();
  WriteBytes(dir / "in.puz", WritePuz(crossword));
  ASSERT_TRUE(ImportCrossword(program, dir / "in.puz"));
  EXPECT_EQ(program.LayoutLines[1], "Autore     : ");
  // Today's date can't be written into the test, so the length is checked: 13 characters for the
  // label with its colon and blank, and 10 for dd-mm-yyyy.
  EXPECT_EQ(program.LayoutLines[2].size(), 13u + 10u);
  port.shown.clear();
  // The empty author must also survive being read back: the header line ends right after its
  // label, and loading it may neither fail nor show a message.
  ASSERT_TRUE(LoadCrossword(program, program.ScratchFile));
  EXPECT_TRUE(port.shown.empty());
  ASSERT_TRUE(ExportCrossword(program, dir / "out.xd"));
  const std::string xd = ReadBytes(dir / "out.xd");
  EXPECT_EQ(xd.find("Author"), std::string::npos) << xd;
  EXPECT_EQ(xd.find("Anonimo"), std::string::npos) << xd;
}

// JPZ files, and the XML of the editors that write them, are known by their
// content whatever their name.
TEST_F(TransferTest, AJpzIsReadAsOneWhateverItsName) {
  // A grid of three by three with a single clue. The clue finds its word through the id "a", and
  // the word gives its cells as x 1 to 3 in row 1, so the text must end up at the start cell (1,
  // 1).
  const std::string jpz =
      "<?xml version=\"1.0\"?><crossword-compiler><rectangular-puzzle><metadata><creator>Io</creator></metadata>"
      "<crossword><grid width=\"3\" height=\"3\">"
      "<cell x=\"1\" y=\"1\" solution=\"M\"/><cell x=\"2\" y=\"1\" solution=\"A\"/><cell x=\"3\" y=\"1\" solution=\"R\"/>"
      "<cell x=\"1\" y=\"2\" solution=\"A\"/><cell x=\"2\" y=\"2\" type=\"block\"/><cell x=\"3\" y=\"2\" solution=\"E\"/>"
      "<cell x=\"1\" y=\"3\" solution=\"R\"/><cell x=\"2\" y=\"3\" solution=\"E\"/><cell x=\"3\" y=\"3\" solution=\"O\"/>"
      "</grid><word id=\"a\" x=\"1-3\" y=\"1\"/><clues><clue word=\"a\" number=\"1\">Onde</clue></clues>"
      "</crossword></rectangular-puzzle></crossword-compiler>";
  // One extension the program doesn't list, one that belongs to another format and none at all:
  // the content has to win in the three cases.
  for (const char* name : {"editore.xml", "rinominato.xd", "senza_estensione"}) {
    WriteBytes(dir / name, jpz);
    port.shown.clear();
    ASSERT_TRUE(ImportCrossword(program, dir / name)) << name << ": " << ::testing::PrintToString(port.Texts());
    EXPECT_EQ(program.LayoutLines[1], "Autore     : Io") << name;
    EXPECT_EQ(program.Definitions(1, 1, Across), "Onde") << name;
  }
  // Markup alone isn't enough. Without a crossword inside, the .xml name counts as unknown and the
  // general message is shown.
  WriteBytes(dir / "altro.xml", "<html><body>Non un cruciverba</body></html>");
  port.shown.clear();
  EXPECT_FALSE(ImportCrossword(program, dir / "altro.xml"));
  EXPECT_EQ(port.Texts(), std::vector<std::string>{
                              "Formato di file non riconosciuto: usare un file .tvg, .ipuz, .puz, .xd, .jpz o .html."});
}

// A .puz whose author spans lines must not split the header of the scratch
// copy: reading it back would end the program.
TEST_F(TransferTest, AnAuthorOnSeveralLinesBecomesOneHeaderLine) {
  ExchangeCrossword crossword = SmallCrossword();
  // The three line break characters each become one blank, which gives the three blanks in the
  // expected header line.
  crossword.author = "Redazione\n\r\nQuadrivo";
  WriteBytes(dir / "in.puz", WritePuz(crossword));
  ASSERT_TRUE(ImportCrossword(program, dir / "in.puz"));
  EXPECT_EQ(program.LayoutLines[1], "Autore     : Redazione   Quadrivo");
  port.shown.clear();
  EXPECT_TRUE(LoadCrossword(program, program.ScratchFile));
  EXPECT_TRUE(port.shown.empty());
  // The imported grid has 5 columns and the fixture's has 4, so this tells the reloaded crossword
  // from the old one.
  EXPECT_EQ(program.GridCols, crossword.cols);
}

TEST_F(TransferTest, RefusedFilesChangeNothingAndSayWhy) {
  const std::string good = WriteIpuz(SmallCrossword(), "x");
  struct Case {
    const char* name;
    std::string file;
    std::string content;
    std::string message;
  };
  std::string withRebus = good;
  // Replaces the four characters ["A" at the start of the solution's second row with ["AB", so row
  // 2, column 1 holds two letters. It relies on WriteIpuz putting no blanks inside the arrays; if
  // the text weren't found, replace would throw out_of_range.
  withRebus.replace(withRebus.find("[\"A\",\"R\",\"I\""), 4, "[\"AB\"");
  const Case cases[] = {
      {"truncated ipuz", "a.ipuz", good.substr(0, good.size() / 2),
       "Il file non è un file ipuz valido (JSON danneggiato o incompleto)."},
      {"rebus ipuz", "b.ipuz", withRebus,
       "La casella di riga 2, colonna 1 contiene più di una lettera: gli schemi con caselle a più lettere "
       "non "
       "possono essere importati."},
      {"empty ipuz", "c.ipuz", "", "Il file non è un file ipuz valido (JSON danneggiato o incompleto)."},
      {"truncated puz", "d.puz", WritePuz(SmallCrossword()).substr(0, 60), "Il file .puz è incompleto."},
      {"text as puz", "e.puz", "Non sono un cruciverba, solo testo.", "Il file non è un file .puz valido."},
      {"a clue for no word", "f.ipuz",
       [&] {
         ExchangeCrossword crossword = SmallCrossword();
         std::string text = WriteIpuz(crossword, "x");
         // The searched text is 20 characters long, and the new one differs only in the number. No
         // word has number 8, so the file is well formed and is refused when its clues are
         // compared with the grid.
         text.replace(text.find("[7,\"Metallo giallo\"]"), 20, "[8,\"Metallo giallo\"]");
         return text;
       }(),
       "La definizione 8 orizzontale non corrisponde a nessuna parola dello schema."},
      {"a web page", "g.html", "<html></html>", "Una pagina web non può essere importata."},
      {"an unknown extension", "h.txt", "x",
       "Formato di file non riconosciuto: usare un file .tvg, .ipuz, .puz, .xd, .jpz o .html."},
  };
  // The cases share one program, which is checked after each of them, so a change is blamed on the
  // file that caused it. Without clearing the messages, the second case would see those of the
  // first as well.
  for (const auto& test : cases) {
    WriteBytes(dir / test.file, test.content);
    port.shown.clear();
    EXPECT_FALSE(ImportCrossword(program, dir / test.file)) << test.name;
    EXPECT_EQ(port.Texts(), std::vector<std::string>{test.message}) << test.name;
    ExpectUnchanged();
  }
}

TEST_F(TransferTest, A100MegabyteFileIsRefusedBeforeItIsRead) {
  const fs::path huge = dir / "grande.ipuz";
  WriteBytes(huge, "{");
  // Past the first byte the file reads as zeros, which is no valid JSON either. The message about
  // the size therefore shows that the length is judged before the content.
  fs::resize_file(huge, 100u * 1024 * 1024);  // sparse: nothing is written
  EXPECT_FALSE(ImportCrossword(program, huge));
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Il file è troppo grande per essere un cruciverba."});
  ExpectUnchanged();
}

TEST_F(TransferTest, AMissingFileOrAFolderIsRefused) {
  // Named like an ipuz file so that the extension can't be the ground for refusing it; a folder
  // must give the same message as a missing file.
  fs::create_directory(dir / "cartella.ipuz");
  for (const char* name : {"manca.ipuz", "cartella.ipuz"}) {
    port.shown.clear();
    EXPECT_FALSE(ImportCrossword(program, dir / name)) << name;
    EXPECT_EQ(port.Texts(), std::vector<std::string>{"Errore: file inesistente!"}) << name;
  }
  ExpectUnchanged();
}

TEST_F(TransferTest, DroppedPartsAreToldOnceAfterTheImport) {
  std::string text = WriteIpuz(SmallCrossword(), "x");
  // Goes in right after the opening brace, and the trailing comma joins it to the fields already
  // there. The message expected below names these three parts and the title, which counts as lost
  // because the origin is "x".
  text.insert(1, "\"notes\": \"n\", \"copyright\": \"c\", \"intro\": \"i\",");
  WriteBytes(dir / "note.ipuz", text);
  ASSERT_TRUE(ImportCrossword(program, dir / "note.ipuz"));
  EXPECT_EQ(port.Texts(),
            std::vector<std::string>{
                "Alcune parti del file non sono state importate: copyright, introduzione, note, titolo."});
}

TEST_F(TransferTest, ExportIsChosenByExtension) {
  // The extension is matched without regard to case.
  ASSERT_TRUE(ExportCrossword(program, dir / "out.IPUZ"));
  EXPECT_EQ(ReadBytes(dir / "out.IPUZ").front(), '{');
  ASSERT_TRUE(ExportCrossword(program, dir / "out.puz"));
  // A .puz file starts with a checksum of two bytes, so its signature is found at offset 2.
  EXPECT_EQ(ReadBytes(dir / "out.puz").substr(2, 11), "ACROSS&DOWN");
  // An unknown extension is refused before a file is created, so no empty out.doc stays behind.
  EXPECT_FALSE(ExportCrossword(program, dir / "out.doc"));
  EXPECT_FALSE(fs::exists(dir / "out.doc"));
}

TEST_F(TransferTest, AnIncompleteGridIsExportedWithAWarningButNotAsAWebPage) {
  // The missing letter only earns a warning here, and the export still returns true. The web page
  // is different: it returns false and leaves no file.
  ASSERT_TRUE(ExportCrossword(program, dir / "out.ipuz"));
  EXPECT_EQ(port.Texts(),
            std::vector<std::string>{"Lo schema non è completo: il file ipuz è stato scritto senza "
                                     "soluzione (le lettere presenti restano nello schema)."});
  port.shown.clear();
  // Readers that take "." for a block misread the empty cells: told.
  ASSERT_TRUE(ExportCrossword(program, dir / "out.xd"));
  EXPECT_EQ(port.Texts(),
            std::vector<std::string>{"Lo schema non è completo: nel file XD le caselle senza lettera sono scritte "
                                     "\".\", che alcuni programmi leggono come caselle nere."});
  port.shown.clear();
  EXPECT_FALSE(ExportCrossword(program, dir / "out.html"));
  EXPECT_EQ(port.Texts(),
            std::vector<std::string>{"Lo schema non è completo: la pagina web si può creare solo per "
                                     "un cruciverba con tutte le lettere."});
  EXPECT_FALSE(fs::exists(dir / "out.html"));
}

TEST_F(TransferTest, AFailedExportLeavesTheOldFileAndNoTemporaryOne) {
  // Root isn't held back by permission bits, so the export would succeed and the test would fail
  // for no good reason.
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root writes into read-only folders";
  }
  // A read-only file in a folder that takes no new file: nothing can be
  // written (a writable one there would be saved in place).
  const fs::path folder = dir / "chiusa";
  fs::create_directory(folder);
  WriteBytes(folder / "vecchio.ipuz", "vecchio");
  // The file is created and locked first, because nothing can be added once the folder itself is
  // closed. The folder keeps read and execute rights, without which its content couldn't be listed
  // or reached.
  fs::permissions(folder / "vecchio.ipuz", fs::perms::owner_read);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(ExportCrossword(program, folder / "vecchio.ipuz"));
  // Looks at the last message only, so a warning about the incomplete grid shown earlier wouldn't
  // matter.
  EXPECT_EQ(port.Texts().back(), "Errore di scrittura del file!\n" + (folder / "vecchio.ipuz").string() +
                                     "\nAccesso negato: il file o la sua cartella è in sola lettura.");
  // Opens the folder again before the checks, since files can't be removed from a folder without
  // write permission when the temporary directory is cleared.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(folder / "vecchio.ipuz"), "vecchio");
  // Exactly one entry means that the old file is there and no temporary file was left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(TransferTest, AnExportIntoAMissingFolderOrOverAFolderIsToldAndWritesNothing) {
  EXPECT_FALSE(ExportCrossword(program, dir / "non-c-e" / "out.puz"));
  EXPECT_EQ(port.Texts().back(),
            "Errore di scrittura del file!\n" + (dir / "non-c-e" / "out.puz").string() + "\nLa cartella non esiste.");
  // The export must not create the missing folder on its own.
  EXPECT_FALSE(fs::exists(dir / "non-c-e"));
  fs::create_directory(dir / "cartella.ipuz");
  EXPECT_FALSE(ExportCrossword(program, dir / "cartella.ipuz"));
  EXPECT_EQ(port.Texts().back(),
            "Errore di scrittura del file!\n" + (dir / "cartella.ipuz").string() + "\nIl nome è di una cartella.");
  // The folder must also stay empty: a temporary file written into it would be a leftover.
  EXPECT_TRUE(fs::is_empty(dir / "cartella.ipuz"));
}

TEST(ExchangeFromProgramTest, TheEditorNeverExportsAnswerSlots) {
  FakeMessagePort port;
  Program editor(ProgramKind::Editor, port);
  PutGrid(editor, {"MARE", "A*.O", "RODI"});
  // Character 1 of the first grid row is the answer slot of cell (1, 1), beside the M at character
  // 0. The same X counts as a player's letter in the solver but is ignored in the editor.
  editor.LayoutLines[5][1] = 'X';
  EXPECT_FALSE(ExchangeFromProgram(editor).HasAnswers());
  Program solver(ProgramKind::Solver, port);
  PutGrid(solver, {"MARE", "A*.O", "RODI"});
  solver.LayoutLines[5][1] = 'X';
  EXPECT_EQ(ExchangeFromProgram(solver).Answer(1, 1), 'X');
}

TEST(ExchangeFromProgramTest, DefinitionsOfCellsThatStartNoWordAreLeftOut) {
  FakeMessagePort port;
  Program program(ProgramKind::Editor, port);
  PutGrid(program, {"MARE", "A*.O", "RODI"});
  // Column 2 of row 1 is the A inside MARE, so no across word starts there and the text has no
  // number to go under. Column 1 does start a word down, MAR, which has number 1 and keeps its
  // definition.
  program.Definitions(2, 1, Across) = "resto di una parola cancellata";
  program.Definitions(1, 1, Down) = "Mare";
  const ExchangeCrossword crossword = ExchangeFromProgram(program);
  EXPECT_TRUE(crossword.across.empty());
  EXPECT_EQ(crossword.down, (std::map<int, std::string>{{1, "Mare"}}));
}

}  // namespace
}  // namespace crossword
