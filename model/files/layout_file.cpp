#include "model/files/layout_file.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <system_error>

#include "model/base/decimal.h"
#include "model/files/atomic_file.h"
#include "model/files/damaged_answers.h"
#include "model/files/disk_stamp.h"
#include "model/files/line_reader.h"
#include "model/files/solving_record.h"
#include "model/files/write_failure.h"

namespace crossword {
namespace {

namespace fs = std::filesystem;

constexpr const char* ReadErrorText = "Errore di lettura del file!";
constexpr const char* BadFormatText = "Formato del file non valido! Esecuzione terminata";
constexpr const char* BadFormatToldText = "Formato del file non valido!";
constexpr const char* ChangedBefore = "Il file ";
constexpr const char* ChangedAfter =
    " è stato modificato da un altro programma dopo l'ultima lettura; vuoi riscriverlo?";
constexpr const char* ChangedTitle = "Salvataggio file";

bool IsContentCharacter(char ch) { return ch == '*' || ch == '.' || (ch >= 'A' && ch <= 'Z'); }

// `width` characters from 0-based `start`, fewer where the line is shorter.
std::string_view Field(std::string_view line, std::size_t start, std::size_t width) {
  return start < line.size() ? line.substr(start, width) : std::string_view{};
}

// Unshifts one stored grid line into `grid` (already 2 * cols white empty
// cells). False when the line is damaged: the cells before the damage are
// kept, the others stay white and empty.
bool DecodeGridLine(std::string_view stored, std::string& grid) {
  const std::size_t width = grid.size();
  for (std::size_t j = 0; j < std::min(stored.size(), width); j += 2) {
    const int code = static_cast<unsigned char>(stored[j]);
    const char content = static_cast<char>(code - CellShift);
    if (code < CellShift || !IsContentCharacter(content)) {
      return false;
    }
    grid[j] = content;
    if (content == '*') {
      grid[j + 1] = '*';
    } else if (j + 1 < stored.size()) {
      // A control byte is no letter a player typed: an empty answer.
      const char answer = stored[j + 1];
      grid[j + 1] = static_cast<unsigned char>(answer) < 0x20 ? '.' : answer;
    }
  }
  return stored.size() == width;
}

// Lines of a layout file, where one 0x1A byte at the very end (the old DOS
// end-of-file mark) is not content: a last line that holds only the mark is
// no line at all, and a mark right after the last byte of a last line with
// no line end is dropped. A mark that ends a line with something before it
// and a line end after it is that line's content (a definition may end
// with it), kept from one save to the next.
class LayoutLineReader {
 public:
  explicit LayoutLineReader(std::istream& in) : reader_(in) { haveNext_ = reader_.Next(next_); }

  bool Next(std::string& line) {
    if (!haveNext_) {
      return false;
    }
    line = std::move(next_);
    const bool ended = reader_.LineEnded();
    haveNext_ = reader_.Next(next_);
    if (!haveNext_ && !reader_.Failed() && !line.empty() && line.back() == EndOfFileMark &&
        (line.size() == 1 || !ended)) {
      line.pop_back();
      return !line.empty();
    }
    return true;
  }
  bool Failed() const { return reader_.Failed(); }

