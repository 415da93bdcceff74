/*
 * Converts between the exchange crossword and ipuz JSON text. Writing fills an ordered JSON
 * document from the grid, its numbering and its clues, then lays it out by hand. Reading checks
 * the size, strips a call around the JSON, parses it under a nesting limit and hands the document
 * to a reader object. That reader works in a fixed order, because the grid shape, the marks for
 * black and empty cells and the labels read first are what the later steps are checked against. A
 * problem found on the way is thrown as a Refusal and becomes a refused ImportResult at the entry
 * point.
 */
#include "model/exchange/ipuz_format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <utility>

#include "model/base/windows1252.h"
#include "model/exchange/crossword_transfer.h"
#include "model/exchange/exchange_texts.h"
#include "model/exchange/html_text.h"

namespace crossword {
namespace {

namespace texts = exchange_texts;
using nlohmann::json;
using nlohmann::ordered_json;

constexpr int MaxNesting = 32;
// Written as the "block" field and in the cells themselves, and also the mark assumed when a file
// being read names none.
constexpr const char* Block = "#";

// Thrown from any depth of the reading, the parser's callback included, and caught in ReadIpuz. It
// does not derive from a JSON exception, so it needs a catch clause of its own.
struct Refusal {
  std::string text;
};

[[noreturn]] void Refuse(std::string text) { throw Refusal{std::move(text)}; }
[[noreturn]] void WrongType(const std::string& field) {
  Refuse(texts::IpuzWrongTypeBefore + field + texts::IpuzWrongTypeAfter);
}

// Writing ------------------------------------------------------------------

ordered_json Letter(char ch) { return std::string(1, ch); }

// The lines of a list: one element per line at `indent`.
std::string ListLines(const ordered_json& list, const std::string& indent) {
  // With indent "  " the list [[1,2],[3,0]] gives "[", then "    [1,2]," and "    [3,0]", then "
  // ]", each on its own line. An empty list stays "[]".
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    out += (i == 0 ? "\n" : ",\n") + indent + "  " + list[i].dump();
  }
  return out + (list.empty() ? "]" : "\n" + indent + "]");
}

// Pretty JSON that keeps a grid row or a clue on one line, so the file
// reads like the crossword.
std::string Layout(const ordered_json& doc) {
  std::string out = "{";
  bool first = true;
  // An ordered_json iterates in insertion order, so the fields appear in the file in the order
  // WriteIpuz assigned them.
  for (const auto& [key, value] : doc.items()) {
    out += (first ? "\n  " : ",\n  ") + ordered_json(key).dump() + ": ";
    first = false;
    // Only a list of lists is spread over lines: the grids qualify, while "kind", a list of
    // strings, falls through to a plain dump on one line.
    if (value.is_array() && !value.empty() && value[0].is_array()) {
      out += ListLines(value, "  ");
    } else if (key == "clues") {
      // The clues are an object of lists, one level deeper than a grid, so their entries need a
      // loop of their own and a wider indent.
      out += "{";
      bool firstList = true;
      for (const auto& [direction, list] : value.items()) {
        out += (firstList ? "\n    " : ",\n    ") + ordered_json(direction).dump() + ": " +
               ListLines(list, "    ");
        firstList = false;
      }
      out += "\n  }";
    } else {
      out += value.dump();
    }
  }
  return out + "\n}\n";
}

// Reading ------------------------------------------------------------------

// The text of a scalar as ipuz compares cell values: 0 and "0" are alike.
std::optional<std::string> ScalarText(const json& value) {
  // Null, booleans, fractions, lists and objects have no text here. The empty optional they give
  // equals no string, so such values match neither the block mark nor the empty mark.
  if (value.is_string()) {
    return value.get<std::string>();
  }
  if (value.is_number_integer()) {
    return std::to_string(value.get<long long>());
  }
  return std::nullopt;
}

// The defaults stand until ReadConventions replaces them with the file's own marks, which has to
// happen before any cell is read.
struct Conventions {
  std::string block = Block;
  std::string empty = "0";

