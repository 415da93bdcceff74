/*
 * Turns a crossword between the running program's layout lines and definitions and a free-standing
 * exchange form, with the checks and text clean-up an import needs. The exchange form files clues
 * by direction and number, the program files them by start cell; WordStarts joins the two by
 * numbering the grid afresh, so cells must be filled in before clues are moved. On the way in,
 * TidyImported comes before CheckExchange, which refuses line breaks that the tidying turns into
 * blanks. OpenAsNewCrossword tests nothing itself and relies on a crossword that CheckExchange
 * accepts. ExchangeFromProgram is the way out.
 */
#include "model/exchange/crossword_exchange.h"

#include <cctype>
#include <set>
#include <utility>
#include <stdexcept>

#include "model/base/windows1252.h"
#include "model/exchange/exchange_texts.h"
#include "model/files/layout_file.h"
#include "model/grid/new_crossword.h"
#include "model/grid/word_slots.h"
#include "model/history/commit.h"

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
  // Being noreturn it has to leave by an exception; returning would be undefined behaviour.
  [[noreturn]] void EndProgram() override { throw std::logic_error("numbering ended the program"); }
};

// A plain range test, so lower case and accented bytes fail whatever the locale.
bool IsGridLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

std::string HeaderValue(const std::string& line) {
  // Cuts by width, not by looking for the colon. The length test matters because substr throws
  // when the start lies past the end; a line no longer than its label gives an empty value.
  return line.size() > HeaderLabelWidth ? line.substr(HeaderLabelWidth) : std::string();
}

// Tests the shape only: ten characters, the separator at 2 and 5, digits elsewhere. The size is
// tested first, which keeps the indexes below in range.
bool IsDate(const std::string& text, char separator) {
  if (text.size() != 10 || text[2] != separator || text[5] != separator) {
    return false;
  }
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    // isdigit is undefined for negative values, which a plain char above 0x7F can be.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      return false;
    }
  }
  return true;
}

// The unsigned parameter matters: as a signed char, 0xE0 ("à" in Windows-1252) would be negative
// and pass for a control below 0x20.
bool IsControl(unsigned char ch) {
  // Below the blank, DEL, and the five bytes Windows-1252 leaves undefined.
  return ch < 0x20 || ch == 0x7F || ch == 0x81 || ch == 0x8D || ch == 0x8F || ch == 0x90 || ch == 0x9D;
}

// Controls become blanks; true when there was one.
bool CleanControls(std::string& text) {
  bool cleaned = false;
  for (char& ch : text) {
    if (IsControl(static_cast<unsigned char>(ch))) {
      ch = ' ';
      cleaned = true;
    }
  }
  return cleaned;
}

// Positions past the end count as non-digits, so a caller may ask before it knows the length.
bool IsDigits(const std::string& text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i) {
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Gathers items under one sentence per opening: with "Cut: " and the items A then B, the first
// call stores "Cut: A." and the second makes it "Cut: A, B.". The insertion point is just before
// the last character, so a note with this opening must end in its full stop. A repeated item is
// listed again.
void AddNoteItem(ImportResult& result, const std::string& before, const std::string& item) {
  for (auto& note : result.notes) {
    if (note.rfind(before, 0) == 0) {
      note.insert(note.size() - 1, ", " + item);
      return;
    }
  }
  result.notes.push_back(before + item + ".");
}

ExchangeCrossword ExchangeCrossword::Blank(int cols, int rows) {
  ExchangeCrossword crossword;
  crossword.cols = cols;
  crossword.rows = rows;
  const std::size_t size = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
  crossword.cells.assign(size, '.');
  crossword.answers.assign(size, '.');
  return crossword;
}

// Only '.' counts as unfilled; black cells pass like letters.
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

// Copies the cells into a throwaway Program and runs the program's own BuildSlots on it, so the
// numbers follow the same rules as in the editor. The size has to be set before the slots are
// built. Answers play no part.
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

// Goes row by row, left to right. A cell that starts words both ways gives two entries with the
// same number, across first, so a number alone does not identify a word.
std::vector<WordStart> WordStarts(const ExchangeCrossword& crossword) {
  const GridNumbering numbering = NumberGrid(crossword);
  std::vector<WordStart> words;
  for (int r = 1; r <= crossword.rows; ++r) {
    for (int c = 1; c <= crossword.cols; ++c) {
      const CellKind kind = numbering.kinds(c, r);
      if (StartsAcross(kind)) {
        words.push_back({c, r, Across, numbering.numbers(c, r)});
      }
      if (StartsDown(kind)) {
        words.push_back({c, r, Down, numbering.numbers(c, r)});
      }
    }
  }
  return words;
}

// Runs from the start cell to the next '*' or the grid's edge, with empty cells kept as '.':
// "A.*B" from column 1 across gives "A.". The bounds are tested before the cell is read.
std::string WordLetters(const ExchangeCrossword& crossword, const WordStart& word) {
  std::string letters;
  for (int c = word.col, r = word.row; c <= crossword.cols && r <= crossword.rows && crossword.Cell(c, r) != '*';
       word.dir == Across ? ++c : ++r) {
    letters += crossword.Cell(c, r);
  }
  return letters;
}

const std::string& ClueOf(const ExchangeCrossword& crossword, const WordStart& word) {
  // Static so that the reference returned for a missing clue outlives the call. A found clue is a
  // reference into the crossword's own map and lasts only as long as that entry.
  static const std::string none;
  const auto& clues = crossword.Clues(word.dir);
  const auto it = clues.find(word.number);
  return it == clues.end() ? none : it->second;
}

// Converts one character at a time, so one that fails costs a single '?' and the rest of the text
// survives. `replaced` is reset here, so it speaks for this call alone.
std::string Windows1252Replacing(std::string_view utf8, bool& replaced) {
  std::string out;
  replaced = false;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = lead < 0x80                ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 1;
    // A sequence cut short by the end of the text is malformed too; testing this first also keeps
    // the loop below from reading past the end.
    bool wellFormed = at + length <= utf8.size();
    for (std::size_t k = 1; wellFormed && k < length; ++k) {
      wellFormed = (static_cast<unsigned char>(utf8[at + k]) & 0xC0) == 0x80;
    }
    const auto bytes = wellFormed ? Windows1252FromUtf8(utf8.substr(at, length)) : std::nullopt;
    if (bytes) {
      out += *bytes;
    } else {
      out += '?';
      replaced = true;
    }
    // A malformed sequence costs one byte; a character the code page lacks, all of it.
    at += wellFormed ? length : 1;
  }
  return out;
}

