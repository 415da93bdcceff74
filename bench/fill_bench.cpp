// The complete fill on every model of TRAVONEW.DAT at each vocabulary
// level, one fill per repetition with seeds 1, 2, ...; run with
// --benchmark_repetitions=10 for medians over ten seeds. Counters: filled
// (1 when the fill completed), timed_out, impossible, score (the average
// score of the words of a completed fill, from LESSICO.PUN, averaged over
// the completed fills), pairs_listed (the share of two-letter runs holding
// a listed pair), below_floor (words under FillFloorScore). Every quality
// at "esteso", "buona" at the other levels. The index benchmark
// is the baseline of the same run: reading and indexing the whole level, and
// the memory the index holds and the process has resident.
// FILL_BENCH_SECONDS sets the time limit of one fill (10 s by default);
// FILL_BENCH_DECISIONS, when set, ends each fill after that many decisions,
// so that two builds compared follow the same search and differ in speed
// alone.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "model/files/templates.h"
#include "model/fill/complete_fill.h"
#include "model/fill/fill_index.h"
#include "model/fill/letter_pairs.h"
#include "model/grid/program.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_block.h"
#include "model/vocabulary/word_scores.h"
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

// The score of every word of the vocabulary, read from the side file the
// way the programs read it; the fills are scored by their words alone.
const std::unordered_map<std::string, int>& Scores() {
  static const std::unordered_map<std::string, int> scores = [] {
    PrintingPort port;
    Program program{ProgramKind::Editor, port};
    program.VocabFile = GENERATED_VOCABULARY;
    LoadVocabIndex(program);
    std::unordered_map<std::string, int> table;
    for (int n = MinWordLength; n <= MaxWordLength; ++n) {
      const VocabBlock block(program, n);
      for (int i = 1; i <= block.Count(); ++i) {
        table.emplace(block.Word(i), WordScore(program.VocabScores, n, i - 1));
      }
    }
    return table;
  }();
  return scores;
}

double AverageScore(const FillRows& rows) {
  const auto& scores = Scores();
  double total = 0;
  int count = 0;
  for (const FillSlot& slot : FillSlots(rows)) {
    const auto found = scores.find(SlotLetters(rows, slot));
    total += found == scores.end() ? 0 : found->second;
    ++count;
  }
  return count == 0 ? 0 : total / count;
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

// Loading the vocabulary as a program starts, then indexing the level: what
// a fill from the command line pays before its search.
void IndexBuild(benchmark::State& state, VocabLevel level) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    PrintingPort port;
    Program program{ProgramKind::Editor, port};
    program.VocabFile = GENERATED_VOCABULARY;
    LoadVocabIndex(program);
    program.VocabularyLevel = level;
    const FillIndex index = BuildFillIndex(program);
    bytes = index.MemoryBytes();
    state.counters["resident_MB"] = ResidentMegabytes();
  }
  state.counters["index_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

const char* QualityName(FillQuality quality) {
  switch (quality) {
    case FillQuality::Fast:
      return "veloce";
    case FillQuality::Good:
      return "buona";
    case FillQuality::Best:
      return "migliore";
  }
  return "";
}

// Two-letter runs of a fill that hold a listed pair, as a fraction.
double ListedPairShare(const FillRows& rows) {
  const auto& scores = PairScores();
  int runs = 0;
  int listed = 0;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      const auto white = [&](int cc, int rr) {
        return rr >= 0 && cc >= 0 && rr < static_cast<int>(rows.size()) &&
               cc < static_cast<int>(rows[rr].size()) && rows[rr][cc] != '*';
      };
      if (!white(c, r)) {
        continue;
      }
      for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
        if (!white(c - dc, r - dr) && white(c + dc, r + dr) && !white(c + 2 * dc, r + 2 * dr)) {
          ++runs;
          listed += scores[(rows[r][c] - 'A') * 26 + (rows[r + dr][c + dc] - 'A')] > UnlistedPairScore;
        }
      }
    }
  }
  return runs == 0 ? 1.0 : static_cast<double>(listed) / runs;
}

// Each fill benchmark counts its own repetitions, so a model at a level and
// quality is filled with seeds 1, 2, ... whatever else the filter runs, and
// runs with different filters compare.
std::uint64_t NextSeed(VocabLevel level, FillQuality quality, const TemplateModel& model) {
  static std::map<std::tuple<VocabLevel, FillQuality, int, int>, std::uint64_t> seeds;
  return ++seeds[{level, quality, model.Cols(), model.Rows()}];
}

void Fill(benchmark::State& state, VocabLevel level, FillQuality quality, TemplateModel model) {
  const FillIndex& index = IndexAt(level);
  FillOptions options;
  options.quality = quality;
  options.timeLimit = TimeLimit();
  if (const char* decisions = std::getenv("FILL_BENCH_DECISIONS")) {
    options.decisionLimit = std::atoll(decisions);
  }
  double filled = 0;
  double timedOut = 0;
  double impossible = 0;
  long long decisions = 0;
  double score = 0;
  double pairs = 0;
  double belowFloor = 0;
  Scores();
  for (auto _ : state) {
    options.seed = NextSeed(level, quality, model);
    const FillResult result = CompleteFill(index, model.rows, options);
    if (result.outcome == FillOutcome::Filled) {
      state.PauseTiming();
      score += AverageScore(result.rows);
      pairs += ListedPairShare(result.rows);
      belowFloor += result.belowFloor;
      state.ResumeTiming();
    }
    filled += result.outcome == FillOutcome::Filled ? 1 : 0;
    timedOut += result.outcome == FillOutcome::TimedOut ? 1 : 0;
    impossible += result.outcome == FillOutcome::Impossible ? 1 : 0;
    decisions += result.decisions;
  }
  state.counters["filled"] = benchmark::Counter(filled, benchmark::Counter::kAvgIterations);
  state.counters["timed_out"] = benchmark::Counter(timedOut, benchmark::Counter::kAvgIterations);
  state.counters["impossible"] = benchmark::Counter(impossible, benchmark::Counter::kAvgIterations);
  state.counters["score"] = filled == 0 ? 0.0 : score / filled;
  state.counters["pairs_listed"] = filled == 0 ? 0.0 : pairs / filled;
  state.counters["below_floor"] = filled == 0 ? 0.0 : belowFloor / filled;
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
    for (FillQuality quality : {FillQuality::Fast, FillQuality::Good, FillQuality::Best}) {
      // Every quality at the default level, the default quality at the others.
      if (quality != FillQuality::Good && level != VocabLevel::Extended) {
        continue;
      }
      for (const TemplateModel& model : templates.models) {
        const std::string name = "Fill/" + levelName + "/" + QualityName(quality) + "/" +
                                 std::to_string(model.Cols()) + "x" + std::to_string(model.Rows());
        benchmark::RegisterBenchmark(name.c_str(), Fill, level, quality, model)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
      }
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
