/*
 * Reads a JPZ crossword, an XML document that may be packed in a zip archive. The bytes are
 * unpacked if need be, expat builds a tree of elements, and a reader object walks that tree. The
 * grid comes first, because words are checked against it, and words come before clues, because a
 * clue names its word by id. A tree that cannot be built is reported as null, while a problem in
 * its content is thrown as a Refusal; both end as a refused ImportResult. A cheaper check tells
 * whether some bytes look like this format without parsing the XML.
 */
#include "model/exchange/jpz_format.h"

#include <expat.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "model/base/windows1252.h"
#include "model/exchange/exchange_texts.h"
#include "model/exchange/html_text.h"
#include "model/exchange/zip_entry.h"

namespace crossword {
namespace {

namespace texts = exchange_texts;

// Find and the destruction of the tree recurse once per level, and text is copied into each open
// element, so depth costs both stack and memory.
constexpr int MaxDepth = 64;
// Counts the elements of the whole document, however flat it is.
constexpr std::size_t MaxElements = 200000;

// An element of the document, its name without namespace prefix.
struct Element {
  std::string name;
  // Keyed by the name without its prefix; of two attributes that differ only in prefix, the later
  // one stays.
  std::map<std::string, std::string> attributes;
  std::string text;  // all the text inside, nested elements included
  // Each element owns its children, so the plain pointers that Child and Find return are valid as
  // long as the root lives.
  std::vector<std::unique_ptr<Element>> children;

  // A missing attribute and an empty one both give "", and callers do not tell them apart.
  std::string Attribute(const char* key) const {
    const auto it = attributes.find(key);
    return it == attributes.end() ? std::string() : it->second;
  }
  const Element* Child(const char* wanted) const {
    for (const auto& child : children) {
      if (child->name == wanted) {
        return child.get();
      }
    }
    return nullptr;
  }
  // The first element called `wanted` at any depth, this one included.
  const Element* Find(const char* wanted) const {
    // Depth first and in document order, where Child looks at the direct children only.
    if (name == wanted) {
      return this;
    }
    for (const auto& child : children) {
      if (const Element* found = child->Find(wanted)) {
        return found;
      }
    }
    return nullptr;
  }
};

// The parser is created without namespace handling, so names arrive as written: "p:grid" becomes
// "grid".
std::string LocalName(const XML_Char* name) {
  std::string text = name;
  const std::size_t colon = text.rfind(':');
  return colon == std::string::npos ? text : text.substr(colon + 1);
}

// Builds the tree from expat's callbacks, which are static functions that get the builder back
// through the user data. Used once per document, since Parse moves the root out.
class TreeBuilder {
 public:
  std::unique_ptr<Element> Parse(std::string_view xml) {
    // Naming the encoding here overrides whatever the XML declaration says.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, &TreeBuilder::Start, &TreeBuilder::End);
    XML_SetCharacterDataHandler(parser, &TreeBuilder::Text);
    // The final 1 tells expat that this is the whole document, so an unclosed element counts as an
    // error.
    const bool ok = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    // Setting failed_ does not stop expat, which may still report success, so both conditions are
    // needed.
    return ok && !failed_ ? std::move(root_) : nullptr;
  }

 private:
  static void Start(void* self, const XML_Char* name, const XML_Char** attributes) {
    auto& builder = *static_cast<TreeBuilder*>(self);
    // The open elements are counted before this one is added, so 64 levels are accepted and the
    // 65th sets the failure flag.
    if (builder.open_.size() >= MaxDepth || ++builder.elements_ > MaxElements) {
      builder.failed_ = true;
      return;
    }
    auto element = std::make_unique<Element>();
    element->name = LocalName(name);
    // Names and values alternate in the array, which ends with a null name.
    for (int i = 0; attributes[i] != nullptr; i += 2) {
      element->attributes[LocalName(attributes[i])] = attributes[i + 1];
    }
    // Taken before the ownership moves into the tree. The element itself stays where it is on the
    // heap, so the pointer kept in open_ remains valid.
    Element* raw = element.get();
    if (builder.open_.empty()) {
      if (builder.root_) {
        builder.failed_ = true;
        return;
      }
      builder.root_ = std::move(element);
    } else {
      builder.open_.back()->children.push_back(std::move(element));
    }
    // A line break inside a clue's markup separates words.
    if (raw->name == "br") {
      // Added to all the open elements, as Text does: "one<br/>two" is collected as "one two" and
      // not "onetwo".
      for (Element* open : builder.open_) {
        open->text += ' ';
      }
    }
    builder.open_.push_back(raw);
  }
  static void End(void* self, const XML_Char*) {
    auto& builder = *static_cast<TreeBuilder*>(self);
    // After a failure Start may have returned without pushing, so a pop would no longer match the
    // element being closed.
    if (!builder.open_.empty() && !builder.failed_) {
      builder.open_.pop_back();
    }
  }
  static void Text(void* self, const XML_Char* text, int length) {
    auto& builder = *static_cast<TreeBuilder*>(self);
    // Each open ancestor gets the text, so a clue reading "Capital <i>of</i> Peru" holds the full
    // sentence. Expat may deliver one run of text in several pieces, hence the append.
    for (Element* open : builder.open_) {
      open->text.append(text, static_cast<std::size_t>(length));
    }
  }

