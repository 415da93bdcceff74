/*
 * Points a view at the program's shared store, or at a private one it loads and owns; the pointers
 * stay valid only while that store lives.
 */
#include "model/vocabulary/vocabulary_block.h"

#include "model/vocabulary/vocabulary_store.h"

namespace crossword {

VocabBlock::VocabBlock(const Program& program, int n) : length_(n) {
  const VocabStore* store = program.VocabWords.get();
  if (store == nullptr) {
    own_ = std::make_unique<VocabStore>(program.VocabFile, program.VocabStart, program.VocabCount,
                                        program.VocabTierEnds);
    store = own_.get();
  }
  const VocabStore::Block& block = store->Get(n);
  words_ = block.bytes.data();
  count_ = block.count;
  tiersSorted_ = block.tiersSorted;
  withHOrQ_ = &block.withHOrQ;
}

// Defined here, where VocabStore is complete, as unique_ptr needs for deletion.
VocabBlock::~VocabBlock() = default;

}  // namespace crossword
