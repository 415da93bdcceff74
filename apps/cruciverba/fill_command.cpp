#include <cstdio>

#include "subcommand.h"

namespace cli {

// Placeholder until the subcommand is written.
int RunFill(const std::vector<std::string>&) {
  std::fputs("cruciverba riempi: comando non ancora disponibile\n", stderr);
  return ExitBadInput;
}

}  // namespace cli
