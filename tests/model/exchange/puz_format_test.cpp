/*
 * Checks the .puz writer against fixed byte offsets and the reader against files that are whole,
 * cut short, altered or resealed. Most tests start from SmallCrossword, a grid 5 cells wide and 4
 * high, so the solution lies at 0x34, the entered letters 20 bytes later and the strings from
 * 0x5C. WordAt and Strings pick the written bytes apart without the reader, so an error shared by
 * both directions still shows. Resealed alters a written file and recomputes its checksums, so
 * that the reader has to judge the change itself. Refusals are compared word for word with the
 * Italian messages.
 */
#include "model/exchange/puz_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ipuz_exchange_fixtures.h"

namespace crossword {
namespace {

using testing::GridOf;
using testing::SmallCrossword;

// Low byte first: the bytes 34 12 give 0x1234. The casts matter where char is signed, because a
// byte such as 0x80 would otherwise widen to a negative int and fill the high byte with ones.
std::uint16_t WordAt(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// The strings after the two grids, split at their terminators.
std::vector<std::string> Strings(const std::string& bytes, int cells) {
  std::vector<std::string> strings;
  // Each grid takes one byte per cell, so 20 cells put the first string at 0x34 + 40 = 0x5C.
  std::size_t at = 0x34 + 2 * static_cast<std::size_t>(cells);
  while (at < bytes.size()) {
    // The last string needs its terminator as well: without it find returns npos, and end + 1
    // wraps round to 0.
    const std::size_t end = bytes.find('\0', at);
    strings.push_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  return strings;
}

TEST(PuzChecksumTest, RotatesRightThenAddsEachByte) {
  // No bytes means no rotation either, so the seed comes back as it was.
  EXPECT_EQ(PuzChecksum("", 0x1234), 0x1234);
  EXPECT_EQ(PuzChecksum("A", 0), 0x41);
  // 0x41 is odd: rotated it is 0x8020, plus "B" 0x8062.
  EXPECT_EQ(PuzChecksum("AB", 0), 0x8062);
  EXPECT_EQ(PuzChecksum("B", PuzChecksum("A", 0)), PuzChecksum("AB", 0)) << "it continues from a seed";
}

TEST(PuzWriteTest, HeaderGridsAndStringsAreWhereTheFormatPutsThem) {
  ExchangeCrossword crossword = SmallCrossword();
  // A single entered letter tells the two grids apart: the second one holds C, then '-' for the
  // white cells still empty and '.' for the black ones.
  crossword.Answer(1, 1) = 'C';
  const std::string bytes = WritePuz(crossword);
  // The length is passed because the literal contains a zero byte, at which a string built from
  // the pointer alone would end.
  EXPECT_EQ(bytes.substr(2, 12), std::string("ACROSS&DOWN\0", 12));
  EXPECT_EQ(bytes.substr(0x18, 4), std::string("1.3\0", 4));
  EXPECT_EQ(bytes[0x2C], 5);
  EXPECT_EQ(bytes[0x2D], 4);
  EXPECT_EQ(WordAt(bytes, 0x2E), 8) << "four across and four down";
  EXPECT_EQ(WordAt(bytes, 0x32), 0) << "not scrambled";
  EXPECT_EQ(bytes.substr(0x34, 20), "CANE.ARIASSOLE.A.ORO");
  EXPECT_EQ(bytes.substr(0x34 + 20, 20), "C---.---------.-.---");
  const std::vector<std::string> strings = Strings(bytes, 20);
  const std::vector<std::string> expected = {"piccolo",          "Prova",           "",
                                             "Animale fedele",   "Abitazione",      "Lavora i campi",
                                             "Fiume d'Egitto",   "Pi\xF9 che aria", "Melodie d'opera",
                                             "Astro del giorno", "Metallo giallo",  ""};
  EXPECT_EQ(strings, expected) << "clues by number, across before down at the same number";
}

TEST(PuzWriteTest, ChecksumsCoverHeaderGridsAndStrings) {
  const std::string bytes = WritePuz(SmallCrossword());
  // The eight bytes from 0x2C include the width, the height, the clue count and the scrambled
  // word. Their sum is stored by itself and is also the seed of the sum over the whole file.
  const std::uint16_t cib = PuzChecksum(bytes.substr(0x2C, 8), 0);
  EXPECT_EQ(WordAt(bytes, 0x0E), cib);
  std::uint16_t whole = PuzChecksum(bytes.substr(0x34, 40), cib);
  const auto strings = Strings(bytes, 20);
  for (int i = 0; i < 2; ++i) {  // title and author with terminators, copyright is empty
    whole = PuzChecksum(strings[static_cast<std::size_t>(i)] + std::string(1, '\0'), whole);
  }
  // Clues are summed without their terminators, unlike title and author. Indexes 3 to 10 are the
  // eight clues; the empty notes at 11 add nothing.
  for (std::size_t i = 3; i < 11; ++i) {
    whole = PuzChecksum(strings[i], whole);
  }
  EXPECT_EQ(WordAt(bytes, 0x00), whole);
  const std::uint16_t solution = PuzChecksum(bytes.substr(0x34, 20), 0);
  // The low bytes of the partial sums are masked with "ICHE" from 0x10 and the high bytes with
  // "ATED" from 0x14. The solution is the second sum, hence 'C' here and 'T' below.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0x11]), ('C' ^ (solution & 0xFF)));
  EXPECT_EQ(static_cast<unsigned char>(bytes[0x15]), ('T' ^ (solution >> 8)));
}

TEST(PuzWriteTest, StringsAreLatin1WithTheMissingCharactersSpelledOut) {
  // The two encodings differ in 0x80 to 0x9F, where Windows-1252 has the euro sign, curly quotes,
  // dashes and ligatures. Bytes such as 0xE8 mean the same letter in both and pass unchanged.
  const struct {
    std::string windows1252;
    std::string latin1;
  } cases[] = {
      {"caff\xE8", "caff\xE8"},       {"5 \x80", "5 EUR"},        {"l\x92uomo", "l'uomo"},
      {"\x93s\xEC\x94", "\"s\xEC\""}, {"a\x96z \x85", "a-z ..."}, {"\x8C\x9C \x99", "OEoe TM"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Latin1FromWindows1252(test.windows1252), test.latin1) << test.windows1252;
  }
}

// The replacements are Latin-1 bytes; the message that names them is UTF-8.
TEST(PuzWriteTest, TheMessageNamingTheReplacementsIsUtf8) {
  ExchangeCrossword crossword = SmallCrossword();
  // The bullet comes before the euro sign in the clue, yet the message names the euro sign first:
  // the list does not follow the order of appearance.
  crossword.across[1] = "Punto \x95 elenco \x80";
  std::vector<std::string> notes;
  WritePuz(crossword, notes);
  EXPECT_EQ(notes, std::vector<std::string>{"Il formato .puz non contiene alcuni caratteri, che sono stati "
                                            "sostituiti: \xE2\x82\xAC \xE2\x86\x92 EUR, "
                                            "\xE2\x80\xA2 \xE2\x86\x92 \xC2\xB7."});
}

TEST(PuzWriteTest, CellsWithoutLetterAreBlankInTheSolution) {
  // The dot changes its meaning on the way: in GridOf it is a white cell without a letter and '*'
  // is black, while in the file '.' is black and '-' is the blank.
  const std::string bytes = WritePuz(GridOf({"MA*", "...", "..."}));
  EXPECT_EQ(bytes.substr(0x34, 9), "MA.------");
}

TEST(PuzReadTest, WhatWeWriteWeReadBack) {
  ExchangeCrossword original = SmallCrossword();
  // Z is the solution of no cell, so this also shows that a wrong entry is kept as it was entered.
  original.Answer(4, 2) = 'Z';
  const ImportResult read = ReadPuz(WritePuz(original));
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->cells, original.cells);
  EXPECT_EQ(read.crossword->answers, original.answers);
  EXPECT_EQ(read.crossword->across, original.across);
  EXPECT_EQ(read.crossword->down, original.down);
  EXPECT_EQ(read.crossword->author, original.author);
  EXPECT_FALSE(read.crossword->date) << "the format has no date";
}

// Damage at every place a reader looks must be refused, never crash.
TEST(PuzReadTest, EveryTruncationIsRefused) {
  const std::string bytes = WritePuz(SmallCrossword());
  // The last length is one short of the whole, so losing just the final terminator must be refused
  // too.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const ImportResult read = ReadPuz(bytes.substr(0, length));
    EXPECT_FALSE(read.crossword) << length;
    EXPECT_FALSE(read.refusal.empty()) << length;
  }
  EXPECT_EQ(ReadPuz(bytes.substr(0, 40)).refusal, "Il file .puz è incompleto.");
  // 40 bytes end inside the header of 52. 100 bytes end at 52 + 40 + 8, right after "piccolo" and
  // its terminator, so no string is broken and the missing ones must be noticed.
  EXPECT_EQ(ReadPuz(bytes.substr(0, 100)).refusal, "Il file .puz è incompleto.");
}

TEST(PuzReadTest, AChangedByteInTheGridsOrTheStringsBreaksTheChecksum) {
  const std::string bytes = WritePuz(SmallCrossword());
  for (std::size_t at = 0x34; at < bytes.size() - 1; ++at) {
    if (bytes[at] == '\0') {
      continue;  // a moved terminator shifts the strings instead
    }
    std::string damaged = bytes;
    // A byte that already is Q becomes R, so the byte really changes at each position. Both are
    // valid grid letters, which leaves the checksum to find the damage.
    damaged[at] = static_cast<char>(damaged[at] == 'Q' ? 'R' : 'Q');
    const ImportResult read = ReadPuz(damaged);
    EXPECT_FALSE(read.crossword) << at;
    EXPECT_EQ(read.refusal, "Il file .puz è danneggiato (somma di controllo errata).") << at;
  }
}

TEST(PuzReadTest, BadFilesAreRefusedWithTheirReason) {
  const std::string good = WritePuz(SmallCrossword());
  struct Case {
    const char* name;
    std::string bytes;
    std::string refusal;
  };
  // Changes one byte and leaves the checksums stale. The refusals expected below name the real
  // cause, so the reader must look for these faults before it compares sums.
  auto with = [&](std::size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  // The extra table declares 0x14 = 20 bytes, one for each cell, and 21 follow because it has a
  // terminator of its own. Its length is given as 8 since the literal has zero bytes inside.
  const Case cases[] = {
      {"no magic", with(5, 'x'), "Il file non è un file .puz valido."},
      {"scrambled", with(0x32, 4), "Il file .puz ha la soluzione cifrata: non può essere importato."},
      {"too wide", with(0x2C, 26),
       "Dimensioni dello schema non ammesse (26x4): sono consentite da 3 a 25 caselle orizzontali e da 3 a "
       "15 "
       "verticali."},
      {"rebus table", good + std::string("GRBS\x14\0\0\0", 8) + std::string(21, '\0'),
       "Il file .puz contiene caselle con più lettere (rebus): non può essere importato."},
  };
  for (const auto& test : cases) {
    const ImportResult read = ReadPuz(test.bytes);
    EXPECT_FALSE(read.crossword) << test.name;
    EXPECT_EQ(read.refusal, test.refusal) << test.name;
  }
}

// Files as another program writes them: checksums, the masked ones too,
// made afresh over a change. Notes count only from version 1.3.
std::string Resealed(std::string bytes, const std::string& solution, int clueCount) {
  // The solution must have one character per cell of the original: its size is also used to find
  // the second grid and the strings.
  bytes.replace(0x34, solution.size(), solution);
  bytes[0x2E] = static_cast<char>(clueCount);
  const std::size_t cells = solution.size();
  const bool notesCount = bytes.substr(0x18, 3) >= "1.3";
  // Has to follow the new clue count, which lies inside these eight bytes.
  std::uint16_t cib = PuzChecksum(bytes.substr(0x2C, 8), 0);
  std::uint16_t whole = PuzChecksum(bytes.substr(0x34, 2 * cells), cib);
  std::uint16_t text = 0;
  std::size_t at = 0x34 + 2 * cells;
  for (int i = 0; i < 3 + clueCount; ++i) {
    const std::size_t end = bytes.find('\0', at);
    const std::string part = bytes.substr(at, end - at);
    // Clues enter without terminator, the three strings before them with it. An empty one is left
    // out altogether, because even a lone zero byte would rotate the sum.
    if (i >= 3) {
      whole = PuzChecksum(part, whole);
      text = PuzChecksum(part, text);
    } else if (!part.empty()) {
      whole = PuzChecksum(part + std::string(1, '\0'), whole);
      text = PuzChecksum(part + std::string(1, '\0'), text);
    }
    at = end + 1;
  }
  // Whatever follows the counted clues is taken as notes. With a count of 7 that is the eighth
  // clue, so the sums still agree with the changed header.
  const std::string notes = bytes.substr(at, bytes.find('\0', at) - at);
  if (notesCount && !notes.empty()) {
    whole = PuzChecksum(notes + std::string(1, '\0'), whole);
    text = PuzChecksum(notes + std::string(1, '\0'), text);
  }
  bytes[0x0E] = static_cast<char>(cib & 0xFF), bytes[0x0F] = static_cast<char>(cib >> 8);
  bytes[0x00] = static_cast<char>(whole & 0xFF), bytes[0x01] = static_cast<char>(whole >> 8);
  const std::uint16_t parts[] = {cib, PuzChecksum(bytes.substr(0x34, cells), 0),
                                 PuzChecksum(bytes.substr(0x34 + cells, cells), 0), text};
  const std::string mask = "ICHEATED";
  for (std::size_t i = 0; i < 4; ++i) {
    bytes[0x10 + i] = static_cast<char>(mask[i] ^ (parts[i] & 0xFF));
    bytes[0x14 + i] = static_cast<char>(mask[4 + i] ^ (parts[i] >> 8));
  }
  return bytes;
}

TEST(PuzReadTest, AccentedAndLowerCaseLettersBecomeGridLetters) {
  // Lower case c becomes C, the Latin-1 byte 0xC0 (A with grave accent) becomes A, and ':' is read
  // as a black cell like '.'.
  const std::string bytes = Resealed(WritePuz(SmallCrossword()), "c\xC0NE.ARIASSOLE.A:ORO", 8);
  const ImportResult read = ReadPuz(bytes);
  ASSERT_TRUE(read.crossword) << read.refusal;
  EXPECT_EQ(read.crossword->cells, "CANE*ARIASSOLE*A*ORO");
}

TEST(PuzReadTest, ADigitInTheSolutionOrAWrongNumberOfCluesIsRefused) {
  const std::string good = WritePuz(SmallCrossword());
  // The digit is at index 7 of the solution: with rows of 5 cells that is row 2, column 3.
  EXPECT_EQ(ReadPuz(Resealed(good, "CANE.AR1ASSOLE.A.ORO", 8)).refusal,
            "La casella di riga 2, colonna 3 contiene caratteri non ammessi (ammessi solo caratteri "
            "alfabetici da A "
            "a Z).");
  EXPECT_EQ(ReadPuz(Resealed(good, "CANE.ARIASSOLE.A.ORO", 7)).refusal,
            "Il numero di definizioni del file .puz non corrisponde alle parole dello schema.");
  // One more black cell, one word fewer than the file has clues for.
  EXPECT_EQ(ReadPuz(Resealed(good, "CANE.ARIASSOLE.A.O.O", 8)).refusal,
            "Il numero di definizioni del file .puz non corrisponde alle parole dello schema.");
}

TEST(PuzReadTest, HugeInputIsRefusedAtOnce) {
  // One byte over the limit. The content has no valid header either, so the message shows that the
  // size is tested first.
  EXPECT_EQ(ReadPuz(std::string(MaxPuzBytes + 1, 'x')).refusal,
            "Il file è troppo grande per essere un cruciverba.");
}

}  // namespace
}  // namespace crossword
