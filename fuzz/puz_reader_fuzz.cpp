// Feeds arbitrary bytes to the .puz reader; whatever it accepts must open,
// read back, and survive our own export and re-import.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzz;
  if (size > MaxPuzBytes) {
    return 0;
  }
  const ImportResult read = ReadPuz(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.crossword) {
    Require(!read.refusal.empty(), "a refusal without a reason");
    return 0;
  }
  if (CheckExchange(*read.crossword)) {
    return 0;
  }
  CheckOpensAndRoundTrips(*read.crossword);
  return 0;
}
