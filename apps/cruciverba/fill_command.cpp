// cruciverba riempi: fills a layout file with words of the vocabulary.
// With --nere libere it adds black cells where the words need them.
// Exit codes: 0 filled, 1 bad input, 2 no fill exists, 3 time ran out.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "console_port.h"
#include "data_folder.h"
#include "model/files/layout_file.h"
#include "model/fill/complete_fill.h"
#include "model/fill/complete_fill_layout.h"
#include "model/fill/fill_index.h"
#include "model/fill/free_fill.h"
#include "model/grid/new_crossword.h"
#include "model/grid/program.h"
#include "model/grid/word_slots.h"
#include "model/vocabulary/vocabulary.h"
#include "subcommand.h"
#include "theme_fill.h"

namespace cli {
namespace {

namespace fs = std::filesystem;
using namespace crossword;

// These two extend the shared codes 0 and 1 of subcommand.h. theme_fill.cpp defines the same pair
// for itself, and RunFill returns its result unchanged, so the values must stay equal in both
// files.
constexpr int ExitImpossible = 2;
constexpr int ExitTimedOut = 3;
constexpr const char* Usage =
    "Uso: cruciverba riempi MODELLO.tvg USCITA.tvg [--livello comune|esteso|completo] "
    "[--qualita veloce|buona|migliore] [--seme N] [--tempo SECONDI] [--nere schema|libere] "
    "[--quota PERCENTO] [--simmetria] [--tema PAROLE.txt [--tema-parziale]]\n";


// What Parse reads from the command line; a field left alone keeps its default. Without --seme
// each run draws a new seed, and the summary prints the one used so that it can be given back as
// --seme.
struct Arguments {
  fs::path input;
  fs::path output;
  VocabLevel level = VocabLevel::Extended;
  FillQuality quality = FillQuality::Good;
  std::uint64_t seed = std::random_device{}();
  double seconds = 30;
  // "libere": black cells go where the words need them, at most `quota`
  // percent of all cells.
  bool freeBlacks = false;
  int quota = 18;
  // Since `quota` has a default, its value alone can't tell whether --quota was given; Parse needs
  // to know, to refuse --quota without --nere libere.
  bool quotaGiven = false;
  bool symmetric = false;  // the added black cells in half-turn symmetry
  fs::path theme;          // the setter's words, placed first
  // With it, theme words that don't fit are left out and the fill goes on; without it they stop
  // the command.
  bool partialTheme = false;
};

// Returns the exit code so that a caller can print the message and leave in one statement.
int BadInput(const std::string& text) {
  std::fprintf(stderr, "cruciverba riempi: %s\n", text.c_str());
  return ExitBadInput;
}

// Whole decimal digits only; nothing for anything else.
std::optional<std::uint64_t> Number(const std::string& text) {
  // Nineteen digits at most keep stoull from overflowing: 9999999999999999999 is below 2^64, about
  // 1.8e19, while some 20-digit numbers are not. The digit test also refuses signs and leading
  // spaces, which stoull would accept: "-1" would otherwise wrap to a huge value.
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoull(text);
}

// Reads options and file names in any order in one pass, then checks the rules that tie options
// together. On failure it returns nothing and `error` holds the reason, which RunFill prints above
// the usage text.
std::optional<Arguments> Parse(const std::vector<std::string>& arguments, std::string& error) {
  Arguments parsed;
  std::vector<std::string> files;
  // A second value would silently win over the first: which one was meant?
  std::set<std::string> given;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    // Options that take a value. One added here needs its own branch below, or it falls into the
    // last `else` and is read as --tempo.
    if (argument == "--livello" || argument == "--qualita" || argument == "--seme" || argument == "--tempo" ||
        argument == "--nere" || argument == "--quota" || argument == "--tema") {
      if (k + 1 == arguments.size()) {
        error = argument + " vuole un valore";
        return std::nullopt;
      }
      // Only options with a value are recorded: repeating --simmetria or --tema-parziale just sets
      // the same flag again.
      if (!given.insert(argument).second) {
        error = argument + " dato più di una volta";
        return std::nullopt;
      }
      // Advancing `k` here consumes the value, so the loop never sees it as an option or a file
      // name.
      const std::string& value = arguments[++k];
      if (argument == "--tema") {
        parsed.theme = value;
      } else if (argument == "--livello") {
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
      } else if (argument == "--nere") {
        if (value != "schema" && value != "libere") {
          error = "caselle nere sconosciute: " + value + " (schema o libere)";
          return std::nullopt;
        }
        parsed.freeBlacks = value == "libere";
      } else if (argument == "--quota") {
        const auto quota = Number(value);
        // Number yields an unsigned value, so only the upper bound needs a test; 0 is accepted.
        // The bound also makes the cast to int below lossless.
        if (!quota || *quota > 50) {
          error = "quota non valida: " + value + " (da 0 a 50 per cento)";
          return std::nullopt;
        }
        parsed.quota = static_cast<int>(*quota);
        parsed.quotaGiven = true;
      } else if (argument == "--seme") {
        const auto seed = Number(value);
        if (!seed) {
          error = "seme non valido: " + value;
          return std::nullopt;
        }
        parsed.seed = *seed;
      } else {
        // Only --tempo is left at this point. Whole seconds only: "2.5" is refused by Number, and
        // 0 by the range test.
        const auto seconds = Number(value);
        if (!seconds || *seconds == 0 || *seconds > 3600) {
          error = "tempo non valido: " + value + " (da 1 a 3600 secondi)";
          return std::nullopt;
        }
        parsed.seconds = static_cast<double>(*seconds);
      }
    } else if (argument == "--tema-parziale") {
      parsed.partialTheme = true;
    } else if (argument == "--simmetria") {
      parsed.symmetric = true;
    } else if (argument.starts_with("--")) {
      // Only a double dash marks an option; a word such as "-x" is taken as a file name.
      error = "opzione sconosciuta: " + argument;
      return std::nullopt;
    } else {
      files.push_back(argument);
    }
  }
  // Checked after the loop, so that --quota may come before --nere libere on the command line.
  if ((parsed.quotaGiven || parsed.symmetric) && !parsed.freeBlacks) {
    error = std::string(parsed.quotaGiven ? "--quota" : "--simmetria") + " vale solo con --nere libere";
    return std::nullopt;
  }
  if (parsed.partialTheme && parsed.theme.empty()) {
    error = "--tema-parziale vale solo con --tema";
    return std::nullopt;
  }
  if (files.size() != 2) {
    error = "servono il file del modello e quello di uscita";
    return std::nullopt;
  }
  // The order of the two names decides their roles: the first is read, the second is written.
  parsed.input = files[0];
  parsed.output = files[1];
  return parsed;
}

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}


