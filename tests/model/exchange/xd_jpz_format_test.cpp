// The XD format written and read, and JPZ files (plain and zipped) read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ipuz_exchange_fixtures.h"
#include "model/exchange/jpz_format.h"
#include "model/exchange/xd_format.h"

namespace crossword {
namespace {

using testing::GridOf;
using testing::SmallCrossword;

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    out += text;
  }
  return out;
}

// Throws away the notes of the writer; a test about them has to call WriteXd itself.
std::string Xd(const ExchangeCrossword& crossword) {
  std::vector<std::string> notes;
  return WriteXd(crossword, notes);
}

TEST(XdWriteTest, SectionsWithHeadersGridAndCluesInTheFormatsLayout) {
  // Across and down clues are two blocks with a blank line between them, and each clue ends with
  // its answer after " ~ ". Black cells are '#', and the text is UTF-8: the accented letter of 4
  // down takes two bytes here.
  EXPECT_EQ(Xd(SmallCrossword()),
            "## Metadata\n"
            "Title: piccolo\n"
            "Author: Prova\n"
            "Date: 2026-03-05\n"
            "## Grid\n"
            "\n"
            "CANE#\nARIAS\nSOLE#\nA#ORO\n"
            "\n"
            "## Clues\n"
            "A1. Animale fedele ~ CANE\n"
            "A5. Melodie d'opera ~ ARIAS\n"
            "A6. Astro del giorno ~ SOLE\n"
            "A7. Metallo giallo ~ ORO\n"
            "\n"
            "D1. Abitazione ~ CASA\n"
            "D2. Lavora i campi ~ ARO\n"
            "D3. Fiume d'Egitto ~ NILO\n"
            "D4. Pi\xC3\xB9 che aria ~ EAER\n");
}

// The format has no empty clue: "A1. ~ WORD" is a malformed line to some
// readers and the clue "~ WORD" to others.
TEST(XdWriteTest, WordsWithoutDefinitionHaveNoClueLineAndNoAuthorNoHeader) {
  ExchangeCrossword crossword = SmallCrossword();
  crossword.across.erase(5);
  crossword.down.clear();
  // The author is present but empty, which must count as no author, or a header without a value
  // would be written.
  crossword.author = "";
  const std::string text = Xd(crossword);
  EXPECT_EQ(text.find("Author"), std::string::npos);
  EXPECT_EQ(text.find("A5."), std::string::npos);
  EXPECT_NE(text.find("A7. Metallo giallo ~ ORO\n"), std::string::npos);
  EXPECT_EQ(text.find("D1"), std::string::npos);

  // Down is already empty at this point, so clearing across leaves the crossword without clues.
  crossword.across.clear();
  EXPECT_EQ(Xd(crossword).find("## Clues"), std::string::npos) << "no clues, no clue section";
}

TEST(XdReadTest, WhatWeWriteWeReadBackIncompleteGridsAndMissingDefinitionsToo) {
  ExchangeCrossword complete = SmallCrossword();
  ExchangeCrossword partial = GridOf({"MA*", "...", "R.."});
  // Number 3 is the second row, which has no letters at all: a definition must survive even if its
  // answer is unknown.
  partial.across = {{3, "Una riga"}};
  partial.author = "";
  ExchangeCrossword bare = SmallCrossword();
  bare.across.clear();
  bare.down.clear();
  // The grid without clues is written without a clue section, so the reader must not insist on
  // one.
  for (const ExchangeCrossword& original : {complete, partial, bare}) {
    const ImportResult read = ReadXd(Xd(original));
    ASSERT_TRUE(read.crossword) << read.refusal;
    EXPECT_EQ(read.crossword->cells, original.cells);
    EXPECT_EQ(read.crossword->across, original.across);
    EXPECT_EQ(read.crossword->down, original.down);
    // An empty author leaves no header in the text, so it may come back as unset. value_or makes
    // the two equal.
    EXPECT_EQ(read.crossword->author.value_or(""), original.author.value_or(""));
    EXPECT_EQ(read.crossword->date, original.date);
  }
}

