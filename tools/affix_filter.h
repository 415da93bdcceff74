#pragma once

#include <string>
#include <string_view>

namespace crossword {

// A spelling dictionary's affix file without the prefix rules that add an
// apostrophe (L'ACQUA, DELL'ACQUA): the vocabulary drops every such form, and
// they make up nine tenths of the expansion. Each shortened group's header
// gets its new count; every other line stays as it was.
std::string AffixWithoutElisions(std::string_view affixFile);

}  // namespace crossword
