// One whole automatic extraction on the generated vocabulary, answering Yes
// to every question: a 25 x 15 grid (the largest) and a 13 x 10 one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/fill/word_extraction.h"
#include "model/grid/word_slots.h"
#include "model/vocabulary/vocabulary.h"

namespace {

using namespace crossword;

// Symmetric under a half turn, like a printed crossword; no slot is longer
// than 15 letters.
const std::vector<std::string> Large = {
    "*....**......*...*....*..", ".....*...........*.......", "...**......*.............",
    ".......*............*....", ".........*......*..*.....", "......*..*.*.............",
    "..*.......*....*..*......", ".....*..*.......*..*.....", "......*..*....*.......*..",
    ".............*.*..*......", ".....*..*......*.........", "....*............*.......",
    ".............*......**...", ".......*...........*.....", "..*....*...*......**....*",
};
// Ten strings of 13 cells. PutRows takes the column count from the first string alone, so every
// row must keep that width.
const std::vector<std::string> Medium = {
    "........***..", "*............", ".......*.....", "..*.........*", "..**..*......",
    "......*..**..", "*.........*..", ".....*.......", "............*", "..***........",
};

// Answers Yes to every question and counts them.
class YesPort : public MessagePort {
 public:
  int questions = 0;
  MessageAnswer Show(const MessageBox& box) override {
    // Only Yes/No/Cancel boxes count as questions. A box with other buttons gets Ok and leaves the
    // counter alone.
    if (box.buttons == MessageButtons::YesNoCancel) {
      ++questions;
      return MessageAnswer::Yes;
    }
    return MessageAnswer::Ok;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  // Must not return, so it ends the whole benchmark process with status 1.
  [[noreturn]] void EndProgram() override { std::exit(1); }
};

// Discards the progress callbacks, so no display work enters the measured time.
class SilentHost : public ExtractionHost {
 public:
  void SetBusy(bool) override {}
  void ShowPlacedWord(int, int, int, std::string_view) override {}
};

// Needs at least one row, since the width is read from rows[0].
void PutRows(Program& program, const std::vector<std::string>& rows) {
  program.GridRows = static_cast<int>(rows.size());
  program.GridCols = static_cast<int>(rows[0].size());
  program.LayoutLines[1] = "Autore     : Prova";
  program.LayoutLines[2] = "Data       : 01-02-2026";
  program.LayoutLines[3] = "Tipo       : Crociate Normale";
  char size[16];
  // Columns come before rows, so the large grid gives "25x15".
  std::snprintf(size, sizeof size, "%02dx%02d", program.GridCols, program.GridRows);
  program.LayoutLines[4] = std::string("Dimensioni : ") + size;
  for (int r = 1; r <= program.GridRows; ++r) {
    std::string line;
    // Each cell takes two characters in a layout line: "*." becomes "**..", and a row of 25 cells
    // becomes 50 characters.
    for (char ch : rows[r - 1]) {
      line += ch;
      line += ch;
    }
    program.LayoutLines[r + HeaderLineCount] = line;
  }
  // Comes last, once the dimensions and all the layout lines are in place.
  RebuildDerivedArrays(program);
}

void Extraction(benchmark::State& state, const std::vector<std::string>& rows) {
  YesPort port;
  Program program{ProgramKind::Editor, port};
  HeadlessGridView view{program};
  program.View = &view;
  program.VocabFile = GENERATED_VOCABULARY;
  // The process id in the name keeps benchmarks running at the same time from sharing a scratch
  // file.
  program.ScratchFile =
      std::filesystem::temp_directory_path() / ("extraction_bench_" + std::to_string(::getpid()));
  LoadVocabIndex(program);
  SilentHost host;
  // Local to the call, so each repetition starts again from seed 1 and goes through the same
  // seeds.
  std::uint64_t seed = 1;
  for (auto _ : state) {
    // Extraction needs the unfilled grid back each time; restoring it stays off the clock.
    state.PauseTiming();
    PutRows(program, rows);
    SeededRandom random(seed++);
    state.ResumeTiming();
    AutoExtractWords(program, host, random);
  }
  // The port outlives the loop, so its count covers all iterations; 30 questions over 10
  // iterations are reported as 3.
  state.counters["questions"] =
      benchmark::Counter(static_cast<double>(port.questions), benchmark::Counter::kAvgIterations);
  std::filesystem::remove(program.ScratchFile);
}

BENCHMARK_CAPTURE(Extraction, grid_25x15, Large)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Extraction, grid_13x10, Medium)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
