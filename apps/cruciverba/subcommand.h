#pragma once

#include <string>
#include <vector>

namespace cli {

// Exit codes shared by every subcommand; a subcommand may add its own
// outcomes from 2 up (documented in its usage text).
constexpr int ExitDone = 0;
constexpr int ExitBadInput = 1;

// One subcommand of `cruciverba`: `run` gets the arguments after its name
// and returns the exit code; it writes messages to stderr, results to stdout.
struct Subcommand {
  const char* name;
  const char* summary;
  const char* usage;
  int (*run)(const std::vector<std::string>& arguments);
};

// Every subcommand, in the order `cruciverba help` lists them.
const std::vector<Subcommand>& Subcommands();

// Each subcommand's entry point, one file each.
int RunPdf(const std::vector<std::string>& arguments);
int RunFill(const std::vector<std::string>& arguments);
int RunConvert(const std::vector<std::string>& arguments);
int RunDefinitions(const std::vector<std::string>& arguments);

}  // namespace cli
