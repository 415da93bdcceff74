// Files other programs write, made here byte by byte, each reproducing one
// way a real file used to be refused or garbled: read faithfully now, with
// what could not be kept named.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fake_message_port.h"
#include "ipuz_exchange_fixtures.h"
#include "layout_text.h"
#include "model/exchange/crossword_transfer.h"
#include "model/exchange/ipuz_format.h"
#include "model/exchange/puz_format.h"
#include "model/exchange/xd_format.h"
#include "model/files/layout_file.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::PutGrid;
using testing::SmallCrossword;
using testing::TempDir;
using testing::WriteBytes;

// A .puz file of SmallCrossword's grid as another program writes it, its
// checksums computed here by the format's rules.
struct PuzSpec {
  // Decides whether the notes enter the checksums and, from 2.0, that the text is UTF-8.
  std::string version = "1.3";
  std::string title, author = "Prova", copyright, notes;
  // In file order: 1 across, 1 2 3 4 down, 5 6 7 across.
  std::vector<std::string> clues = {"Animale fedele", "Abitazione",      "Lavora i campi",   "Fiume d'Egitto",
                                    "Pi\xF9 che aria", "Melodie d'opera", "Astro del giorno", "Metallo giallo"};
  // Appended as they are, and covered by none of the checksums computed in Puz.
  std::string sections;  // extra sections after the strings
  std::string before;    // bytes of the sender before the header
  // Leaves the eight masked bytes at 0x10 as zeros while the other sums stay right.
  bool zeroMasked = false;
};

// Rotates the running sum right by one bit, then adds the byte, modulo 65536. From sum 1 and byte
// 0x41 the low bit moves to the top, 0x8000, and the result is 0x8041. The bytes are read as
// unsigned, or an accented letter such as 0xF9 would be added as a negative number. Passing the
// result of one call to the next chains several pieces.
std::uint16_t Sum(const std::string& bytes, std::uint16_t sum) {
  for (unsigned char ch : bytes) {
    sum = static_cast<std::uint16_t>(((sum & 1) != 0 ? (sum >> 1) | 0x8000 : sum >> 1) + ch);
  }
  return sum;
}

// Low byte first, as the format stores its numbers: 0x0134 becomes 34 01.
void Put16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

// The order matters: the size and clue count must be in the header before its eight bytes at 0x2C
// are summed, and the other sums build on that one. The caller can then spoil single bytes of the
// result to obtain a file that no longer matches.
std::string Puz(const PuzSpec& spec) {
  // The cells run row by row, five to a row, with a dot for a black cell. The state below has the
  // same shape, with a hyphen where the solver has written nothing.
  const std::string solution = "CANE.ARIASSOLE.A.ORO";
  const std::string state = "----.---------.-.---";
  std::string header(0x34, '\0');
  // The count of 12 takes in the closing zero. Text of equal length is replaced, so the header
  // keeps its 0x34 bytes and the later offsets hold.
  header.replace(2, 12, std::string("ACROSS&DOWN\0", 12));
  header.replace(0x18, spec.version.size(), spec.version);
  header[0x2C] = 5;
  header[0x2D] = 4;
  Put16(header, 0x2E, static_cast<std::uint16_t>(spec.clues.size()));
  Put16(header, 0x30, 1);
  const std::uint16_t cib = Sum(header.substr(0x2C, 8), 0);
  // Title, author and copyright with their terminator when not empty,
  // clues without it, notes with it, but only from version 1.3.
  const auto strings = [&spec](std::uint16_t sum) {
    for (const std::string* part : {&spec.title, &spec.author, &spec.copyright}) {
      if (!part->empty()) {
        sum = Sum(*part + std::string(1, '\0'), sum);
      }
    }
    for (const auto& clue : spec.clues) {
      sum = Sum(clue, sum);
    }
    // Compared as text, which orders the versions used here correctly: "1.2" is below "1.3" and
    // "2.0" above it.
    if (spec.version >= "1.3" && !spec.notes.empty()) {
      sum = Sum(spec.notes + std::string(1, '\0'), sum);
    }
    return sum;
  };
  const std::uint16_t text = strings(0);
  // One chain through the header sum, the solution, the state and the strings, in that order.
  const std::uint16_t whole = strings(Sum(solution + state, cib));
  Put16(header, 0x00, whole);
  Put16(header, 0x0E, cib);
  if (!spec.zeroMasked) {
    // Each of the four sums is split: its low byte goes to 0x10 + i and its high byte to 0x14 + i,
    // each combined by XOR with a fixed letter.
    const std::uint16_t parts[] = {cib, Sum(solution, 0), Sum(state, 0), text};
    for (std::size_t i = 0; i < 4; ++i) {
      header[0x10 + i] = static_cast<char>("ICHE"[i] ^ (parts[i] & 0xFF));
      header[0x14 + i] = static_cast<char>("ATED"[i] ^ (parts[i] >> 8));
    }
  }
  std::string bytes = spec.before + header + solution + state;
  // An empty string still writes its terminator, although the sums skip it; without it the reader
  // would take the next string for this one.
  for (const std::string* part : {&spec.title, &spec.author, &spec.copyright}) {
    bytes += *part + std::string(1, '\0');
  }
  for (const auto& clue : spec.clues) {
    bytes += clue + std::string(1, '\0');
  }
  // Notes are written for every version, even 1.2, whose sums leave them out.
  return bytes + spec.notes + std::string(1, '\0') + spec.sections;
}

