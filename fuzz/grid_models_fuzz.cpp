// Feeds arbitrary bytes to the reader of the grid models (TRAVONEW.DAT):
// every model it keeps must be a well-formed grid, become a new crossword
// that reads back from its scratch copy unchanged, and survive our own
// export and re-import.
#include "fuzz_support.h"
#include "model/files/templates.h"
#include "model/grid/new_crossword.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzz;
  static const std::filesystem::path path = Folder() / "TRAVONEW.DAT";
  WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
  const TemplateFile file = ReadTemplateModels(path);
  Require(file.models.size() <= static_cast<std::size_t>(MaxTemplateModels), "too many models");
  if (file.status != TemplateStatus::Ok) {
    return 0;
  }
  for (const TemplateModel& model : file.models) {
    Require(model.Cols() >= MinCols && model.Cols() <= MaxCols && model.Rows() >= MinRows &&
                model.Rows() <= MaxRows,
            "a model of a size no crossword has");
    for (const std::string& row : model.rows) {
      Require(static_cast<int>(row.size()) == model.Cols(), "a ragged model");
      for (char ch : row) {
        Require(IsContent(ch), "a model cell that is not black, white or a letter");
      }
    }
    Program program{ProgramKind::Editor, Port()};
    program.ScratchFile = Folder() / "_travo_.tmp";
    try {
      NewFromTemplate(program, model, "01-02-2003");
      Require(LoadCrossword(program, program.ScratchFile), "a new crossword from a model does not read back");
    } catch (const Ended&) {
      Fail("a kept model ends the program");
    }
    CheckWholeGrid(program);
    for (int r = 1; r <= model.Rows(); ++r) {
      const std::string& line = program.LayoutLines[r + HeaderLineCount];
      for (int c = 1; c <= model.Cols(); ++c) {
        Require(line[2 * (c - 1)] == model.rows[r - 1][c - 1], "the new crossword is not the model");
      }
    }
    RebuildDerivedArrays(program);
    CheckOpensAndRoundTrips(ExchangeFromProgram(program));
  }
  return 0;
}