TEST(XdReadTest, AcceptedVariants) {
  // Without "##" headings it is the blank lines that separate headers, grid and clues. FG has no
  // clue line, which is no reason to refuse the file.
  const std::string base = "Title: t\r\nAuthor: Io\r\n\r\n\r\nab#\r\ncde\r\nfg#\r\n\r\n\r\nA1. Primo ~ AB\r\n"
                           "A3. Terzo ~ CDE\r\nD1. Uno ~ ACF\r\nD2. Due ~ BDG\r\n";
  const ImportResult read = ReadXd(base);
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->cells, "AB*CDEFG*") << "lower case letters, Windows line ends";
  EXPECT_EQ(read.crossword->down.at(2), "Due");
  EXPECT_EQ(read.dropped, std::vector<std::string>{"titolo"});

  // The clue is cut at its last " ~ ", so "a ~ b ~ CDE" keeps "a ~ b" as definition and CDE as
  // answer. The line for 1 across has nothing before the mark, and so gives no entry rather than
  // an empty one.
  const ImportResult bare = ReadXd("ab#\ncde\nfg#\n\nA1. ~ AB\nA3. a ~ b ~ CDE\n");
  ASSERT_TRUE(bare.crossword) << bare.refusal;
  EXPECT_FALSE(bare.crossword->author) << "no headers";
  EXPECT_EQ(bare.crossword->across.count(1), 0u) << "a word without definition, as we used to write it";
  EXPECT_EQ(bare.crossword->across.at(3), "a ~ b") << "the answer follows the last mark";
}

// The grid REM# / AREA / MATE / #TER in the shapes today's tools write.
TEST(XdReadTest, BothSyntaxesAndTheToolsThatMarkBlocksWithADot) {
  // The texts below share these clues, so the checks in the loop fit them all; what differs is how
  // the file is laid out around them.
  const std::string clues = "A1. Remo ~ REM\nA4. Superficie ~ AREA\nA6. Bevanda ~ MATE\nA7. Pianta ~ TER\n\n"
                            "D1. Rame ~ RAM\nD2. Epoca ~ ERAT\nD3. Meta ~ METE\nD5. Aria ~ AER\n";
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> dropped;
    std::vector<std::string> notes;
  } cases[] = {
      {"sections, \".\" for blocks, lower-case keys, N/A, notes and a design",
       "## Metadata\n\ntitle: Prova\nauthor: Io\ncopyright: N/A\n\n## Grid\n\nREM.\nAREA\nMATE\n.TER\n\n\n"
       "## Clues\n\n" + clues + "\n## Notes\n\nUna nota\n\n## Design\n\nO { background: circle }\nO...\n",
       {"note", "stili", "titolo"},
       {}},
      {"sections in another order, indented grid rows, a comment, clue metadata",
       "## Clues\n" + clues + "A1 ^Hint: barca\n<!-- un commento\nsu due righe -->\n## Grid\n  REM#  \n  AREA\n"
       "  MATE\n  #TER\n## Metadata\nAuthor: Io\n",
       {"altri campi"},
       {}},
      {"headers, blocks and \".\" cells without sections",
       "Title: Prova\nAuthor: Io\n\n\nREM.\nAREA\nMATE\n.TER\n\n\n" + clues, {"titolo"}, {}},
      {"headers separated by a blank line, markup in a clue",
       "Author: Io\n\nDate: 2026-04-15\n\n\nREM#\nAREA\nMATE\n#TER\n\n\n" +
           [&clues] {
             // Works on a copy and marks up 1 across only. The loop still expects "Remo", so the
             // slashes, asterisks and braces must all be gone.
             std::string text = clues;
             text.replace(text.find("Remo"), 4, "{/Re/}{*mo*}");
             return text;
           }(),
       {},
       {}},
      {"a header line without colon among the headers",
       "Title: Prova\nCruciverba del luned\xC3\xAC\nAuthor: Io\n\n\nREM#\nAREA\nMATE\n#TER\n\n\n" + clues,
       {"altri campi", "titolo"},
       {}},
      {"omitted cells", "## Grid\nREM_\nAREA\nMATE\n_TER\n## Clues\n" + clues, {},
       {"Le caselle omesse dal file (fuori dallo schema) sono state importate come caselle nere."}},
  };
  for (const auto& test : cases) {
    const ImportResult read = ReadXd(test.text);
    ASSERT_TRUE(read.crossword) << test.name << ": " << read.refusal;
    // Black cells come back as '*' whether the file wrote them as '#', '.' or '_'.
    EXPECT_EQ(read.crossword->cells, "REM*AREAMATE*TER") << test.name;
    EXPECT_EQ(read.crossword->across.at(1), "Remo") << test.name;
    EXPECT_EQ(read.crossword->down.at(5), "Aria") << test.name;
    EXPECT_EQ(read.dropped, test.dropped) << test.name;
    EXPECT_EQ(read.notes, test.notes) << test.name;
  }
}

