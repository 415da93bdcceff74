// Feeds arbitrary bytes to the reader of the journals of rewrites in place,
// which wait in the recovery folder for the next start: what it accepts
// names a file, and written again by our own writer reads back the same.
#include "fuzz_support.h"
#include "model/files/rewrite_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzz;
  const std::optional<RewriteJournalContent> journal =
      ParseRewriteJournal(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!journal) {
    return 0;
  }
  Require(!journal->file.empty(), "a journal of no file");
  const std::string text = RewriteJournalHeader(journal->file, journal->newSize, journal->newHash) + journal->old;
  const std::optional<RewriteJournalContent> again = ParseRewriteJournal(text);
  Require(again.has_value(), "our own journal does not read");
  Require(*again == *journal, "our own journal reads back another");
  return 0;
}
