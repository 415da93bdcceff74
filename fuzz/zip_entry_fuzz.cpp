// Feeds arbitrary bytes to the zip reader of JPZ files: it must never read
// outside the archive (the sanitizers watch), never give more than the
// limit, and tell a refusal's fault.
#include "fuzz_support.h"
#include "model/exchange/zip_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzz;
  // Small, so that the fuzzer reaches the limit's edge.
  constexpr std::size_t Limit = 4096;
  const std::string_view archive(reinterpret_cast<const char*>(data), size);
  ZipFault fault = ZipFault::TooLarge;
  const std::optional<std::string> entry = ZipEntry(archive, ".xml", Limit, &fault);
  if (!entry) {
    Require(fault == ZipFault::Damaged || fault == ZipFault::TooLarge, "a refusal without its fault");
    return 0;
  }
  Require(entry->size() <= Limit, "an entry larger than the limit");
  return 0;
}