  bool IsBlock(const json& value) const { return ScalarText(value) == block; }
  // "0" and the empty string count as empty even when the file names another mark: with "empty"
  // set to "-", the cells "-", 0 and "" are all empty.
  bool IsEmpty(const json& value) const {
    const auto text = ScalarText(value);
    return text == empty || text == "0" || text == "";
  }
};

// A positive cell number written as a number or as its digits; 0 for none.
std::optional<int> Label(const json& value) {
  if (value.is_number_unsigned() || value.is_number_integer()) {
    // Read as a wide integer first, so that the range test comes before the narrowing to int.
    const long long n = value.get<long long>();
    return n >= 0 && n < 100000 ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
  }
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    // At most five digits reach std::stoi, which therefore cannot overflow, and the limit agrees
    // with the numeric case: 99999 is the largest label either way. "007" gives 7, while "12a" and
    // "-3" give nothing.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](char ch) {
          return std::isdigit(static_cast<unsigned char>(ch)) != 0;
        })) {
      return std::nullopt;
    }
    return std::stoi(text);
  }
  return std::nullopt;
}

// For text that must survive unchanged: a character Windows-1252 lacks refuses the whole file with
// the caller's message. Refuse does not return, so the optional is dereferenced only when it holds
// a value.
std::string Windows1252OrRefuse(const std::string& utf8, const std::string& refusal) {
  auto bytes = Windows1252FromUtf8(utf8);
  if (!bytes) {
    Refuse(refusal);
  }
  return *bytes;
}

// One letter of a solution, saved or given value, as a grid letter.
char GridLetter(const std::string& utf8, int col, int row) {
  const std::string bad = texts::BadLetterBefore + CellName(col, row) + texts::BadLetterAfter;
  const std::string bytes = Windows1252OrRefuse(utf8, bad);
  // The length is taken after the conversion, where one character is one byte: an accented letter
  // is two bytes in UTF-8 but a single one here. Several letters are reported as a cell of more
  // than one letter; a mix of letters and other signs is reported as a bad letter.
  if (bytes.size() > 1) {
    const bool letters = std::all_of(bytes.begin(), bytes.end(), [](char ch) {
      return PlainLetter(static_cast<unsigned char>(ch)).has_value();
    });
    Refuse(letters ? texts::RebusBefore + CellName(col, row) + texts::RebusAfter : bad);
  }
  // An empty string has no first byte, so it is given no letter and refused below. Callers filter
  // out empty cells before they come here.
  const auto letter = bytes.empty() ? std::nullopt : PlainLetter(static_cast<unsigned char>(bytes[0]));
  if (!letter) {
    Refuse(bad);
  }
  return *letter;
}

// A black cell keeps the defaults of the other two fields. A label of 0 means that the cell shows
// no number.
struct PuzzleCell {
  bool black = false;
  int label = 0;
  std::optional<char> given;
};

// Serves for one Read: the sets and notes gather during the run and the crossword is moved out at
// the end. It keeps a reference to the document, which must outlive it.
class IpuzReader {
 public:
  explicit IpuzReader(const json& doc) : doc_(doc) {}

  ImportResult Read() {
    CheckKind();
    ReadConventions();
    const auto& dimensions = Field("dimensions");
    // The two keys are tested before they are indexed, because operator[] on a const JSON object
    // requires the key to exist.
    if (!dimensions.is_object() || !dimensions.contains("width") || !dimensions.contains("height") ||
        !dimensions["width"].is_number_integer() || !dimensions["height"].is_number_integer()) {
      WrongType("dimensions");
    }
    // Kept as long long until the range test has passed; only then is the cast to int below
    // certain to keep the value.
    const long long width = dimensions["width"].get<long long>();
    const long long height = dimensions["height"].get<long long>();
    if (width < MinCols || width > MaxCols || height < MinRows || height > MaxRows) {
      Refuse(texts::BadSizeBefore + std::to_string(width) + "x" + std::to_string(height) +
             texts::BadSizeAfter);
    }
    // Sets the rows and columns that ForEachCell measures each grid array against, so it must come
    // before any grid is read.
    crossword_ = ExchangeCrossword::Blank(static_cast<int>(width), static_cast<int>(height));

    // The puzzle decides which cells are black and what labels they carry. The solution, the saved
    // letters and the numbering check all compare with that, so it is read before them.
    ReadPuzzle();
    if (omitted_) {
      notes_.push_back(texts::NoteOmittedAsBlack);
    }
    // Read after the puzzle because it overwrites the given letters, including with blanks where
    // the solution has an empty cell.
    ReadLetters("solution", /*isSolution=*/true);
    ReadLetters("saved", /*isSolution=*/false);
    CheckNumbering();
    ReadClues();
    ReadTexts();
    NoteDroppedFields();

    ImportResult result;
    result.crossword = std::move(crossword_);
    // Collected in a set, so a kind of loss met in many cells is listed once.
    result.dropped.assign(dropped_.begin(), dropped_.end());
    result.notes = notes_;
    return result;
  }