std::string Windows1252Noting(std::string_view utf8, const std::string& where, ImportResult& result) {
  bool replaced = false;
  std::string text = Windows1252Replacing(utf8, replaced);
  if (replaced) {
    AddNoteItem(result, exchange_texts::NoteReplacedBefore, where);
  }
  return text;
}

// Expects text already in Windows-1252: in UTF-8 the second byte of "Á" (C3 81) would be taken for
// a control, and the cut could split a character. Clues and author are cleaned, but only clues are
// shortened. Each change is noted under the clue's name.
void TidyImported(ExchangeCrossword& crossword, ImportResult& result) {
  for (int dir : {Across, Down}) {
    for (auto& [number, text] : crossword.Clues(dir)) {
      if (CleanControls(text)) {
        AddNoteItem(result, exchange_texts::NoteControlsBefore, ClueName(number, dir));
      }
      if (text.size() > MaxImportedDefinitionLength) {
        text.resize(MaxImportedDefinitionLength);
        AddNoteItem(result, exchange_texts::NoteCutBefore, ClueName(number, dir));
      }
    }
  }
  if (crossword.author && CleanControls(*crossword.author)) {
    AddNoteItem(result, exchange_texts::NoteControlsBefore, exchange_texts::AuthorName);
  }
}

// The separator decides the reading: with dashes the text is taken as day first and kept, with
// slashes as month first and turned round, so "03/14/2024" gives "14-03-2024". Anything in no
// known shape gives nothing, leaving the caller without a date.
std::optional<std::string> ImportedDate(const std::string& text) {
  if (IsDate(text, '-')) {
    return text;
  }
  if (IsDate(text, '/')) {
    return DayFirstDate(text);
  }
  // ISO: yyyy-mm-dd, perhaps followed by a time.
  if (IsDigits(text, 0, 4) && text.size() >= 10 && text[4] == '-' && IsDigits(text, 5, 2) && text[7] == '-' &&
      IsDigits(text, 8, 2)) {
    // "2024-03-14T10:00" gives "14-03-2024"; whatever follows the tenth character is ignored.
    return text.substr(8, 2) + "-" + text.substr(5, 2) + "-" + text.substr(0, 4);
  }
  return std::nullopt;
}