TEST(XdReadTest, BadFilesAreRefusedWithTheirReason) {
  const std::string good = Xd(SmallCrossword());
  // Changes the first occurrence only, and `from` must be in the text: replace throws
  // std::out_of_range when find returned npos. In the text written here the grid comes before the
  // clues, so "SOLE#" hits the grid and "~ SOLE" the answer of 6 across.
  auto with = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each text but the first and the last is the good file with one fault, so the refusal can only
  // be about that fault. A digit in the grid is taken for a cell with several letters, a symbol
  // such as '@' for a forbidden character. The long quoted line stops after 40 characters, which
  // are 60 bytes because each accented letter takes two; " ~ CANE" is left out and no character is
  // split.
  const struct {
    const char* name;
    std::string text;
    std::string refusal;
  } cases[] = {
      {"no grid", "Title: x\n", "Il file non è un file XD valido (manca lo schema)."},
      {"ragged", with("ARIAS\n", "ARIA\n"),
       "Lo schema del file XD non è rettangolare: le righe hanno lunghezze diverse."},
      {"a barred form", with("Author:", "Form: barred\nAuthor:"),
       "Lo schema usa sbarre al posto delle caselle nere: non può essere importato."},
      {"bars in the design", good + "\n## Design\n<style>A { bar-left: true }</style>\nA....\n",
       "Lo schema usa sbarre al posto delle caselle nere: non può essere importato."},
      {"a clue for no word", with("D4. ", "D8. "),
       "La definizione 8 verticale non corrisponde a nessuna parola dello schema."},
      {"a line of the clue section that is no clue", with("A7. ", "Nota: "),
       "Il file XD non è valido: definizione non riconosciuta (\"Nota: Metallo giallo ~ ORO\")."},
      {"a quoted line cut inside a character", with("A1. ", "X1. a" + Repeated("\xC3\xA8", 20) + " "),
       "Il file XD non è valido: definizione non riconosciuta (\"X1. a" + Repeated("\xC3\xA8", 20) +
           " Animale fedele\")."},
      {"rebus digit", with("SOLE#", "S1LE#"),
       "La casella di riga 3, colonna 2 contiene più di una lettera: gli schemi con caselle a più lettere non "
       "possono essere importati."},
      {"rebus header", with("Author:", "Rebus: 1=ORO\nAuthor:"),
       "Il file XD contiene caselle con più lettere (rebus): non può essere importato."},
      {"a symbol", with("SOLE#", "S@LE#"),
       "La casella di riga 3, colonna 2 contiene caratteri non ammessi (ammessi solo caratteri alfabetici da A "
       "a Z)."},
      {"not a clue", with("A1. ", "X1. "), "Il file XD non è valido: definizione non riconosciuta (\"X1. Animale "
                                           "fedele ~ CANE\")."},
      {"a clue twice", with("A5. ", "A1. "), "La definizione 1 orizzontale compare due volte nel file."},
      {"an answer other than the grid's", with("~ SOLE", "~ SALE"),
       "La soluzione del file non corrisponde allo schema (casella di riga 3, colonna 2)."},
      {"too small", "AB\nCD\n", "Dimensioni dello schema non ammesse (2x2): sono consentite da 3 a 25 caselle "
                                "orizzontali e da 3 a 15 verticali."},
  };
  for (const auto& test : cases) {
    const ImportResult read = ReadXd(test.text);
    EXPECT_FALSE(read.crossword) << test.name;
    EXPECT_EQ(read.refusal, test.refusal) << test.name;
  }
}

