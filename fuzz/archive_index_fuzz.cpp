// Feeds arbitrary bytes to the definitions archive as its stored index:
// whatever it keeps must be coherent, and every word it names must look up
// without leaving the archive.
#include <sstream>

#include "fuzz_support.h"
#include "model/definitions/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzz;
  static const std::filesystem::path index = Folder() / "indice.txt";
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  WriteBytes(index, text);
  const definitions::DefinitionArchive archive(index);
  std::size_t words = 0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > 2 && line.starts_with("D ")) {
      const std::string word = line.substr(2, line.find(' ', 2) - 2);
      for (const definitions::ArchivedDefinition& found : archive.Lookup(word)) {
        Require(found.uses >= 1, "a definition used no time");
      }
      ++words;
    }
  }
  Require(archive.WordCount() <= words, "more words than the index names");
  return 0;
}
