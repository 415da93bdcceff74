// Feeds arbitrary bytes to the reader of the ".nome" file kept beside a
// crossword for recovery: whatever it reads, a stamp only with an absolute
// path, and written again by our own writer it reads back the same.
#include "fuzz_support.h"
#include "model/files/kept_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzz;
  const KeptName kept = ReadKeptName(std::string_view(reinterpret_cast<const char*>(data), size));
  Require(kept.file.find('\n') == std::string::npos, "a name with a line end");
  Require(!kept.stamp || kept.stamp->file.is_absolute(), "a stamp of a relative path");
  Require(ReadKeptName(KeptNameText(kept)) == kept, "our own record reads back another");
  return 0;
}