  std::unique_ptr<Element> root_;
  // The path from the root to the innermost open element; the tree owns the elements, not this
  // list.
  std::vector<Element*> open_;
  std::size_t elements_ = 0;
  bool failed_ = false;
};

struct Refusal {
  std::string text;
};

// Accepts one to four digits, thus 0 to 9999, and no sign or blank, so std::stoi can neither throw
// nor overflow.
std::optional<int> Number(const std::string& text) {
  if (text.empty() || text.size() > 4 ||
      !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
    return std::nullopt;
  }
  return std::stoi(text);
}

// "3" or "3-7": the first and the last.
std::optional<std::pair<int, int>> Range(const std::string& text) {
  // "3-7" gives (3, 7) and "3" gives (3, 3); "-3" has nothing before its dash and gives no range.
  // The order is not checked: "7-3" gives (7, 3), which AddCells turns into no cells.
  const std::size_t dash = text.find('-');
  const auto first = Number(text.substr(0, dash));
  const auto last = dash == std::string::npos ? first : Number(text.substr(dash + 1));
  if (!first || !last) {
    return std::nullopt;
  }
  return std::pair<int, int>(*first, *last);
}

// Made for one Read, which moves the crossword and the notes out of it.
class JpzReader {
 public:
  ImportResult Read(const Element& root) {
    // The puzzle may lie at any depth, since files differ in what they wrap around it; its
    // crossword and grid must be direct children.
    const Element* puzzle = root.Find("rectangular-puzzle");
    const Element* crossword = puzzle != nullptr ? puzzle->Child("crossword") : nullptr;
    const Element* grid = crossword != nullptr ? crossword->Child("grid") : nullptr;
    if (grid == nullptr) {
      throw Refusal{texts::JpzNotCrossword};
    }
    ReadGrid(*grid);
    ReadMetadata(puzzle->Child("metadata"));
    ReadAppletSettings(root.Find("applet-settings"));
    // Needs the finished grid to compare the words with, and fills words_, which the clues below
    // look up.
    ReadWords(*crossword);
    // A file usually has one list for each direction. They share seen_, so a clue repeated in
    // another list is found as well.
    for (const auto& child : crossword->children) {
      if (child->name == "clues") {
        ReadClues(*child);
      }
    }
    ImportResult result;
    result.crossword = std::move(crossword_);
    result.dropped.assign(dropped_.begin(), dropped_.end());
    result.notes = std::move(notes_.notes);
    return result;
  }

 private:
  std::string Decoded(const std::string& utf8, const std::string& where) {
    // Tags and entities go first, so that the conversion works on the characters themselves. The
    // name in `where` is passed on with notes_ to say which text is meant.
    return Windows1252Noting(PlainTextOfHtml(utf8), where, notes_);
  }

  void ReadMetadata(const Element* metadata) {
    if (metadata == nullptr) {
      return;
    }
    for (const auto& child : metadata->children) {
      // An element with nothing but white space holds no information, so it is not reported as
      // dropped.
      if (child->text.find_first_not_of(" \t\r\n") == std::string::npos) {
        continue;
      }
      if (child->name == "creator" || child->name == "author") {
        // Both names fill the same field, so if a file has both, the later one stays.
        crossword_.author = Decoded(child->text, texts::AuthorName);
      } else if (child->name == "title") {
        dropped_.insert(texts::DroppedTitle);
      } else if (child->name == "copyright") {
        dropped_.insert(texts::DroppedCopyright);
      } else if (child->name == "description") {
        dropped_.insert(texts::DroppedIntro);
      } else {
        dropped_.insert(texts::DroppedOther);
      }
    }
  }

