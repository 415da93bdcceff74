// Every sample crossword and every template goes out through ipuz, .puz and XD
// and comes back as the same layout file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fake_message_port.h"
#include "model/exchange/crossword_transfer.h"
#include "model/exchange/exchange_formats.h"
#include "model/files/layout_file.h"
#include "model/files/templates.h"
#include "model/grid/new_crossword.h"
#include "model/grid/word_slots.h"
#include "temp_dir.h"

namespace crossword {
namespace {

namespace fs = std::filesystem;
using testing::FakeMessagePort;
using testing::ReadBytes;
using testing::TempDir;

// The source tree's data folder, or the copy of it that a run as another
// user names (the source tree may be closed to that user). From the build,
// not from __FILE__: a Debian build maps source paths to ".".
const fs::path DataFolder = [] {
  const char* copy = std::getenv("CRUCIVERBA_TEST_DATA");
  return copy != nullptr && *copy != '\0' ? fs::path(copy) : fs::path(CRUCIVERBA_SOURCE_DIR) / "data";
}();

// Splits at CR LF and drops whatever follows the last one, so a text that ends in CR LF gives no
// empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The layout file `source` sent through `extension` and back, as the solver
// writes it (answer slots kept).
std::string ThroughFormat(const fs::path& source, const std::string& extension, const TempDir& dir) {
  // The checks here are EXPECT because ASSERT cannot be used in a function that returns a value.
  // File names in the folder are fixed, so each call overwrites those of the one before; the
  // result is therefore returned as bytes, not as a path.
  FakeMessagePort port;
  Program out(ProgramKind::Solver, port);
  HeadlessGridView outView(out);
  out.View = &outView;
  out.ScratchFile = dir / "out.tmp";
  EXPECT_TRUE(LoadCrossword(out, source)) << source;
  out.CurrentFile = source.string();
  const fs::path exported = dir / ("scambio" + extension);
  EXPECT_TRUE(ExportCrossword(out, exported)) << source;

  // A fresh program with its own scratch file does the import, so what comes back can have
  // travelled through the exported file alone. An accepted import writes its crossword to that
  // scratch file.
  Program in(ProgramKind::Solver, port);
  HeadlessGridView inView(in);
  in.View = &inView;
  in.ScratchFile = dir / "in.tmp";
  EXPECT_TRUE(ImportCrossword(in, exported)) << source << ": " << ::testing::PrintToString(port.Texts());
  return ReadBytes(in.ScratchFile);
}

std::vector<fs::path> Samples() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(DataFolder / "esempi")) {
    if (entry.path().extension() == ".tvg") {
      files.push_back(entry.path());
    }
  }
  return files;
}

// The templates as the new-crossword dialog makes them, one layout file each.
std::vector<fs::path> Templates(const TempDir& dir) {
  const TemplateFile templates = ReadTemplateModels(DataFolder / "TRAVONEW.DAT");
  EXPECT_EQ(templates.status, TemplateStatus::Ok);
  std::vector<fs::path> files;
  // Each model gets its own file name, because the files must still be there after the loop, when
  // the round trips read them.
  for (std::size_t k = 0; k < templates.models.size(); ++k) {
    FakeMessagePort port;
    Program program(ProgramKind::Editor, port);
    program.ScratchFile = dir / ("modello" + std::to_string(k) + ".tvg");
    NewFromTemplate(program, templates.models[k], "01-02-2026");
    files.push_back(program.ScratchFile);
  }
  return files;
}

// The other tests loop over these lists and would pass without checking anything if a list were
// empty.
TEST(RoundTripTest, ThereAreSamplesAndTwelveTemplates) {
  TempDir dir;
  EXPECT_GE(Samples().size(), 3u);
  EXPECT_EQ(Templates(dir).size(), 12u);
}

TEST(RoundTripTest, SamplesAndTemplatesComeBackFromIpuzByteForByte) {
  TempDir dir;
  std::vector<fs::path> files = Samples();
  for (const auto& file : Templates(dir)) {
    files.push_back(file);
  }
  for (const auto& file : files) {
    EXPECT_EQ(ThroughFormat(file, ".ipuz", dir), ReadBytes(file)) << file;
  }
}

// XD holds the date too: every sample and template comes back whole.
TEST(RoundTripTest, SamplesAndTemplatesComeBackFromXdByteForByte) {
  TempDir dir;
  std::vector<fs::path> files = Samples();
  for (const auto& file : Templates(dir)) {
    files.push_back(file);
  }
  for (const auto& file : files) {
    EXPECT_EQ(ThroughFormat(file, ".xd", dir), ReadBytes(file)) << file;
  }
}