// One tenth, with the decimal comma.
std::string DecimalComma(double value) {
  // Rounds to whole tenths, then puts the comma before the last digit: 17.96 becomes 180 and
  // "18,0". A single digit needs a zero in front as well: 0.4 becomes 4 and "0,4".
  std::string text = std::to_string(std::llround(value * 10));
  text.insert(text.size() > 1 ? text.size() - 1 : 0, text.size() > 1 ? "," : "0,");
  return text;
}

// What every fill prints when done, the layout's alone or with added black
// cells: time, words per tier, then the scores as the editor shows them.
void PrintFillSummary(const Program& program, const FillResult& result, std::chrono::steady_clock::duration elapsed,
                      std::chrono::steady_clock::duration indexTime, std::uint64_t seed) {
  // The tiers are, in order, common words, inflections, proper names and rare words; their sum is
  // the number of words printed first.
  const auto& tiers = result.tierCounts;
  std::printf(
      "Riempito in %.2f s (vocabolario in %.2f s, seme %llu): %d parole, %d comuni, %d flessioni, %d nomi "
      "propri, %d rare\n",
      Seconds(elapsed), Seconds(indexTime), static_cast<unsigned long long>(seed),
      tiers[0] + tiers[1] + tiers[2] + tiers[3], tiers[0], tiers[1], tiers[2], tiers[3]);
  std::string summary = FillScoreSummary(program, result);
  // The summary starts a line of its own here, hence the capital. The first character is
  // overwritten whatever it was, so this depends on a text that begins with that letter.
  summary[0] = 'P';
  std::printf("%s\n", summary.c_str());
}

