// strip_elisions IN.aff OUT.aff: the affix file without its elision prefixes.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/affix_filter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: strip_elisions IN.aff OUT.aff\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "strip_elisions: cannot read %s\n", argv[1]);
    return 1;
  }
  // The input is read whole before the output is opened, since opening truncates that file.
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::ofstream out(argv[2], std::ios::binary);
  out << crossword::AffixWithoutElisions(text);
  // A failed open or write leaves the stream in a failed state, so this one test after the flush
  // covers them all.
  if (!out.flush()) {
    std::fprintf(stderr, "strip_elisions: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
