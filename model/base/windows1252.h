#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crossword {

// Model text holds the Windows-1252 bytes of the files; the windowing side
// speaks UTF-8. Every byte has a character (the five bytes the code page
// leaves undefined map to the C1 controls of the same value), so bytes ->
// UTF-8 -> bytes gives back the same bytes.
std::string Utf8FromWindows1252(std::string_view bytes);

// Nothing when `utf8` is not valid UTF-8 or holds a character that
// Windows-1252 cannot store (an emoji, a Polish "ł"): such text is refused,
// never stored as "?".
std::optional<std::string> Windows1252FromUtf8(std::string_view utf8);

// The grid letter a Windows-1252 character stands for: upper-cased, accents
// removed ("è" -> "E"); nothing for any other character.
std::optional<char> PlainLetter(unsigned char ch);

}  // namespace crossword