// The way out of a grid that has no fill as it is.
void AdviseAddingBlackCells(const FillRows& rows) {
  // The share is a fraction and --quota wants a whole percentage: 0.18 is printed as 18, ready to
  // be typed back.
  std::fprintf(stderr, "cruciverba riempi: con --nere libere --quota %ld il riempimento aggiunge le caselle nere dove "
               "servono\n", std::lround(100 * SuggestedBlackShare(rows)));
}

// Turns a broken grid rule into the text for the user. The cell is given as (column,row), in that
// order.
std::string DescribeRuleBreak(const GridRuleBreak& rule) {
  const std::string cell = " (" + std::to_string(rule.col) + "," + std::to_string(rule.row) + ")";
  switch (rule.kind) {
    case GridRuleBreak::Kind::LongRun:
      return "più di 15 lettere di fila dalla casella" + cell;
    case GridRuleBreak::Kind::LoneCell:
      return "casella bianca isolata" + cell;
    case GridRuleBreak::Kind::Disconnected:
      return "casella bianca staccata dal resto dello schema" + cell;
    case GridRuleBreak::Kind::BlackBlock:
      return "quattro caselle nere in quadrato dalla casella" + cell;
    case GridRuleBreak::Kind::Asymmetric:
      return "casella nera senza la sua simmetrica" + cell;
  }
  return {};
}

// The fill that adds black cells where the words need them. Exit codes as
// for the fill of the layout alone.
int RunFreeFill(Program& program, const FillIndex& index, std::chrono::steady_clock::duration indexTime,
                const FillRows& rows, const FillOptions& fill, const Arguments& parsed) {
  FreeFillOptions options;
  options.fill = fill;
  // From percent to fraction: the default quota of 18 becomes 0.18.
  options.blackShare = parsed.quota / 100.0;
  options.symmetric = parsed.symmetric;
  const FreeFillResult result = FreeFill(index, rows, options);
  switch (result.outcome) {
    case FillOutcome::Filled:
      break;
    case FillOutcome::Impossible:
      // The specific causes come first, one line for each broken rule and one if the black cells
      // already exceed the quota; the general message then closes the list.
      for (const GridRuleBreak& rule : result.breaks) {
        std::fprintf(stderr, "cruciverba riempi: %s\n", DescribeRuleBreak(rule).c_str());
      }
      if (result.overBudget) {
        std::fprintf(stderr, "cruciverba riempi: le caselle nere dello schema sono già più del %d%%\n",
                     parsed.quota);
      }
      std::fprintf(stderr,
                   "cruciverba riempi: nessuno schema possibile con le caselle nere date (%.2f s); nessun file "
                   "scritto\n",
                   Seconds(result.elapsed));
      return ExitImpossible;
    case FillOutcome::TimedOut:
    // A cancelled fill is reported like one out of time, with the same exit code.
    case FillOutcome::Cancelled:
      std::fprintf(stderr,
                   "cruciverba riempi: tempo scaduto dopo %.0f s senza uno schema entro il %d%% di caselle nere "
                   "(%d schemi provati); nessun file scritto\n",
                   parsed.seconds, parsed.quota, result.layouts);
      return ExitTimedOut;
  }
  // The program's grid changes only from here on, once a fill has been found; the outcomes above
  // return without touching the program or the output file.
  ApplyFill(program, result.rows);
  // Keeps the label, the first HeaderLabelWidth characters of the line, and replaces the rest with
  // today's date.
  program.LayoutLines[2] = program.LayoutLines[2].substr(0, HeaderLabelWidth) + TodayDate();
  // The fill may have added black cells, so the arrays derived from the grid must be rebuilt
  // before saving and before the scores are worked out.
  RebuildDerivedArrays(program);
  if (!SaveCrossword(program, parsed.output)) {
    return BadInput("impossibile scrivere " + parsed.output.string());
  }
  PrintFillSummary(program, result.fill, result.elapsed, indexTime, parsed.seed);
  std::printf("Caselle nere: %d su %d (%s%%), %d aggiunte\n", result.blackCells, result.cellCount,
              DecimalComma(100.0 * result.BlackShare()).c_str(), result.addedBlackCells);
  return ExitDone;
}

}  // namespace

