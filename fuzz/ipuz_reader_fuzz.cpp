// Feeds arbitrary text to the ipuz reader; whatever it accepts must open,
// read back, and survive our own export and re-import.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::CheckReader(data, size, fuzz::MaxIpuzBytes, fuzz::ReadIpuz);
}
