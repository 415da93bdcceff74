// Feeds arbitrary bytes to the .puz reader; whatever it accepts must open,
// read back, and survive our own export and re-import.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::CheckReader(data, size, fuzz::MaxPuzBytes, fuzz::ReadPuz);
}
