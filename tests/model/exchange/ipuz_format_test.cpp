/*
 * Checks WriteIpuz and ReadIpuz from both sides: what the writer puts into the JSON, and what the
 * reader accepts, converts or refuses. The writer tests parse the text back and compare fields, so
 * spacing and key order don't matter to them. Most reader tests take the tree from HandWritten(),
 * change it and send it through Read(); an accepted file yields a crossword, a refused one leaves
 * it empty and puts an Italian message into refusal. Cell and Answer take (column, row) counted
 * from 1, while the JSON arrays are indexed [row][column] from 0.
 */
#include "model/exchange/ipuz_format.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ipuz_exchange_fixtures.h"
#include "model/base/windows1252.h"

namespace crossword {
namespace {

using nlohmann::json;
using testing::GridOf;
using testing::SmallCrossword;

// A minimal ipuz of SmallCrossword's grid, written by hand from the
// format's documentation; tests change one thing in it at a time.
json HandWritten() {
  // The numbers must agree with the grid, or the reader refuses the file: going row by row, a
  // white cell takes the next number when a word of two or more letters starts there. In the last
  // row the A ends 1 down and starts nothing, so it has 0, while the O in column 3 starts ORO and
  // gets 7. Just three of the eight words have a clue, so the tests built on this also show that
  // missing clues are accepted.
  return json::parse(R"({
    "version": "http://ipuz.org/v2",
    "kind": ["http://ipuz.org/crossword#1"],
    "dimensions": {"width": 5, "height": 4},
    "puzzle": [[1, 2, 3, 4, "#"], [5, 0, 0, 0, 0], [6, 0, 0, 0, "#"], [0, "#", 7, 0, 0]],
    "solution": [["C","A","N","E","#"], ["A","R","I","A","S"], ["S","O","L","E","#"], ["A","#","O","R","O"]],
    "clues": {"Across": [[1, "Animale fedele"], [5, "Melodie d'opera"]], "Down": [[3, "Fiume d'Egitto"]]}
  })");
}

// Goes through text, not the tree, so that the reader's own parsing is part of each test.
ImportResult Read(const json& doc) { return ReadIpuz(doc.dump()); }

TEST(IpuzWriteTest, HeaderFieldsDimensionsAndConventions) {
  const json doc = json::parse(WriteIpuz(SmallCrossword(), "Quadrivo 0.1"));
  EXPECT_EQ(doc["version"], "http://ipuz.org/v2");
  EXPECT_EQ(doc["kind"], json::array({"http://ipuz.org/crossword#1"}));
  EXPECT_EQ(doc["origin"], "Quadrivo 0.1");
  EXPECT_EQ(doc["title"], "piccolo");
  EXPECT_EQ(doc["author"], "Prova");
  // The same date appears as 05-03-2026 in the layout file after an import, so it is the fifth of
  // March; a day above 12 would have shown the order by itself.
  EXPECT_EQ(doc["date"], "03/05/2026") << "month first, as the format has it";
  EXPECT_EQ(doc["block"], "#");
  EXPECT_EQ(doc["dimensions"], json({{"width", 5}, {"height", 4}}));
}

TEST(IpuzWriteTest, PuzzleCarriesOurNumbersAndSolutionTheLetters) {
  const json doc = json::parse(WriteIpuz(SmallCrossword(), "x"));
  const json puzzle = json::parse(R"([[1,2,3,4,"#"],[5,0,0,0,0],[6,0,0,0,"#"],[0,"#",7,0,0]])");
  // Black cells are "#" and white cells without a number are 0, never left out, so each row keeps
  // its five entries.
  EXPECT_EQ(doc["puzzle"], puzzle);
  EXPECT_EQ(doc["solution"][1], json::array({"A", "R", "I", "A", "S"}));
  EXPECT_EQ(doc["solution"][3], json::array({"A", "#", "O", "R", "O"}));
  EXPECT_FALSE(doc.contains("saved")) << "no letters of the player";
}

TEST(IpuzWriteTest, CluesAreInNumberOrderAndEveryWordHasOne) {
  ExchangeCrossword crossword = SmallCrossword();
  // Takes the clue of a word that is still in the grid. The writer has to list the word all the
  // same, with an empty text, so Down keeps its four entries.
  crossword.down.erase(2);
  // Clues are held as Windows-1252 bytes but written as UTF-8 with HTML escapes: E8 becomes è, 80
  // becomes €, and & and < become entities. The blanks after the hex escapes also end them, since
  // a following hex digit would be taken as part of the number.
  crossword.across[6] = "Windows-1252: \xE8 \x80 & <b>";
  const json doc = json::parse(WriteIpuz(crossword, "x"));
  const json across = json::parse(R"([[1,"Animale fedele"],[5,"Melodie d'opera"],
      [6,"Windows-1252: è € &amp; &lt;b&gt;"],[7,"Metallo giallo"]])");
  EXPECT_EQ(doc["clues"]["Across"], across);
  // Stops the test when the size is wrong: reading past the end of a const JSON array is
  // undefined.
  ASSERT_EQ(doc["clues"]["Down"].size(), 4u);
  EXPECT_EQ(doc["clues"]["Down"][1], json::array({2, ""})) << "a word without definition";
}

TEST(IpuzWriteTest, AnIncompleteGridHasNoSolutionButKeepsItsLettersAsGivens) {
  // One letter missing is enough to make a solution impossible, so the letters that are there go
  // into the puzzle cells. The M shares its cell with number 1 and needs the object form; the
  // first cell of row 2 starts an across word and stays a plain 5.
  const json doc = json::parse(WriteIpuz(GridOf({"MARE", "....", "...."}), "x"));
  EXPECT_FALSE(doc.contains("solution"));
  EXPECT_EQ(doc["puzzle"][0][0], json({{"cell", 1}, {"value", "M"}}));
  EXPECT_EQ(doc["puzzle"][1][0], 5);
  EXPECT_EQ(doc["puzzle"][1][1], 0);
}

TEST(IpuzWriteTest, ThePlayersLettersGoIntoSaved) {
  ExchangeCrossword crossword = SmallCrossword();
  // One right and one wrong answer: the solution has R in row 2, column 2. The X must come out as
  // typed, because saved holds what the player wrote and not what is correct.
  crossword.Answer(1, 1) = 'C';
  crossword.Answer(2, 2) = 'X';
  const json doc = json::parse(WriteIpuz(crossword, "x"));
  EXPECT_EQ(doc["saved"][0], json::parse(R"(["C",0,0,0,"#"])"));
  EXPECT_EQ(doc["saved"][1][1], "X");
}

TEST(IpuzReadTest, WhatWeWriteWeReadBack) {
  ExchangeCrossword original = SmallCrossword();
  original.Answer(3, 4) = 'O';
  original.across[5] = "Testo con \xE0 e & e <";
  // The origin matters here. With a name such as this one the title isn't counted as lost, so
  // dropped stays empty; the import tests show the same title reported when the origin is "x".
  const ImportResult read = ReadIpuz(WriteIpuz(original, "Quadrivo 0.1"));
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->cells, original.cells);
  EXPECT_EQ(read.crossword->answers, original.answers);
  EXPECT_EQ(read.crossword->across, original.across);
  EXPECT_EQ(read.crossword->down, original.down);
  EXPECT_EQ(read.crossword->author, original.author);
  EXPECT_EQ(read.crossword->date, original.date);
  EXPECT_TRUE(read.dropped.empty());
}

TEST(IpuzReadTest, AHandWrittenFileIsRead) {
  const ImportResult read = Read(HandWritten());
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->cells, GridOf({"CANE*", "ARIAS", "SOLE*", "A*ORO"}).cells);
  EXPECT_EQ(read.crossword->across.at(5), "Melodie d'opera");
  EXPECT_EQ(read.crossword->down.at(3), "Fiume d'Egitto");
  EXPECT_FALSE(read.crossword->author) << "a new crossword's author is used";
}

// Each case changes a fresh copy of the hand-written file. cell11 and across1 are what must be
// read for the top left cell and for 1 across; where a change doesn't touch one of them, the case
// expects the plain 'C' or "Animale fedele", so a side effect would show.
TEST(IpuzReadTest, AcceptedVariantsOfTheFormat) {
  struct Case {
    const char* name;
    void (*change)(json&);
    char cell11;
    std::string across1;
  };
  const Case cases[] = {
      {"direction names in any case, with a label",
       [](json& d) {
         // A braced list becomes a JSON object when all its items are pairs that begin with a
         // string, and an array otherwise. So this is an object with two directions, while the
         // inner {{1, "Uno"}} is a list holding one clue.
         d["clues"] = {{"ACROSS:Orizzontali", {{1, "Uno"}}}, {"down", json::array()}};
       },
       'C', "Uno"},
      {"clue objects",
       [](json& d) {
         d["clues"]["Across"] = {{{"number", 1}, {"clue", "Obj"}}};
       },
       'C', "Obj"},
      {"numbers as text",
       [](json& d) {
         d["puzzle"][0][0] = "1";
         // json::array is needed because both parts are strings: {{"1", "T"}} would become the
         // object {"1": "T"} instead of a list with one clue.
         d["clues"]["Across"] = json::array({json::array({"1", "T"})});
       },
       'C', "T"},
      {"HTML tags stripped and entities decoded",
       [](json& d) {
         d["clues"]["Across"] = {{1, "<i>Cane</i> &amp; gatto&#33;"}};
       },
       'C', "Cane & gatto!"},
      {"accents removed and lower case raised", [](json& d) { d["solution"][0][0] = "ç"; }, 'C',
       "Animale fedele"},
      {"solution cells as objects",
       [](json& d) {
         d["solution"][0][0] = {{"value", "Z"}};
       },
       'Z', "Animale fedele"},
      {"other block and empty values",
       [](json& d) {
         d["block"] = "X";
         d["empty"] = "-";
         for (const char* grid : {"puzzle", "solution"}) {
           for (auto& row : d[grid]) {
             for (auto& cell : row) {
               // Both grids must change together. With block set to "X", an X in the solution
               // stands for a black cell, not for the letter.
               cell = cell == "#" ? json("X") : cell;
             }
           }
         }
         // Just this cell uses the new empty value; the other unnumbered cells keep 0, so the
         // reader has to take both in one file.
         d["puzzle"][1][1] = "-";
       },
       'C', "Animale fedele"},
      {"line breaks in a clue become blanks",
       [](json& d) {
         d["clues"]["Across"] = {{1, "a\nb"}};
       },
       'C', "a b"},
  };
  for (const auto& test : cases) {
    json doc = HandWritten();
    test.change(doc);
    const ImportResult read = Read(doc);
    ASSERT_TRUE(read.crossword) << test.name << ": " << read.refusal;
    EXPECT_EQ(read.crossword->Cell(1, 1), test.cell11) << test.name;
    EXPECT_EQ(read.crossword->across.at(1), test.across1) << test.name;
  }
}

TEST(IpuzReadTest, WithoutSolutionTheGivenLettersAreTheGrid) {
  json doc = HandWritten();
  doc.erase("solution");
  // The cell keeps its number 1 beside the letter, since a start cell without its number would be
  // refused. The remaining white cells carry no letter and are read as '.', as the check of column
  // 2 shows.
  doc["puzzle"][0][0] = {{"cell", 1}, {"value", "M"}};
  const ImportResult read = Read(doc);
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->Cell(1, 1), 'M');
  EXPECT_EQ(read.crossword->Cell(2, 1), '.');
}

