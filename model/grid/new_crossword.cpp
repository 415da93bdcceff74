/*
 * Replaces the current crossword with a new one, blank or patterned on a template. Both ways write
 * the header and size, then the grid lines, and end in Finish, which saves to the scratch file and
 * leaves the program unmodified under the default name.
 */
#include "model/grid/new_crossword.h"

#include <cstdio>
#include <ctime>

#include "model/files/layout_file.h"
#include "model/history/commit.h"

namespace crossword {
namespace {

void PutHeader(Program& program, int cols, int rows, const std::string& date) {
  program.LayoutLines[1] = std::string("Autore     : ") + DefaultAuthor;
  program.LayoutLines[2] = "Data       : " + date;
  program.LayoutLines[3] = "Tipo       : Crociate Normale";
  program.LayoutLines[4] = DimensionLine("Dimensioni : ", cols, rows);
  program.GridCols = cols;
  program.GridRows = rows;
  // Without this, rows of a taller previous grid would remain below the new one.
  for (int i = rows + HeaderLineCount + 1; i <= MaxLayoutLines; ++i) {
    program.LayoutLines[i].clear();
  }
}

// Call it last, since it saves the layout lines as they stand.
void Finish(Program& program) {
  ClearDefinitions(program);
  SaveCrossword(program, program.ScratchFile);
  program.Modified = false;
  program.CurrentFile = NewCrosswordName;
}

}  // namespace

std::string TodayDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // tm_mon counts from 0 and tm_year from 1900, so 2 and 124 print as 03 and 2024.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  return text;
}

void NewFromSize(Program& program, int cols, int rows, const std::string& date) {
  PutHeader(program, cols, rows, date);
  for (int r = 1; r <= rows; ++r) {
    program.LayoutLines[r + HeaderLineCount] = std::string(2 * static_cast<std::size_t>(cols), '.');
  }
  Finish(program);
}

void NewFromTemplate(Program& program, const TemplateModel& model, const std::string& date) {
  PutHeader(program, model.Cols(), model.Rows(), date);
  for (int r = 1; r <= model.Rows(); ++r) {
    std::string line;
    // Each character fills both places of its cell: "*." becomes "**..", one black and one empty
    // cell.
    for (char ch : model.rows[r - 1]) {
      line += ch;
      line += ch;
    }
    program.LayoutLines[r + HeaderLineCount] = line;
  }
  Finish(program);
}

}  // namespace crossword
