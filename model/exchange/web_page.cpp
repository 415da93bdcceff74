/*
 * Turns a crossword into one HTML page by filling the holes of a template. The grid, the encoded
 * letters, the word list and the script's texts go into a single JSON object, while the other
 * holes get plain text escaped as HTML. Clues, title and author are held in Windows-1252 and
 * become UTF-8 before they enter either. The seed comes from the cells and is stored beside the
 * letters it encodes, so the encoding can be undone from the page alone.
 */
#include "model/exchange/web_page.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string_view>

#include "model/base/windows1252.h"
#include "model/exchange/html_text.h"
#include "model/exchange/web_page_template.h"
#include "model/exchange/web_page_texts.h"

namespace crossword {
namespace {

namespace texts = web_page_texts;
using nlohmann::ordered_json;


// The template with each {{NAME}} replaced by its value, in one pass, so a
// value that looks like a hole stays as it is.
std::string FillHoles(std::string_view page, const std::map<std::string, std::string>& values) {
  std::string out;
  std::size_t at = 0;
  while (at < page.size()) {
    // With no "{{" left, close takes the npos of open, so the one test below covers both a page
    // without further holes and a hole that is never closed. In either case the rest is copied as
    // it stands.
    const std::size_t open = page.find("{{", at);
    const std::size_t close = open == std::string_view::npos ? open : page.find("}}", open);
    if (close == std::string_view::npos) {
      out += page.substr(at);
      break;
    }
    out += page.substr(at, open - at);
    // A name missing from the map is no error: the hole is written back with its braces.
    const auto value = values.find(std::string(page.substr(open + 2, close - open - 2)));
    out += value != values.end() ? value->second : std::string(page.substr(open, close + 2 - open));
    at = close + 2;
  }
  return out;
}

// One step of a linear congruential generator modulo 2^31. Unsigned wrapping at 2^32 does not
// disturb the low 31 bits that are kept. The full product can need 61 bits, so a decoder must
// compute it without losing the low ones.
std::uint32_t NextKey(std::uint32_t key) { return (key * 1103515245u + 12345u) & 0x7fffffffu; }

std::string Base64(const std::string& bytes) {
  static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Three bytes make 24 bits, written as four digits of 6 bits. Absent bytes count as zero and
  // their digits become "=": the single byte "A" (65) gives the digits 16 and 16, so "QQ==".
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) {
      group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    }
    if (i + 2 < bytes.size()) {
      group |= static_cast<unsigned char>(bytes[i + 2]);
    }
    out += Digits[(group >> 18) & 63];
    out += Digits[(group >> 12) & 63];
    out += i + 1 < bytes.size() ? Digits[(group >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? Digits[group & 63] : '=';
  }
  return out;
}

// The seed follows from the grid, so the same crossword gives the same page.
unsigned SeedOf(const ExchangeCrossword& crossword) {
  // A 32-bit FNV-1a hash with the top bit dropped, which keeps it in the range of NextKey. Only
  // the cells count, so a changed clue or title leaves the seed as it was.
  std::uint32_t seed = 2166136261u;
  for (char ch : crossword.cells) {
    seed = (seed ^ static_cast<unsigned char>(ch)) * 16777619u;
  }
  return seed & 0x7fffffffu;
}

// The cells of every word in reading order of their start cells, across
// before down, with their numbers and definitions.
ordered_json Words(const ExchangeCrossword& crossword) {
  ordered_json words = ordered_json::array();
  for (const WordStart& word : WordStarts(crossword)) {
    ordered_json cells = ordered_json::array();
    // The bounds are tested before Cell is called, so the walk stops at the edge without reading
    // past it. Columns and rows count from 1 but the index written counts from 0: in a grid 5
    // wide, column 2 of row 3 is 2 * 5 + 1 = 11.
    for (int c = word.col, r = word.row; c <= crossword.cols && r <= crossword.rows && crossword.Cell(c, r) != '*';
         word.dir == Across ? ++c : ++r) {
      cells.push_back((r - 1) * crossword.cols + (c - 1));
    }
    words.push_back({{"n", word.number},
                     {"d", word.dir},
                     {"celle", std::move(cells)},
                     {"def", Utf8FromWindows1252(ClueOf(crossword, word))}});
  }
  return words;
}

// JSON that may stand inside a script element: no "<" can close it.
std::string ScriptSafe(const std::string& json) {
  std::string out;
  for (char ch : json) {
    // In JSON a "<" can occur only inside a string, where the escape means the same character, so
    // the parsed data does not change.
    if (ch == '<') {
      out += "\\u003c";
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace

std::string EncodeSolution(const std::string& letters, unsigned seed) {
  std::string mixed;
  std::uint32_t key = seed;
  for (char ch : letters) {
    // The key advances before its first use, so the seed itself is never mixed with a cell. Bits
    // 16 to 23 are taken because the low bits of such a generator repeat after short periods.
    // Applying the same XOR with the same keys decodes.
    key = NextKey(key);
    mixed += static_cast<char>(static_cast<unsigned char>(ch) ^ ((key >> 16) & 0xFF));
  }
  // The mixed bytes can have any value and dump() throws on invalid UTF-8, so they must be plain
  // ASCII before they enter the JSON.
  return Base64(mixed);
}

std::string WriteWebPage(const ExchangeCrossword& crossword, const std::string& origin) {
  std::string blacks;
  for (char ch : crossword.cells) {
    blacks += ch == '*' ? '#' : '.';
  }
  const unsigned seed = SeedOf(crossword);
  ordered_json data;
  data["colonne"] = crossword.cols;
  data["righe"] = crossword.rows;
  data["nere"] = blacks;
  data["chiave"] = seed;
  data["soluzione"] = EncodeSolution(crossword.cells, seed);
  data["parole"] = Words(crossword);
  data["testi"] = {{"orizzontale", texts::AcrossWord},     {"verticale", texts::DownWord},
                   {"riuscito", texts::SuccessBefore},     {"minuti", texts::SuccessMinutes},
                   {"secondi", texts::SuccessSeconds},     {"sbagliato", texts::FailureBefore},
                   {"sbagliatoDopo", texts::FailureAfter}, {"domandaAzzera", texts::ResetQuestion},
                   {"ingrandisci", texts::Zoom},           {"riduci", texts::Unzoom}};

  const std::string title =
      crossword.title.empty() ? texts::DefaultTitle : Utf8FromWindows1252(crossword.title);
  const std::string author = Utf8FromWindows1252(crossword.author.value_or(""));
  // The author's name is escaped before the paragraph tags go round it, and without an author the
  // whole paragraph is left out. DATA is not escaped as HTML because entities are not decoded
  // inside a script element.
  return FillHoles(WebPageTemplate(),
                   {{"ORIGIN", EscapeHtml(origin)},
                    {"TITLE", EscapeHtml(title)},
                    {"AUTHOR", author.empty() ? std::string()
                                              : "<p class=\"autore\">" +
                                                    EscapeHtml(texts::AuthorPrefix + author) + "</p>"},
                    {"COLS", std::to_string(crossword.cols)},
                    {"GRID_LABEL", EscapeHtml(texts::GridLabel)},
                    {"CHECK", EscapeHtml(texts::Check)},
                    {"RESET", EscapeHtml(texts::Reset)},
                    {"ZOOM", EscapeHtml(texts::Zoom)},
                    {"HELP", EscapeHtml(texts::Help)},
                    {"ACROSS", EscapeHtml(texts::Across)},
                    {"DOWN", EscapeHtml(texts::Down)},
                    {"MADE_WITH", EscapeHtml(texts::MadeWith + origin)},
                    {"DATA", ScriptSafe(data.dump())}});
}

}  // namespace crossword
