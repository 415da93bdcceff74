// Feeds arbitrary bytes to the reader of FORME.DAT: every paradigm it keeps
// has its lemma, every reading of a form points into the paradigms at a
// slot that paradigm has and whose form gives that grid spelling, and each
// lemma is found again by its own spelling.
#include <sstream>

#include "fuzz_support.h"
#include "model/definitions/text_key.h"
#include "model/definitions/word_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzz;
  using namespace crossword::definitions;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const WordForms forms = WordForms::Read(in);
  const std::vector<Paradigm>& paradigms = forms.Paradigms();
  for (std::size_t p = 0; p < paradigms.size(); ++p) {
    const Paradigm& paradigm = paradigms[p];
    Require(!paradigm.forms.empty(), "a paradigm without its lemma");
    Require(paradigm.rank >= 0, "a negative rank");
    for (const std::string& form : paradigm.forms) {
      const std::string key = GridKey(form);
      if (key.empty()) {
        continue;
      }
      bool found = false;
      for (const Analysis& reading : forms.Analyse(key)) {
        Require(reading.paradigm >= 0 && static_cast<std::size_t>(reading.paradigm) < paradigms.size(),
                "a reading outside the paradigms");
        const Paradigm& read = paradigms[static_cast<std::size_t>(reading.paradigm)];
        Require(reading.slot >= 0 && static_cast<std::size_t>(reading.slot) < read.forms.size(),
                "a reading outside its paradigm's forms");
        Require(GridKey(read.forms[static_cast<std::size_t>(reading.slot)]) == key,
                "a reading of another spelling");
        found = found || static_cast<std::size_t>(reading.paradigm) == p;
      }
      Require(found, "a form its own paradigm does not read");
    }
    const std::string lemma = GridKey(paradigm.Lemma());
    if (!lemma.empty()) {
      bool listed = false;
      for (const int index : forms.LemmaParadigms(lemma, paradigm.wordClass)) {
        Require(index >= 0 && static_cast<std::size_t>(index) < paradigms.size(), "a lemma outside the paradigms");
        listed = listed || static_cast<std::size_t>(index) == p;
      }
      Require(listed, "a lemma not found by its own spelling");
    }
  }
  return 0;
}
