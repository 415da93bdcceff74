/*
 * Copies the affix text line by line, but holds back the header of each prefix group until its
 * rules are filtered, because the header must state how many rules follow it.
 */
#include "affix_filter.h"

#include <sstream>
#include <vector>

namespace crossword {
namespace {

// Splits at runs of whitespace, so a trailing CR vanishes and a blank line gives no fields.
std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string field; in >> field;) {
    fields.push_back(field);
  }
  return fields;
}

// "PFX flag Y|N count": the header of a group of `count` rule lines.
bool IsPrefixHeader(const std::vector<std::string>& f) {
  return f.size() == 4 && f[0] == "PFX" && (f[2] == "Y" || f[2] == "N") &&
         f[3].find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::string AffixWithoutElisions(std::string_view affixFile) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(affixFile)};
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto header = Fields(lines[i]);
    if (!IsPrefixHeader(header)) {
      out += lines[i] + "\n";
      continue;
    }
    const std::size_t count = std::stoul(header[3]);
    std::vector<std::string> kept;
    // The second test stops at the end of the file when a header promises more rules than there
    // are.
    for (std::size_t k = 1; k <= count && i + k < lines.size(); ++k) {
      const auto rule = Fields(lines[i + k]);
      // "PFX flag strip add condition": the add field may carry /flags.
      const bool elides =
          rule.size() >= 4 && rule[3].substr(0, rule[3].find('/')).find('\'') != std::string::npos;
      if (!elides) {
        kept.push_back(lines[i + k]);
      }
    }
    // A header "PFX Q Y 3" that loses one rule becomes "PFX Q Y 2"; a group that loses them all
    // keeps its header with 0.
    out += header[0] + " " + header[1] + " " + header[2] + " " + std::to_string(kept.size()) + "\n";
    for (const auto& rule : kept) {
      out += rule + "\n";
    }
    // Skips the rules already handled; the loop's own step passes the header.
    i += count;
  }
  return out;
}

}  // namespace crossword
