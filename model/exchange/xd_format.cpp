#include "model/exchange/xd_format.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "model/base/windows1252.h"
#include "model/exchange/exchange_texts.h"

namespace crossword {
namespace {

namespace texts = exchange_texts;

constexpr char Block = '#';
constexpr char Unfilled = '.';
constexpr char Omitted = '_';
constexpr std::string_view AnswerMark = " ~ ";
constexpr std::string_view SectionMark = "## ";
// The longest piece of a line a message quotes.
constexpr std::size_t QuotedLength = 40;

// Moves the year (characters 6 to 9), month (3 and 4) and day (0 and 1) into ISO order. The
// positions hold only when ImportedDate gives the text back unchanged; any other date is returned
// as it is.
std::string IsoDate(const std::string& dayFirst) {
  if (auto date = ImportedDate(dayFirst); date && *date == dayFirst) {
    return dayFirst.substr(6, 4) + "-" + dayFirst.substr(3, 2) + "-" + dayFirst.substr(0, 2);
  }
  return dayFirst;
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

std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return std::string();
  }
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

bool IsBlankLine(const std::string& line) { return Trimmed(line).empty(); }

std::string Lower(std::string text) {
  // The character is taken as unsigned because tolower is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return text;
}

// A piece of a line of the file that a message can quote: valid UTF-8 whatever the file held.
std::string Quoted(const std::string& utf8) {
  bool replaced = false;
  return Utf8FromWindows1252(Windows1252Replacing(utf8, replaced).substr(0, QuotedLength));
}

// The text of a clue without the format's markup: "{/word/}" (italic),
// "{*word*}", "{_word_}", "{-word-}", "{~word~}", "{^word^}" and the link
// "{@word|address@}" keep their word; a backslash separates the lines of a
// clue of several.
std::string WithoutMarkup(const std::string& clue) {
  static constexpr std::string_view Markers = "/*_-~^@";
  std::string out;
  for (std::size_t at = 0; at < clue.size(); ++at) {
    if (clue[at] == '{' && at + 1 < clue.size() && Markers.find(clue[at + 1]) != std::string_view::npos) {
      const std::string close = std::string(1, clue[at + 1]) + "}";
      const std::size_t end = clue.find(close, at + 2);
      if (end != std::string::npos) {
        std::string inside = clue.substr(at + 2, end - at - 2);
        if (clue[at + 1] == '@') {
          inside = inside.substr(0, inside.find('|'));
        }
        out += inside;
        at = end + 1;
        continue;
      }
    }
    out += clue[at] == '\\' ? ' ' : clue[at];
  }
  return out;
}

// "A12." or "A12 ^": the direction and number a clue line starts with.
struct ClueStart {
  int dir = Across;
  int number = 0;
  std::size_t rest = 0;  // where the text after the mark begins
  bool metadata = false;
};

std::optional<ClueStart> ClueStartOf(const std::string& line) {
  if (line.size() < 3 || (std::toupper(static_cast<unsigned char>(line[0])) != 'A' &&
                          std::toupper(static_cast<unsigned char>(line[0])) != 'D')) {
    return std::nullopt;
  }
  std::size_t at = 1;
  while (at < line.size() && at < 6 && std::isdigit(static_cast<unsigned char>(line[at])) != 0) {
    ++at;
  }
  if (at == 1 || at >= line.size()) {
    return std::nullopt;
  }
  ClueStart start;
  start.dir = std::toupper(static_cast<unsigned char>(line[0])) == 'A' ? Across : Down;
  start.number = std::stoi(line.substr(1, at - 1));
  if (line[at] == '.') {
    start.rest = at + 1;
  } else if (line.compare(at, 2, " ^") == 0) {
    start.metadata = true;
    start.rest = at + 2;
  } else {
    return std::nullopt;
  }
  return start;
}

// Thrown from any depth of the reading; ReadXd turns its text into the refused result.
struct Refusal {
  std::string text;
};

[[noreturn]] void RefuseClueLine(const std::string& line) {
  throw Refusal{texts::XdBadClueBefore + Quoted(line) + texts::XdBadClueAfter};
}

// The parts of an XD file, in either of the format's two syntaxes.
struct XdParts {
  std::vector<std::string> headers;
  std::vector<std::string> grid;   // the rows, without blanks around them
  std::vector<std::string> clues;  // clue lines and clue metadata lines
  std::set<std::string> dropped;
};

// The file's lines without the comments ("<!-- ... -->") some tools write.
std::vector<std::string> WithoutComments(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  bool inside = false;
  for (const std::string& line : lines) {
    const std::string trimmed = Trimmed(line);
    if (!inside && trimmed.rfind("<!--", 0) == 0) {
      inside = trimmed.size() < 7 || trimmed.compare(trimmed.size() - 3, 3, "-->") != 0;
      continue;
    }
    if (inside) {
      inside = trimmed.size() < 3 || trimmed.compare(trimmed.size() - 3, 3, "-->") != 0;
      continue;
    }
    kept.push_back(line);
  }
  return kept;
}

// The title of a "## Title" line, in lower case; nothing for any other line.
std::optional<std::string> SectionTitle(const std::string& line) {
  if (line.rfind(SectionMark, 0) != 0) {
    return std::nullopt;
  }
  return Lower(Trimmed(line.substr(SectionMark.size())));
}

bool HasGridSection(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    const auto title = SectionTitle(line);
    return title && title->rfind("grid", 0) == 0;
  });
}