 private:
  // A missing field comes back as a null value, so callers treat "absent" and "null" alike. The
  // null is static because a reference to it is returned.
  const json& Field(const char* name) const {
    static const json missing;
    auto it = doc_.find(name);
    return it == doc_.end() ? missing : *it;
  }

  void CheckKind() const {
    const auto& version = Field("version");
    // rfind with position 0 tests for a prefix, so any version number after it is accepted.
    if (!version.is_string() || version.get<std::string>().rfind("http://ipuz.org/v", 0) != 0) {
      WrongType("version");
    }
    const auto& kind = Field("kind");
    if (!kind.is_array()) {
      WrongType("kind");
    }
    // One crossword entry among several kinds is enough, but a diagramless entry refuses the file
    // wherever it stands. It has to be tested by itself, since its name also begins with the
    // general crossword prefix.
    bool crossword = false;
    for (const auto& entry : kind) {
      const std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
      // Its black cells are for the solver to find: the grid is not given.
      if (name.rfind("http://ipuz.org/crossword/diagramless", 0) == 0) {
        Refuse(texts::IpuzDiagramless);
      }
      crossword = crossword || name.rfind("http://ipuz.org/crossword", 0) == 0;
    }
    if (!crossword) {
      Refuse(texts::IpuzNotCrossword);
    }
  }

  void ReadConventions() {
    for (const char* name : {"block", "empty"}) {
      const auto& value = Field(name);
      if (value.is_null()) {
        continue;
      }
      // Kept as text, so a file may name its empty mark as 0 or "0" with the same effect. A list
      // or a boolean cannot be a mark and is refused.
      const auto text = ScalarText(value);
      if (!text) {
        WrongType(name);
      }
      (std::string(name) == "block" ? conventions_.block : conventions_.empty) = *text;
    }
  }

  // Every cell of the grid array `name`: height rows of width cells.
  template <typename Visit>
  void ForEachCell(const json& grid, const char* name, Visit visit) const {
    // A missing array arrives as null and is refused here too. This makes "puzzle" mandatory,
    // while ReadLetters returns earlier for an absent grid.
    if (!grid.is_array()) {
      WrongType(name);
    }
    // The row count, and further down each row's length, is checked before indexing. Positions
    // count from 1 in the crossword and from 0 in the JSON, hence the "- 1" on both.
    if (grid.size() != static_cast<std::size_t>(crossword_.rows)) {
      Refuse(texts::IpuzRagged);
    }
    for (int r = 1; r <= crossword_.rows; ++r) {
      const auto& row = grid[static_cast<std::size_t>(r - 1)];
      if (!row.is_array()) {
        WrongType(name);
      }
      if (row.size() != static_cast<std::size_t>(crossword_.cols)) {
        Refuse(texts::IpuzRagged);
      }
      for (int c = 1; c <= crossword_.cols; ++c) {
        visit(c, r, row[static_cast<std::size_t>(c - 1)]);
      }
    }
  }

  [[noreturn]] static void BadNumbering(int col, int row) {
    Refuse(texts::NumberingBefore + CellName(col, row) + texts::NumberingAfter);
  }

