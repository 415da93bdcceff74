#include "model/exchange/puz_format.h"

#include <array>
#include <set>
#include <vector>

#include "model/base/windows1252.h"
#include "model/exchange/exchange_texts.h"

namespace crossword {
namespace {

namespace texts = exchange_texts;

// Where the header keeps each field; the grids follow it.
namespace at {
constexpr std::size_t FileChecksum = 0x00;
constexpr std::size_t Magic = 0x02;
constexpr std::size_t CibChecksum = 0x0E;
constexpr std::size_t MaskedLow = 0x10;
constexpr std::size_t MaskedHigh = 0x14;
constexpr std::size_t Version = 0x18;
constexpr std::size_t Width = 0x2C;
constexpr std::size_t Height = 0x2D;
constexpr std::size_t ClueCount = 0x2E;
constexpr std::size_t PuzzleType = 0x30;
constexpr std::size_t Scrambled = 0x32;
constexpr std::size_t Cib = Width;  // the CIB checksum covers width .. scrambled tag
// From 0x2C these 8 bytes reach 0x34, the end of the header. The checksum fields lie before them,
// so storing a checksum does not change what it covers.
constexpr std::size_t CibLength = 8;
constexpr std::size_t HeaderSize = 0x34;
}  // namespace at

// The length is given because the terminating NUL belongs to the magic; without it the view would
// stop after 11 characters.
constexpr std::string_view Magic("ACROSS&DOWN\0", 12);
constexpr std::string_view WrittenVersion("1.3\0", 4);
constexpr std::string_view CheatMask("ICHEATED", 8);
constexpr std::uint16_t ScrambledTag = 0x0004;
constexpr char BlackSquare = '.';
constexpr char EmptySquare = '-';
constexpr unsigned char CircledFlag = 0x80;

// Latin-1 text for the bytes 0x80-0x9F, which Windows-1252 fills with
// typographic characters and Latin-1 keeps for controls.
constexpr std::array<const char*, 32> HighCharacters = {
    "EUR", "?",  ",", "f",  "\"", "...",  "+", "+",  //
    "^",   "%",  "S", "<",  "OE", "?",    "Z", "?",  //
    "?",   "'",  "'", "\"", "\"", "\xB7", "-", "-",  //
    "~",   "TM", "s", ">",  "oe", "?",    "z", "Y",
};

// Words are stored low byte first: 0x1234 is written as 0x34, 0x12.
void PutWord(std::string& bytes, std::size_t where, std::uint16_t value) {
  bytes[where] = static_cast<char>(value & 0xFF);
  bytes[where + 1] = static_cast<char>(value >> 8);
}

std::uint16_t GetWord(std::string_view bytes, std::size_t where) {
  // The casts to unsigned char matter: where char is signed, a byte from 0x80 up would be
  // sign-extended and spoil the other half of the word.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[where]) |
                                    (static_cast<unsigned char>(bytes[where + 1]) << 8));
}

// The strings of a file, as stored (before any decoding).
struct PuzStrings {
  std::string title, author, copyright;
  std::vector<std::string> clues;
  std::string notes;
};

// The strings the checksums cover: title, author and copyright with their
// terminator when not empty, clues without it, notes with it when not empty
// and only from version 1.3 on.
std::uint16_t TextChecksum(const PuzStrings& strings, bool withNotes, std::uint16_t seed) {
  std::uint16_t sum = seed;
  for (const std::string* text : {&strings.title, &strings.author, &strings.copyright}) {
    if (!text->empty()) {
      // size() + 1 takes in the NUL that c_str() guarantees after the text.
      sum = PuzChecksum(std::string_view(text->c_str(), text->size() + 1), sum);
    }
  }
  for (const auto& clue : strings.clues) {
    sum = PuzChecksum(clue, sum);
  }
  if (withNotes && !strings.notes.empty()) {
    sum = PuzChecksum(std::string_view(strings.notes.c_str(), strings.notes.size() + 1), sum);
  }
  return sum;
}

struct Checksums {
  std::uint16_t cib, solution, state, text, whole;
};

// Computes all checksums from the parts of a file. Only the width to scrambled-tag part of the
// header is read, so it works on a header whose checksum fields are not filled in yet.
Checksums ComputeChecksums(std::string_view header, std::string_view solution, std::string_view state,
                           const PuzStrings& strings, bool withNotes) {
  Checksums sums{};
  sums.cib = PuzChecksum(header.substr(at::Cib, at::CibLength), 0);
  sums.solution = PuzChecksum(solution, 0);
  sums.state = PuzChecksum(state, 0);
  sums.text = TextChecksum(strings, withNotes, 0);
  // The whole-file checksum is a chain: the CIB checksum seeds the solution, that seeds the state,
  // and that seeds the strings. The separate sums above each start from 0 and cannot be combined
  // into it.
  std::uint16_t whole = PuzChecksum(solution, sums.cib);
  whole = PuzChecksum(state, whole);
  sums.whole = TextChecksum(strings, withNotes, whole);
  return sums;
}

// The eight masked bytes: low bytes of the four checksums, then high bytes,
// each mixed with a letter of the mask.
std::string MaskedChecksums(const Checksums& sums) {
  const std::uint16_t parts[] = {sums.cib, sums.solution, sums.state, sums.text};
  std::string masked(8, '\0');
  for (std::size_t i = 0; i < 4; ++i) {
    // With a CIB checksum of 0x1234, byte 0 is 'I' (0x49) ^ 0x34 = 0x7D and byte 4 is 'A' (0x41) ^
    // 0x12 = 0x53.
    masked[i] = static_cast<char>(CheatMask[i] ^ (parts[i] & 0xFF));
    masked[4 + i] = static_cast<char>(CheatMask[4 + i] ^ (parts[i] >> 8));
  }
  return masked;
}

// A NUL-terminated string at `where`, advancing past its terminator.
std::optional<std::string> NextString(std::string_view bytes, std::size_t& where) {
  const std::size_t end = bytes.find('\0', where);
  // Text that runs to the end of the file without a terminator counts as cut off, and `where` is
  // left unchanged.
  if (end == std::string_view::npos) {
    return std::nullopt;
  }
  std::string text(bytes.substr(where, end - where));
  where = end + 1;
  return text;
}

std::optional<PuzStrings> ReadStrings(std::string_view bytes, std::size_t where, std::size_t clueCount,
                                      std::size_t& end) {
  PuzStrings strings;
  for (std::string* text : {&strings.title, &strings.author, &strings.copyright}) {
    auto next = NextString(bytes, where);
    if (!next) {
      return std::nullopt;
    }
    *text = std::move(*next);
  }
  // The count comes from the file, but each string uses up at least its terminator, so the loop
  // ends when the bytes do.
  for (std::size_t i = 0; i < clueCount; ++i) {
    auto next = NextString(bytes, where);
    if (!next) {
      return std::nullopt;
    }
    strings.clues.push_back(std::move(*next));
  }
  auto notes = NextString(bytes, where);
  if (!notes) {
    return std::nullopt;
  }
  strings.notes = std::move(*notes);
  end = where;
  return strings;
}

// The major and minor version of "1.2\0"; files with a version that cannot
// be read are taken for the version written today.
std::pair<int, int> VersionOf(std::string_view header) {
  const std::string_view version = header.substr(at::Version, 4);
  const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
  if (!digit(version[0]) || version[1] != '.' || !digit(version[2])) {
    return {1, 3};
  }
  return {version[0] - '0', version[2] - '0'};
}

// The extra sections after the strings: a rebus refuses the file, what is
// not kept is named.
std::optional<std::string> ReadSections(std::string_view bytes, std::size_t where, ImportResult& result) {
  while (where + 8 <= bytes.size()) {
    const std::string_view name = bytes.substr(where, 4);
    const std::size_t length = GetWord(bytes, where + 4);
    if (name == "GRBS" || name == "RTBL") {
      return std::string(texts::PuzRebus);
    }
    if (where + 8 + length > bytes.size()) {
      break;
    }
    const std::string_view data = bytes.substr(where + 8, length);
    if (name == "GEXT") {
      for (char flag : data) {
        if ((static_cast<unsigned char>(flag) & CircledFlag) != 0) {
          result.dropped.push_back(texts::DroppedStyles);
          break;
        }
      }
    } else if (name == "LTIM") {
      result.dropped.push_back(texts::DroppedTimer);
    } else {
      result.dropped.push_back(texts::DroppedOther);
    }
    where += 8 + length + 1;
  }
  // Anything after the last section that is not a section (some writers end
  // the file with padding, which holds nothing).
  if (where < bytes.size() && bytes.find_first_not_of('\0', where) != std::string_view::npos) {
    result.dropped.push_back(texts::DroppedTrailing);
  }
  return std::nullopt;
}

// The two grids as cells and answers; the refusal when a square is not a letter.
std::optional<std::string> ReadGrids(std::string_view solution, std::string_view state,
                                     ExchangeCrossword& crossword) {
  for (int r = 1; r <= crossword.rows; ++r) {
    for (int c = 1; c <= crossword.cols; ++c) {
      // Squares are stored row by row without separators. In a grid 15 wide, column 3 of row 2 is
      // at 15 + 2 = 17.
      const std::size_t i = static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(crossword.cols) +
                            static_cast<std::size_t>(c - 1);
      const auto square = static_cast<unsigned char>(solution[i]);
      const auto played = static_cast<unsigned char>(state[i]);
      const std::string bad = texts::BadLetterBefore + CellName(c, r) + texts::BadLetterAfter;
      // A black square is decided by the solution alone; what the player's grid holds there is not
      // looked at.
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
        return bad;
      }
      // '-' is a square the player left empty; '.' in the player's grid over a white square is
      // read as empty too.
      if (played == EmptySquare || played == BlackSquare) {
        crossword.Answer(c, r) = '.';
      } else if (auto letter = PlainLetter(played)) {
        crossword.Answer(c, r) = *letter;
      } else {
        return bad;
      }
    }
  }
  return std::nullopt;
}