// A JPZ of the grid MAR / A*E / REO: across 1 and 3, down 1 and 2, words by their cells.
std::string Jpz(const std::string& clueOne, const std::string& extraCell = "") {
  // The clue text goes into the XML as it is, so callers can pass markup but must escape what is
  // meant literally. extraCell follows the nine regular cells, which lets a test repeat a cell or
  // put one outside the grid.
  std::string cells;
  // The black centre leaves only single cells in the middle row and the middle column, so the grid
  // has just four words: MAR and REO across, and the same two down.
  const char* rows[] = {"MAR", "A*E", "REO"};
  // JPZ coordinates start at 1, with x for the column and y for the row; hence the - 1 when
  // indexing the rows.
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      const char ch = rows[r - 1][c - 1];
      cells += "<cell x=\"" + std::to_string(c) + "\" y=\"" + std::to_string(r) + "\" " +
               (ch == '*' ? std::string("type=\"block\"") : "solution=\"" + std::string(1, ch) + "\"") + "/>";
    }
  }
  // Words are tied to clues by id, not by number: a and b are rows 1 and 3, c and d are columns 1
  // and 3. The ranges "1-3" are what the tests about bent or short words replace.
  return "<?xml version=\"1.0\"?><crossword-compiler><rectangular-puzzle><crossword>"
         "<grid width=\"3\" height=\"3\">" +
         cells + extraCell +
         "</grid><word id=\"a\" x=\"1-3\" y=\"1\"/><word id=\"b\" x=\"1-3\" y=\"3\"/>"
         "<word id=\"c\" x=\"1\" y=\"1-3\"/><word id=\"d\" x=\"3\" y=\"1-3\"/>"
         "<clues><title>Across</title><clue word=\"a\" number=\"1\">" +
         clueOne +
         "</clue><clue word=\"b\" number=\"3\">Sotto</clue></clues>"
         "<clues><title>Down</title><clue word=\"c\" number=\"1\">Sinistra</clue>"
         "<clue word=\"d\" number=\"2\">Destra</clue></clues></crossword></rectangular-puzzle></crossword-compiler>";
}

// Only the first occurrence is changed, and it must exist, or replace throws. Callers therefore
// pass enough of the element, such as x and y with the letter, to hit the right cell.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The CRC-32 that zip archives use, computed bit by bit from the lowest bit. It starts with all
// bits set and is inverted at the end, so no bytes give 0.
std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char ch : bytes) {
    crc ^= ch;
    for (int k = 0; k < 8; ++k) {
      // When the bit shifted out is 1, the polynomial is mixed in; 0xEDB88320 is its bit-reversed
      // form, which matches shifting to the right.
      crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
  }
  return ~crc;
}

// Appends the lowest `size` bytes of the value, low byte first, as zip wants its numbers:
// 0x04034b50 in 4 bytes becomes "PK" followed by 3 and 4. Higher bytes are cut off without notice.
void Le(std::string& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    out += static_cast<char>((value >> (8 * i)) & 0xFF);
  }
}

