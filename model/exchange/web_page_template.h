#pragma once

#include <string_view>

namespace crossword {

// The web page as data/web_page.html holds it, compiled in: {{NAME}} holes
// are filled by WriteWebPage. The script reads everything it shows from the
// data block, so it holds no text of its own.
std::string_view WebPageTemplate();

}  // namespace crossword