// The first crossword ever printed had the shape of a diamond: the cells
// outside it are omitted, and black cells keep its words.
TEST(IpuzReadTest, OmittedCellsBecomeBlackCellsAndTheMessageSaysSo) {
  json doc = HandWritten();
  // The three omissions use both spellings, a bare null and an object whose cell is null, and the
  // third falls on a cell that was black already. They shorten 1 down to CAS and ARIAS to ARIA but
  // move no word's start, so the numbers in the file still fit the grid.
  doc["puzzle"][3][0] = nullptr;
  doc["solution"][3][0] = nullptr;
  doc["puzzle"][1][4] = {{"cell", nullptr}};
  doc["solution"][1][4] = nullptr;
  doc["puzzle"][2][4] = nullptr;
  doc["solution"][2][4] = nullptr;
  const ImportResult read = Read(doc);
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->cells, GridOf({"CANE*", "ARIA*", "SOLE*", "**ORO"}).cells);
  EXPECT_EQ(read.notes, std::vector<std::string>{
                            "Le caselle omesse dal file (fuori dallo schema) sono state importate come caselle nere."});
}

TEST(IpuzReadTest, WhatIsDroppedIsNamedOnce) {
  json doc = HandWritten();
  // Two note fields and three uses of styles must give one name each: the reader names the kind of
  // thing lost, not each place.
  doc["notes"] = "Una nota";
  doc["annotation"] = "Altra nota";
  doc["styles"] = {{"cerchio", {{"shapebg", "circle"}}}};
  doc["puzzle"][1][1] = {{"cell", 0}, {"style", {{"shapebg", "circle"}}}};
  doc["puzzle"][1][2] = {{"cell", 0}, {"style", "cerchio"}};
  const ImportResult read = Read(doc);
  ASSERT_TRUE(read.crossword) << read.refusal;
  // The extra parentheses keep the comma inside the braces from being read as a separator of macro
  // arguments.
  EXPECT_EQ(read.dropped, (std::vector<std::string>{"note", "stili"}));
}