// .puz has no creation date: every other line comes back as it was.
TEST(RoundTripTest, SamplesAndTemplatesComeBackFromPuzWithTheirLettersAndClues) {
  TempDir dir;
  std::vector<fs::path> files = Samples();
  for (const auto& file : Templates(dir)) {
    files.push_back(file);
  }
  for (const auto& file : files) {
    std::vector<std::string> back = Lines(ThroughFormat(file, ".puz", dir));
    std::vector<std::string> original = Lines(ReadBytes(file));
    ASSERT_EQ(back.size(), original.size()) << file;
    // Index 1 is the second line of the file, the date, which is LayoutLines[2] in a program:
    // those lines count from 1, this vector from 0. It is removed from both sides after the sizes
    // are known to agree.
    back.erase(back.begin() + 1);
    original.erase(original.begin() + 1);
    EXPECT_EQ(back, original) << file;
  }
}

// Driven by the registry: a format added later is tried here at once, and
// what its row says it holds is what comes back.
TEST(RoundTripTest, EveryFormatReadAndWrittenGivesBackWhatItsRowSaysItHolds) {
  TempDir dir;
  FakeMessagePort port;
  Program solver(ProgramKind::Solver, port);
  const fs::path sample = DataFolder / "esempi" / "secondo.tvg";
  ASSERT_TRUE(LoadCrossword(solver, sample));
  RebuildDerivedArrays(solver);
  std::string& line = solver.LayoutLines[6];  // its first two cells are white
  // Places 1 and 3 are the answers of the first two cells in the second row. In a black cell a
  // letter would overwrite one of its two stars.
  line[1] = 'Q';
  line[3] = 'Q';
  const fs::path played = dir / "giocato.tvg";
  ASSERT_TRUE(SaveCrossword(solver, played));
  const std::vector<std::string> original = Lines(ReadBytes(played));
  const std::vector<std::string> unplayed = Lines(ReadBytes(sample));
  // If the two were equal, a format that loses the player's letters could not be told from one
  // that keeps them.
  ASSERT_NE(original, unplayed);
  int tried = 0;
  for (const FormatInfo& info : ExchangeFormats()) {
    if (info.read == nullptr || info.write == nullptr) {
      continue;
    }
    ++tried;
    std::vector<std::string> back = Lines(ThroughFormat(played, info.extensions.front(), dir));
    ASSERT_EQ(back.size(), original.size()) << info.extensions.front();
    std::vector<std::string> expected = info.holdsPlayersLetters ? original : unplayed;
    if (!info.holdsDate) {
      // The import had to supply a date of its own, so this line is made equal and the rest is
      // still compared.
      back[1] = expected[1];
    }
    EXPECT_EQ(back, expected) << info.extensions.front();
  }
  // Shows that the loop did not skip its way to success. A new format with both a reader and a
  // writer raises the count, and this number must follow.
  EXPECT_EQ(tried, 3) << "ipuz, .puz and XD";
}

TEST(RoundTripTest, ThePlayersLettersTravelToo) {
  TempDir dir;
  FakeMessagePort port;
  Program solver(ProgramKind::Solver, port);
  ASSERT_TRUE(LoadCrossword(solver, DataFolder / "esempi" / "primo.tvg"));
  RebuildDerivedArrays(solver);
  for (int r = 1; r <= solver.GridRows; r += 2) {
    std::string& line = solver.LayoutLines[r + 4];
    // A step of 4 characters is two cells, so cells 1, 3, 5 and so on get a Q in odd rows, while
    // black cells keep both stars.
    for (std::size_t j = 0; j < line.size(); j += 4) {
      line[j + 1] = line[j] == '*' ? '*' : 'Q';
    }
  }
  const fs::path played = dir / "giocato.tvg";
  ASSERT_TRUE(SaveCrossword(solver, played));
  EXPECT_EQ(ThroughFormat(played, ".ipuz", dir), ReadBytes(played));
  const auto back = Lines(ThroughFormat(played, ".puz", dir));
  const auto original = Lines(ReadBytes(played));
  // Index 4 is the first grid row, LayoutLines[5]; the header, with the date that .puz cannot
  // hold, is left out.
  EXPECT_EQ(std::vector<std::string>(back.begin() + 4, back.begin() + 4 + solver.GridRows),
            std::vector<std::string>(original.begin() + 4, original.begin() + 4 + solver.GridRows));
}

}  // namespace
}  // namespace crossword
