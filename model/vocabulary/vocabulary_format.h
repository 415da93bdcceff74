#pragma once

namespace crossword {

// LESSICO.DAT: 200 bytes of free text, a directory of 13 entries (lengths 3
// to 15) of two 8-byte decimal fields (1-based start position of the length's
// first word, position just past its last word), then the word blocks: each
// word exactly n bytes A-Z, no separators.
inline constexpr int MinWordLength = 3;
inline constexpr int MaxWordLength = 15;
inline constexpr int VocabDescriptionBytes = 200;
inline constexpr int VocabFieldBytes = 8;
inline constexpr int VocabEntryBytes = 2 * VocabFieldBytes;
inline constexpr int VocabDirectoryBytes = (MaxWordLength - MinWordLength + 1) * VocabEntryBytes;
// Largest position an 8-digit field can hold.
inline constexpr long long MaxVocabPosition = 99'999'999;

}  // namespace crossword
