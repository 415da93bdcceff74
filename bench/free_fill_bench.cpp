// The free fill from an empty grid of the size of each model of
// TRAVONEW.DAT at "Esteso", one fill per repetition with a new seed; run
// with --benchmark_repetitions=10 for medians over ten seeds. Counters:
// filled (1 when the fill completed), black_share (of all cells),
// added_black, score (mean word score), attempts, rule_breaks (fills that
// break a layout rule; always 0), common, inflected, proper (the share of
// the words of those tiers). The baseline of the same
// run is the complete fill of the model itself (Model/...), with the share
// of its own black cells and the score of its fill.
// FREE_FILL_SECONDS sets the time limit of one fill (10 s by default);
// FREE_FILL_SYMMETRIC=1 asks for half-turn symmetry; FREE_FILL_PRINT=1 prints
// every filled grid; FREE_FILL_ATTEMPT_DECISIONS sets the first attempts'
// decisions per slot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/files/templates.h"
#include "model/fill/complete_fill.h"
#include "model/fill/fill_index.h"
#include "model/fill/free_fill.h"
#include "model/grid/program.h"
#include "model/vocabulary/vocabulary.h"
#include "extended_vocabulary.h"
#include "printing_port.h"

namespace {

using namespace crossword;

std::chrono::steady_clock::duration TimeLimit() {
  const char* seconds = std::getenv("FREE_FILL_SECONDS");
  return std::chrono::milliseconds(static_cast<long long>((seconds ? std::atof(seconds) : 10.0) * 1000));
}

bool Flag(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && std::string(value) == "1";
}

void Print(const std::string& title, const FillRows& rows) {
  std::printf("%s\n", title.c_str());
  for (const auto& row : rows) {
    std::printf("  %s\n", row.c_str());
  }
}

// The share of each tier among the words of one fill, added up over fills.
void AddTierShares(std::array<double, VocabTierCount>& shares, const std::array<int, VocabTierCount>& counts) {
  const int words = counts[0] + counts[1] + counts[2] + counts[3];
  for (int t = 0; t < VocabTierCount && words > 0; ++t) {
    shares[t] += static_cast<double>(counts[t]) / words;
  }
}

// Counters common, inflected, proper: the mean share of those tiers.
void SetTierCounters(benchmark::State& state, const std::array<double, VocabTierCount>& shares, double fills) {
  state.counters["common"] = shares[0] / fills;
  state.counters["inflected"] = shares[1] / fills;
  state.counters["proper"] = shares[2] / fills;
}

void Free(benchmark::State& state, int cols, int rows) {
  const ExtendedVocabulary& vocabulary = Extended();
  static std::uint64_t nextSeed = 1;
  const FillRows empty(rows, std::string(cols, '.'));
  FreeFillOptions options;
  options.fill.timeLimit = TimeLimit();
  options.symmetric = Flag("FREE_FILL_SYMMETRIC");
  if (const char* attempt = std::getenv("FREE_FILL_ATTEMPT_DECISIONS")) {
    options.attemptDecisions = std::atof(attempt);
  }
  double filled = 0;
  double share = 0;
  double added = 0;
  double score = 0;
  double attempts = 0;
  double broken = 0;
  std::array<double, VocabTierCount> tiers{};
  for (auto _ : state) {
    options.fill.seed = nextSeed++;
    const FreeFillResult result = FreeFill(*vocabulary.index, empty, options);
    state.PauseTiming();
    if (result.outcome == FillOutcome::Filled) {
      filled += 1;
      share += result.BlackShare();
      added += result.addedBlackCells;
      broken += FindGridRuleBreaks(result.rows, options.symmetric).empty() ? 0 : 1;
      AddTierShares(tiers, result.tierCounts);
      score += vocabulary.scores->Average(result.rows);
      if (Flag("FREE_FILL_PRINT")) {
        Print(std::to_string(cols) + "x" + std::to_string(rows) + " seme " + std::to_string(options.fill.seed),
              result.rows);
      }
    }
    attempts += result.attempts;
    state.ResumeTiming();
  }
  // Share, added cells and score over the fills that completed.
  const double done = filled > 0 ? filled : 1;
  state.counters["filled"] = benchmark::Counter(filled, benchmark::Counter::kAvgIterations);
  state.counters["black_share"] = share / done;
  state.counters["added_black"] = added / done;
  state.counters["score"] = score / done;
  state.counters["attempts"] = benchmark::Counter(attempts, benchmark::Counter::kAvgIterations);
  state.counters["rule_breaks"] = benchmark::Counter(broken, benchmark::Counter::kAvgIterations);
  SetTierCounters(state, tiers, done);
}

void Model(benchmark::State& state, TemplateModel model) {
  const ExtendedVocabulary& vocabulary = Extended();
  static std::uint64_t nextSeed = 1;
  FillOptions options;
  options.timeLimit = TimeLimit();
  double filled = 0;
  double score = 0;
  std::array<double, VocabTierCount> tiers{};
  for (auto _ : state) {
    options.seed = nextSeed++;
    const FillResult result = CompleteFill(*vocabulary.index, model.rows, options);
    state.PauseTiming();
    if (result.outcome == FillOutcome::Filled) {
      filled += 1;
      score += vocabulary.scores->Average(result.rows);
      AddTierShares(tiers, result.tierCounts);
    }
    state.ResumeTiming();
  }
  int blacks = 0;
  for (const auto& row : model.rows) {
    blacks += static_cast<int>(std::count(row.begin(), row.end(), '*'));
  }
  state.counters["filled"] = benchmark::Counter(filled, benchmark::Counter::kAvgIterations);
  state.counters["black_share"] = static_cast<double>(blacks) / (model.Cols() * model.Rows());
  state.counters["score"] = score / (filled > 0 ? filled : 1);
  SetTierCounters(state, tiers, filled > 0 ? filled : 1);
}

void RegisterAll() {
  const TemplateFile templates = ReadTemplateModels(TEMPLATES_FILE);
  for (const TemplateModel& model : templates.models) {
    const std::string size = std::to_string(model.Cols()) + "x" + std::to_string(model.Rows());
    benchmark::RegisterBenchmark(("Model/esteso/" + size).c_str(), Model, model)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("Free/esteso/" + size).c_str(), Free, model.Cols(), model.Rows())
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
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
