#include <cstdio>

#include "subcommand.h"

namespace cli {

// Placeholder until the subcommand is written.
int RunPdf(const std::vector<std::string>&) {
  std::fputs("cruciverba pdf: comando non ancora disponibile\n", stderr);
  return ExitBadInput;
}

}  // namespace cli
