// Feeds arbitrary bytes to LoadCrossword and checks that whatever it keeps is
// a whole, well-formed grid, that our writer's copy of it reads back clean
// and the same, and that it survives our own export and re-import.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzz;
  static const std::filesystem::path path = Folder() / "ingresso.tvg";
  static const std::filesystem::path copy = Folder() / "copia.tvg";
  WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
  Program program{ProgramKind::Solver, Port()};
  // Start from a valid crossword, as the programs always hold one.
  program.GridCols = program.GridRows = 3;
  program.LayoutLines[4] = "Dimensioni : 03x03";
  for (int r = 5; r <= 7; ++r) {
    program.LayoutLines[r] = "......";
  }
  try {
    LoadCrossword(program, path);
  } catch (const Ended&) {
    return 0;
  }
  CheckWholeGrid(program);
  RebuildDerivedArrays(program);

  Require(SaveCrossword(program, copy), "what was read cannot be written");
  const auto lines = program.LayoutLines;
  const ExchangeCrossword read = ExchangeFromProgram(program);
  try {
    Require(LoadCrossword(program, copy), "our own copy does not read back clean");
  } catch (const Ended&) {
    Fail("our own copy ends the program");
  }
  Require(program.LayoutLines == lines, "our own copy reads back other lines");
  RebuildDerivedArrays(program);
  RequireSameCrossword(read, ExchangeFromProgram(program), "our own copy reads back another crossword");
  // Exported, it is imported again as any file: tidied first.
  ImportResult exported{read, {}, {}, {}};
  if (const std::optional<ExchangeCrossword> accepted = Imported(exported)) {
    CheckOpensAndRoundTrips(*accepted);
  }
  return 0;
}