PuzSpec With(const std::function<void(PuzSpec&)>& change) {
  PuzSpec spec;
  change(spec);
  return spec;
}

// SmallCrossword as ipuz with one clue (5 across) and the date replaced.
std::string IpuzWith(const std::string& clue, const std::string& date = "03/05/2026") {
  std::string text = WriteIpuz(SmallCrossword(), "Quadrivo 0.1");
  const std::string clueAt = "\"Melodie d'opera\"";
  text.replace(text.find(clueAt), clueAt.size(), "\"" + clue + "\"");
  const std::string dateAt = "\"03/05/2026\"";
  text.replace(text.find(dateAt), dateAt.size(), "\"" + date + "\"");
  return text;
}

// Each row reads its file while the table is built; the loop then checks the crossword and what
// the reader reported. An ISO date is turned round to day first, 2026-07-06 becoming 06-07-2026,
// while a word in its place leaves the date unset.
TEST(FaithfulReadingTest, FilesOfOtherProgramsAreReadAsTheyMeant) {
  struct Case {
    const char* name;
    ImportResult read;
    std::function<void(const ExchangeCrossword&)> check;
    // Short names of the parts of the file that were left out, compared in order.
    std::vector<std::string> dropped;
    // Whole sentences about what was changed or replaced, kept apart from the dropped parts.
    std::vector<std::string> notes;
  };
  // Name, length 5, a checksum field left at zero, five bytes of data and a closing zero: 14
  // bytes. The count is needed because a plain C string would end at the first zero. The literal
  // is split because "\0" followed by the digit 0 would be read as one octal escape.
  const std::string clock("LTIM\x05\0\0\0" "0,0\0\0\0", 14);
  const Case cases[] = {
      {"a 1.2 .puz with notes: notes are outside its checksums",
       ReadPuz(Puz(With([](PuzSpec& s) { s.version = "1.2", s.notes = "Nota del redattore"; }))),
       [](const ExchangeCrossword& c) { EXPECT_EQ(c.cells, SmallCrossword().cells); },
       {"note"},
       {}},
      {"a 2.0 .puz keeps its text as UTF-8: accents decoded, an emoji replaced and told",
       ReadPuz(Puz(With([](PuzSpec& s) {
         s.version = "2.0";
         // The text inside the program is Windows-1252, so the three bytes of the dash must come
         // out as the single 0x97. The emoji in clues[5] has no place there and its four bytes
         // become one question mark.
         s.clues[0] = "Caff\xC3\xA8 \xE2\x80\x94 forte";
         s.clues[4] = "Pi\xC3\xB9 che aria";
         s.clues[5] = "Relax \xF0\x9F\x92\x86";
         s.author = "Nicol\xC3\xB2";
       }))),
       [](const ExchangeCrossword& c) {
         EXPECT_EQ(c.across.at(1), "Caff\xE8 \x97 forte");
         EXPECT_EQ(c.down.at(4), "Pi\xF9 che aria");
         EXPECT_EQ(c.across.at(5), "Relax ?");
         EXPECT_EQ(c.author, "Nicol\xF2");
       },
       {},
       {"Caratteri che non è possibile rappresentare sostituiti con \"?\" in: 5 orizzontale."}},
      {"a .puz with bytes of its sender before the header",
       ReadPuz(Puz(With([](PuzSpec& s) { s.before = std::string("\x01\x02GIORNALE\0\0\0", 13); }))),
       [](const ExchangeCrossword& c) { EXPECT_EQ(c.down.at(4), "Pi\xF9 che aria"); },
       {"dati prima dell'intestazione"},
       {}},
      {"a .puz with text after its last section",
       ReadPuz(Puz(With([&clock](PuzSpec& s) { s.sections = clock + "Inviato da GIORNALE"; }))),
       [](const ExchangeCrossword& c) { EXPECT_EQ(c.across.at(7), "Metallo giallo"); },
       {"tempo di gioco", "dati in fondo al file"},
       {}},
      {"a .puz padded with zeros after its strings", ReadPuz(Puz(With([](PuzSpec& s) { s.sections = std::string(5, '\0'); }))),
       [](const ExchangeCrossword& c) { EXPECT_EQ(c.author, "Prova"); },
       {},
       {}},
      {"a .puz with title, copyright, timer and circles names each",
       ReadPuz(Puz(With([&clock](PuzSpec& s) {
         s.title = "Titolo";
         s.copyright = "(c) Qualcuno";
         // The length 0x14 is 20, one byte for each of the 5 x 4 cells: the first is marked, 19
         // are zero, and one more zero closes the section.
         s.sections = clock + std::string("GEXT\x14\0\0\0", 8) + std::string("\x80") + std::string(19, '\0') +
                      std::string(1, '\0');
       }))),
       [](const ExchangeCrossword& c) { EXPECT_EQ(c.author, "Prova"); },
       {"tempo di gioco", "stili", "titolo", "copyright"},
       {}},
      {"ipuz wrapped as a call, as web pages load it",
       ReadIpuz("ipuz(" + WriteIpuz(SmallCrossword(), "Quadrivo 0.1") + ");\n"),
       [](const ExchangeCrossword& c) { EXPECT_EQ(c.down.at(2), "Lavora i campi"); },
       {},
       {}},
      {"HTML entities and a line break in an ipuz clue",
       ReadIpuz(IpuzWith("&agrave; &eacute; &Egrave; &rsquo; &hellip; &euro; &#232; &#x2019;riga<br/>due<BR />tre")),
       [](const ExchangeCrossword& c) {
         // Named, decimal and hexadecimal entities end in the same encoding: &#232; gives 0xE8 and
         // &#x2019; gives 0x92, as &rsquo; does. Each line break becomes a space, in either case
         // of its letters.
         EXPECT_EQ(c.across.at(5), "\xE0 \xE9 \xC8 \x92 \x85 \x80 \xE8 \x92riga due tre");
       },
       {},
       {}},
      {"an ISO date in ipuz", ReadIpuz(IpuzWith("x", "2026-07-06")),
       [](const ExchangeCrossword& c) { EXPECT_EQ(c.date, "06-07-2026"); }, {}, {}},
      {"a date that is not one: today's is used, and told", ReadIpuz(IpuzWith("x", "yesterday")),
       [](const ExchangeCrossword& c) { EXPECT_FALSE(c.date); },
       {},
       {"La data del file (\"yesterday\") non è nel formato gg-mm-aaaa: è stata usata la data di oggi."}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Must stop the test on a refusal, because the next line dereferences the crossword.
    ASSERT_TRUE(test.read.crossword) << test.read.refusal;
    test.check(*test.read.crossword);
    EXPECT_EQ(test.read.dropped, test.dropped);
    EXPECT_EQ(test.read.notes, test.notes);
  }
}

// Each file has the right structure and fails on its sums alone. In the first just the masked ones
// are wrong, so the plain sums are not enough for a file to be accepted.
TEST(FaithfulReadingTest, ChecksumsThatDoNotMatchAreRefused) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"masked checksums zeroed", Puz(With([](PuzSpec& s) { s.zeroMasked = true; }))},
      {"a 1.3 file whose checksums leave the notes out",
       [] {
         std::string bytes = Puz(With([](PuzSpec& s) { s.version = "1.2", s.notes = "Nota"; }));
         // The version text at 0x18 is outside every sum, so changing its third character alters
         // only the rule the reader applies to the notes.
         bytes[0x18 + 2] = '3';  // the same sums, now claimed by a 1.3 file
         return bytes;
       }()},
      {"a changed clue byte", [] {
         std::string bytes = Puz(PuzSpec());
         // Changed after the sums were computed, so they still describe the capital letter.
         bytes[bytes.find("Abitazione")] = 'a';
         return bytes;
       }()},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(ReadPuz(test.bytes).refusal, "Il file .puz è danneggiato (somma di controllo errata).") << test.name;
  }
}