  PuzzleCell ReadPuzzleCell(int col, int row, const json& value) {
    PuzzleCell cell;
    // Points at the value itself, at its "cell" member or at the static 0 below, so one set of
    // tests serves plain cells and cells written as objects.
    const json* label = &value;
    if (value.is_object()) {
      static const json none = 0;
      // An object without "cell" is an ordinary white cell with no number. An object whose "cell"
      // is null is an omitted cell, the same as a bare null.
      label = value.contains("cell") ? &value["cell"] : &none;
      if (value.contains("style")) {
        const auto& style = value["style"];
        // Bars change where words end, so they refuse the file; any other style only affects looks
        // and is noted as dropped.
        if (style.is_object() && style.contains("barred")) {
          Refuse(texts::BarsAtBefore + CellName(col, row) + texts::BarsAtAfter);
        }
        dropped_.insert(texts::DroppedStyles);
      }
      if (value.contains("value") && !value["value"].is_null()) {
        if (!value["value"].is_string()) {
          WrongType("puzzle");
        }
        const std::string given = value["value"].get<std::string>();
        // A "value" equal to an empty mark is no letter and must not reach GridLetter, which would
        // refuse it.
        if (!given.empty() && !conventions_.IsEmpty(value["value"])) {
          cell.given = GridLetter(given, col, row);
        }
      }
    }
    // An omitted cell is outside the shape of the grid: a black cell keeps its words.
    if (label->is_null()) {
      omitted_ = true;
    }
    // The black test comes before the empty and number tests. With the default mark, "#" would
    // otherwise reach Label and be refused as a wrong number.
    if (label->is_null() || conventions_.IsBlock(*label)) {
      cell.black = true;
      return cell;
    }
    if (conventions_.IsEmpty(*label)) {
      return cell;
    }
    // What passes this test is an integer or a string, so a failure of Label below is a matter of
    // numbering and not of type.
    if (label->is_object() || label->is_array() || label->is_boolean() || label->is_number_float()) {
      WrongType("puzzle");
    }
    const auto number = Label(*label);
    if (!number) {
      BadNumbering(col, row);
    }
    cell.label = *number;
    return cell;
  }

  void ReadPuzzle() {
    labels_.Fill(0);
    // A given letter is stored as part of the solution grid and the player's grid starts blank. In
    // a file without "solution", the given letters are therefore the letters the crossword has.
    ForEachCell(Field("puzzle"), "puzzle", [this](int c, int r, const json& value) {
      const PuzzleCell cell = ReadPuzzleCell(c, r, value);
      crossword_.Cell(c, r) = cell.black ? '*' : cell.given.value_or('.');
      crossword_.Answer(c, r) = cell.black ? '*' : '.';
      labels_(c, r) = cell.label;
    });
  }

  // The solution replaces given letters; saved letters become the player's.
  void ReadLetters(const char* name, bool isSolution) {
    // Without the array the grid keeps what ReadPuzzle stored: given letters for the solution,
    // blanks for the player.
    const auto& grid = Field(name);
    if (grid.is_null()) {
      return;
    }
    ForEachCell(grid, name, [&](int c, int r, const json& raw) {
      // A cell may be an object that holds its letter under "value"; an object without that member
      // ends as a wrong type below.
      const json& value = raw.is_object() && raw.contains("value") ? raw["value"] : raw;
      const bool black = crossword_.Cell(c, r) == '*';
      char letter = '.';
      if (value.is_null() || conventions_.IsEmpty(value)) {
        letter = '.';
      } else if (conventions_.IsBlock(value)) {
        // A block mark over a white cell is a contradiction, and so is a letter over a black one.
        // An empty mark over a black cell is accepted, and the cell stays black.
        if (!black) {
          Refuse(texts::IpuzSolutionMismatchBefore + CellName(c, r) + texts::IpuzSolutionMismatchAfter);
        }
        return;
      } else if (value.is_string()) {
        letter = GridLetter(value.get<std::string>(), c, r);
      } else {
        WrongType(name);
      }
      if (black) {
        if (letter != '.') {
          Refuse(texts::IpuzSolutionMismatchBefore + CellName(c, r) + texts::IpuzSolutionMismatchAfter);
        }
        return;
      }
      (isSolution ? crossword_.Cell(c, r) : crossword_.Answer(c, r)) = letter;
    });
  }

  // Compares both ways: a label where our numbering has none fails, and so does a missing label,
  // read as 0, where it has one. Clues are stored by number, so a file numbered otherwise would
  // attach them to other words.
  void CheckNumbering() const {
    const GridNumbering numbering = NumberGrid(crossword_);
    for (int r = 1; r <= crossword_.rows; ++r) {
      for (int c = 1; c <= crossword_.cols; ++c) {
        if (labels_(c, r) != numbering.numbers(c, r)) {
          BadNumbering(c, r);
        }
      }
    }
  }

