// cruciverba: the command-line tool beside the two programs, with
// subcommands in the manner of git. Exit codes: 0 done, 1 bad input or
// usage, 2 and up the subcommand's own outcomes.
#include <cstdio>
#include <string>
#include <vector>

#include "cruciverba/version.h"
#include "subcommand.h"

namespace {

// Goes to stdout when help was asked for and to stderr when the command line was empty. The names
// are padded to 12 columns to line up the summaries.
void PrintHelp(std::FILE* out) {
  std::fputs("Uso: cruciverba COMANDO [ARGOMENTI]\n\nComandi:\n", out);
  std::fprintf(out, "  %-12s %s\n", "help", "elenca i comandi, o spiega un comando (cruciverba help COMANDO)");
  for (const auto& command : cli::Subcommands()) {
    std::fprintf(out, "  %-12s %s\n", command.name, command.summary);
  }
  std::fprintf(out, "\nOpzioni:\n  %-12s %s\n", "--version", "scrive la versione ed esce");
}

// The pointer leads into the static table of Subcommands(), so it stays valid after the return; it
// is null for an unknown name, which callers must check.
const cli::Subcommand* Find(const std::string& name) {
  for (const auto& command : cli::Subcommands()) {
    if (name == command.name) {
      return &command;
    }
  }
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty()) {
    PrintHelp(stderr);
    return cli::ExitBadInput;
  }
  const std::string& name = arguments.front();
  // A word too many is a mistyped command: refused, not quietly dropped.
  const auto refuseExtra = [&arguments](std::size_t taken) {
    // `taken` is how many words the form uses, so arguments[taken] is the first one too many. For
    // "--version x" it is 1, and "x" is reported.
    if (arguments.size() <= taken) {
      return false;
    }
    std::fprintf(stderr, "cruciverba: argomento in più: %s\n", arguments[taken].c_str());
    return true;
  };
  if (name == "--version") {
    if (refuseExtra(1)) {
      return cli::ExitBadInput;
    }
    std::puts("cruciverba " CRUCIVERBA_VERSION);
    return cli::ExitDone;
  }
  if (name == "help" || name == "--help" || name == "-h") {
    if (refuseExtra(2)) {
      return cli::ExitBadInput;
    }
    if (arguments.size() > 1) {
      // "help" itself is not in the table, so "help help" ends as an unknown command.
      if (const auto* command = Find(arguments[1])) {
        std::printf("%s\n\nUso: %s\n", command->summary, command->usage);
        return cli::ExitDone;
      }
      std::fprintf(stderr, "cruciverba: comando sconosciuto: %s\n", arguments[1].c_str());
      return cli::ExitBadInput;
    }
    PrintHelp(stdout);
    return cli::ExitDone;
  }
  const auto* command = Find(name);
  if (command == nullptr) {
    std::fprintf(stderr, "cruciverba: comando sconosciuto: %s (cruciverba help li elenca)\n", name.c_str());
    return cli::ExitBadInput;
  }
  // The subcommand gets only the words after its name, and its result becomes the exit code of the
  // process.
  return command->run({arguments.begin() + 1, arguments.end()});
}
