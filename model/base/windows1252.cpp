/*
 * Converts text between Windows-1252 bytes and UTF-8, and reduces accented letters to plain
 * capitals. Outward, each byte becomes a code point and then one to three UTF-8 bytes, which
 * cannot fail. Inward, each sequence is decoded, checked and looked up as a byte, and the first
 * failure discards the whole text. Both directions share one table for 0x80-0x9F, so they stay
 * inverse to each other.
 */
#include "model/base/windows1252.h"

#include <array>
#include <cstdint>

namespace crossword {
namespace {

// Code points of the bytes 0x80-0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? HighControls[byte - 0x80] : byte;
}

// The inverse of CodePointOf. Code points 0x80-0x9F are not taken as they stand but must be found
// in the table: U+0081 gives 0x81, while U+0080 gives nothing because byte 0x80 is the euro sign.
std::optional<unsigned char> ByteOf(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<unsigned char>(codePoint);
  }
  for (std::size_t i = 0; i < HighControls.size(); ++i) {
    if (HighControls[i] == codePoint) {
      return static_cast<unsigned char>(0x80 + i);
    }
  }
  return std::nullopt;
}

// Three bytes are enough for every value CodePointOf gives, the largest being U+2122. The euro
// sign, U+20AC, comes out as E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `at`, advancing it; nothing when malformed
// (overlong forms, surrogates and values past U+10FFFF included).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  // Reads a byte unchecked, so `at` must be below text.size() on entry.
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) {
    return lead;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  for (int i = 0; i < extra; ++i) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
      return std::nullopt;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  // `minimum` is the smallest value that needs this length, so C0 80, which decodes to 0, is
  // refused as overlong.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    return std::nullopt;
  }
  return cp;
}

}  // namespace

std::string Utf8FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    AppendUtf8(out, CodePointOf(static_cast<unsigned char>(ch)));
  }
  return out;
}

std::optional<std::string> Windows1252FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto cp = NextCodePoint(utf8, at);
    if (!cp) {
      return std::nullopt;
    }
    const auto byte = ByteOf(*cp);
    if (!byte) {
      return std::nullopt;
    }
    out += static_cast<char>(*byte);
  }
  return out;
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
  // Must come before the shift below, which would turn 0xFF into 0xDF, a '?' entry, and lose the
  // letter.
  if (ch == 0xFF) {  // ÿ
    return 'Y';
  }
  if (ch >= 0xE0) {
    ch = static_cast<unsigned char>(ch - 0x20);
  }
  if (ch >= 0xC0) {
    // '?' marks characters with no plain letter. For 0xE8 the shift gives 0xC8, index 8, hence
    // 'E'.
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

}  // namespace crossword