// Text of the file as Windows-1252: version 2 stores UTF-8, earlier ones
// Latin-1 (read as Windows-1252, which holds it). Replaced characters are
// noted under `where`.
std::string Decoded(const std::string& stored, bool utf8, const std::string& where, ImportResult& result) {
  return utf8 ? Windows1252Noting(stored, where, result) : stored;
}

// The file from its header on, in `bytes` (some files carry bytes of their
// own before it: it starts two bytes before the magic); the refusal when the
// header or the grids it announces are not all there, or cannot be read.
std::optional<std::string> LocateHeader(std::string_view file, std::string_view& bytes) {
  if (file.size() > MaxPuzBytes) {
    return std::string(texts::TooLarge);
  }
  // Searched without the NUL, so a file that ends right after the name is still found. The full
  // magic is compared below, once the header is known to be long enough.
  const std::size_t magicAt = file.find(Magic.substr(0, 11));
  // The header starts two bytes before the magic, so a magic at position 0 or 1 leaves no room for
  // it, and the subtraction below would wrap around.
  if (magicAt == std::string_view::npos || magicAt < at::Magic) {
    return std::string(texts::PuzNotPuz);
  }
  bytes = file.substr(magicAt - at::Magic);
  if (bytes.size() < at::HeaderSize) {
    // With the complete magic present the file is one of ours but cut short; with less than that
    // it is not taken for a PUZ file at all.
    return std::string(bytes.size() >= at::Magic + Magic.size() ? texts::PuzTruncated : texts::PuzNotPuz);
  }
  if (bytes.substr(at::Magic, Magic.size()) != Magic) {
    return std::string(texts::PuzNotPuz);
  }
  if ((GetWord(bytes, at::Scrambled) & ScrambledTag) != 0) {
    return std::string(texts::PuzScrambled);
  }
  // Through unsigned char, so a width byte of 0x80 or more is a large number and not a negative
  // one.
  const int cols = static_cast<unsigned char>(bytes[at::Width]);
  const int rows = static_cast<unsigned char>(bytes[at::Height]);
  if (cols < MinCols || cols > MaxCols || rows < MinRows || rows > MaxRows) {
    return texts::BadSizeBefore + std::to_string(cols) + "x" + std::to_string(rows) + texts::BadSizeAfter;
  }
  // Both grids have to be there in full, since ReadPuz cuts them out by position. A grid of 15 x
  // 15 needs 52 + 450 = 502 bytes.
  if (bytes.size() < at::HeaderSize + 2 * static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows)) {
    return std::string(texts::PuzTruncated);
  }
  return std::nullopt;
}