 private:
  static constexpr char EndOfFileMark = '\x1A';
  LineReader reader_;
  std::string next_;
  bool haveNext_ = false;
};

// Reads the definition records after the grid; false at the first record
// that names no cell of the largest grid or no direction.
bool ReadDefinitions(LayoutLineReader& reader, Program& program) {
  std::string line;
  while (reader.Next(line)) {
    const int col = ReadDecimal(Field(line, 0, 3), 0, true);
    const int row = ReadDecimal(Field(line, 3, 3), 0, true);
    const int dir = ReadDecimal(Field(line, 6, 1), 0, true);
    if (col < 1 || col > MaxCols || row < 1 || row > MaxRows || dir < Across || dir > Down) {
      return false;
    }
    program.Definitions(col, row, dir) = line.size() > 8 ? line.substr(8) : std::string();
  }
  return !reader.Failed();
}

bool IsScratchFile(const Program& program, const fs::path& path) {
  return !program.ScratchFile.empty() && StampPath(program.ScratchFile) == StampPath(path);
}

// Another program may have saved its work into the file since this one read
// it: only the user may decide to write over that.
bool MayWriteOver(Program& program, const fs::path& path) {
  if (!ChangedOnDisk(program.CurrentFileStamp, path)) {
    return true;
  }
  // A reflexive Enter must not overwrite the other program's work.
  const MessageBox question{ChangedBefore + path.string() + ChangedAfter, ChangedTitle, MessageIcon::None,
                            MessageButtons::YesNoCancel, MessageAnswer::No};
  return program.Messages.Show(question) == MessageAnswer::Yes;
}

// Names the file: the same words come after an open, a reload of the
// scratch copy or an import, and the user must know which file is damaged.
void ReportReadError(Program& program, const fs::path& path) {
  program.Messages.Tell(std::string(ReadErrorText) + "\n" + path.string());
}

}  // namespace

bool LoadCrossword(Program& program, const fs::path& path) {
  return ReadCrossword(program, path) == LoadOutcome::Clean;
}

LoadOutcome ReadCrossword(Program& program, const fs::path& path, WrongFile wrong) {
  const bool ends = wrong == WrongFile::EndsProgram;
  std::error_code error;
  // Only a regular file is read: a device or a pipe could never end.
  if (!fs::is_regular_file(path, error)) {
    program.Messages.Show({"Errore: Cruciverba  " + path.string() + "  Non trovato!" +
                               (ends ? " Esecuzione terminata." : ""),
                           ProgramTitle(program.Kind), MessageIcon::Information, MessageButtons::Ok});
    if (!ends) {
      return LoadOutcome::Unread;
    }
    program.Messages.EndProgram();
  }

  std::ifstream in(path, std::ios::binary);
  LayoutLineReader reader(in);
  std::array<std::string, HeaderLineCount + 1> header;
  for (int i = 1; i <= HeaderLineCount; ++i) {
    if (!reader.Next(header[i])) {
      ReportReadError(program, path);
      return LoadOutcome::Unread;
    }
  }
  const int cols = ReadDecimal(header[4], 13);
  const int rows = ReadDecimal(header[4], 16);
  if (cols < MinCols || cols > MaxCols || rows < MinRows || rows > MaxRows) {
    if (!ends) {
      program.Messages.Tell(std::string(BadFormatToldText) + "\n" + path.string());
      return LoadOutcome::Unread;
    }
    program.Messages.Tell(BadFormatText);
    program.Messages.EndProgram();
  }

  for (int i = 1; i <= HeaderLineCount; ++i) {
    program.LayoutLines[i] = std::move(header[i]);
  }
  program.GridCols = cols;
  program.GridRows = rows;

  bool ok = true;
  std::string stored;
  for (int r = 1; r <= rows; ++r) {
    std::string grid(2 * cols, '.');
    if (ok) {
      ok = reader.Next(stored) && DecodeGridLine(stored, grid);
    }
    program.LayoutLines[r + HeaderLineCount] = std::move(grid);
  }
  for (int i = rows + HeaderLineCount + 1; i <= MaxLayoutLines; ++i) {
    program.LayoutLines[i].clear();
  }

  ok = ok && ReadDefinitions(reader, program);
  if (!ok) {
    ReportReadError(program, path);
  }
  // Answers only the solver shows; one message for a file, the general one first.
  const int damagedAnswers = program.Kind == ProgramKind::Solver ? EmptyDamagedAnswers(program) : 0;
  if (ok && damagedAnswers > 0) {
    program.Messages.Tell(DamagedAnswersText(path.string(), damagedAnswers));
  }
  return ok && damagedAnswers == 0 ? LoadOutcome::Clean : LoadOutcome::Damaged;
}

std::string DefinitionRecord(int col, int row, int dir, const std::string& text) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%3d%3d%d-", col, row, dir);
  return prefix + text;
}

bool SaveCrossword(Program& program, const fs::path& path) {
  const bool userFile = !IsScratchFile(program, path);
  if (userFile && !MayWriteOver(program, path)) {
    return false;
  }
  const bool rewriteAnswers = program.Kind == ProgramKind::Editor;
  std::string content;
  for (int i = 1; i <= program.GridRows + HeaderLineCount; ++i) {
    std::string line = program.LayoutLines[i];
    if (i > HeaderLineCount) {
      for (std::size_t j = 0; j < line.size(); j += 2) {
        if (rewriteAnswers && j + 1 < line.size()) {
          line[j + 1] = line[j] == '*' ? '*' : '.';
        }
        line[j] = static_cast<char>(static_cast<unsigned char>(line[j]) + CellShift);
      }
    }
    content += line;
    content += "\r\n";
  }
  for (int c = 1; c <= program.GridCols; ++c) {
    for (int r = 1; r <= program.GridRows; ++r) {
      const CellKind kind = program.CellKinds(c, r);
      for (int dir : {Across, Down}) {
        const std::string& text = program.Definitions(c, r, dir);
        const bool starts = dir == Across ? StartsAcross(kind) : StartsDown(kind);
        if (starts && !text.empty()) {
          content += DefinitionRecord(c, r, dir, text);
          content += "\r\n";
        }
      }
    }
  }
  content += SolvingRecordLine(program);
  std::error_code cause;
  if (!WriteFileAtomically(path, content, cause)) {
    program.Messages.Tell(WriteErrorMessage(path, cause));
    return false;
  }
  if (userFile) {
    program.CurrentFileStamp = StampOf(path);
    if (!program.DamagedFile.empty() && StampPath(program.DamagedFile) == StampPath(path)) {
      program.DamagedFile.clear();
    }
  }
  return true;
}

}  // namespace crossword
