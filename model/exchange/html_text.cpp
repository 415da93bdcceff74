/*
 * Turns UTF-8 text into HTML and HTML fragments back into one line of text. Escaping maps four
 * characters and copies all other bytes. The way back is a single scan from left to right: a tag
 * is skipped or becomes a blank, and a short run from "&" to ";" goes to Entity, which tries the
 * name table, then a few basic names, then numeric references, with Utf8Of encoding code points.
 * Whatever is not recognised stays in the text as it was, so decoding never fails.
 */
#include "model/exchange/html_text.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <utility>

namespace crossword {
namespace {

std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char ch) { return ch == '\r' || ch == '\n' || ch == '\t'; }, ' ');
  return text;
}

// "br", "br/", "BR /": a tag that breaks the line.
bool IsLineBreak(std::string tag) {
  // Blanks and slashes go wherever they stand, so "BR /" shrinks to "BR" and then matches in lower
  // case. A tag with attributes keeps its extra letters and does not count as a break.
  tag.erase(std::remove_if(tag.begin(), tag.end(), [](char ch) { return ch == ' ' || ch == '/'; }), tag.end());
  std::transform(tag.begin(), tag.end(), tag.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return tag == "br";
}

// Code points Windows-1252 cannot hold are refused later, with the clue named.
std::optional<std::string> Utf8Of(char32_t cp) {
  std::string out;
  // Zero, the surrogate range and values above 0x10FFFF have no valid UTF-8 form here. The empty
  // result makes the caller keep the entity's source text.
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    return std::nullopt;
  }
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // For example 0xE9: the upper bits give 0xC0 | 3 = 0xC3, the lower six give 0x80 | 0x29 =
    // 0xA9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // For example 0x2019 gives 0xE2, 0x80, 0x99: four bits in the lead byte, then two groups of
    // six.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// The named entities of HTML that clues use: accented letters, quotes,
// dashes, the euro.
std::optional<char32_t> NamedEntity(const std::string& name) {
  // Built once, on the first call, and only read afterwards. The wide and thin spaces map to 0x20,
  // so they come out as ordinary blanks.
  static const std::map<std::string, char32_t> entities = [] {
    std::map<std::string, char32_t> table = {
        {"rsquo", 0x2019}, {"lsquo", 0x2018}, {"rdquo", 0x201D},  {"ldquo", 0x201C}, {"sbquo", 0x201A},
        {"bdquo", 0x201E}, {"hellip", 0x2026}, {"ndash", 0x2013}, {"mdash", 0x2014}, {"euro", 0x20AC},
        {"laquo", 0xAB},   {"raquo", 0xBB},    {"deg", 0xB0},     {"middot", 0xB7},  {"copy", 0xA9},
        {"reg", 0xAE},     {"trade", 0x2122},  {"times", 0xD7},   {"divide", 0xF7},  {"iexcl", 0xA1},
        {"iquest", 0xBF},  {"sect", 0xA7},     {"para", 0xB6},    {"bull", 0x2022},  {"szlig", 0xDF},
        {"frac12", 0xBD},  {"frac14", 0xBC},   {"frac34", 0xBE},  {"ordf", 0xAA},    {"ordm", 0xBA},
        {"shy", 0xAD},     {"acute", 0xB4},    {"cedil", 0xB8},   {"uml", 0xA8},     {"pound", 0xA3},
        {"cent", 0xA2},    {"yen", 0xA5},      {"plusmn", 0xB1},  {"sup2", 0xB2},    {"sup3", 0xB3},
        {"micro", 0xB5},   {"ensp", 0x20},     {"emsp", 0x20},    {"thinsp", 0x20},
    };
    // Letters with accents, lower case 0x20 above upper case.
    const std::pair<const char*, char32_t> letters[] = {
        {"agrave", 0xC0}, {"aacute", 0xC1}, {"acirc", 0xC2},  {"atilde", 0xC3}, {"auml", 0xC4},
        {"aring", 0xC5},  {"aelig", 0xC6},  {"ccedil", 0xC7}, {"egrave", 0xC8}, {"eacute", 0xC9},
        {"ecirc", 0xCA},  {"euml", 0xCB},   {"igrave", 0xCC}, {"iacute", 0xCD}, {"icirc", 0xCE},
        {"iuml", 0xCF},   {"eth", 0xD0},    {"ntilde", 0xD1}, {"ograve", 0xD2}, {"oacute", 0xD3},
        {"ocirc", 0xD4},  {"otilde", 0xD5}, {"ouml", 0xD6},   {"oslash", 0xD8}, {"ugrave", 0xD9},
        {"uacute", 0xDA}, {"ucirc", 0xDB},  {"uuml", 0xDC},   {"yacute", 0xDD}, {"thorn", 0xDE},
    };
    // One row yields two entries: "agrave" with 0xC0 gives "Agrave" = 0xC0 and "agrave" = 0xE0.
    // Names are matched by exact case, so both spellings must be in the table.
    for (const auto& [lower, upper] : letters) {
      std::string capital = lower;
      capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
      // This name has two capitals; raising the first letter alone would give "Aelig".
      if (std::string(lower) == "aelig") {
        capital = "AElig";
      }
      table[capital] = upper;
      table[lower] = upper + 0x20;
    }
    // These pairs do not follow the 0x20 distance, so both cases are entered by hand.
    table["yuml"] = 0xFF;
    table["Yuml"] = 0x178;
    table["oelig"] = 0x153;
    table["OElig"] = 0x152;
    table["scaron"] = 0x161;
    table["Scaron"] = 0x160;
    return table;
  }();
  const auto it = entities.find(name);
  return it == entities.end() ? std::nullopt : std::optional<char32_t>(it->second);
}

std::optional<std::string> Entity(const std::string& name) {
  if (const auto named = NamedEntity(name)) {
    return Utf8Of(*named);
  }
  if (name == "amp") {
    return "&";
  }
  if (name == "lt") {
    return "<";
  }
  if (name == "gt") {
    return ">";
  }
  if (name == "quot") {
    return "\"";
  }
  if (name == "apos") {
    return "'";
  }
  // A no-break space becomes an ordinary blank, like the other spaces in the table.
  if (name == "nbsp") {
    return " ";
  }
  if (name.size() >= 2 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string digits = name.substr(hex ? 2 : 1);
    // At most six digits keep std::stoul from overflowing, and the check for digits keeps it from
    // throwing on "#" followed by other text. Six hexadecimal digits still reach 0x10FFFF; larger
    // values are turned down by Utf8Of.
    if (digits.empty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [hex](char d) {
          return hex ? std::isxdigit(static_cast<unsigned char>(d)) != 0
                     : std::isdigit(static_cast<unsigned char>(d)) != 0;
        })) {
      return std::nullopt;
    }
    const unsigned long cp = std::stoul(digits, nullptr, hex ? 16 : 10);
    return Utf8Of(static_cast<char32_t>(cp));
  }
  return std::nullopt;
}

}  // namespace