// A zip archive with `content` stored (not compressed) as `name`; the
// declared size may lie.
std::string StoredZip(const std::string& name, const std::string& content, std::uint32_t declaredSize) {
  // Three parts in order: local header with name and content, central directory, end record. The
  // fields have fixed widths and no separators, so one wrong size shifts all that follow.
  std::string local;
  Le(local, 0x04034b50, 4), Le(local, 10, 2), Le(local, 0, 2), Le(local, 0, 2), Le(local, 0, 4);
  // The size as stored is always the true one; only the size after unpacking comes from the
  // caller. The central entry below repeats the same pair, so the two headers agree even when the
  // claim is false.
  Le(local, Crc32(content), 4), Le(local, static_cast<std::uint32_t>(content.size()), 4), Le(local, declaredSize, 4);
  Le(local, static_cast<std::uint32_t>(name.size()), 2), Le(local, 0, 2);
  local += name + content;
  std::string central;
  Le(central, 0x02014b50, 4), Le(central, 10, 2), Le(central, 10, 2), Le(central, 0, 2), Le(central, 0, 2);
  Le(central, 0, 4), Le(central, Crc32(content), 4), Le(central, static_cast<std::uint32_t>(content.size()), 4);
  Le(central, declaredSize, 4), Le(central, static_cast<std::uint32_t>(name.size()), 2);
  // The last field is the offset of the local header, 0 because it opens the archive.
  Le(central, 0, 2), Le(central, 0, 2), Le(central, 0, 2), Le(central, 0, 2), Le(central, 0, 4), Le(central, 0, 4);
  central += name;
  std::string end;
  Le(end, 0x06054b50, 4), Le(end, 0, 2), Le(end, 0, 2), Le(end, 1, 2), Le(end, 1, 2);
  // The central directory starts right behind the local part, so the size of that part is its
  // offset. Both strings must be finished before these numbers are written.
  Le(end, static_cast<std::uint32_t>(central.size()), 4), Le(end, static_cast<std::uint32_t>(local.size()), 4);
  Le(end, 0, 2);
  return local + central + end;
}

TEST(JpzReadTest, GridWordsAndCluesWithTheirMarkupRemoved) {
  // One tag is real XML and one is escaped, so markup has to be removed again after the entities
  // are decoded. The line break becomes a blank, or "grassetto" and "a capo" would run together,
  // and the escaped ampersand stays as a plain one.
  const ImportResult read = ReadJpz(Jpz("<i>Mare</i> in &lt;b&gt;grassetto&lt;/b&gt;<br/>a capo &amp; fine"));
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->cells, "MARA*EREO");
  EXPECT_EQ(read.crossword->across.at(1), "Mare in grassetto a capo & fine");
  EXPECT_EQ(read.crossword->across.at(3), "Sotto");
  EXPECT_EQ(read.crossword->down.at(1), "Sinistra");
  EXPECT_EQ(read.crossword->down.at(2), "Destra");
}

TEST(JpzReadTest, VoidCellsBecomeBlackAndBarsAlongABlockOrTheEdgeChangeNothing) {
  // A void cell is outside the grid's shape. It gives the same cells as a block, but the reader
  // has to say so in a note.
  std::string xml = Replaced(Jpz("Riva"), "type=\"block\"", "type=\"void\"");
  // The cell is above the void centre and in the top row, so neither bar divides two white cells.
  xml = Replaced(xml, "x=\"2\" y=\"1\" solution=\"A\"", "x=\"2\" y=\"1\" solution=\"A\" bottom-bar=\"true\" top-bar=\"true\"");
  const ImportResult read = ReadJpz(xml);
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->cells, "MARA*EREO");
  EXPECT_EQ(read.notes, std::vector<std::string>{
                            "Le caselle omesse dal file (fuori dallo schema) sono state importate come caselle nere."});
  EXPECT_TRUE(read.dropped.empty());
}

