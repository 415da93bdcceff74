/*
 * Writes a crossword as XD text and reads one back. The reader passes once over the lines, taking
 * optional headers, the grid and the clues in that order, and compares the given answers with the
 * grid at the end. The grid has to come before the clues, because reading it replaces the whole
 * crossword that the clues are then stored in. What forbids the import is thrown as a Refusal and
 * caught in ReadXd, while lesser losses are collected as notes and dropped names. Text is UTF-8
 * outside and Windows-1252 inside.
 */
#include "model/exchange/xd_format.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "model/base/windows1252.h"
#include "model/exchange/exchange_texts.h"

namespace crossword {
namespace {

namespace texts = exchange_texts;

// A black cell is "#" in the text but '*' in memory; a white cell without a letter is '.' in both.
constexpr char Block = '#';
constexpr char Unfilled = '.';
constexpr char Omitted = '_';
// The spaces belong to the mark, so a tilde written against a word stays part of the clue.
constexpr std::string_view AnswerMark = " ~ ";

// Moves the year (characters 6 to 9), month (3 and 4) and day (0 and 1) into ISO order. The
// positions hold only when ImportedDate gives the text back unchanged; any other date is returned
// as it is.
std::string IsoDate(const std::string& dayFirst) {
  if (auto date = ImportedDate(dayFirst); date && *date == dayFirst) {
    return dayFirst.substr(6, 4) + "-" + dayFirst.substr(3, 2) + "-" + dayFirst.substr(0, 2);
  }
  return dayFirst;
}

// Cells without a letter appear as '.', so the length is always the number of cells. CheckAnswers
// relies on this to compare by position.
std::string AnswerOf(const ExchangeCrossword& crossword, const WordStart& word) {
  std::string answer;
  for (int c = word.col, r = word.row; c <= crossword.cols && r <= crossword.rows && crossword.Cell(c, r) != '*';
       word.dir == Across ? ++c : ++r) {
    answer += crossword.Cell(c, r);
  }
  return answer;
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // With "<=" a text ending in a line break yields a last empty line, and an empty text yields one
  // empty line, so the result is never empty.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string line(text.substr(start, end - start));
    // Removes the carriage return of a CRLF ending, which would otherwise count as a cell of each
    // grid row.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// An empty line counts as blank too, since all_of holds for an empty range.
bool IsBlankLine(const std::string& line) {
  return std::all_of(line.begin(), line.end(), [](char ch) { return ch == ' ' || ch == '\t'; });
}

std::string Lower(std::string text) {
  // The character is taken as unsigned because tolower is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return text;
}

// Thrown from any depth of the reading; ReadXd turns its text into the refused result.
struct Refusal {
  std::string text;
};

// Holds the state of one reading. Read moves the crossword and the notes out at the end, so each
// text needs a new reader.
class XdReader {
 public:
  ImportResult Read(std::string_view utf8) {
    // A byte order mark would otherwise stick to the first header's key, or add bytes to the first
    // grid row.
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") {
      utf8.remove_prefix(3);
    }
    const std::vector<std::string> lines = Lines(utf8);
    std::size_t at = 0;
    SkipBlank(lines, at);
    // Headers are optional. A colon in the first line that is not blank tells them from a grid,
    // and the block then runs to the next blank line.
    if (at < lines.size() && lines[at].find(':') != std::string::npos) {
      for (; at < lines.size() && !IsBlankLine(lines[at]); ++at) {
        ReadHeader(lines[at]);
      }
    }
    SkipBlank(lines, at);
    std::vector<std::string> grid;
    for (; at < lines.size() && !IsBlankLine(lines[at]); ++at) {
      grid.push_back(lines[at]);
    }
    ReadGrid(grid);
    for (; at < lines.size(); ++at) {
      if (IsBlankLine(lines[at])) {
        continue;
      }
      if (!ReadClue(lines[at])) {
        // Before any clue, a line of another form refuses the file. After the first clue it ends
        // the reading, so even lines shaped like clues are no longer looked at below it.
        if (clues_ == 0) {
          throw Refusal{texts::XdBadClueBefore + lines[at].substr(0, 40) + texts::XdBadClueAfter};
        }
        // What follows the clues is the file's notes.
        dropped_.insert(texts::DroppedNotes);
        break;
      }
    }
    CheckAnswers();
    ImportResult result;
    result.crossword = std::move(crossword_);
    result.dropped.assign(dropped_.begin(), dropped_.end());
    result.notes = std::move(notes_.notes);
    return result;
  }

 private:
  static void SkipBlank(const std::vector<std::string>& lines, std::size_t& at) {
    while (at < lines.size() && IsBlankLine(lines[at])) {
      ++at;
    }
  }

  std::string Decoded(const std::string& utf8, const std::string& where) {
    return Windows1252Noting(utf8, where, notes_);
  }

  void ReadHeader(const std::string& line) {
    // Only the first colon divides the line, so "Author: A: B" keeps "A: B" as its value. One
    // space after the colon is removed, further ones stay.
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      dropped_.insert(texts::DroppedOther);
      return;
    }
    const std::string key = Lower(line.substr(0, colon));
    std::string value = line.substr(colon + 1);
    if (!value.empty() && value[0] == ' ') {
      value.erase(0, 1);
    }
    if (key == "author") {
      author_ = Decoded(value, texts::AuthorName);
    } else if (key == "date") {
      // A date that cannot be read is reported and left out instead of refusing the file; an empty
      // one passes silently.
      if (auto date = ImportedDate(value)) {
        date_ = *date;
      } else if (!value.empty()) {
        notes_.notes.push_back(texts::NoteDateBefore + value + texts::NoteDateAfter);
      }
    } else if (key == "title") {
      if (!value.empty()) {
        dropped_.insert(texts::DroppedTitle);
      }
    } else if (key == "rebus") {
      // The header alone is enough to refuse, whatever its value.
      throw Refusal{texts::XdRebus};
    } else if (key == "editor") {
      dropped_.insert(texts::DroppedEditor);
    } else if (key == "copyright") {
      dropped_.insert(texts::DroppedCopyright);
    } else if (key == "notes" || key == "notepad") {
      dropped_.insert(texts::DroppedNotes);
    } else if (key == "special") {
      dropped_.insert(texts::DroppedStyles);
    } else if (key == "publisher" || key == "publication") {
      dropped_.insert(texts::DroppedPublisher);
    } else {
      dropped_.insert(texts::DroppedOther);
    }
  }

