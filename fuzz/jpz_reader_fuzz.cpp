// Feeds arbitrary bytes to the JPZ reader, plain XML or zipped; whatever it
// accepts must open, read back, and survive our own export and re-import.
#include "fuzz_support.h"
#include "model/exchange/jpz_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::CheckReader(data, size, crossword::MaxJpzBytes, crossword::ReadJpz);
}
