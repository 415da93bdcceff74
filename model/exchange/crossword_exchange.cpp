#include "model/exchange/crossword_exchange.h"

#include <cctype>
#include <stdexcept>

#include "model/history/commit.h"
#include "model/exchange/exchange_texts.h"
#include "model/files/layout_file.h"
#include "model/grid/new_crossword.h"
#include "model/grid/word_slots.h"

namespace crossword {
namespace {

namespace texts = exchange_texts;

// The numbering runs on a program of its own; nothing in it ever asks.
class QuietPort : public MessagePort {
 public:
  MessageAnswer Show(const MessageBox&) override { return MessageAnswer::Ok; }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  [[noreturn]] void EndProgram() override { throw std::logic_error("numbering ended the program"); }
};

bool IsGridLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

std::string HeaderValue(const std::string& line) {
  return line.size() > HeaderLabelWidth ? line.substr(HeaderLabelWidth) : std::string();
}

bool IsDate(const std::string& text, char separator) {
  if (text.size() != 10 || text[2] != separator || text[5] != separator) {
    return false;
  }
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

ExchangeCrossword ExchangeCrossword::Blank(int cols, int rows) {
  ExchangeCrossword crossword;
  crossword.cols = cols;
  crossword.rows = rows;
  const std::size_t size = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
  crossword.cells.assign(size, '.');
  crossword.answers.assign(size, '.');
  return crossword;
}

bool ExchangeCrossword::IsComplete() const {
  for (char ch : cells) {
    if (ch == '.') {
      return false;
    }
  }
  return true;
}

bool ExchangeCrossword::HasAnswers() const {
  for (char ch : answers) {
    if (IsGridLetter(ch)) {
      return true;
    }
  }
  return false;
}

GridNumbering NumberGrid(const ExchangeCrossword& crossword) {
  QuietPort port;
  Program scratch(ProgramKind::Editor, port);
  scratch.GridCols = crossword.cols;
  scratch.GridRows = crossword.rows;
  for (int r = 1; r <= crossword.rows; ++r) {
    for (int c = 1; c <= crossword.cols; ++c) {
      scratch.CellLetters(c, r) = crossword.Cell(c, r);
    }
  }
  BuildSlots(scratch);
  return {scratch.CellNumbers, scratch.CellKinds};
}

ExchangeCrossword ExchangeFromProgram(const Program& program) {
  ExchangeCrossword crossword = ExchangeCrossword::Blank(program.GridCols, program.GridRows);
  const bool keepAnswers = program.Kind == ProgramKind::Solver;
  for (int r = 1; r <= program.GridRows; ++r) {
    const std::string& line = program.LayoutLines[r + HeaderLineCount];
    for (int c = 1; c <= program.GridCols; ++c) {
      const std::size_t at = 2 * static_cast<std::size_t>(c - 1);
      const char content = at < line.size() ? line[at] : '.';
      const char answer = at + 1 < line.size() ? line[at + 1] : '.';
      crossword.Cell(c, r) = content;
      if (content == '*') {
        crossword.Answer(c, r) = '*';
      } else {
        crossword.Answer(c, r) = keepAnswers && IsGridLetter(answer) ? answer : '.';
      }
    }
  }
  const GridNumbering numbering = NumberGrid(crossword);
  for (int r = 1; r <= program.GridRows; ++r) {
    for (int c = 1; c <= program.GridCols; ++c) {
      const CellKind kind = numbering.kinds(c, r);
      const int number = numbering.numbers(c, r);
      if (StartsAcross(kind) && !program.Definitions(c, r, Across).empty()) {
        crossword.across[number] = program.Definitions(c, r, Across);
      }
      if (StartsDown(kind) && !program.Definitions(c, r, Down).empty()) {
        crossword.down[number] = program.Definitions(c, r, Down);
      }
    }
  }
  crossword.author = HeaderValue(program.LayoutLines[1]);
  crossword.date = HeaderValue(program.LayoutLines[2]);
  if (!program.CurrentFile.empty() && program.CurrentFile != NewCrosswordName) {
    crossword.title = std::filesystem::path(program.CurrentFile).stem().string();
  }
  return crossword;
}

std::optional<std::string> CheckExchange(const ExchangeCrossword& crossword) {
  if (crossword.cols < MinCols || crossword.cols > MaxCols || crossword.rows < MinRows ||
      crossword.rows > MaxRows) {
    return texts::BadSizeBefore + std::to_string(crossword.cols) + "x" + std::to_string(crossword.rows) +
           texts::BadSizeAfter;
  }
  const std::size_t size =
      static_cast<std::size_t>(crossword.cols) * static_cast<std::size_t>(crossword.rows);
  if (crossword.cells.size() != size || crossword.answers.size() != size) {
    return std::string(texts::IpuzRagged);
  }
  for (int r = 1; r <= crossword.rows; ++r) {
    for (int c = 1; c <= crossword.cols; ++c) {
      const char cell = crossword.Cell(c, r);
      const char answer = crossword.Answer(c, r);
      const bool cellOk = cell == '*' || cell == '.' || IsGridLetter(cell);
      const bool answerOk = cell == '*' ? answer == '*' : (answer == '.' || IsGridLetter(answer));
      if (!cellOk || !answerOk) {
        return texts::BadLetterBefore + CellName(c, r) + texts::BadLetterAfter;
      }
    }
  }
  const GridNumbering numbering = NumberGrid(crossword);
  for (int dir : {Across, Down}) {
    for (const auto& [number, text] : crossword.Clues(dir)) {
      bool found = false;
      for (int r = 1; r <= crossword.rows && !found; ++r) {
        for (int c = 1; c <= crossword.cols && !found; ++c) {
          const CellKind kind = numbering.kinds(c, r);
          found =
              numbering.numbers(c, r) == number && (dir == Across ? StartsAcross(kind) : StartsDown(kind));
        }
      }
      if (!found) {
        return texts::ClueWithoutWordBefore + ClueName(number, dir) + texts::ClueWithoutWordAfter;
      }
      if (text.find_first_of("\r\n") != std::string::npos) {
        return texts::ClueWithoutWordBefore + ClueName(number, dir) + texts::ClueCharactersAfter;
      }
    }
  }
  return std::nullopt;
}

void OpenAsNewCrossword(Program& program, const ExchangeCrossword& crossword) {
  program.LayoutLines[1] = "Autore     : " + crossword.author.value_or(DefaultAuthor);
  program.LayoutLines[2] = "Data       : " + crossword.date.value_or(TodayDate());
  program.LayoutLines[3] = "Tipo       : Crociate Normale";
  program.LayoutLines[4] = DimensionLine("Dimensioni : ", crossword.cols, crossword.rows);
  program.GridCols = crossword.cols;
  program.GridRows = crossword.rows;
  for (int r = 1; r <= crossword.rows; ++r) {
    std::string line;
    for (int c = 1; c <= crossword.cols; ++c) {
      line += crossword.Cell(c, r);
      line += crossword.Answer(c, r);
    }
    program.LayoutLines[r + HeaderLineCount] = line;
  }
  for (int i = crossword.rows + HeaderLineCount + 1; i <= MaxLayoutLines; ++i) {
    program.LayoutLines[i].clear();
  }

  ClearDefinitions(program);
  const GridNumbering numbering = NumberGrid(crossword);
  for (int r = 1; r <= crossword.rows; ++r) {
    for (int c = 1; c <= crossword.cols; ++c) {
      const CellKind kind = numbering.kinds(c, r);
      const int number = numbering.numbers(c, r);
      if (StartsAcross(kind) && crossword.across.count(number) != 0) {
        program.Definitions(c, r, Across) = crossword.across.at(number);
      }
      if (StartsDown(kind) && crossword.down.count(number) != 0) {
        program.Definitions(c, r, Down) = crossword.down.at(number);
      }
    }
  }
  // The writer keeps only definitions of words the derived arrays know.
  RebuildDerivedArrays(program);
  SaveCrossword(program, program.ScratchFile);
  program.Modified = false;
  program.CurrentFile = NewCrosswordName;
}

std::optional<char> PlainLetter(unsigned char ch) {
  if (ch >= 'a' && ch <= 'z') {
    return static_cast<char>(ch - 'a' + 'A');
  }
  if (ch >= 'A' && ch <= 'Z') {
    return static_cast<char>(ch);
  }
  // Windows-1252 letters with accents, upper case first, then lower case
  // (0xE0-0xFF mirrors 0xC0-0xDF).
  static constexpr char UpperBlock[] = "AAAAAA?CEEEEIIII?NOOOOO?OUUUUY??";
  if (ch == 0xFF) {  // ÿ
    return 'Y';
  }
  if (ch >= 0xE0) {
    ch = static_cast<unsigned char>(ch - 0x20);
  }
  if (ch >= 0xC0) {
    const char plain = UpperBlock[ch - 0xC0];
    return plain == '?' ? std::nullopt : std::optional<char>(plain);
  }
  switch (ch) {
    case 0x8A:  // Š
    case 0x9A:  // š
      return 'S';
    case 0x8E:  // Ž
    case 0x9E:  // ž
      return 'Z';
    case 0x9F:  // Ÿ
      return 'Y';
    default:
      return std::nullopt;
  }
}

std::string ClueName(int number, int dir) {
  return std::to_string(number) + (dir == Across ? exchange_texts::AcrossWord : exchange_texts::DownWord);
}

std::string CellName(int col, int row) {
  return "riga " + std::to_string(row) + ", colonna " + std::to_string(col);
}

std::string MonthFirstDate(const std::string& dayFirst) {
  if (!IsDate(dayFirst, '-')) {
    return dayFirst;
  }
  return dayFirst.substr(3, 2) + "/" + dayFirst.substr(0, 2) + "/" + dayFirst.substr(6);
}

std::string DayFirstDate(const std::string& monthFirst) {
  if (!IsDate(monthFirst, '/')) {
    return monthFirst;
  }
  return monthFirst.substr(3, 2) + "-" + monthFirst.substr(0, 2) + "-" + monthFirst.substr(6);
}

}  // namespace crossword
