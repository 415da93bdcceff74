#pragma once

#include <string>

namespace crossword {

// UTF-8 text made safe inside HTML, in element content and in quoted
// attribute values alike: "&", "<", ">" and '"' become entities.
std::string EscapeHtml(const std::string& utf8);

}  // namespace crossword
