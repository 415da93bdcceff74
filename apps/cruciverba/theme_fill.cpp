/*
 * Fills a grid around a list of words chosen by the setter. The list is read and checked against
 * the grid, then a trial placement finds the words that can't fit, which either stop the command
 * or are dropped. The full search runs on the words that remain. Only a successful result is
 * applied to the program, given its definitions and saved, so earlier exits write no file.
 */
#include "theme_fill.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "model/files/layout_file.h"
#include "model/fill/complete_fill_layout.h"
#include "model/fill/free_fill.h"
#include "model/fill/theme_placement.h"
#include "model/grid/new_crossword.h"
#include "model/grid/word_slots.h"
#include "subcommand.h"

namespace cli {
namespace {

using namespace crossword;

// RunFill returns this function's result as its own, so these must match the values in
// fill_command.cpp.
constexpr int ExitImpossible = 2;
constexpr int ExitTimedOut = 3;

void Say(const std::string& text) { std::fprintf(stderr, "cruciverba riempi: %s\n", text.c_str()); }

}  // namespace

int RunThemeFill(Program& program, const FillIndex& index, const FillRows& rows, const FillOptions& options,
                 const ThemeRequest& request) {
  std::ifstream file(request.list, std::ios::binary);
  std::ostringstream text;
  // An empty list ends here too: inserting a buffer that yields no characters sets the failure bit
  // of `text`.
  if (!file || !(text << file.rdbuf()) || file.bad()) {
    Say("file delle parole a tema non trovato o illeggibile: " + request.list.string() + "; nessun file scritto");
    return ExitBadInput;
  }
  std::vector<ThemeListError> errors;
  std::vector<ThemeWord> words = ReadThemeList(text.str(), errors);
  // The grid check needs well-read words, so it runs only when the list itself has no errors.
  if (errors.empty()) {
    errors = CheckThemeAgainstGrid(words, rows);
  }
  if (!errors.empty()) {
    for (const ThemeListError& error : errors) {
      Say(request.list.string() + ": " + DescribeThemeListError(error));
    }
    Say("parole a tema non valide; nessun file scritto");
    return ExitBadInput;
  }
  // Run before the search so that words without a place are named at once. It uses the same seed
  // and black cell settings as the search.
  const ThemePlacement trial =
      PlaceTheme(index, rows, words, {options.seed, request.freeBlacks, request.symmetric});
  if (!trial.missed.empty()) {
    for (const ThemeMiss& miss : trial.missed) {
      Say("parola a tema che non entra: " + DescribeThemeMiss(miss));
    }
    if (!request.partial) {
      Say("con --tema-parziale lo schema si riempie con le altre " + std::to_string(trial.placed.size()) +
          "; nessun file scritto");
      return ExitBadInput;
    }
    // The search gets only the words the trial could place; `trial.missed` is kept for the count
    // in the final summary.
    std::erase_if(words, [&](const ThemeWord& word) {
      return std::any_of(trial.missed.begin(), trial.missed.end(), [&](const ThemeMiss& m) { return m.word == word; });
    });
  }
  ThemeFillOptions fill;
  fill.fill = options;
  fill.freeBlacks = request.freeBlacks;
  fill.blackShare = request.quota / 100.0;
  fill.symmetric = request.symmetric;
  const ThemeFillResult result = ThemeFill(index, rows, words, fill);
  const double seconds = std::chrono::duration<double>(result.elapsed).count();
  if (result.outcome != FillOutcome::Filled) {
    Say("tempo scaduto dopo " + std::to_string(static_cast<int>(seconds)) + " s senza un riempimento intorno alle " +
        "parole a tema (" + std::to_string(result.placements) + " disposizioni provate); nessun file scritto");
    return result.outcome == FillOutcome::Impossible ? ExitImpossible : ExitTimedOut;
  }
  // Only the result matching the kind of fill is used: `freeFill` with added black cells, `fill`
  // otherwise.
  ApplyFill(program, request.freeBlacks ? result.freeFill.rows : result.fill.rows);
  program.LayoutLines[2] = program.LayoutLines[2].substr(0, HeaderLabelWidth) + TodayDate();
  RebuildDerivedArrays(program);
  // Comes after the new letters and the rebuilt arrays are in place, and before saving, so that
  // the file includes the theme's definitions.
  ApplyThemeDefinitions(program, result.placement);
  if (!SaveCrossword(program, request.output)) {
    Say("impossibile scrivere " + request.output.string());
    return ExitBadInput;
  }
  const FillWordScores scores(program);
  const FillRows& filled = request.freeBlacks ? result.freeFill.rows : result.fill.rows;
  std::printf("Riempito in %.2f s (seme %llu); punteggio medio %.1f\n", seconds,
              static_cast<unsigned long long>(options.seed), scores.Average(filled));
  if (request.freeBlacks) {
    std::printf("Caselle nere: %d su %d (%.1f%%)\n", result.freeFill.blackCells, result.freeFill.cellCount,
                100.0 * result.freeFill.BlackShare());
  }
  // The total is that of the original list, since the dropped words are added back: with 10 words
  // and 2 missed, 8 + 2 gives 10.
  std::printf("%s:", ThemeSummary(result.placement, static_cast<int>(words.size() + trial.missed.size())).c_str());
  for (const ThemePlace& place : result.placement.placed) {
    std::printf(" %s %s;", place.word.word.c_str(), DescribeFillSlot(program, place.slot).c_str());
  }
  std::printf("\n");
  return ExitDone;
}

}  // namespace cli