std::string EscapeHtml(const std::string& utf8) {
  std::string out;
  // Going byte by byte does not split characters, because the bytes of a longer UTF-8 sequence are
  // never equal to an ASCII character.
  for (char ch : utf8) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

std::string PlainTextOfHtml(const std::string& html) {
  std::string out;
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char ch = html[i];
    if (ch == '<') {
      const std::size_t end = html.find('>', i);
      // A "<" with no ">" after it is ordinary text and falls through to the copy below.
      if (end != std::string::npos) {
        if (IsLineBreak(html.substr(i + 1, end - i - 1))) {
          out += ' ';
        }
        i = end;
        continue;
      }
    }
    if (ch == '&') {
      const std::size_t end = html.find(';', i);
      // The limit leaves up to nine characters between "&" and ";", enough for "#x10FFFF". A lone
      // "&" with a semicolon much later is not taken for an entity.
      if (end != std::string::npos && end - i <= 10) {
        if (auto decoded = Entity(html.substr(i + 1, end - i - 1))) {
          out += *decoded;
          // Moving to the ";" means decoded text is not scanned again: "&amp;lt;" becomes "&lt;",
          // not "<".
          i = end;
          continue;
        }
      }
    }
    out += ch;
  }
  // Done last so that line ends and tabs written as entities, such as "&#10;", become blanks too.
  return OneLine(out);
}


}  // namespace crossword