TEST(JpzReadTest, TitleAndCopyrightInTheAppletSettingsAreNamedAsDropped) {
  // The settings stand outside the puzzle element, so the reader has to look there as well. The
  // blank completion text has nothing to lose and is not reported.
  const std::string xml = Replaced(Jpz("Riva"), "<crossword-compiler>",
                                   "<crossword-compiler><applet-settings width=\"600\"><title>Il titolo</title>"
                                   "<copyright>Nostro</copyright><completion> </completion></applet-settings>");
  const ImportResult read = ReadJpz(xml);
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.dropped, (std::vector<std::string>{"copyright", "titolo"}));
}

TEST(JpzReadTest, AFileIsKnownByItsContent) {
  const std::string xml = Jpz("Riva");
  EXPECT_TRUE(LooksLikeJpz(xml));
  EXPECT_TRUE(LooksLikeJpz("\xEF\xBB\xBF\n  " + xml)) << "a byte order mark and blanks first";
  // For an archive the name inside is no help by itself: the entry must be opened and its XML
  // examined.
  EXPECT_TRUE(LooksLikeJpz(StoredZip("dentro.xml", xml, static_cast<std::uint32_t>(xml.size()))));
  EXPECT_TRUE(LooksLikeJpz("<x:rectangular-puzzle xmlns:x=\"u\"/>")) << "a namespace prefix";
  EXPECT_FALSE(LooksLikeJpz("<html><body>rectangular-puzzle</body></html>")) << "only the element counts";
  EXPECT_FALSE(LooksLikeJpz("Title: rectangular-puzzle\n"));
  EXPECT_FALSE(LooksLikeJpz("{\"kind\": [\"http://ipuz.org/crossword#1\"]}"));
  // The bare words inside an archive are not enough, just as they are not in plain text; 18 is
  // their true length, so the size is not what decides.
  EXPECT_FALSE(LooksLikeJpz(StoredZip("dentro.txt", "rectangular-puzzle", 18)));
}

TEST(JpzReadTest, AZippedFileIsReadAsThePlainOne) {
  const std::string xml = Jpz("Riva");
  const ImportResult read = ReadJpz(StoredZip("dentro.xml", xml, static_cast<std::uint32_t>(xml.size())));
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->across.at(1), "Riva");
}

