#include <cstdio>
#include <cstring>

#include "cruciverba/version.h"
#include "platform/run_program.h"
#include "solver/form1.h"

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that it needs no display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts("Dipanero " CRUCIVERBA_VERSION);
    return 0;
  }
  return platform::RunProgram<solver::Form1>(argc, argv, "Dipanero", crossword::ProgramKind::Solver);
}