  // The applet's settings may carry the puzzle's title and copyright.
  void ReadAppletSettings(const Element* settings) {
    if (settings == nullptr) {
      return;
    }
    // Only these two settings concern the puzzle; the others are passed over without a note.
    for (const auto& child : settings->children) {
      if (child->text.find_first_not_of(" \t\r\n") == std::string::npos) {
        continue;
      }
      if (child->name == "title") {
        dropped_.insert(texts::DroppedTitle);
      } else if (child->name == "copyright") {
        dropped_.insert(texts::DroppedCopyright);
      }
    }
  }

  void ReadGrid(const Element& grid) {
    // A missing attribute is "", which is no number, so it is refused here as well.
    const auto cols = Number(grid.Attribute("width"));
    const auto rows = Number(grid.Attribute("height"));
    if (!cols || !rows) {
      throw Refusal{texts::JpzNotCrossword};
    }
    if (*cols < MinCols || *cols > MaxCols || *rows < MinRows || *rows > MaxRows) {
      throw Refusal{texts::BadSizeBefore + std::to_string(*cols) + "x" + std::to_string(*rows) +
                    texts::BadSizeAfter};
    }
    crossword_ = ExchangeCrossword::Blank(*cols, *rows);
    std::set<std::pair<int, int>> seen;
    for (const auto& cell : grid.children) {
      if (cell->name != "cell") {
        continue;
      }
      const auto c = Number(cell->Attribute("x"));
      const auto r = Number(cell->Attribute("y"));
      // The tests run from left to right: the optionals are dereferenced only once known to hold a
      // value, and a position is recorded only when it is inside the grid. A failed insert means
      // that the cell came twice.
      if (!c || !r || *c < 1 || *c > *cols || *r < 1 || *r > *rows || !seen.insert({*c, *r}).second) {
        throw Refusal{texts::JpzBadCell};
      }
      ReadCell(*cell, *c, *r);
    }
    // The cells may come in any order, so gaps show only at the end. A cell outside the shape has
    // to be listed as void; one that is missing refuses the file.
    for (int r = 1; r <= *rows; ++r) {
      for (int c = 1; c <= *cols; ++c) {
        if (seen.count({c, r}) == 0) {
          throw Refusal{texts::IpuzOmittedCellBefore + CellName(c, r) + texts::IpuzOmittedCellAfter};
        }
      }
    }
    if (omitted_) {
      notes_.notes.push_back(texts::NoteOmittedAsBlack);
    }
    // Has to wait until all the cells are read, because the neighbour across a bar may come later
    // in the file.
    CheckBars();
  }

  // A bar between two white cells splits a word where our grids cannot; one
  // along a black cell or the grid's edge changes nothing.
  void CheckBars() const {
    for (const Bar& bar : bars_) {
      // A "right-bar" on column 3 of row 2 leads to column 4 of the same row; the file is refused
      // only if both of these cells are white.
      const int c = bar.col + bar.dc;
      const int r = bar.row + bar.dr;
      if (c >= 1 && c <= crossword_.cols && r >= 1 && r <= crossword_.rows && crossword_.Cell(c, r) != '*' &&
          crossword_.Cell(bar.col, bar.row) != '*') {
        throw Refusal{texts::BarsAtBefore + CellName(bar.col, bar.row) + texts::BarsAtAfter};
      }
    }
  }

  void ReadCell(const Element& cell, int c, int r) {
    const std::string type = cell.Attribute("type");
    // A void cell is outside the shape of the grid: a black cell keeps its words.
    if (type == "block" || type == "void") {
      // Returns before bars, shapes and letters are looked at, so any of these on a black cell is
      // ignored.
      crossword_.Cell(c, r) = '*';
      crossword_.Answer(c, r) = '*';
      omitted_ = omitted_ || type == "void";
      return;
    }
    // A cell without a type is an ordinary letter cell.
    if (!type.empty() && type != "letter") {
      bool replaced = false;
      // Cut to 20 while in Windows-1252, where one character is one byte, so the cut cannot split
      // a character of the message.
      const std::string shown = Utf8FromWindows1252(Windows1252Replacing(type, replaced).substr(0, 20));
      throw Refusal{texts::JpzCellTypeBefore + CellName(c, r) + texts::JpzCellTypeMiddle + shown +
                    texts::JpzCellTypeAfter};
    }
    static const struct {
      const char* name;
      int dc, dr;
    } sides[] = {{"top-bar", 0, -1}, {"bottom-bar", 0, 1}, {"left-bar", -1, 0}, {"right-bar", 1, 0}};
    for (const auto& side : sides) {
      // The bars are only collected here; CheckBars decides later whether they matter.
      if (cell.Attribute(side.name) == "true") {
        bars_.push_back({c, r, side.dc, side.dr});
      }
    }
    if (!cell.Attribute("background-shape").empty()) {
      dropped_.insert(texts::DroppedStyles);
    }
    // A missing attribute gives '.', so a grid may come without a solution or without any progress
    // of the player.
    crossword_.Cell(c, r) = Letter(cell.Attribute("solution"), c, r);
    crossword_.Answer(c, r) = Letter(cell.Attribute("solve-state"), c, r);
  }