// The clues to the grid's words in the file's order, the author, and the
// strings a layout file cannot keep named as dropped.
std::optional<std::string> TakeStrings(const PuzStrings& strings, bool utf8, ExchangeCrossword& crossword,
                                       ImportResult& result) {
  // Call this after ReadGrids: the word starts follow from the black squares, and clue i belongs
  // to word i. If the counts differ that pairing would be wrong, so the file is refused.
  const std::vector<WordStart> words = WordStarts(crossword);
  if (words.size() != strings.clues.size()) {
    return std::string(texts::PuzClueCount);
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& clue = strings.clues[i];
    if (!clue.empty()) {
      crossword.Clues(words[i].dir)[words[i].number] =
          Decoded(clue, utf8, ClueName(words[i].number, words[i].dir), result);
    }
  }
  if (!strings.author.empty()) {
    crossword.author = Decoded(strings.author, utf8, texts::AuthorName, result);
  }
  // The layout file has no title: the crossword is named when saved.
  if (!strings.title.empty()) {
    result.dropped.push_back(texts::DroppedTitle);
  }
  if (!strings.notes.empty()) {
    result.dropped.push_back(texts::DroppedNotes);
  }
  if (!strings.copyright.empty()) {
    result.dropped.push_back(texts::DroppedCopyright);
  }
  return std::nullopt;
}

}  // namespace

