// The complete fill on every model of TRAVONEW.DAT at each vocabulary
// level, one fill per repetition with a new seed; run with
// --benchmark_repetitions=10 for medians over ten seeds. Counters: filled
// (1 when the fill completed), timed_out, impossible. The index benchmark
// is the baseline of the same run: reading and indexing the whole level, and
// the memory the index holds and the process has resident.
// FILL_BENCH_SECONDS sets the time limit of one fill (10 s by default).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "model/fill/complete_fill.h"
#include "model/fill/fill_index.h"
#include "model/grid/program.h"
#include "model/files/templates.h"
#include "model/vocabulary/vocabulary.h"
#include "printing_port.h"

namespace {

using namespace crossword;

const char* LevelName(VocabLevel level) {
  switch (level) {
    case VocabLevel::Common:
      return "comune";
    case VocabLevel::Extended:
      return "esteso";
    case VocabLevel::Complete:
      return "completo";
  }
  return "";
}

// One level's index at a time, so the benchmark never holds three.
const FillIndex& IndexAt(VocabLevel level) {
  static std::optional<VocabLevel> cachedLevel;
  static std::unique_ptr<FillIndex> cached;
  if (!cachedLevel || *cachedLevel != level) {
    cached.reset();
    PrintingPort port;
    Program program{ProgramKind::Editor, port};
    program.VocabFile = GENERATED_VOCABULARY;
    LoadVocabIndex(program);
    program.VocabularyLevel = level;
    cached = std::make_unique<FillIndex>(BuildFillIndex(program));
    cachedLevel = level;
  }
  return *cached;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::chrono::steady_clock::duration TimeLimit() {
  const char* seconds = std::getenv("FILL_BENCH_SECONDS");
  return std::chrono::milliseconds(static_cast<long long>((seconds ? std::atof(seconds) : 10.0) * 1000));
}

void IndexBuild(benchmark::State& state, VocabLevel level) {
  PrintingPort port;
  Program program{ProgramKind::Editor, port};
  program.VocabFile = GENERATED_VOCABULARY;
  LoadVocabIndex(program);
  program.VocabularyLevel = level;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const FillIndex index = BuildFillIndex(program);
    bytes = index.MemoryBytes();
    state.counters["resident_MB"] = ResidentMegabytes();
  }
  state.counters["index_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void Fill(benchmark::State& state, VocabLevel level, TemplateModel model) {
  const FillIndex& index = IndexAt(level);
  static std::uint64_t nextSeed = 1;
  FillOptions options;
  options.timeLimit = TimeLimit();
  double filled = 0;
  double timedOut = 0;
  double impossible = 0;
  long long decisions = 0;
  for (auto _ : state) {
    options.seed = nextSeed++;
    const FillResult result = CompleteFill(index, model.rows, options);
    filled += result.outcome == FillOutcome::Filled ? 1 : 0;
    timedOut += result.outcome == FillOutcome::TimedOut ? 1 : 0;
    impossible += result.outcome == FillOutcome::Impossible ? 1 : 0;
    decisions += result.decisions;
  }
  state.counters["filled"] = benchmark::Counter(filled, benchmark::Counter::kAvgIterations);
  state.counters["timed_out"] = benchmark::Counter(timedOut, benchmark::Counter::kAvgIterations);
  state.counters["impossible"] = benchmark::Counter(impossible, benchmark::Counter::kAvgIterations);
  state.counters["decisions"] =
      benchmark::Counter(static_cast<double>(decisions), benchmark::Counter::kAvgIterations);
}

void RegisterAll() {
  const TemplateFile templates = ReadTemplateModels(TEMPLATES_FILE);
  for (VocabLevel level : {VocabLevel::Complete, VocabLevel::Extended, VocabLevel::Common}) {
    const std::string levelName = LevelName(level);
    benchmark::RegisterBenchmark(("Index/" + levelName).c_str(), IndexBuild, level)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    for (const TemplateModel& model : templates.models) {
      const std::string name =
          "Fill/" + levelName + "/" + std::to_string(model.Cols()) + "x" + std::to_string(model.Rows());
      benchmark::RegisterBenchmark(name.c_str(), Fill, level, model)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