TEST(IpuzReadTest, BadFilesAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    void (*change)(json&);
    std::string refusal;
  };
  // Some changes break several rules at once, and the expected message fixes which check comes
  // first: a width of 26 also disagrees with rows of five cells, but the size is what gets
  // reported. Messages count rows and columns from 1, so [1][1] is row 2, column 2. When 2 and 3
  // are swapped, the first wrong cell is named. "RE" and "Ω" both take two bytes in UTF-8, yet
  // only the former is too many letters: characters count, not bytes.
  const Case cases[] = {
      {"not a crossword", [](json& d) { d["kind"] = {"http://ipuz.org/sudoku#1"}; },
       "Il file ipuz non contiene un cruciverba."},
      {"kind of the wrong type", [](json& d) { d["kind"] = "crossword"; },
       "Il file ipuz non è valido: il campo \"kind\" manca o ha un tipo errato."},
      {"no version", [](json& d) { d.erase("version"); },
       "Il file ipuz non è valido: il campo \"version\" manca o ha un tipo errato."},
      {"dimensions as text", [](json& d) { d["dimensions"]["width"] = "5"; },
       "Il file ipuz non è valido: il campo \"dimensions\" manca o ha un tipo errato."},
      {"puzzle as an object", [](json& d) { d["puzzle"] = json::object(); },
       "Il file ipuz non è valido: il campo \"puzzle\" manca o ha un tipo errato."},
      {"solution row as text", [](json& d) { d["solution"][2] = "SOLE*"; },
       "Il file ipuz non è valido: il campo \"solution\" manca o ha un tipo errato."},
      {"clues as a list", [](json& d) { d["clues"] = json::array(); },
       "Il file ipuz non è valido: il campo \"clues\" manca o ha un tipo errato."},
      {"author as a number", [](json& d) { d["author"] = 7; },
       "Il file ipuz non è valido: il campo \"author\" manca o ha un tipo errato."},
      {"too wide", [](json& d) { d["dimensions"]["width"] = 26; },
       "Dimensioni dello schema non ammesse (26x4): sono consentite da 3 a 25 caselle orizzontali e da 3 a "
       "15 "
       "verticali."},
      {"too low", [](json& d) { d["dimensions"]["height"] = 2; },
       "Dimensioni dello schema non ammesse (5x2): sono consentite da 3 a 25 caselle orizzontali e da 3 a 15 "
       "verticali."},
      {"a row too short", [](json& d) { d["puzzle"][2].erase(4); },
       "Lo schema del file ipuz non è rettangolare: mancano righe o caselle, o ce ne sono troppe."},
      {"a row missing", [](json& d) { d["puzzle"].erase(3); },
       "Lo schema del file ipuz non è rettangolare: mancano righe o caselle, o ce ne sono troppe."},
      {"a diagramless crossword",
       [](json& d) { d["kind"] = {"http://ipuz.org/crossword#1", "http://ipuz.org/crossword/diagramless#1"}; },
       "Il file ipuz è un cruciverba senza schema (diagramless), in cui le caselle nere vanno trovate da chi lo "
       "risolve: non può essere importato."},
      {"bars",
       [](json& d) {
         d["puzzle"][1][1] = {{"cell", 0}, {"style", {{"barred", "R"}}}};
       },
       "Lo schema usa sbarre al posto delle caselle nere (casella di riga 2, colonna 2): non può essere "
       "importato."},
      {"rebus", [](json& d) { d["solution"][1][1] = "RE"; },
       "La casella di riga 2, colonna 2 contiene più di una lettera: gli schemi con caselle a più lettere "
       "non "
       "possono essere importati."},
      {"a digit", [](json& d) { d["solution"][1][1] = "7"; },
       "La casella di riga 2, colonna 2 contiene caratteri non ammessi (ammessi solo caratteri alfabetici da "
       "A a "
       "Z)."},
      {"a Greek letter", [](json& d) { d["solution"][1][1] = "Ω"; },
       "La casella di riga 2, colonna 2 contiene caratteri non ammessi (ammessi solo caratteri alfabetici da "
       "A a "
       "Z)."},
      {"a letter on a black cell", [](json& d) { d["solution"][0][4] = "A"; },
       "La soluzione del file non corrisponde allo schema (casella di riga 1, colonna 5)."},
      {"a number where ours has none", [](json& d) { d["puzzle"][1][1] = 9; },
       "La numerazione del file non corrisponde a quella dello schema (casella di riga 2, colonna 2)."},
      {"a start cell without number", [](json& d) { d["puzzle"][3][2] = 0; },
       "La numerazione del file non corrisponde a quella dello schema (casella di riga 4, colonna 3)."},
      {"numbers in another order", [](json& d) { d["puzzle"][0][1] = 3, d["puzzle"][0][2] = 2; },
       "La numerazione del file non corrisponde a quella dello schema (casella di riga 1, colonna 2)."},
      {"a letter as a label", [](json& d) { d["puzzle"][0][1] = "B"; },
       "La numerazione del file non corrisponde a quella dello schema (casella di riga 1, colonna 2)."},
      {"a clue text outside Windows-1252",
       [](json& d) {
         d["clues"]["Down"] = {{3, "Nilo 🐊"}};
       },
       "La definizione 3 verticale contiene caratteri che non è possibile rappresentare."},
      {"a clue twice",
       [](json& d) {
         // Adds a second clue 1 beside the existing one. The reader has to refuse it instead of
         // letting the later text replace the earlier.
         d["clues"]["Across"].push_back({1, "Ancora"});
       },
       "La definizione 1 orizzontale compare due volte nel file."},
      {"a clue without number", [](json& d) { d["clues"]["Across"] = {"Solo testo"}; },
       "Il file ipuz non è valido: una definizione non ha numero o testo."},
      {"a diagonal direction", [](json& d) { d["clues"]["Diagonal"] = json::array(); },
       "Direzione delle definizioni sconosciuta: Diagonal"},
      {"an author outside Windows-1252", [](json& d) { d["author"] = "Łukasz"; },
       "L'autore contiene caratteri che non è possibile rappresentare."},
  };
  for (const auto& test : cases) {
    json doc = HandWritten();
    test.change(doc);
    const ImportResult read = Read(doc);
    EXPECT_FALSE(read.crossword) << test.name;
    EXPECT_EQ(read.refusal, test.refusal) << test.name;
  }
}