TEST(JpzReadTest, BadFilesAreRefusedWithTheirReason) {
  const std::string xml = Jpz("Riva");
  std::string badCrc = StoredZip("x.xml", xml, static_cast<std::uint32_t>(xml.size()));
  // Skips the local header of 30 bytes and the five letters of "x.xml" to flip one bit in byte 100
  // of the content. Both stored CRCs were computed before and no longer match.
  badCrc[30 + 5 + 100] ^= 1;
  // Replaced changes one attribute or element, so the rest of each such file stays valid. The
  // archive with the huge claim holds small, intact XML: it must be refused by its declared size
  // alone. The bars here stand between white cells, O below E and M beside A, where they would
  // divide a word.
  const struct {
    const char* name;
    std::string bytes;
    std::string refusal;
  } cases[] = {
      {"not XML", "<crossword-compiler><rectangular-puzzle>", "Il file non è un file .jpz valido (XML danneggiato o "
                                                              "incompleto)."},
      {"no crossword", "<crossword-compiler><rectangular-puzzle><sudoku/></rectangular-puzzle></crossword-compiler>",
       "Il file .jpz non contiene un cruciverba a griglia rettangolare."},
      {"a zip whose content does not match its CRC", badCrc,
       "Il file .jpz compresso è danneggiato o usa una compressione sconosciuta."},
      // What a zip bomb says of itself: too large, whatever its method.
      {"a zip that claims a huge content", StoredZip("x.xml", xml, 0xFFFFFFF0u),
       "Il file è troppo grande per essere un cruciverba."},
      {"a cell outside the grid", Jpz("Riva", "<cell x=\"4\" y=\"1\" solution=\"A\"/>"),
       "Il file .jpz non è valido: una casella è fuori dallo schema o ripetuta."},
      {"a cell twice", Jpz("Riva", "<cell x=\"1\" y=\"1\" solution=\"A\"/>"),
       "Il file .jpz non è valido: una casella è fuori dallo schema o ripetuta."},
      {"a cell holding a clue", Replaced(xml, "type=\"block\"", "type=\"clue\""),
       "La casella di riga 2, colonna 2 è di un tipo che lo schema non può avere (\"clue\"): il file non può "
       "essere importato."},
      {"a bar between two white cells", Replaced(xml, "y=\"3\" solution=\"O\"", "y=\"3\" solution=\"O\" top-bar=\"true\""),
       "Lo schema usa sbarre al posto delle caselle nere (casella di riga 3, colonna 3): non può essere "
       "importato."},
      {"a right bar between two white cells",
       Replaced(xml, "x=\"1\" y=\"1\" solution=\"M\"", "x=\"1\" y=\"1\" solution=\"M\" right-bar=\"true\""),
       "Lo schema usa sbarre al posto delle caselle nere (casella di riga 1, colonna 1): non può essere "
       "importato."},
      {"a word that bends", Replaced(xml, "<word id=\"a\" x=\"1-3\" y=\"1\"/>",
                                     "<word id=\"a\"><cells x=\"1-2\" y=\"1\"/><cells x=\"2\" y=\"2\"/></word>"),
       "Il file .jpz ha parole che non sono file di caselle consecutive in orizzontale o in verticale (parola "
       "che inizia nella casella di riga 1, colonna 1): non può essere importato."},
      {"a word that skips a cell", Replaced(xml, "<word id=\"a\" x=\"1-3\" y=\"1\"/>",
                                           "<word id=\"a\"><cells x=\"1\" y=\"1\"/><cells x=\"3\" y=\"1\"/></word>"),
       "Il file .jpz ha parole che non sono file di caselle consecutive in orizzontale o in verticale (parola "
       "che inizia nella casella di riga 1, colonna 1): non può essere importato."},
      {"a word shorter than the grid's", Replaced(xml, "x=\"1-3\" y=\"1\"", "x=\"1-2\" y=\"1\""),
       "La parola del file che inizia nella casella di riga 1, colonna 1 non corrisponde a nessuna parola dello "
       "schema."},
      {"nesting without end", std::string(100, '<') + "a", "Il file non è un file .jpz valido (XML danneggiato o "
                                                           "incompleto)."},
      {"deep nesting", [] {
         // The tags match, so this is well-formed XML without a puzzle. That it is refused as
         // damaged, not as having no crossword, shows that the reader limits the nesting to fewer
         // than 100 levels.
         std::string text;
         for (int i = 0; i < 100; ++i) {
           text += "<a>";
         }
         for (int i = 0; i < 100; ++i) {
           text += "</a>";
         }
         return text;
       }(),
       "Il file non è un file .jpz valido (XML danneggiato o incompleto)."},
  };
  for (const auto& test : cases) {
    const ImportResult read = ReadJpz(test.bytes);
    EXPECT_FALSE(read.crossword) << test.name;
    EXPECT_EQ(read.refusal, test.refusal) << test.name;
  }
}

TEST(JpzReadTest, EveryTruncationIsRefusedNeverCrashes) {
  const std::string xml = Jpz("Riva");
  // The end record is the last part of an archive, so each shortened one has lost at least some of
  // it, even if the content is whole.
  const std::string zip = StoredZip("x.xml", xml, static_cast<std::uint32_t>(xml.size()));
  for (const std::string& whole : {xml, zip}) {
    // Steps of 7 keep the test short and still cut inside tags, attributes, text and zip headers.
    // The condition leaves out the length that lacks only the last byte.
    for (std::size_t length = 0; length + 1 < whole.size(); length += 7) {
      EXPECT_FALSE(ReadJpz(whole.substr(0, length)).crossword) << length;
    }
  }
}

}  // namespace
}  // namespace crossword