// "## Metadata", "## Grid", "## Clues" in any order; other sections are
// named as dropped, bars in a design section refuse the file.
XdParts SplitSections(const std::vector<std::string>& lines) {
  XdParts parts;
  std::string section;
  for (const std::string& line : lines) {
    if (const auto title = SectionTitle(line)) {
      section = *title;
      continue;
    }
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty()) {
      continue;
    }
    if (section.rfind("metadata", 0) == 0 || section == "meta") {
      parts.headers.push_back(trimmed);
    } else if (section.rfind("grid", 0) == 0) {
      parts.grid.push_back(trimmed);
    } else if (section.rfind("clues", 0) == 0) {
      if (!ClueStartOf(trimmed)) {
        RefuseClueLine(trimmed);
      }
      parts.clues.push_back(trimmed);
    } else if (section.rfind("notes", 0) == 0) {
      parts.dropped.insert(texts::DroppedNotes);
    } else if (section.rfind("design", 0) == 0) {
      if (Lower(trimmed).find("bar-") != std::string::npos) {
        throw Refusal{texts::Bars};
      }
      parts.dropped.insert(texts::DroppedStyles);
    } else {
      parts.dropped.insert(texts::DroppedOther);
    }
  }
  return parts;
}

// Headers, the grid, the clues and the notes, one after the other with blank
// lines between them.
XdParts SplitClassic(const std::vector<std::string>& lines) {
  XdParts parts;
  std::size_t at = 0;
  const auto skipBlank = [&] {
    while (at < lines.size() && IsBlankLine(lines[at])) {
      ++at;
    }
  };
  skipBlank();
  // The first block is the headers when it starts with one; a grid row has
  // no colon, so a later block of nothing but headers belongs to them too.
  const auto headerBlock = [&lines](std::size_t from) {
    for (std::size_t k = from; k < lines.size() && !IsBlankLine(lines[k]); ++k) {
      if (lines[k].find(':') == std::string::npos) {
        return false;
      }
    }
    return true;
  };
  bool first = at < lines.size() && lines[at].find(':') != std::string::npos;
  while (at < lines.size() && (first || headerBlock(at))) {
    for (; at < lines.size() && !IsBlankLine(lines[at]); ++at) {
      parts.headers.push_back(Trimmed(lines[at]));
    }
    skipBlank();
    first = false;
  }
  for (; at < lines.size() && !IsBlankLine(lines[at]); ++at) {
    parts.grid.push_back(Trimmed(lines[at]));
  }
  for (; at < lines.size(); ++at) {
    const std::string trimmed = Trimmed(lines[at]);
    if (trimmed.empty()) {
      continue;
    }
    if (!ClueStartOf(trimmed)) {
      if (parts.clues.empty()) {
        RefuseClueLine(trimmed);
      }
      // What follows the clues is the file's notes.
      parts.dropped.insert(texts::DroppedNotes);
      break;
    }
    parts.clues.push_back(trimmed);
  }
  return parts;
}

// Builds the crossword from the parts of a file. A "." is an empty cell as
// the format describes it, or a block as the tools that write "." for
// blocks mean it (`dotIsBlock`).
class XdReader {
 public:
  XdReader(const XdParts& parts, bool dotIsBlock) : parts_(parts), dotIsBlock_(dotIsBlock) {}

  ImportResult Read() {
    std::set<std::string> dropped = parts_.dropped;
    dropped_.swap(dropped);
    for (const std::string& header : parts_.headers) {
      ReadHeader(header);
    }
    ReadGrid();
    for (const std::string& line : parts_.clues) {
      ReadClue(line);
    }
    CheckAnswers();
    ImportResult result;
    result.crossword = std::move(crossword_);
    result.dropped.assign(dropped_.begin(), dropped_.end());
    result.notes = std::move(notes_.notes);
    return result;
  }

