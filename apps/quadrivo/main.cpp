#include "editor/form1.h"
#include "platform/run_program.h"

int main(int argc, char* argv[]) {
  return platform::RunProgram<editor::Form1>(argc, argv, "Quadrivo", crossword::ProgramKind::Editor);
}