  static std::optional<int> DirectionOf(const std::string& key) {
    // Text after a colon is ignored, so "Across:Horizontal" is read as "across". Without a colon,
    // find gives npos and substr takes the whole key.
    std::string name = key.substr(0, key.find(':'));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (name == "across") {
      return Across;
    }
    if (name == "down") {
      return Down;
    }
    return std::nullopt;
  }

  void ReadClues() {
    const auto& clues = Field("clues");
    if (clues.is_null()) {
      return;
    }
    if (!clues.is_object()) {
      WrongType("clues");
    }
    // Keys that differ only in case or in the text after the colon feed the same direction, where
    // ReadClue refuses a number that comes twice.
    for (const auto& [key, list] : clues.items()) {
      const auto dir = DirectionOf(key);
      if (!dir) {
        Refuse(texts::IpuzDirectionBefore + key);
      }
      if (!list.is_array()) {
        WrongType("clues");
      }
      for (const auto& entry : list) {
        ReadClue(*dir, entry);
      }
    }
  }

  void ReadClue(int dir, const json& entry) {
    // Both pointers stay null for a form that is not recognised, so the single test further down
    // refuses every malformed clue.
    const json* number = nullptr;
    const json* text = nullptr;
    // The short form is [number, text]; elements after the second are ignored.
    if (entry.is_array() && entry.size() >= 2) {
      number = &entry[0];
      text = &entry[1];
    } else if (entry.is_object()) {
      number = entry.contains("number") ? &entry["number"] : nullptr;
      text = entry.contains("clue") ? &entry["clue"] : nullptr;
      for (const char* name : {"enumeration", "enumerations"}) {
        if (entry.contains(name)) {
          dropped_.insert(texts::DroppedEnumerations);
        }
      }
    }
    const auto n = number != nullptr ? Label(*number) : std::nullopt;
    // Label gives 0 for a cell without a number, but a clue has to belong to one, so 0 is refused
    // here.
    if (!n || *n == 0 || text == nullptr || !text->is_string()) {
      Refuse(texts::IpuzBadClue);
    }
    // The direction minus one is the index, so Across and Down must be 1 and 2. The number is
    // recorded even when the text turns out empty, so a second clue for it is still refused.
    if (!seen_[dir - 1].insert(*n).second) {
      Refuse(texts::ClueWithoutWordBefore + ClueName(*n, dir) + texts::ClueTwiceAfter);
    }
    // Entities are decoded before the conversion: "&euro;" becomes the euro sign, which is then
    // tested against Windows-1252.
    const std::string plain = PlainTextOfHtml(text->get<std::string>());
    const std::string bytes = Windows1252OrRefuse(
        plain, texts::ClueWithoutWordBefore + ClueName(*n, dir) + texts::ClueCharactersAfter);
    // An empty clue gets no entry in the map, as for a word without a definition.
    if (!bytes.empty()) {
      crossword_.Clues(dir)[*n] = bytes;
    }
  }

  void ReadTexts() {
    for (const char* name : {"author", "date", "title"}) {
      const auto& value = Field(name);
      if (value.is_null()) {
        continue;
      }
      if (!value.is_string()) {
        WrongType(name);
      }
      // Each break or tab becomes one blank, so the text keeps its length and the byte positions
      // stay the same.
      std::string text = OneLine(value.get<std::string>());
      const std::string name_ = name;
      if (name_ == "author") {
        crossword_.author = Windows1252OrRefuse(text, texts::AuthorCharacters);
      } else if (name_ == "date") {
        // An unreadable date does not refuse the file: its text goes into a note and the crossword
        // keeps no date from it.
        if (auto date = ImportedDate(text)) {
          crossword_.date = *date;
        } else if (!text.empty()) {
          notes_.push_back(texts::NoteDateBefore + text + texts::NoteDateAfter);
        }
      } else if (!text.empty()) {
        // The layout file has no title: the crossword is named when saved.
        // The title our programs write is only the file's name.
        crossword_.title = Windows1252FromUtf8(text).value_or("");
        // Depends on the origin field alone. A title that Windows-1252 cannot hold is left empty
        // above and does not refuse the file.
        if (!WrittenByUs()) {
          dropped_.insert(texts::DroppedTitle);
        }
      }
    }
  }