  void ReadGrid(std::vector<std::string> grid) {
    // The rows become Windows-1252 first, so that one byte is one cell. In UTF-8 an "É" takes two
    // bytes and would make its row look too wide.
    for (auto& row : grid) {
      bool replaced = false;
      row = Windows1252Replacing(row, replaced);
    }
    if (grid.empty()) {
      throw Refusal{texts::XdNoGrid};
    }
    const std::size_t width = grid[0].size();
    for (auto& row : grid) {
      if (row.size() != width) {
        throw Refusal{texts::XdRagged};
      }
    }
    const int cols = static_cast<int>(width);
    const int rows = static_cast<int>(grid.size());
    if (cols < MinCols || cols > MaxCols || rows < MinRows || rows > MaxRows) {
      throw Refusal{texts::BadSizeBefore + std::to_string(cols) + "x" + std::to_string(rows) +
                    texts::BadSizeAfter};
    }
    crossword_ = ExchangeCrossword::Blank(cols, rows);
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        const auto ch = static_cast<unsigned char>(grid[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
        const std::string where = CellName(c, r);
        // A black cell is marked in both the solution and the player's letters. A white cell sets
        // only the solution, since the format carries no player's letters.
        if (ch == Block) {
          crossword_.Cell(c, r) = '*';
          crossword_.Answer(c, r) = '*';
        } else if (ch == Unfilled) {
          crossword_.Cell(c, r) = '.';
        } else if (ch == Omitted) {
          throw Refusal{texts::IpuzOmittedCellBefore + where + texts::IpuzOmittedCellAfter};
        } else if (std::isdigit(ch) != 0) {
          throw Refusal{texts::RebusBefore + where + texts::RebusAfter};
        } else if (auto letter = PlainLetter(ch)) {
          crossword_.Cell(c, r) = *letter;
        } else {
          throw Refusal{texts::BadLetterBefore + where + texts::BadLetterAfter};
        }
      }
    }
    // Author and date were read before the grid but are stored only now, because Blank has just
    // replaced the whole crossword.
    if (author_) {
      crossword_.author = author_;
    }
    crossword_.date = date_;
    // The word starts depend on the black cells, so they are computed once all cells are in place.
    words_ = WordStarts(crossword_);
  }