// For each byte the sum is rotated right by one bit, the lowest bit coming back as 0x8000, and
// then the byte is added, with overflow dropped. From seed 1 the byte 0x41 gives 0x8000 + 0x41 =
// 0x8041. Passing one result on as the next seed equals a single run over the joined bytes.
std::uint16_t PuzChecksum(std::string_view bytes, std::uint16_t seed) {
  std::uint16_t sum = seed;
  for (char ch : bytes) {
    sum = static_cast<std::uint16_t>((sum & 1) != 0 ? (sum >> 1) + 0x8000 : sum >> 1);
    sum = static_cast<std::uint16_t>(sum + static_cast<unsigned char>(ch));
  }
  return sum;
}

// Bytes outside 0x80-0x9F are the same in both encodings and pass unchanged. `replaced` may be
// null when the caller does not need to know which characters were exchanged.
std::string Latin1FromWindows1252(std::string_view text, std::set<unsigned char>* replaced) {
  std::string out;
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x80 && byte <= 0x9F) {
      out += HighCharacters[byte - 0x80];
      if (replaced != nullptr) {
        replaced->insert(byte);
      }
    } else if (byte == 0) {
      // A NUL inside a text would end the stored string early and shift all the strings after it
      // by one.
      out += ' ';
    } else {
      out += ch;
    }
  }
  return out;
}

std::string WritePuz(const ExchangeCrossword& crossword) {
  std::vector<std::string> notes;
  return WritePuz(crossword, notes);
}