class FaithfulTransferTest : public ::testing::Test {
 protected:
  FaithfulTransferTest() {
    program.ScratchFile = dir / "_travo_.tmp";
    program.View = &view;
  }
  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Solver, port};
  HeadlessGridView view{program};
};

// A definition is one line of the layout file: what would break it is
// cleaned or cut, and told, never written raw.
TEST_F(FaithfulTransferTest, DefinitionsThatCannotBeOneLineAreCleanedOrCutAndTold) {
  const std::string longClue(300, 'x');
  const struct {
    const char* name;
    std::string file;
    std::string content;
    std::string definition;  // 5 across as imported
    std::string told;
  } cases[] = {
      {"a tab and a bell in a .puz clue", "tab.puz",
       Puz(With([](PuzSpec& s) { s.clues[5] = "Melodie\td'opera\x07"; })), "Melodie d'opera ",
       "Caratteri di controllo sostituiti con spazi in: 5 orizzontale."},
      {"an escape character in an XD clue", "ctl.xd",
       [] {
         std::vector<std::string> notes;
         ExchangeCrossword untitled = SmallCrossword();
         untitled.title.clear();
         std::string text = WriteXd(untitled, notes);
         const std::string clue = "Melodie d'opera";
         // The escape character becomes a space and the one after it stays, hence two in the
         // expected text.
         text.replace(text.find(clue), clue.size(), "Melodie\x1B d'opera");
         return text;
       }(),
       "Melodie  d'opera", "Caratteri di controllo sostituiti con spazi in: 5 orizzontale."},
      {"a definition of 300 characters", "lunga.ipuz", IpuzWith(longClue), longClue.substr(0, 255),
       "Definizioni accorciate a 255 caratteri: 5 orizzontale."},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Texts must hold this case's message and no other.
    port.shown.clear();
    WriteBytes(dir / test.file, test.content);
    ASSERT_TRUE(ImportCrossword(program, dir / test.file)) << ::testing::PrintToString(port.Texts());
    // Column 1, row 2: the cell where number 5 starts in SmallCrossword.
    EXPECT_EQ(program.Definitions(1, 2, Across), test.definition);
    EXPECT_EQ(port.Texts(), std::vector<std::string>{test.told});
    ASSERT_TRUE(LoadCrossword(program, program.ScratchFile));
    EXPECT_EQ(program.Definitions(1, 2, Across), test.definition) << "the layout file holds it as told";
  }
}

