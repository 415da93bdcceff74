// Feeds arbitrary bytes to LoadCrossword and checks that whatever it keeps is
// a whole, well-formed grid.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "model/files/layout_file.h"
#include "model/grid/word_slots.h"

namespace {

using namespace crossword;

struct Ended {};

class SilentPort : public MessagePort {
 public:
  MessageAnswer Show(const MessageBox&) override { return MessageAnswer::Ok; }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  [[noreturn]] void EndProgram() override { throw Ended{}; }
};

bool IsContent(char ch) { return ch == '*' || ch == '.' || (ch >= 'A' && ch <= 'Z'); }

void CheckWholeGrid(const Program& program) {
  if (program.GridCols < MinCols || program.GridCols > MaxCols || program.GridRows < MinRows ||
      program.GridRows > MaxRows) {
    std::abort();
  }
  for (int r = 1; r <= program.GridRows; ++r) {
    const std::string& line = program.LayoutLines[r + HeaderLineCount];
    if (line.size() != 2u * static_cast<unsigned>(program.GridCols)) {
      std::abort();
    }
    for (std::size_t j = 0; j < line.size(); j += 2) {
      if (!IsContent(line[j])) {
        std::abort();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SilentPort port;
  static const std::string path = "/tmp/load_crossword_fuzz." + std::to_string(::getpid()) + ".tvg";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Program program{ProgramKind::Solver, port};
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
  return 0;
}
