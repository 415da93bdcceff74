// A themed fill of each model of TRAVONEW.DAT and of an empty grid of its
// size (the free fill), at "Esteso" and the default quality: five to eight
// names of Italian places of 5 to 15 letters, drawn anew with each seed from
// those that a slot of the model (or the free grid) can hold, placed first,
// the rest filled around them. One fill per repetition with a new seed; run
// with --benchmark_repetitions=10 for medians over ten seeds. Counters:
// filled (1 when the fill completed), theme (words placed), listed (words
// asked for), score (mean word score), black_share (of all cells),
// placements (placements tried). THEME_FILL_SECONDS sets the time limit of
// one fill (10 s by default); THEME_FILL_PRINT=1 prints every filled grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/files/templates.h"
#include "model/fill/complete_fill.h"
#include "model/fill/fill_index.h"
#include "model/fill/free_fill.h"
#include "model/fill/theme_placement.h"
#include "model/grid/program.h"
#include "model/vocabulary/vocabulary.h"
#include "extended_vocabulary.h"
#include "printing_port.h"

namespace {

using namespace crossword;

// Most of them are no word of the vocabulary.
const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = {
      "PARMA",         "SIENA",          "LECCE",           "PAVIA",           "CAPRI",         "MILANO",
      "TORINO",        "NAPOLI",         "VERONA",          "ISCHIA",          "AMALFI",        "BOLOGNA",
      "FIRENZE",       "PALERMO",        "TRIESTE",         "VESUVIO",         "CAGLIARI",      "SARDEGNA",
      "PIEMONTE",      "DOLOMITI",       "TAORMINA",        "LOMBARDIA",       "GRANSASSO",     "PORTOFINO",
      "STROMBOLI",     "LAMPEDUSA",      "BASILICATA",      "CAMPOBASSO",      "MONTALCINO",    "LAGODICOMO",
      "ALESSANDRIA",   "MONTEBIANCO",    "CAMPIDOGLIO",     "ALBEROBELLO",     "LAGOMAGGIORE",  "PIAZZANAVONA",
      "PONTEVECCHIO",  "SANGIMIGNANO",   "GRANPARADISO",    "EMILIAROMAGNA",   "ISOLADELLELBA", "MONTEPULCIANO",
      "CALTANISSETTA", "FONTANADITREVI", "REGGIOCALABRIA",  "CASTELGANDOLFO",  "VALLEDEITEMPLI", "PIAZZADELPOPOLO"};
  return names;
}

// Five to eight names a grid can hold: on a model, one for each of as many
// of its slots of 5 to 15 letters, drawn at random; on a free grid, any no
// longer than its longer side.
std::vector<ThemeWord> Theme(const FillRows& rows, bool freeBlacks, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<int> lengths;
  if (freeBlacks) {
    for (int n = 5; n <= std::min<int>(15, std::max(rows.size(), rows.front().size())); ++n) {
      lengths.insert(lengths.end(), 8, n);
    }
  } else {
    for (const FillSlot& slot : FillRuns(rows, 5, 15)) {
      lengths.push_back(slot.length);
    }
  }
  std::shuffle(lengths.begin(), lengths.end(), random);
  std::vector<std::string> names = Names();
  std::shuffle(names.begin(), names.end(), random);
  std::vector<ThemeWord> words;
  const std::size_t wanted = 5 + seed % 4;
  for (const int length : lengths) {
    const auto name = std::find_if(names.begin(), names.end(),
                                   [&](const std::string& n) { return static_cast<int>(n.size()) == length; });
    if (name != names.end() && words.size() < wanted) {
      words.push_back({*name, {}});
      names.erase(name);
    }
  }
  return words;
}

void Themed(benchmark::State& state, FillRows rows, bool freeBlacks) {
  const ExtendedVocabulary& vocabulary = Extended();
  static std::uint64_t nextSeed = 1;
  ThemeFillOptions options;
  const char* seconds = std::getenv("THEME_FILL_SECONDS");
  options.fill.timeLimit = std::chrono::milliseconds(static_cast<long long>((seconds ? std::atof(seconds) : 10.0) * 1000));
  options.freeBlacks = freeBlacks;
  double filled = 0;
  double theme = 0;
  double listed = 0;
  double score = 0;
  double share = 0;
  double placements = 0;
  for (auto _ : state) {
    options.fill.seed = nextSeed++;
    state.PauseTiming();
    const std::vector<ThemeWord> words = Theme(rows, freeBlacks, options.fill.seed);
    state.ResumeTiming();
    const ThemeFillResult result = ThemeFill(*vocabulary.index, rows, words, options);
    state.PauseTiming();
    listed += static_cast<double>(words.size());
    placements += result.placements;
    if (result.outcome == FillOutcome::Filled) {
      const FillRows& done = freeBlacks ? result.freeFill.rows : result.fill.rows;
      filled += 1;
      theme += static_cast<double>(result.placement.placed.size());
      score += vocabulary.scores->Average(done);
      int blacks = 0;
      for (const auto& row : done) {
        blacks += static_cast<int>(std::count(row.begin(), row.end(), '*'));
      }
      share += static_cast<double>(blacks) / (done.size() * done.front().size());
      if (const char* print = std::getenv("THEME_FILL_PRINT"); print != nullptr && std::string(print) == "1") {
        std::printf("seme %llu\n", static_cast<unsigned long long>(options.fill.seed));
        for (const auto& row : done) {
          std::printf("  %s\n", row.c_str());
        }
      }
    }
    state.ResumeTiming();
  }
  const double fills = filled > 0 ? filled : 1;
  state.counters["filled"] = benchmark::Counter(filled, benchmark::Counter::kAvgIterations);
  state.counters["listed"] = benchmark::Counter(listed, benchmark::Counter::kAvgIterations);
  state.counters["theme"] = theme / fills;
  state.counters["score"] = score / fills;
  state.counters["black_share"] = share / fills;
  state.counters["placements"] = benchmark::Counter(placements, benchmark::Counter::kAvgIterations);
}

void RegisterAll() {
  const TemplateFile templates = ReadTemplateModels(TEMPLATES_FILE);
  for (const TemplateModel& model : templates.models) {
    const std::string size = std::to_string(model.Cols()) + "x" + std::to_string(model.Rows());
    benchmark::RegisterBenchmark(("Model/esteso/" + size).c_str(), Themed, model.rows, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("Free/esteso/" + size).c_str(), Themed,
                                 FillRows(model.Rows(), std::string(model.Cols(), '.')), true)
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
