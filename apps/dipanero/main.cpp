#include "platform/run_program.h"
#include "solver/form1.h"

int main(int argc, char* argv[]) {
  return platform::RunProgram<solver::Form1>(argc, argv, "Dipanero", crossword::ProgramKind::Solver);
}