  // "A12. text ~ ANSWER"; false when the line is not a clue.
  bool ReadClue(const std::string& line) {
    if (line.size() < 3 || (line[0] != 'A' && line[0] != 'D')) {
      return false;
    }
    const int dir = line[0] == 'A' ? Across : Down;
    std::size_t at = 1;
    // Stops after five digits, which keeps stoi below at 99999 or less. With a sixth digit the
    // character at this position is not a dot, and the line is no clue.
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])) != 0 && at < 6) {
      ++at;
    }
    if (at == 1 || at >= line.size() || line[at] != '.') {
      return false;
    }
    const int number = std::stoi(line.substr(1, at - 1));
    std::string rest = line.substr(at + 1);
    if (!rest.empty() && rest[0] == ' ') {
      rest.erase(0, 1);
    }
    std::string clue = rest;
    std::string answer;
    // The last mark counts, so a clue may contain " ~ " itself. In "Sea ~ MARE" the mark is at 3:
    // the clue is "Sea" and the answer starts at 3 + 3 = 6.
    if (const std::size_t mark = rest.rfind(AnswerMark); mark != std::string::npos) {
      clue = rest.substr(0, mark);
      answer = rest.substr(mark + AnswerMark.size());
    } else if (rest.rfind("~ ", 0) == 0 || rest == "~") {
      clue.clear();
      answer = rest.size() > 2 ? rest.substr(2) : std::string();
    }
    const std::string name = ClueName(number, dir);
    // Direction and number together identify a clue, so A1 and D1 may both occur.
    if (!seen_.insert({dir, number}).second) {
      throw Refusal{texts::ClueWithoutWordBefore + name + texts::ClueTwiceAfter};
    }
    ++clues_;
    const std::string text = Decoded(clue, name);
    if (!text.empty()) {
      crossword_.Clues(dir)[number] = text;
    }
    // The answer waits until all clues are read; CheckAnswers compares it later.
    answers_.push_back({dir, number, answer});
    return true;
  }

  // A given answer must be the grid's word where the grid has letters.
  void CheckAnswers() const {
    for (const auto& given : answers_) {
      for (const WordStart& word : words_) {
        if (word.dir != given.dir || word.number != given.number) {
          continue;
        }
        std::string answer = given.answer;
        // Answers of several words may be given with spaces, which have no cells in the grid.
        answer.erase(std::remove(answer.begin(), answer.end(), ' '), answer.end());
        const std::string grid = AnswerOf(crossword_, word);
        // An empty answer claims nothing and is skipped. One of another length cannot be matched
        // cell by cell, so the refusal names the word's first cell.
        if (answer.empty() || answer.size() != grid.size()) {
          if (!answer.empty()) {
            throw Refusal{texts::IpuzSolutionMismatchBefore + CellName(word.col, word.row) +
                          texts::IpuzSolutionMismatchAfter};
          }
          continue;
        }
        for (std::size_t k = 0; k < grid.size(); ++k) {
          const auto letter = PlainLetter(static_cast<unsigned char>(answer[k]));
          // An unfilled cell accepts any answer. Elsewhere a character without a plain letter
          // compares unequal and refuses as well. With "MA.E" in the grid, "MARE" passes and
          // "MORE" is refused at its second cell.
          if (grid[k] != '.' && letter != grid[k]) {
            const int c = word.dir == Across ? word.col + static_cast<int>(k) : word.col;
            const int r = word.dir == Across ? word.row : word.row + static_cast<int>(k);
            throw Refusal{texts::IpuzSolutionMismatchBefore + CellName(c, r) + texts::IpuzSolutionMismatchAfter};
          }
        }
      }
    }
  }

  struct GivenAnswer {
    int dir;
    int number;
    std::string answer;
  };

  ExchangeCrossword crossword_;
  std::vector<WordStart> words_;
  // Stays unset without an Author header, which differs from a header with an empty value.
  std::optional<std::string> author_;
  std::optional<std::string> date_;
  // A set, so several headers of one kind are named once.
  std::set<std::string> dropped_;
  // Used only for its list of notes; Read moves that list into the result it builds.
  ImportResult notes_;
  std::set<std::pair<int, int>> seen_;
  std::vector<GivenAnswer> answers_;
  // While this is zero, a line that is not a clue refuses the file instead of starting the notes.
  int clues_ = 0;
};

}  // namespace

std::string WriteXd(const ExchangeCrossword& crossword, std::vector<std::string>&) {
  std::string out;
  if (!crossword.title.empty()) {
    out += "Title: " + Utf8FromWindows1252(crossword.title) + "\n";
  }
  // Written even without an author, so at least one header always stands before the grid.
  out += "Author: " + Utf8FromWindows1252(crossword.author.value_or("")) + "\n";
  if (crossword.date) {
    out += "Date: " + Utf8FromWindows1252(IsoDate(*crossword.date)) + "\n";
  }
  out += "\n\n";
  for (int r = 1; r <= crossword.rows; ++r) {
    for (int c = 1; c <= crossword.cols; ++c) {
      const char cell = crossword.Cell(c, r);
      out += cell == '*' ? Block : cell == '.' ? Unfilled : cell;
    }
    out += "\n";
  }
  for (int dir : {Across, Down}) {
    // The line before has already ended, so each "\n" here is a blank line: two after the grid,
    // one between the clue lists.
    out += dir == Across ? "\n\n" : "\n";
    for (const WordStart& word : WordStarts(crossword)) {
      if (word.dir != dir) {
        continue;
      }
      const std::string clue = Utf8FromWindows1252(ClueOf(crossword, word));
      out += std::string(dir == Across ? "A" : "D") + std::to_string(word.number) + ". " + clue +
             (clue.empty() ? "~ " : " ~ ") + AnswerOf(crossword, word) + "\n";
    }
  }
  return out;
}

ImportResult ReadXd(std::string_view text) {
  // Checked first, before the text is copied into lines.
  if (text.size() > MaxXdBytes) {
    return ImportResult::Refused(texts::TooLarge);
  }
  try {
    return XdReader().Read(text);
  } catch (const Refusal& refusal) {
    return ImportResult::Refused(refusal.text);
  }
}

}  // namespace crossword
