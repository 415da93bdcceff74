// cruciverba riempi: fills a layout file with words of the vocabulary.
// Exit codes: 0 filled, 1 bad input, 2 no fill exists, 3 time ran out.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/fill/complete_fill.h"
#include "model/fill/complete_fill_layout.h"
#include "model/fill/fill_index.h"
#include "model/files/layout_file.h"
#include "model/grid/new_crossword.h"
#include "model/grid/program.h"
#include "model/vocabulary/vocabulary.h"
#include "model/grid/word_slots.h"
#include "console_port.h"
#include "data_folder.h"
#include "subcommand.h"

namespace cli {
namespace {

namespace fs = std::filesystem;
using namespace crossword;

constexpr int ExitImpossible = 2;
constexpr int ExitTimedOut = 3;
constexpr const char* Usage =
    "Uso: cruciverba riempi MODELLO.tvg USCITA.tvg [--livello comune|esteso|completo] "
    "[--qualita veloce|buona|migliore] [--seme N] [--tempo SECONDI]\n";


struct Arguments {
  fs::path input;
  fs::path output;
  VocabLevel level = VocabLevel::Extended;
  FillQuality quality = FillQuality::Good;
  std::uint64_t seed = std::random_device{}();
  double seconds = 30;
};

int BadInput(const std::string& text) {
  std::fprintf(stderr, "cruciverba riempi: %s\n", text.c_str());
  return ExitBadInput;
}

// Whole decimal digits only; nothing for anything else.
std::optional<std::uint64_t> Number(const std::string& text) {
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoull(text);
}

std::optional<Arguments> Parse(const std::vector<std::string>& arguments, std::string& error) {
  Arguments parsed;
  std::vector<std::string> files;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    if (argument == "--livello" || argument == "--qualita" || argument == "--seme" || argument == "--tempo") {
      if (k + 1 == arguments.size()) {
        error = argument + " vuole un valore";
        return std::nullopt;
      }
      const std::string& value = arguments[++k];
      if (argument == "--livello") {
        if (const auto level = LevelFromOption(value)) {
          parsed.level = *level;
        } else {
          error = "livello sconosciuto: " + value + " (comune, esteso o completo)";
          return std::nullopt;
        }
      } else if (argument == "--qualita") {
        if (value == "veloce") {
          parsed.quality = FillQuality::Fast;
        } else if (value == "buona") {
          parsed.quality = FillQuality::Good;
        } else if (value == "migliore") {
          parsed.quality = FillQuality::Best;
        } else {
          error = "qualità sconosciuta: " + value + " (veloce, buona o migliore)";
          return std::nullopt;
        }
      } else if (argument == "--seme") {
        const auto seed = Number(value);
        if (!seed) {
          error = "seme non valido: " + value;
          return std::nullopt;
        }
        parsed.seed = *seed;
      } else {
        const auto seconds = Number(value);
        if (!seconds || *seconds == 0 || *seconds > 3600) {
          error = "tempo non valido: " + value + " (da 1 a 3600 secondi)";
          return std::nullopt;
        }
        parsed.seconds = static_cast<double>(*seconds);
      }
    } else if (argument.starts_with("--")) {
      error = "opzione sconosciuta: " + argument;
      return std::nullopt;
    } else {
      files.push_back(argument);
    }
  }
  if (files.size() != 2) {
    error = "servono il file del modello e quello di uscita";
    return std::nullopt;
  }
  parsed.input = files[0];
  parsed.output = files[1];
  return parsed;
}

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

}  // namespace

int RunFill(const std::vector<std::string>& arguments) {
  std::string error;
  const auto parsed = Parse(arguments, error);
  if (!parsed) {
    std::fprintf(stderr, "cruciverba riempi: %s\n%s", error.c_str(), Usage);
    return ExitBadInput;
  }
  ConsolePort port("riempi");
  Program program{ProgramKind::Editor, port};
  HeadlessGridView view{program};
  program.View = &view;
  std::error_code ignored;
  program.VocabFile = DataFile("LESSICO.DAT");
  try {
    if (!fs::is_regular_file(parsed->input, ignored)) {
      return BadInput("file non trovato o illeggibile: " + parsed->input.string());
    }
    if (!LoadCrossword(program, parsed->input)) {
      return BadInput("file danneggiato: " + parsed->input.string());
    }
    LoadVocabIndex(program);
  } catch (const ProgramEnded&) {
    return ExitBadInput;
  }
  RebuildDerivedArrays(program);
  program.VocabularyLevel = parsed->level;

  const auto indexStart = std::chrono::steady_clock::now();
  const FillIndex index = BuildFillIndex(program);
  const auto indexTime = std::chrono::steady_clock::now() - indexStart;

  const FillRows rows = GridFillRows(program);
  const auto conflicts = FindFillConflicts(index, rows);
  if (!conflicts.empty()) {
    for (const auto& conflict : conflicts) {
      std::fprintf(stderr, "cruciverba riempi: %s\n", DescribeFillConflict(program, conflict).c_str());
    }
    return BadInput("lo schema non si può riempire così com'è; nessun file scritto");
  }

  FillOptions options;
  options.seed = parsed->seed;
  options.quality = parsed->quality;
  options.timeLimit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(parsed->seconds));
  const FillResult result = CompleteFill(index, rows, options);
  switch (result.outcome) {
    case FillOutcome::Filled:
      break;
    case FillOutcome::Impossible:
      std::fprintf(stderr,
                   "cruciverba riempi: nessun riempimento possibile con il vocabolario scelto (%.2f s); "
                   "parole più difficili: %s; nessun file scritto\n",
                   Seconds(result.elapsed), DescribeFillSlots(program, result.hardest).c_str());
      return ExitImpossible;
    case FillOutcome::TimedOut:
    case FillOutcome::Cancelled:
      std::fprintf(stderr,
                   "cruciverba riempi: tempo scaduto dopo %.0f s, al massimo %d parole su %d; parole più "
                   "difficili: %s; nessun file scritto\n",
                   parsed->seconds, result.best.bestFilled, result.best.slotCount,
                   DescribeFillSlots(program, result.hardest).c_str());
      return ExitTimedOut;
  }

  ApplyFill(program, result.rows);
  program.LayoutLines[2] = program.LayoutLines[2].substr(0, HeaderLabelWidth) + TodayDate();
  if (!SaveCrossword(program, parsed->output)) {
    return BadInput("impossibile scrivere " + parsed->output.string());
  }
  const auto& tiers = result.tierCounts;
  std::printf(
      "Riempito in %.2f s (vocabolario in %.2f s, seme %llu): %d parole, %d comuni, %d flessioni, %d nomi "
      "propri, %d rare\n",
      Seconds(result.elapsed), Seconds(indexTime), static_cast<unsigned long long>(parsed->seed),
      tiers[0] + tiers[1] + tiers[2] + tiers[3], tiers[0], tiers[1], tiers[2], tiers[3]);
  std::string summary = FillScoreSummary(program, result);
  summary[0] = 'P';
  std::printf("%s\n", summary.c_str());
  return ExitDone;
}

}  // namespace cli
