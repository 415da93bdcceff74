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

std::string Xd(const ExchangeCrossword& crossword) {
  std::vector<std::string> notes;
  return WriteXd(crossword, notes);
}

TEST(XdWriteTest, HeadersGridAndCluesInTheFormatsLayout) {
  EXPECT_EQ(Xd(SmallCrossword()),
            "Title: piccolo\n"
            "Author: Prova\n"
            "Date: 2026-03-05\n"
            "\n\n"
            "CANE#\nARIAS\nSOLE#\nA#ORO\n"
            "\n\n"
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

TEST(XdReadTest, WhatWeWriteWeReadBackIncompleteGridsAndMissingDefinitionsToo) {
  ExchangeCrossword complete = SmallCrossword();
  ExchangeCrossword partial = GridOf({"MA*", "...", "R.."});
  partial.across = {{3, "Una riga"}};
  partial.author = "";
  for (const ExchangeCrossword& original : {complete, partial}) {
    const ImportResult read = ReadXd(Xd(original));
    ASSERT_TRUE(read.crossword) << read.refusal;
    EXPECT_EQ(read.crossword->cells, original.cells);
    EXPECT_EQ(read.crossword->across, original.across);
    EXPECT_EQ(read.crossword->down, original.down);
    EXPECT_EQ(read.crossword->author, original.author);
    EXPECT_EQ(read.crossword->date, original.date);
  }
}

TEST(XdReadTest, AcceptedVariants) {
  const std::string base = "Title: t\r\nAuthor: Io\r\n\r\n\r\nab#\r\ncde\r\nfg#\r\n\r\n\r\nA1. Primo ~ AB\r\n"
                           "A3. Terzo ~ CDE\r\nD1. Uno ~ ACF\r\nD2. Due ~ BDG\r\n";
  const ImportResult read = ReadXd(base);
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->cells, "AB*CDEFG*") << "lower case letters, Windows line ends";
  EXPECT_EQ(read.crossword->down.at(2), "Due");
  EXPECT_EQ(read.dropped, std::vector<std::string>{"titolo"});

  const ImportResult bare = ReadXd("ab#\ncde\nfg#\n\nA1. ~ AB\nA3. a ~ b ~ CDE\n");
  ASSERT_TRUE(bare.crossword) << bare.refusal;
  EXPECT_FALSE(bare.crossword->author) << "no headers";
  EXPECT_EQ(bare.crossword->across.count(1), 0u) << "a word without definition";
  EXPECT_EQ(bare.crossword->across.at(3), "a ~ b") << "the answer follows the last mark";
}

TEST(XdReadTest, BadFilesAreRefusedWithTheirReason) {
  const std::string good = Xd(SmallCrossword());
  auto with = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    const char* name;
    std::string text;
    std::string refusal;
  } cases[] = {
      {"no grid", "Title: x\n", "Il file non è un file XD valido (manca lo schema)."},
      {"ragged", with("ARIAS\n", "ARIA\n"),
       "Lo schema del file XD non è rettangolare: le righe hanno lunghezze diverse."},
      {"omitted cell", with("SOLE#", "SOLE_"),
       "La casella di riga 3, colonna 5 è omessa: gli schemi con caselle mancanti non possono essere importati."},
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
  std::string cells;
  const char* rows[] = {"MAR", "A*E", "REO"};
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      const char ch = rows[r - 1][c - 1];
      cells += "<cell x=\"" + std::to_string(c) + "\" y=\"" + std::to_string(r) + "\" " +
               (ch == '*' ? std::string("type=\"block\"") : "solution=\"" + std::string(1, ch) + "\"") + "/>";
    }
  }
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

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char ch : bytes) {
    crc ^= ch;
    for (int k = 0; k < 8; ++k) {
      crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
  }
  return ~crc;
}

void Le(std::string& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    out += static_cast<char>((value >> (8 * i)) & 0xFF);
  }
}

// A zip archive with `content` stored (not compressed) as `name`; the
// declared size may lie.
std::string StoredZip(const std::string& name, const std::string& content, std::uint32_t declaredSize) {
  std::string local;
  Le(local, 0x04034b50, 4), Le(local, 10, 2), Le(local, 0, 2), Le(local, 0, 2), Le(local, 0, 4);
  Le(local, Crc32(content), 4), Le(local, static_cast<std::uint32_t>(content.size()), 4), Le(local, declaredSize, 4);
  Le(local, static_cast<std::uint32_t>(name.size()), 2), Le(local, 0, 2);
  local += name + content;
  std::string central;
  Le(central, 0x02014b50, 4), Le(central, 10, 2), Le(central, 10, 2), Le(central, 0, 2), Le(central, 0, 2);
  Le(central, 0, 4), Le(central, Crc32(content), 4), Le(central, static_cast<std::uint32_t>(content.size()), 4);
  Le(central, declaredSize, 4), Le(central, static_cast<std::uint32_t>(name.size()), 2);
  Le(central, 0, 2), Le(central, 0, 2), Le(central, 0, 2), Le(central, 0, 2), Le(central, 0, 4), Le(central, 0, 4);
  central += name;
  std::string end;
  Le(end, 0x06054b50, 4), Le(end, 0, 2), Le(end, 0, 2), Le(end, 1, 2), Le(end, 1, 2);
  Le(end, static_cast<std::uint32_t>(central.size()), 4), Le(end, static_cast<std::uint32_t>(local.size()), 4);
  Le(end, 0, 2);
  return local + central + end;
}

TEST(JpzReadTest, GridWordsAndCluesWithTheirMarkupRemoved) {
  const ImportResult read = ReadJpz(Jpz("<i>Mare</i> in &lt;b&gt;grassetto&lt;/b&gt;<br/>a capo &amp; fine"));
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->cells, "MARA*EREO");
  EXPECT_EQ(read.crossword->across.at(1), "Mare in grassetto a capo & fine");
  EXPECT_EQ(read.crossword->across.at(3), "Sotto");
  EXPECT_EQ(read.crossword->down.at(1), "Sinistra");
  EXPECT_EQ(read.crossword->down.at(2), "Destra");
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
  badCrc[30 + 5 + 100] ^= 1;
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
      {"a void cell", [&xml] {
         std::string text = xml;
         text.replace(text.find("type=\"block\""), 12, "type=\"void\"");
         return text;
       }(),
       "La casella di riga 2, colonna 2 è omessa: gli schemi con caselle mancanti non possono essere importati."},
      {"nesting without end", std::string(100, '<') + "a", "Il file non è un file .jpz valido (XML danneggiato o "
                                                           "incompleto)."},
      {"deep nesting", [] {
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
  const std::string zip = StoredZip("x.xml", xml, static_cast<std::uint32_t>(xml.size()));
  for (const std::string& whole : {xml, zip}) {
    for (std::size_t length = 0; length + 1 < whole.size(); length += 7) {
      EXPECT_FALSE(ReadJpz(whole.substr(0, length)).crossword) << length;
    }
  }
}

}  // namespace
}  // namespace crossword
