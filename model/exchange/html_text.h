#pragma once

#include <string>

namespace crossword {

// UTF-8 text made safe inside HTML, in element content and in quoted
// attribute values alike: "&", "<", ">" and '"' become entities.
std::string EscapeHtml(const std::string& utf8);

// The text of an HTML fragment (UTF-8), as a clue of one line: tags
// removed, a line break ("<br/>") and the controls becoming blanks, named
// and numeric entities decoded ("&agrave;", "&#8217;", "&euro;").
std::string PlainTextOfHtml(const std::string& html);

}  // namespace crossword
