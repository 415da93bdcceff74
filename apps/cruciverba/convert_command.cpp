#include <cstdio>

#include "subcommand.h"

namespace cli {

// Placeholder until the subcommand is written.
int RunConvert(const std::vector<std::string>&) {
  std::fputs("cruciverba converti: comando non ancora disponibile\n", stderr);
  return ExitBadInput;
}

}  // namespace cli
