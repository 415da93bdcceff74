#include "model/exchange/puz_format.h"

#include <array>
#include <vector>

#include "model/exchange/exchange_texts.h"

namespace crossword {
namespace {

namespace texts = exchange_texts;

constexpr std::size_t HeaderSize = 0x34;
constexpr std::string_view Magic("ACROSS&DOWN\0", 12);
constexpr std::string_view Version("1.3\0", 4);
constexpr std::uint16_t ScrambledTag = 0x0004;
constexpr char BlackSquare = '.';
constexpr char EmptySquare = '-';

// Latin-1 text for the bytes 0x80-0x9F, which Windows-1252 fills with
// typographic characters and Latin-1 keeps for controls.
constexpr std::array<const char*, 32> HighCharacters = {
    "EUR", "?",  ",", "f",  "\"", "...",  "+", "+",  //
    "^",   "%",  "S", "<",  "OE", "?",    "Z", "?",  //
    "?",   "'",  "'", "\"", "\"", "\xB7", "-", "-",  //
    "~",   "TM", "s", ">",  "oe", "?",    "z", "Y",
};

void PutWord(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

std::uint16_t GetWord(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// The strings the checksums cover: title, author and copyright with their
// terminator when not empty, clues without it, notes with it when not empty.
std::uint16_t TextChecksum(const std::vector<std::string>& heading, const std::vector<std::string>& clues,
                           const std::string& notes, std::uint16_t seed) {
  std::uint16_t sum = seed;
  for (const auto& text : heading) {
    if (!text.empty()) {
      sum = PuzChecksum(std::string_view(text.c_str(), text.size() + 1), sum);
    }
  }
  for (const auto& clue : clues) {
    sum = PuzChecksum(clue, sum);
  }
  if (!notes.empty()) {
    sum = PuzChecksum(std::string_view(notes.c_str(), notes.size() + 1), sum);
  }
  return sum;
}

struct Checksums {
  std::uint16_t cib, solution, state, text, whole;
};

Checksums ComputeChecksums(std::string_view header, std::string_view solution, std::string_view state,
                           const std::vector<std::string>& heading, const std::vector<std::string>& clues,
                           const std::string& notes) {
  Checksums sums{};
  sums.cib = PuzChecksum(header.substr(0x2C, 8), 0);
  sums.solution = PuzChecksum(solution, 0);
  sums.state = PuzChecksum(state, 0);
  sums.text = TextChecksum(heading, clues, notes, 0);
  std::uint16_t whole = PuzChecksum(solution, sums.cib);
  whole = PuzChecksum(state, whole);
  sums.whole = TextChecksum(heading, clues, notes, whole);
  return sums;
}

void PutMaskedChecksums(std::string& header, const Checksums& sums) {
  static constexpr char Mask[] = "ICHEATED";
  const std::uint16_t parts[] = {sums.cib, sums.solution, sums.state, sums.text};
  for (int i = 0; i < 4; ++i) {
    header[0x10 + i] = static_cast<char>(Mask[i] ^ (parts[i] & 0xFF));
    header[0x14 + i] = static_cast<char>(Mask[4 + i] ^ (parts[i] >> 8));
  }
}

// A NUL-terminated string at `at`, advancing past its terminator.
std::optional<std::string> NextString(std::string_view bytes, std::size_t& at) {
  const std::size_t end = bytes.find('\0', at);
  if (end == std::string_view::npos) {
    return std::nullopt;
  }
  std::string text(bytes.substr(at, end - at));
  at = end + 1;
  return text;
}

// A definition is one line of the layout file: controls become blanks.
std::string OneLine(std::string text) {
  for (char& ch : text) {
    if (static_cast<unsigned char>(ch) < 0x20) {
      ch = ' ';
    }
  }
  return text;
}

}  // namespace

std::uint16_t PuzChecksum(std::string_view bytes, std::uint16_t seed) {
  std::uint16_t sum = seed;
  for (char ch : bytes) {
    sum = static_cast<std::uint16_t>((sum & 1) != 0 ? (sum >> 1) + 0x8000 : sum >> 1);
    sum = static_cast<std::uint16_t>(sum + static_cast<unsigned char>(ch));
  }
  return sum;
}

std::string Latin1FromWindows1252(std::string_view text) {
  std::string out;
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x80 && byte <= 0x9F) {
      out += HighCharacters[byte - 0x80];
    } else if (byte == 0) {
      out += ' ';
    } else {
      out += ch;
    }
  }
  return out;
}

std::string WritePuz(const ExchangeCrossword& crossword) {
  const GridNumbering numbering = NumberGrid(crossword);
  std::string solution;
  std::string state;
  std::vector<std::string> clues;
  for (int r = 1; r <= crossword.rows; ++r) {
    for (int c = 1; c <= crossword.cols; ++c) {
      const char cell = crossword.Cell(c, r);
      const char answer = crossword.Answer(c, r);
      solution += cell == '*' ? BlackSquare : cell == '.' ? EmptySquare : cell;
      state += cell == '*' ? BlackSquare : answer == '.' ? EmptySquare : answer;
      const CellKind kind = numbering.kinds(c, r);
      const int number = numbering.numbers(c, r);
      for (int dir : {Across, Down}) {
        if (dir == Across ? StartsAcross(kind) : StartsDown(kind)) {
          const auto& list = crossword.Clues(dir);
          const auto it = list.find(number);
          clues.push_back(it == list.end() ? std::string() : Latin1FromWindows1252(it->second));
        }
      }
    }
  }
  const std::vector<std::string> heading = {Latin1FromWindows1252(crossword.title),
                                            Latin1FromWindows1252(crossword.author.value_or("")), ""};
  const std::string notes;

  std::string header(HeaderSize, '\0');
  header.replace(0x02, Magic.size(), Magic);
  header.replace(0x18, Version.size(), Version);
  header[0x2C] = static_cast<char>(crossword.cols);
  header[0x2D] = static_cast<char>(crossword.rows);
  PutWord(header, 0x2E, static_cast<std::uint16_t>(clues.size()));
  PutWord(header, 0x30, 0x0001);  // a normal puzzle
  PutWord(header, 0x32, 0x0000);  // not scrambled
  const Checksums sums = ComputeChecksums(header, solution, state, heading, clues, notes);
  PutWord(header, 0x00, sums.whole);
  PutWord(header, 0x0E, sums.cib);
  PutMaskedChecksums(header, sums);

  std::string bytes = header + solution + state;
  for (const auto& text : heading) {
    bytes += text;
    bytes += '\0';
  }
  for (const auto& clue : clues) {
    bytes += clue;
    bytes += '\0';
  }
  bytes += notes;
  bytes += '\0';
  return bytes;
}

ImportResult ReadPuz(std::string_view bytes) {
  if (bytes.size() > MaxPuzBytes) {
    return ImportResult::Refused(texts::TooLarge);
  }
  if (bytes.size() < HeaderSize) {
    return ImportResult::Refused(bytes.size() >= 14 && bytes.substr(2, Magic.size()) == Magic
                                     ? texts::PuzTruncated
                                     : texts::PuzNotPuz);
  }
  if (bytes.substr(2, Magic.size()) != Magic) {
    return ImportResult::Refused(texts::PuzNotPuz);
  }
  const std::string_view header = bytes.substr(0, HeaderSize);
  const int cols = static_cast<unsigned char>(header[0x2C]);
  const int rows = static_cast<unsigned char>(header[0x2D]);
  const std::size_t clueCount = GetWord(header, 0x2E);
  if ((GetWord(header, 0x32) & ScrambledTag) != 0) {
    return ImportResult::Refused(texts::PuzScrambled);
  }
  if (cols < MinCols || cols > MaxCols || rows < MinRows || rows > MaxRows) {
    return ImportResult::Refused(texts::BadSizeBefore + std::to_string(cols) + "x" + std::to_string(rows) +
                                 texts::BadSizeAfter);
  }
  const std::size_t cells = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
  if (bytes.size() < HeaderSize + 2 * cells) {
    return ImportResult::Refused(texts::PuzTruncated);
  }
  const std::string_view solution = bytes.substr(HeaderSize, cells);
  const std::string_view state = bytes.substr(HeaderSize + cells, cells);

  std::size_t at = HeaderSize + 2 * cells;
  std::vector<std::string> heading;
  std::vector<std::string> clues;
  for (int i = 0; i < 3; ++i) {
    auto text = NextString(bytes, at);
    if (!text) {
      return ImportResult::Refused(texts::PuzTruncated);
    }
    heading.push_back(std::move(*text));
  }
  for (std::size_t i = 0; i < clueCount; ++i) {
    auto text = NextString(bytes, at);
    if (!text) {
      return ImportResult::Refused(texts::PuzTruncated);
    }
    clues.push_back(std::move(*text));
  }
  auto notes = NextString(bytes, at);
  if (!notes) {
    return ImportResult::Refused(texts::PuzTruncated);
  }

  const Checksums sums = ComputeChecksums(header, solution, state, heading, clues, *notes);
  if (sums.whole != GetWord(header, 0x00) || sums.cib != GetWord(header, 0x0E)) {
    return ImportResult::Refused(texts::PuzChecksum);
  }

  ImportResult result;
  // Extra sections: rebus tables refuse the file, circles are dropped.
  while (at + 8 <= bytes.size()) {
    const std::string_view name = bytes.substr(at, 4);
    const std::size_t length = GetWord(bytes, at + 4);
    if (name == "GRBS" || name == "RTBL") {
      return ImportResult::Refused(texts::PuzRebus);
    }
    if (at + 8 + length > bytes.size()) {
      break;
    }
    if (name == "GEXT") {
      const std::string_view flags = bytes.substr(at + 8, length);
      for (char flag : flags) {
        if ((static_cast<unsigned char>(flag) & 0x80) != 0) {
          result.dropped.push_back(texts::DroppedStyles);
          break;
        }
      }
    }
    at += 8 + length + 1;
  }

  ExchangeCrossword crossword = ExchangeCrossword::Blank(cols, rows);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const std::size_t i =
          static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c - 1);
      const auto square = static_cast<unsigned char>(solution[i]);
      const auto played = static_cast<unsigned char>(state[i]);
      const std::string bad = texts::BadLetterBefore + CellName(c, r) + texts::BadLetterAfter;
      if (square == BlackSquare || square == ':') {
        crossword.Cell(c, r) = '*';
        crossword.Answer(c, r) = '*';
        continue;
      }
      if (square == EmptySquare) {
        crossword.Cell(c, r) = '.';
      } else if (auto letter = PlainLetter(square)) {
        crossword.Cell(c, r) = *letter;
      } else {
        return ImportResult::Refused(bad);
      }
      if (played == EmptySquare || played == BlackSquare) {
        crossword.Answer(c, r) = '.';
      } else if (auto letter = PlainLetter(played)) {
        crossword.Answer(c, r) = *letter;
      } else {
        return ImportResult::Refused(bad);
      }
    }
  }

  const GridNumbering numbering = NumberGrid(crossword);
  std::size_t next = 0;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      const CellKind kind = numbering.kinds(c, r);
      for (int dir : {Across, Down}) {
        if (dir == Across ? StartsAcross(kind) : StartsDown(kind)) {
          if (next >= clues.size()) {
            return ImportResult::Refused(texts::PuzClueCount);
          }
          if (!clues[next].empty()) {
            crossword.Clues(dir)[numbering.numbers(c, r)] = OneLine(clues[next]);
          }
          ++next;
        }
      }
    }
  }
  if (next != clues.size()) {
    return ImportResult::Refused(texts::PuzClueCount);
  }
  crossword.title = OneLine(heading[0]);
  if (!heading[1].empty()) {
    crossword.author = OneLine(heading[1]);
  }
  if (!notes->empty()) {
    result.dropped.push_back(texts::DroppedNotes);
  }
  if (!heading[2].empty()) {
    result.dropped.push_back(texts::DroppedCopyright);
  }
  result.crossword = std::move(crossword);
  return result;
}

}  // namespace crossword