  char Letter(const std::string& utf8, int c, int r) {
    if (utf8.empty() || utf8 == " ") {
      return '.';
    }
    bool replaced = false;
    const std::string bytes = Windows1252Replacing(utf8, replaced);
    // One character is one byte after the conversion, so an accented letter counts as one.
    if (bytes.size() > 1) {
      throw Refusal{texts::RebusBefore + CellName(c, r) + texts::RebusAfter};
    }
    const auto letter = PlainLetter(static_cast<unsigned char>(bytes[0]));
    // A character that had to be replaced is refused even if its substitute would pass as a
    // letter.
    if (replaced || !letter) {
      throw Refusal{texts::BadLetterBefore + CellName(c, r) + texts::BadLetterAfter};
    }
    return *letter;
  }

  // Each word by its id: where it starts and which way it runs. A word must
  // be one of the grid's: a straight run of cells, across or down, from a
  // start cell to the end of its word.
  void ReadWords(const Element& crossword) {
    const std::vector<WordStart> starts = WordStarts(crossword_);
    for (const auto& word : crossword.children) {
      if (word->name != "word") {
        continue;
      }
      std::vector<std::pair<int, int>> cells;
      // The cells may stand on the word itself, in nested "cells" elements or in both; they are
      // kept in that order, which the test for a straight run relies on.
      AddCells(word->Attribute("x"), word->Attribute("y"), cells);
      for (const auto& part : word->children) {
        if (part->name == "cells") {
          AddCells(part->Attribute("x"), part->Attribute("y"), cells);
        }
      }
      // A word without a readable range is skipped and gets no entry, so a clue that refers to it
      // is refused in ReadClues.
      if (cells.empty()) {
        continue;
      }
      const std::string first = CellName(cells[0].first, cells[0].second);
      // Two cells in the same column make the word run down; otherwise, and for a single cell, it
      // is taken as across.
      const int dir = cells.size() > 1 && cells[1].first == cells[0].first ? Down : Across;
      const int dc = dir == Across ? 1 : 0;
      const int dr = dir == Down ? 1 : 0;
      // Cell k must lie exactly k steps from the first: from (2, 5) an across word continues with
      // (3, 5) and (4, 5). Gaps, bends and reversed order are refused.
      for (std::size_t k = 1; k < cells.size(); ++k) {
        if (cells[k].first != cells[0].first + dc * static_cast<int>(k) ||
            cells[k].second != cells[0].second + dr * static_cast<int>(k)) {
          throw Refusal{texts::JpzCrookedWordBefore + first + texts::JpzCrookedWordAfter};
        }
      }
      const auto start = std::find_if(starts.begin(), starts.end(), [&](const WordStart& candidate) {
        return candidate.col == cells[0].first && candidate.row == cells[0].second && candidate.dir == dir;
      });
      // A word must cover the grid's word completely: three cells of a word of five start at the
      // right place but differ in length.
      if (start == starts.end() || WordLetters(crossword_, *start).size() != cells.size()) {
        throw Refusal{texts::JpzOtherWordBefore + first + texts::ClueWithoutWordAfter};
      }
      words_[word->Attribute("id")] = *start;
    }
  }

  static void AddCells(const std::string& x, const std::string& y, std::vector<std::pair<int, int>>& cells) {
    const auto xs = Range(x);
    const auto ys = Range(y);
    if (!xs || !ys) {
      return;
    }
    // Columns form the outer loop: x "3-7" with y "2" gives (3, 2) to (7, 2). A block of 2 by 2
    // gives (1, 1), (1, 2), (2, 1), (2, 2), which ReadWords then refuses as not straight.
    for (int c = xs->first; c <= xs->second; ++c) {
      for (int r = ys->first; r <= ys->second; ++r) {
        cells.push_back({c, r});
      }
    }
  }