  bool WrittenByUs() const {
    const auto& origin = Field("origin");
    if (!origin.is_string()) {
      return false;
    }
    const std::string text = origin.get<std::string>();
    // The whole string must be equal, so an origin that merely contains one of our names does not
    // count.
    return text == ExchangeOrigin(ProgramKind::Editor) || text == ExchangeOrigin(ProgramKind::Solver);
  }

  void NoteDroppedFields() {
    // These names are compared exactly. A field spelled "Title" is not read by ReadTexts, so it is
    // rightly not found here and is reported as an other field.
    static const std::set<std::string> used = {"version", "kind",  "dimensions", "puzzle", "solution",
                                               "saved",   "clues", "author",     "date",   "title",
                                               "origin",  "block", "empty",      "charset"};
    for (const auto& [key, value] : doc_.items()) {
      // Null and empty strings carry nothing, so leaving them out is no loss worth reporting.
      if (used.count(key) != 0 || value.is_null() ||
          (value.is_string() && value.get<std::string>().empty())) {
        continue;
      }
      std::string lower = key;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
      if (lower == "notes" || lower == "annotation") {
        dropped_.insert(texts::DroppedNotes);
      } else if (lower == "styles") {
        dropped_.insert(texts::DroppedStyles);
      } else if (lower == "intro") {
        dropped_.insert(texts::DroppedIntro);
      } else if (lower == "explanation") {
        dropped_.insert(texts::DroppedExplanation);
      } else if (lower == "copyright") {
        dropped_.insert(texts::DroppedCopyright);
      } else if (lower == "publisher" || lower == "publication") {
        dropped_.insert(texts::DroppedPublisher);
      } else if (lower == "enumeration" || lower == "enumerations" || lower == "showenumerations") {
        dropped_.insert(texts::DroppedEnumerations);
      } else {
        // However many unknown fields there are, they share this one entry.
        dropped_.insert(texts::DroppedOther);
      }
    }
  }

 private:
  static std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char ch) { return ch == '\r' || ch == '\n' || ch == '\t'; }, ' ');
    return text;
  }

  const json& doc_;
  Conventions conventions_;
  ExchangeCrossword crossword_;
  // The numbers the file gives, kept apart from the crossword until CheckNumbering compares them
  // with ours.
  CellArray<int> labels_;
  bool omitted_ = false;
  std::set<std::string> dropped_;
  std::vector<std::string> notes_;
  std::set<int> seen_[2];
};

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// The object inside "ipuz({...})" (a call around the JSON, which the format
// allows for files loaded by web pages); any other text as it is.
std::string_view WithoutJsonpWrapper(std::string_view text) {
  // Plain JSON starts with "{", which cannot belong to a name, so the scan for one ends at once
  // and the text is returned untouched.
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) {
    ++first;
  }
  std::size_t name = first;
  while (name < text.size() && (std::isalnum(static_cast<unsigned char>(text[name])) != 0 ||
                                text[name] == '_' || text[name] == '$' || text[name] == '.')) {
    ++name;
  }
  if (name == first || name >= text.size() || text[name] != '(') {
    return text;
  }
  std::size_t last = text.size();
  while (last > name && IsBlank(text[last - 1])) {
    --last;
  }
  // One semicolon may follow the call, with blanks on either side of it, hence the second loop
  // over blanks below.
  if (last > name && text[last - 1] == ';') {
    --last;
  }
  while (last > name && IsBlank(text[last - 1])) {
    --last;
  }
  // The first test makes sure that the closing parenthesis found is not before or at the opening
  // one, so the length computed below cannot wrap around.
  if (last <= name + 1 || text[last - 1] != ')') {
    return text;
  }
  // For "ipuz({})" the parenthesis is at 4 and the end at 8, so 2 characters from 5 are taken:
  // "{}". The result is a view into the caller's text, not a copy.
  return text.substr(name + 1, last - name - 2);
}

}  // namespace