// Loads the layout and vocabulary, builds the fill index, and refuses a grid with conflicts before
// any search starts. The search then goes one of three ways: RunThemeFill, RunFreeFill, or
// CompleteFill on the layout as it is. The output is saved only after a successful fill.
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
  // ConsolePort turns the model's request to end the program into a ProgramEnded exception.
  // Catching it here makes a failed load an ordinary bad-input exit.
  try {
    // The overload with an error code returns false when the file can't be examined, where the
    // other would throw.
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
  // BuildFillIndex receives nothing but the program, so the level must be set before the index is
  // built.
  program.VocabularyLevel = parsed->level;

  // The indexing is timed apart from the search, and the summary prints the two figures
  // separately.
  const auto indexStart = std::chrono::steady_clock::now();
  const FillIndex index = BuildFillIndex(program);
  const auto indexTime = std::chrono::steady_clock::now() - indexStart;

  const FillRows rows = GridFillRows(program);
  // The check must match the kind of fill, since a layout that may gain black cells is not bound
  // by the same limits as a fixed one.
  const auto conflicts = parsed->freeBlacks ? FindFreeFillConflicts(index, rows) : FindFillConflicts(index, rows);
  if (!conflicts.empty()) {
    for (const auto& conflict : conflicts) {
      std::fprintf(stderr, "cruciverba riempi: %s\n", DescribeFillConflict(program, conflict).c_str());
    }
    // A run of cells that is too long can be split by a black cell, so only this kind of conflict
    // brings the advice.
    if (std::any_of(conflicts.begin(), conflicts.end(),
                    [](const FillConflict& conflict) { return conflict.kind == FillConflict::Kind::TooLong; })) {
      AdviseAddingBlackCells(rows);
    }
    return BadInput("lo schema non si può riempire così com'è; nessun file scritto");
  }

  FillOptions options;
  options.seed = parsed->seed;
  options.quality = parsed->quality;
  // A duration in floating-point seconds doesn't convert implicitly to the clock's integer ticks,
  // so the cast is explicit.
  options.timeLimit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(parsed->seconds));
  // Tested before freeBlacks because the theme fill handles both kinds of grid; the black cell
  // settings travel in the request. Its fields are filled by position, so their order matters.
  if (!parsed->theme.empty()) {
    return RunThemeFill(program, index, rows, options,
                        {parsed->theme, parsed->partialTheme, parsed->output, parsed->freeBlacks, parsed->quota,
                         parsed->symmetric});
  }
  if (parsed->freeBlacks) {
    return RunFreeFill(program, index, indexTime, rows, options, *parsed);
  }
  const FillResult result = CompleteFill(index, rows, options);
  switch (result.outcome) {
    case FillOutcome::Filled:
      break;
    case FillOutcome::Impossible:
      std::fprintf(stderr,
                   "cruciverba riempi: nessun riempimento possibile con il vocabolario scelto (%.2f s); "
                   "parole più difficili: %s; nessun file scritto\n",
                   Seconds(result.elapsed), DescribeFillSlots(program, result.hardest).c_str());
      // Here the search itself failed on a grid that passed the conflict check, so adding black
      // cells is suggested again.
      AdviseAddingBlackCells(rows);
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

  // The black cells stay as loaded on this path, so the derived arrays are not rebuilt as they are
  // in RunFreeFill.
  ApplyFill(program, result.rows);
  program.LayoutLines[2] = program.LayoutLines[2].substr(0, HeaderLabelWidth) + TodayDate();
  if (!SaveCrossword(program, parsed->output)) {
    return BadInput("impossibile scrivere " + parsed->output.string());
  }
  PrintFillSummary(program, result, result.elapsed, indexTime, parsed->seed);
  return ExitDone;
}

}  // namespace cli