  void ReadClues(const Element& clues) {
    for (const auto& clue : clues.children) {
      if (clue->name != "clue") {
        continue;
      }
      const auto word = words_.find(clue->Attribute("word"));
      if (word == words_.end()) {
        throw Refusal{texts::JpzBadWord};
      }
      const WordStart& start = word->second;
      // The number is that of the grid's own word, not one written in the clue, so a file with
      // another numbering can still be read.
      const std::string name = ClueName(start.number, start.dir);
      // Keyed by direction and number, not by id, so two ids for the same word cannot both bring a
      // clue.
      if (!seen_.insert({start.dir, start.number}).second) {
        throw Refusal{texts::ClueWithoutWordBefore + name + texts::ClueTwiceAfter};
      }
      std::string text = Decoded(clue->text, name);
      const std::size_t first = text.find_first_not_of(' ');
      // Trims blanks at both ends: in "  Lima " the first letter is at 2 and the last at 5, so 4
      // characters are taken. Text of blanks alone becomes empty and is not stored.
      text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
      if (!text.empty()) {
        crossword_.Clues(start.dir)[start.number] = text;
      }
    }
  }

  // A bar on the side of a cell towards (dc, dr).
  struct Bar {
    int col, row, dc, dr;
  };

  ExchangeCrossword crossword_;
  // Filled by ReadCell and examined by CheckBars once the grid is complete.
  std::vector<Bar> bars_;
  bool omitted_ = false;
  std::map<std::string, WordStart> words_;
  std::set<std::pair<int, int>> seen_;
  std::set<std::string> dropped_;
  // Collects the notes made on the way; Read takes only its list of notes.
  ImportResult notes_;
};

bool LooksLikeJpzXml(std::string_view text) {
  // A byte order mark would otherwise stand before the "<" that the test below looks for.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    text.remove_prefix(3);
  }
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || text[first] != '<') {
    return false;
  }
  // The element, with or without a namespace prefix.
  constexpr std::string_view Name = "rectangular-puzzle";
  // The name counts only directly after "<" or a prefix's colon, so a mention of it in running
  // text does not make a file a JPZ. The search goes on after such a mention.
  for (std::size_t at = text.find(Name); at != std::string_view::npos; at = text.find(Name, at + 1)) {
    if (at > 0 && (text[at - 1] == '<' || text[at - 1] == ':')) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool LooksLikeJpz(std::string_view bytes) {
  if (bytes.size() > MaxJpzBytes) {
    return false;
  }
  if (LooksLikeZip(bytes)) {
    // The entry is unpacked to look inside, under the same size limit as for reading. Any failure
    // just means "not this format"; ReadJpz is the one to give a reason.
    const auto entry = ZipEntry(bytes, ".xml", MaxJpzBytes);
    return entry && LooksLikeJpzXml(*entry);
  }
  return LooksLikeJpzXml(bytes);
}

ImportResult ReadJpz(std::string_view bytes) {
  if (bytes.size() > MaxJpzBytes) {
    return ImportResult::Refused(texts::TooLarge);
  }
  // Declared outside the block because bytes becomes a view into it and is still used by the
  // parser below.
  std::string unzipped;
  if (LooksLikeZip(bytes)) {
    // Starts as Damaged, so the general message about a bad archive is given unless the size is
    // named as the cause.
    ZipFault fault = ZipFault::Damaged;
    auto entry = ZipEntry(bytes, ".xml", MaxJpzBytes, &fault);
    if (!entry) {
      return ImportResult::Refused(fault == ZipFault::TooLarge ? texts::TooLarge : texts::JpzBadZip);
    }
    unzipped = std::move(*entry);
    bytes = unzipped;
  }
  const std::unique_ptr<Element> root = TreeBuilder().Parse(bytes);
  if (!root) {
    return ImportResult::Refused(texts::JpzNotXml);
  }
  try {
    // The reader takes what it needs from the tree, and root stays alive until it has returned.
    return JpzReader().Read(*root);
  } catch (const Refusal& refusal) {
    return ImportResult::Refused(refusal.text);
  }
}

}  // namespace crossword