TEST_F(FaithfulTransferTest, APuzExportNamesTheCharactersLatin1Lacks) {
  // The dot in the second row is a white cell without a letter, which makes the grid incomplete
  // and adds the first sentence to each message.
  PutGrid(program, {"MARE", "A*.O", "RODI"});
  // The literal is split after \x92 because the a and c of acqua are hexadecimal digits and would
  // be taken into the escape.
  program.Definitions(1, 1, Across) = "Costa 5 \x80, l\x92" "acqua al 3 \x89";
  program.CurrentFile = (dir / "mio.tvg").string();
  ASSERT_TRUE(ExportCrossword(program, dir / "mio.puz"));
  // Both remarks arrive as one message with a line break between them. The replacements do not
  // follow the clue, where the apostrophe comes before the per mille sign.
  EXPECT_EQ(port.Texts(),
            (std::vector<std::string>{
                "Lo schema non è completo: nel file .puz le caselle senza lettera restano vuote anche nella "
                "soluzione.\nIl formato .puz non contiene alcuni caratteri, che sono stati sostituiti: "
                "€ → EUR, ‰ → %, ’ → '."}));
  port.shown.clear();
  ASSERT_TRUE(ExportCrossword(program, dir / "mio.ipuz"));
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Lo schema non è completo: il file ipuz è stato scritto senza "
                                                   "soluzione (le lettere presenti restano nello schema)."})
      << "ipuz holds every character";
}

}  // namespace
}  // namespace crossword