std::string WriteIpuz(const ExchangeCrossword& crossword, const std::string& origin) {
  // Decides where the letters go: into "solution" when each cell has one, otherwise into the
  // puzzle cells as given values.
  const bool complete = crossword.IsComplete();
  const GridNumbering numbering = NumberGrid(crossword);
  ordered_json doc;
  doc["version"] = "http://ipuz.org/v2";
  doc["kind"] = ordered_json::array({"http://ipuz.org/crossword#1"});
  doc["origin"] = origin;
  doc["title"] = Utf8FromWindows1252(crossword.title);
  // The author is written even when absent, as "", whereas the date is left out altogether when
  // there is none.
  doc["author"] = Utf8FromWindows1252(crossword.author.value_or(""));
  if (crossword.date) {
    doc["date"] = Utf8FromWindows1252(MonthFirstDate(*crossword.date));
  }
  doc["block"] = Block;
  doc["empty"] = "0";
  doc["dimensions"] = {{"width", crossword.cols}, {"height", crossword.rows}};

  // The three grids are built side by side in one pass. The last two are attached only if they are
  // wanted, but a black cell goes into all three so that the rows stay equally long.
  ordered_json puzzle = ordered_json::array();
  ordered_json solution = ordered_json::array();
  ordered_json saved = ordered_json::array();
  for (int r = 1; r <= crossword.rows; ++r) {
    ordered_json puzzleRow = ordered_json::array();
    ordered_json solutionRow = ordered_json::array();
    ordered_json savedRow = ordered_json::array();
    for (int c = 1; c <= crossword.cols; ++c) {
      const char cell = crossword.Cell(c, r);
      if (cell == '*') {
        puzzleRow.push_back(Block);
        solutionRow.push_back(Block);
        savedRow.push_back(Block);
        continue;
      }
      const int number = numbering.numbers(c, r);
      if (!complete && cell != '.') {
        // In an incomplete grid an "A" in cell 3 becomes {"cell":3,"value":"A"}, which
        // ReadPuzzleCell turns back into label 3 and a given letter.
        puzzleRow.push_back({{"cell", number}, {"value", Letter(cell)}});
      } else {
        puzzleRow.push_back(number);
      }
      solutionRow.push_back(Letter(cell));
      const char answer = crossword.Answer(c, r);
      // The number 0 is the empty mark declared above; the reader compares it as text, so 0 and
      // "0" match.
      savedRow.push_back(answer == '.' ? ordered_json(0) : Letter(answer));
    }
    puzzle.push_back(std::move(puzzleRow));
    solution.push_back(std::move(solutionRow));
    saved.push_back(std::move(savedRow));
  }
  doc["puzzle"] = std::move(puzzle);
  if (complete) {
    doc["solution"] = std::move(solution);
  }
  if (crossword.HasAnswers()) {
    doc["saved"] = std::move(saved);
  }

  ordered_json across = ordered_json::array();
  ordered_json down = ordered_json::array();
  // Goes through the words and not the stored clues, so a word without a definition still gets its
  // entry. Escaping makes "<" or "&" in a clue survive the removal of tags when the file is read
  // again.
  for (const WordStart& word : WordStarts(crossword)) {
    (word.dir == Across ? across : down)
        .push_back({word.number, EscapeHtml(Utf8FromWindows1252(ClueOf(crossword, word)))});
  }
  doc["clues"] = {{"Across", std::move(across)}, {"Down", std::move(down)}};
  return Layout(doc);
}

ImportResult ReadIpuz(std::string_view file) {
  if (file.size() > MaxIpuzBytes) {
    return ImportResult::Refused(texts::TooLarge);
  }
  const std::string_view text = WithoutJsonpWrapper(file);
  try {
    // The callback sees each list or object as it opens, so deep nesting stops the parse early.
    // The Refusal thrown there leaves json::parse and reaches the catch below.
    const json doc = json::parse(text.begin(), text.end(), [](int depth, json::parse_event_t event, json&) {
      if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
          depth > MaxNesting) {
        Refuse(texts::IpuzTooDeep);
      }
      return true;
    });
    if (!doc.is_object()) {
      return ImportResult::Refused(texts::IpuzNotJson);
    }
    // The reader is a temporary that refers to doc; the result it returns owns its data, so
    // nothing points into the document afterwards.
    return IpuzReader(doc).Read();
  } catch (const Refusal& refusal) {
    return ImportResult::Refused(refusal.text);
  } catch (const json::exception&) {
    return ImportResult::Refused(texts::IpuzNotJson);
  }
}

}  // namespace crossword
