#include <cstdio>
#include <cstring>

#include "cruciverba/version.h"
#include "editor/form1.h"
#include "platform/run_program.h"

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that it needs no display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts("Quadrivo " CRUCIVERBA_VERSION);
    return 0;
  }
  return platform::RunProgram<editor::Form1>(argc, argv, "Quadrivo", crossword::ProgramKind::Editor);
}