ExchangeCrossword ExchangeFromProgram(const Program& program) {
  ExchangeCrossword crossword = ExchangeCrossword::Blank(program.GridCols, program.GridRows);
  // Answers leave only a solver's program; from any other kind they go out as '.'.
  const bool keepAnswers = program.Kind == ProgramKind::Solver;
  for (int r = 1; r <= program.GridRows; ++r) {
    const std::string& line = program.LayoutLines[r + HeaderLineCount];
    for (int c = 1; c <= program.GridCols; ++c) {
      // Each cell takes two characters of its layout line, content then answer: column 3 is at 4
      // and 5. A line that stops early reads as empty cells.
      const std::size_t at = 2 * static_cast<std::size_t>(c - 1);
      const char content = at < line.size() ? line[at] : '.';
      const char answer = at + 1 < line.size() ? line[at + 1] : '.';
      crossword.Cell(c, r) = content;
      if (content == '*') {
        // CheckExchange demands '*' in both places for a black cell.
        crossword.Answer(c, r) = '*';
      } else {
        crossword.Answer(c, r) = keepAnswers && IsGridLetter(answer) ? answer : '.';
      }
    }
  }
  // Only now, with all cells copied, can the numbers be worked out. Empty definitions get no
  // entry, so a missing clue and an empty one look the same.
  for (const WordStart& word : WordStarts(crossword)) {
    const std::string& text = program.Definitions(word.col, word.row, word.dir);
    if (!text.empty()) {
      crossword.Clues(word.dir)[word.number] = text;
    }
  }
  crossword.author = HeaderValue(program.LayoutLines[1]);
  crossword.date = HeaderValue(program.LayoutLines[2]);
  // A crossword not yet saved under a name of its own has no title; otherwise the file name
  // without folder and extension serves.
  if (!program.CurrentFile.empty() && program.CurrentFile != NewCrosswordName) {
    crossword.title = std::filesystem::path(program.CurrentFile).stem().string();
  }
  return crossword;
}

// Returns the message for the first fault found, or nothing when the crossword is acceptable. Size
// and array lengths come first because the later steps index cells by column and row. Empty cells
// and words without a clue are accepted.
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
  // Pairs, not bare numbers: a clue for 1 down is refused when number 1 starts only an across
  // word.
  std::set<std::pair<int, int>> words;
  for (const WordStart& word : WordStarts(crossword)) {
    words.insert({word.dir, word.number});
  }
  for (int dir : {Across, Down}) {
    for (const auto& [number, text] : crossword.Clues(dir)) {
      if (words.count({dir, number}) == 0) {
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
  // A file without author leaves the header empty: a name made up here would
  // be written into every file exported from it.
  program.LayoutLines[1] = "Autore     : " + crossword.author.value_or("");
  // Only a missing date becomes today's; an empty one stays empty. The labels are padded to one
  // width because HeaderValue cuts values off by a fixed width.
  program.LayoutLines[2] = "Data       : " + crossword.date.value_or(TodayDate());
  program.LayoutLines[3] = "Tipo       : Crociate Normale";
  program.LayoutLines[4] = DimensionLine("Dimensioni : ", crossword.cols, crossword.rows);
  program.GridCols = crossword.cols;
  program.GridRows = crossword.rows;
  for (int r = 1; r <= crossword.rows; ++r) {
    std::string line;
    for (int c = 1; c <= crossword.cols; ++c) {
      // The same content and answer pairs that ExchangeFromProgram reads back.
      line += crossword.Cell(c, r);
      line += crossword.Answer(c, r);
    }
    program.LayoutLines[r + HeaderLineCount] = line;
  }
  // Clears rows left over from a taller crossword opened before.
  for (int i = crossword.rows + HeaderLineCount + 1; i <= MaxLayoutLines; ++i) {
    program.LayoutLines[i].clear();
  }

  ClearDefinitions(program);
  // Words without a clue get an empty definition. The title is not carried over.
  for (const WordStart& word : WordStarts(crossword)) {
    program.Definitions(word.col, word.row, word.dir) = ClueOf(crossword, word);
  }
  // The writer keeps only definitions of words the derived arrays know.
  RebuildDerivedArrays(program);
  SaveCrossword(program, program.ScratchFile);
  program.Modified = false;
  // With this name ExchangeFromProgram gives no title until the crossword has a file of its own.
  program.CurrentFile = NewCrosswordName;
}

std::string ClueName(int number, int dir) {
  return std::to_string(number) + (dir == Across ? exchange_texts::AcrossWord : exchange_texts::DownWord);
}

// Takes the column first but names the row first: (5, 3) gives "riga 3, colonna 5".
std::string CellName(int col, int row) {
  return "riga " + std::to_string(row) + ", colonna " + std::to_string(col);
}

// "14-03-2024" gives "03/14/2024". Text of another shape comes back unchanged, so the result is
// not sure to be a date.
std::string MonthFirstDate(const std::string& dayFirst) {
  if (!IsDate(dayFirst, '-')) {
    return dayFirst;
  }
  return dayFirst.substr(3, 2) + "/" + dayFirst.substr(0, 2) + "/" + dayFirst.substr(6);
}

// The reverse of MonthFirstDate, with the same pass-through for other text; ImportedDate tests the
// shape before calling it.
std::string DayFirstDate(const std::string& monthFirst) {
  if (!IsDate(monthFirst, '/')) {
    return monthFirst;
  }
  return monthFirst.substr(3, 2) + "-" + monthFirst.substr(0, 2) + "-" + monthFirst.substr(6);
}

}  // namespace crossword