std::string WritePuz(const ExchangeCrossword& crossword, std::vector<std::string>& notes) {
  std::set<unsigned char> replaced;
  const auto latin1 = [&replaced](std::string_view text) { return Latin1FromWindows1252(text, &replaced); };
  std::string solution;
  std::string state;
  for (int r = 1; r <= crossword.rows; ++r) {
    for (int c = 1; c <= crossword.cols; ++c) {
      const char cell = crossword.Cell(c, r);
      const char answer = crossword.Answer(c, r);
      solution += cell == '*' ? BlackSquare : cell == '.' ? EmptySquare : cell;
      state += cell == '*' ? BlackSquare : answer == '.' ? EmptySquare : answer;
    }
  }
  PuzStrings strings;
  for (const WordStart& word : WordStarts(crossword)) {
    strings.clues.push_back(latin1(ClueOf(crossword, word)));
  }
  strings.title = latin1(crossword.title);
  strings.author = latin1(crossword.author.value_or(""));

  std::string header(at::HeaderSize, '\0');
  header.replace(at::Magic, Magic.size(), Magic);
  header.replace(at::Version, WrittenVersion.size(), WrittenVersion);
  header[at::Width] = static_cast<char>(crossword.cols);
  header[at::Height] = static_cast<char>(crossword.rows);
  PutWord(header, at::ClueCount, static_cast<std::uint16_t>(strings.clues.size()));
  PutWord(header, at::PuzzleType, 0x0001);  // a normal puzzle
  PutWord(header, at::Scrambled, 0x0000);
  const Checksums sums = ComputeChecksums(header, solution, state, strings, true);
  PutWord(header, at::FileChecksum, sums.whole);
  PutWord(header, at::CibChecksum, sums.cib);
  header.replace(at::MaskedLow, 8, MaskedChecksums(sums));

  std::string bytes = header + solution + state;
  for (const std::string* text : {&strings.title, &strings.author, &strings.copyright}) {
    bytes += *text;
    bytes += '\0';
  }
  for (const auto& clue : strings.clues) {
    bytes += clue;
    bytes += '\0';
  }
  bytes += strings.notes;
  bytes += '\0';

  if (!replaced.empty()) {
    std::string list;
    for (unsigned char byte : replaced) {
      // The replacement is Latin-1 ("\xB7" for the bullet): told in UTF-8 too.
      list += (list.empty() ? "" : ", ") + Utf8FromWindows1252(std::string(1, static_cast<char>(byte))) +
              " \xE2\x86\x92 " + Utf8FromWindows1252(HighCharacters[byte - 0x80]);
    }
    notes.push_back(texts::PuzReplacedBefore + list + texts::PuzReplacedAfter);
  }
  return bytes;
}

ImportResult ReadPuz(std::string_view file) {
  std::string_view bytes;
  if (auto refusal = LocateHeader(file, bytes)) {
    return ImportResult::Refused(*refusal);
  }
  const std::string_view header = bytes.substr(0, at::HeaderSize);
  const int cols = static_cast<unsigned char>(header[at::Width]);
  const int rows = static_cast<unsigned char>(header[at::Height]);
  const std::size_t cells = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
  const std::string_view solution = bytes.substr(at::HeaderSize, cells);
  const std::string_view state = bytes.substr(at::HeaderSize + cells, cells);
  std::size_t end = 0;
  const auto strings = ReadStrings(bytes, at::HeaderSize + 2 * cells, GetWord(header, at::ClueCount), end);
  if (!strings) {
    return ImportResult::Refused(texts::PuzTruncated);
  }
  const auto [major, minor] = VersionOf(header);
  const Checksums sums = ComputeChecksums(header, solution, state, *strings, major > 1 || minor >= 3);
  if (sums.whole != GetWord(header, at::FileChecksum) || sums.cib != GetWord(header, at::CibChecksum) ||
      MaskedChecksums(sums) != header.substr(at::MaskedLow, 8)) {
    return ImportResult::Refused(texts::PuzChecksum);
  }

  ImportResult result;
  if (bytes.size() < file.size()) {
    result.dropped.push_back(texts::DroppedPreamble);
  }
  if (auto refusal = ReadSections(bytes, end, result)) {
    return ImportResult::Refused(*refusal);
  }
  ExchangeCrossword crossword = ExchangeCrossword::Blank(cols, rows);
  if (auto refusal = ReadGrids(solution, state, crossword)) {
    return ImportResult::Refused(*refusal);
  }
  if (auto refusal = TakeStrings(*strings, major >= 2, crossword, result)) {
    return ImportResult::Refused(*refusal);
  }
  result.crossword = std::move(crossword);
  return result;
}

}  // namespace crossword
