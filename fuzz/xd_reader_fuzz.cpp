// Feeds arbitrary text to the XD reader; whatever it accepts must open,
// read back, survive our own ipuz and .puz round trips, and read back the
// same from our own XD.
#include <vector>

#include "fuzz_support.h"
#include "model/exchange/xd_format.h"

namespace {

using namespace fuzz;

ImportResult ReadAndRewrite(std::string_view text) {
  ImportResult result = ReadXd(text);
  if (const std::optional<ExchangeCrossword> accepted = Imported(result)) {
    // XD keeps no player's letters: those go out and come back empty.
    ExchangeCrossword solution = *accepted;
    solution.answers.clear();
    std::vector<std::string> notes;
    const std::optional<ExchangeCrossword> again = Imported(ReadXd(WriteXd(solution, notes)));
    Require(again.has_value(), "our own XD is refused");
    RequireSameGrid(solution, *again, "our own XD reads back a different grid");
    if (Written(solution.across) != Written(again->across) || Written(solution.down) != Written(again->down)) {
      PrintClues("across", Written(solution.across));
      PrintClues("down", Written(solution.down));
      PrintClues("across again", Written(again->across));
      PrintClues("down again", Written(again->down));
      Fail("our own XD reads back other definitions");
    }
  }
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::CheckReader(data, size, crossword::MaxXdBytes, ReadAndRewrite);
}