TEST(IpuzReadTest, ACluePointingAtNoWordIsLeftForTheCommonCheck) {
  json doc = HandWritten();
  // Number 5 exists but starts just ARIAS across, not a word down. ReadIpuz checks the form of the
  // clues and accepts this; CheckExchange compares them with the grid, so a caller must run it
  // before using what was read.
  doc["clues"]["Down"] = {{5, "Non c'è"}};
  const ImportResult read = Read(doc);
  ASSERT_TRUE(read.crossword);
  EXPECT_EQ(CheckExchange(*read.crossword),
            "La definizione 5 verticale non corrisponde a nessuna parola dello schema.");
}

TEST(IpuzReadTest, EveryTruncationOfAFileIsRefusedAsDamagedJson) {
  const std::string text = WriteIpuz(SmallCrossword(), "x");
  // Tries the lengths 0, 7, 14 and so on, starting with the empty file. The bound leaves at least
  // three bytes off, so no prefix is the complete text.
  for (std::size_t length = 0; length < text.size() - 2; length += 7) {
    const ImportResult read = ReadIpuz(std::string_view(text).substr(0, length));
    EXPECT_FALSE(read.crossword) << length;
    EXPECT_EQ(read.refusal, "Il file non è un file ipuz valido (JSON danneggiato o incompleto).") << length;
  }
}

TEST(IpuzReadTest, HugeOrDeeplyNestedInputIsRefusedWithoutParsingIt) {
  // Blanks alone would also fail as JSON, so the message about the size shows that the length is
  // checked first.
  const std::string huge(MaxIpuzBytes + 1, ' ');
  EXPECT_EQ(ReadIpuz(huge).refusal, "Il file è troppo grande per essere un cruciverba.");
  // The brackets are balanced, so this is well-formed JSON and the depth is the sole ground for
  // refusal.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(ReadIpuz(deep).refusal, "Il file non è un file ipuz valido (struttura troppo annidata).");
  // The same depth below a field of an object: looking just at how the text begins would miss it.
  const std::string nested = "{\"version\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_EQ(ReadIpuz(nested).refusal, "Il file non è un file ipuz valido (struttura troppo annidata).");
  // A lone string is valid JSON but no object, and gets the same message as damaged text.
  EXPECT_EQ(ReadIpuz("\"solo testo\"").refusal,
            "Il file non è un file ipuz valido (JSON danneggiato o incompleto).");
}

}  // namespace
}  // namespace crossword
