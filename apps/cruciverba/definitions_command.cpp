// cruciverba definizioni: every word of a layout file with its definition
// and its first three suggestions. Exit codes: 0 done, 1 bad input.
#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "console_port.h"
#include "model/base/windows1252.h"
#include "model/files/layout_file.h"
#include "model/grid/program.h"
#include "model/grid/word_slots.h"
#include "model/vocabulary/vocabulary.h"
#include "platform/definition_sources.h"
#include "platform/program_start.h"
#include "subcommand.h"

namespace cli {
namespace {

namespace fs = std::filesystem;
using namespace crossword;

// Passed to Suggest as its limit, so a word may have fewer lines below it, or none.
constexpr std::size_t SuggestionsShown = 3;
constexpr const char* Usage = "Uso: cruciverba definizioni FILE.tvg\n";

// Returns the exit code, so that a caller can report and leave in one statement.
int BadInput(const std::string& text) {
  std::fprintf(stderr, "cruciverba definizioni: %s\n", text.c_str());
  return ExitBadInput;
}

// Prints one word and its suggestions on stdout. The definition is stored as Windows-1252 and is
// converted to UTF-8 for the terminal. Without a definition the line ends at the colon, with no
// trailing space: 12 orizzontale ROMA:
void PrintWord(platform::DefinitionSources& sources, const Program& program, int col, int row, int dir) {
  const std::string& word = program.SlotWords(col, row, dir);
  const std::string definition = Utf8FromWindows1252(program.Definitions(col, row, dir));
  std::printf("%d %s %s:%s%s\n", program.CellNumbers(col, row), dir == Across ? "orizzontale" : "verticale",
              word.c_str(), definition.empty() ? "" : " ", definition.c_str());
  for (const auto& suggestion : sources.Suggest(word, SuggestionsShown)) {
    std::printf("  - %s (%s)\n", suggestion.text.c_str(), definitions::SourceName(suggestion.source));
  }
}

}  // namespace

int RunDefinitions(const std::vector<std::string>& arguments) {
  // The subcommand has no options, so anything that starts with two dashes gets the usage text
  // rather than being looked up as a file.
  if (arguments.size() != 1 || arguments[0].starts_with("--")) {
    std::fputs(Usage, stderr);
    return ExitBadInput;
  }
  const fs::path input = arguments[0];
  ConsolePort port("definizioni");
  Program program{ProgramKind::Editor, port};
  std::error_code ignored;
  try {
    // With an error code the test does not throw; a path that cannot be examined counts as not
    // found.
    if (!fs::is_regular_file(input, ignored)) {
      return BadInput("file non trovato o illeggibile: " + input.string());
    }
    if (!LoadCrossword(program, input)) {
      return BadInput("file danneggiato: " + input.string());
    }
  } catch (const ProgramEnded&) {
    // ProgramEnded carries no text, so only the exit code is given here.
    return ExitBadInput;
  }
  RebuildDerivedArrays(program);

  // The data folder and the settings need an application object.
  int argc = 1;
  // QCoreApplication keeps references to argc and argv, so these locals must live as long as the
  // application object does.
  char name[] = "cruciverba";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  platform::DefinitionSources& sources = platform::SharedDefinitionSources();
  program.VocabFile = fs::path(platform::DataDirectory().toStdString()) / "LESSICO.DAT";
  try {
    // If loading ends in ProgramEnded, the vocabulary test is not installed and the listing goes
    // on without it; the exit code stays 0.
    LoadVocabIndex(program);
    sources.SetVocabularyTest([&program](std::string_view word) { return MaskHasMatch(program, word); });
  } catch (const ProgramEnded&) {
    std::fputs("cruciverba definizioni: vocabolario non letto, suggerimenti senza\n", stderr);
  }
  // Done before the first PrintWord, which asks the same sources for suggestions. Notes go to
  // stderr and do not change the outcome.
  for (const std::string& note : sources.UpdateArchive().notes) {
    std::fprintf(stderr, "cruciverba definizioni: %s\n", note.c_str());
  }
  // Across words first, then down, each in the order of their numbers.
  for (int dir : {Across, Down}) {
    for (int r = 1; r <= program.GridRows; ++r) {
      for (int c = 1; c <= program.GridCols; ++c) {
        const CellKind kind = program.CellKinds(c, r);
        // A cell that starts a word in both directions is printed twice, once in each pass.
        if (dir == Across ? StartsAcross(kind) : StartsDown(kind)) {
          PrintWord(sources, program, c, r, dir);
        }
      }
    }
  }
  return ExitDone;
}

}  // namespace cli