 private:
  std::string Decoded(const std::string& utf8, const std::string& where) {
    return Windows1252Noting(utf8, where, notes_);
  }

  void ReadHeader(const std::string& line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      dropped_.insert(texts::DroppedOther);
      return;
    }
    const std::string key = Lower(Trimmed(line.substr(0, colon)));
    std::string value = Trimmed(line.substr(colon + 1));
    // What some tools write for a field the source left empty.
    if (Lower(value) == "n/a") {
      value.clear();
    }
    if (key == "author") {
      if (!value.empty()) {
        author_ = Decoded(value, texts::AuthorName);
      }
    } else if (key == "date") {
      if (auto date = ImportedDate(value)) {
        date_ = *date;
      } else if (!value.empty()) {
        notes_.notes.push_back(texts::NoteDateBefore + Quoted(value) + texts::NoteDateAfter);
      }
    } else if (key == "rebus") {
      throw Refusal{texts::XdRebus};
    } else if (key == "form") {
      if (Lower(value) == "barred") {
        throw Refusal{texts::Bars};
      }
      dropped_.insert(texts::DroppedOther);
    } else if (value.empty()) {
      return;
    } else if (key == "title") {
      dropped_.insert(texts::DroppedTitle);
    } else if (key == "editor") {
      dropped_.insert(texts::DroppedEditor);
    } else if (key == "copyright") {
      dropped_.insert(texts::DroppedCopyright);
    } else if (key == "description") {
      dropped_.insert(texts::DroppedIntro);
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

  void ReadGrid() {
    std::vector<std::string> grid;
    for (const auto& row : parts_.grid) {
      bool replaced = false;
      grid.push_back(Windows1252Replacing(row, replaced));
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
    bool omitted = false;
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        const auto ch = static_cast<unsigned char>(grid[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
        const std::string where = CellName(c, r);
        if (ch == Block || ch == Omitted || (ch == Unfilled && dotIsBlock_)) {
          crossword_.Cell(c, r) = '*';
          crossword_.Answer(c, r) = '*';
          omitted = omitted || ch == Omitted;
        } else if (ch == Unfilled) {
          crossword_.Cell(c, r) = '.';
        } else if (std::isdigit(ch) != 0) {
          throw Refusal{texts::RebusBefore + where + texts::RebusAfter};
        } else if (auto letter = PlainLetter(ch)) {
          crossword_.Cell(c, r) = *letter;
        } else {
          throw Refusal{texts::BadLetterBefore + where + texts::BadLetterAfter};
        }
      }
    }
    if (omitted) {
      notes_.notes.push_back(texts::NoteOmittedAsBlack);
    }
    if (author_) {
      crossword_.author = author_;
    }
    crossword_.date = date_;
    words_ = WordStarts(crossword_);
  }

  // "A12. text ~ ANSWER", or "A12 ^Key: value" (metadata of the clue).
  void ReadClue(const std::string& line) {
    const ClueStart start = *ClueStartOf(line);
    if (start.metadata) {
      dropped_.insert(texts::DroppedOther);
      return;
    }
    const std::string rest = Trimmed(line.substr(start.rest));
    std::string clue = rest;
    std::string answer;
    if (const std::size_t mark = rest.rfind(AnswerMark); mark != std::string::npos) {
      clue = rest.substr(0, mark);
      answer = rest.substr(mark + AnswerMark.size());
    } else if (rest.rfind("~ ", 0) == 0 || rest == "~") {
      // How earlier versions of ours wrote a word without definition.
      clue.clear();
      answer = rest.size() > 2 ? rest.substr(2) : std::string();
    }
    const std::string name = ClueName(start.number, start.dir);
    if (!seen_.insert({start.dir, start.number}).second) {
      throw Refusal{texts::ClueWithoutWordBefore + name + texts::ClueTwiceAfter};
    }
    const bool isWord = std::any_of(words_.begin(), words_.end(), [&start](const WordStart& word) {
      return word.dir == start.dir && word.number == start.number;
    });
    if (!isWord) {
      throw Refusal{texts::ClueWithoutWordBefore + name + texts::ClueWithoutWordAfter};
    }
    const std::string text = Trimmed(Decoded(WithoutMarkup(clue), name));
    if (!text.empty()) {
      crossword_.Clues(start.dir)[start.number] = text;
    }
    answers_.push_back({start.dir, start.number, Trimmed(answer)});
  }

  // A given answer must be the grid's word where the grid has letters.
  void CheckAnswers() const {
    for (const auto& given : answers_) {
      for (const WordStart& word : words_) {
        if (word.dir != given.dir || word.number != given.number) {
          continue;
        }
        std::string answer = given.answer;
        answer.erase(std::remove(answer.begin(), answer.end(), ' '), answer.end());
        const std::string grid = WordLetters(crossword_, word);
        if (answer.empty()) {
          continue;
        }
        if (answer.size() != grid.size()) {
          throw Refusal{texts::IpuzSolutionMismatchBefore + CellName(word.col, word.row) +
                        texts::IpuzSolutionMismatchAfter};
        }
        for (std::size_t k = 0; k < grid.size(); ++k) {
          const auto letter = PlainLetter(static_cast<unsigned char>(answer[k]));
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

  const XdParts& parts_;
  const bool dotIsBlock_;
  ExchangeCrossword crossword_;
  std::vector<WordStart> words_;
  std::optional<std::string> author_;
  std::optional<std::string> date_;
  std::set<std::string> dropped_;
  ImportResult notes_;
  std::set<std::pair<int, int>> seen_;
  std::vector<GivenAnswer> answers_;
};

ImportResult Build(const XdParts& parts, bool dotIsBlock) {
  try {
    return XdReader(parts, dotIsBlock).Read();
  } catch (const Refusal& refusal) {
    return ImportResult::Refused(refusal.text);
  }
}

// The headers, "key: value", that a file of `crossword` has.
std::vector<std::string> Headers(const ExchangeCrossword& crossword) {
  std::vector<std::string> headers;
  if (!crossword.title.empty()) {
    headers.push_back("Title: " + Utf8FromWindows1252(crossword.title));
  }
  if (crossword.author && !crossword.author->empty()) {
    headers.push_back("Author: " + Utf8FromWindows1252(*crossword.author));
  }
  if (crossword.date && !crossword.date->empty()) {
    headers.push_back("Date: " + Utf8FromWindows1252(IsoDate(*crossword.date)));
  }
  return headers;
}

}  // namespace

std::string WriteXd(const ExchangeCrossword& crossword, std::vector<std::string>&) {
  // Each section title stands at the end of a block of lines, not alone
  // between blank lines, so that a reader of the older syntax, which splits
  // the file at blank lines, still finds headers, grid and clues.
  std::string out;
  const std::vector<std::string> headers = Headers(crossword);
  if (!headers.empty()) {
    out += "## Metadata\n";
    for (const auto& header : headers) {
      out += header + "\n";
    }
  }
  out += "## Grid\n\n";
  for (int r = 1; r <= crossword.rows; ++r) {
    for (int c = 1; c <= crossword.cols; ++c) {
      const char cell = crossword.Cell(c, r);
      out += cell == '*' ? Block : cell == '.' ? Unfilled : cell;
    }
    out += "\n";
  }
  // A word without definition has no line: the format has no empty clue.
  std::string lists[2];
  for (const WordStart& word : WordStarts(crossword)) {
    const std::string clue = Utf8FromWindows1252(ClueOf(crossword, word));
    if (!clue.empty()) {
      lists[word.dir == Across ? 0 : 1] += std::string(word.dir == Across ? "A" : "D") +
                                           std::to_string(word.number) + ". " + clue + std::string(AnswerMark) +
                                           WordLetters(crossword, word) + "\n";
    }
  }
  if (!lists[0].empty() || !lists[1].empty()) {
    out += "\n## Clues\n" + lists[0] + (!lists[0].empty() && !lists[1].empty() ? "\n" : "") + lists[1];
  }
  return out;
}

ImportResult ReadXd(std::string_view text) {
  if (text.size() > MaxXdBytes) {
    return ImportResult::Refused(texts::TooLarge);
  }
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    text.remove_prefix(3);
  }
  XdParts parts;
  try {
    const std::vector<std::string> lines = WithoutComments(Lines(text));
    parts = HasGridSection(lines) ? SplitSections(lines) : SplitClassic(lines);
  } catch (const Refusal& refusal) {
    return ImportResult::Refused(refusal.text);
  }
  ImportResult read = Build(parts, /*dotIsBlock=*/false);
  // A grid without "#" whose clues do not fit it with "." as empty cells
  // was written by a tool that marks blocks with ".".
  const bool hasBlock = std::any_of(parts.grid.begin(), parts.grid.end(), [](const std::string& row) {
    return row.find(Block) != std::string::npos;
  });
  if (!read.crossword && !hasBlock) {
    ImportResult blocks = Build(parts, /*dotIsBlock=*/true);
    if (blocks.crossword) {
      return blocks;
    }
  }
  return read;
}

}  // namespace crossword
