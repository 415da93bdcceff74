// Feeds arbitrary bytes to the definitions archive as one of the setter's
// layout files: what it takes from a file must be words of the grid's
// letters with a definition in valid UTF-8.
#include "fuzz_support.h"
#include "model/base/windows1252.h"
#include "model/definitions/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzz;
  static const std::filesystem::path path = Folder() / "schema.tvg";
  WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<std::pair<std::string, std::string>> found;
  if (!definitions::ReadLayoutDefinitions(path, found)) {
    return 0;
  }
  for (const auto& [word, definition] : found) {
    Require(word.size() >= 2 && word.size() <= MaxCols, "a word of impossible length");
    for (const char ch : word) {
      Require(ch >= 'A' && ch <= 'Z', "a word with a letter outside A-Z");
    }
    Require(!definition.empty(), "an empty definition");
    Require(Windows1252FromUtf8(definition).has_value(), "a definition that is not Windows-1252 text");
  }
  return 0;
}
