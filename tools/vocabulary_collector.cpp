#include "vocabulary_collector.h"

#include <algorithm>
#include <utility>

#include "word_normaliser.h"

namespace crossword {
namespace {

// Marks beyond the sources: how a dictionary or expansion entry was written.
constexpr int CapitalisedEntry = 9;
constexpr int CapitalsOnlyEntry = 10;

constexpr std::uint16_t Mark(int bit) { return static_cast<std::uint16_t>(1u << bit); }
constexpr std::uint16_t Mark(WordSource source) { return Mark(static_cast<int>(source)); }

enum class Shape { Small, Capitalised, CapitalsOnly };

bool IsCapital(std::string_view line, std::size_t at) {
  const auto byte = static_cast<unsigned char>(line[at]);
  if (byte >= 'A' && byte <= 'Z') {
    return true;
  }
  // UTF-8 U+00C0..U+00DE, the accented capitals.
  return byte == 0xC3 && at + 1 < line.size() && static_cast<unsigned char>(line[at + 1]) >= 0x80 &&
         static_cast<unsigned char>(line[at + 1]) <= 0x9E;
}

Shape ShapeOf(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || !IsCapital(line, first)) {
    return Shape::Small;
  }
  for (std::size_t at = first + 1; at < line.size(); ++at) {
    if (IsCapital(line, at)) {
      return Shape::CapitalsOnly;
    }
  }
  return Shape::Capitalised;
}

}  // namespace

bool VocabularyCollector::Add(std::string_view line, WordSource source) {
  auto word = NormaliseWord(line);
  if (!word) {
    return false;
  }
  std::uint16_t mark = Mark(source);
  if (source == WordSource::Dictionary || source == WordSource::Expansion) {
    switch (ShapeOf(line)) {
      case Shape::Small:
        break;
      case Shape::Capitalised:
        mark = Mark(CapitalisedEntry);
        break;
      case Shape::CapitalsOnly:
        mark = Mark(CapitalsOnlyEntry);
        break;
    }
  }
  marks_[std::move(*word)] |= mark;
  return true;
}

VocabTier VocabularyCollector::TierOf(const std::string& word) const {
  const auto found = marks_.find(word);
  const std::uint16_t marks = found == marks_.end() ? 0 : found->second;
  const auto has = [marks](std::uint16_t wanted) { return (marks & wanted) != 0; };
  const std::uint16_t confirmed = Mark(WordSource::Dictionary) | Mark(WordSource::Expansion);

  if (IsRomanNumeral(word) || HasNoVowel(word) || verbs_.IsTwoPronounForm(word)) {
    return VocabTier::Rare;
  }
  if (has(Mark(WordSource::Dictionary) | Mark(WordSource::Thesaurus)) ||
      (has(Mark(WordSource::Frequent)) && has(confirmed))) {
    return VocabTier::Common;
  }
  if (has(confirmed)) {
    if (has(Mark(WordSource::Inflection))) {
      return VocabTier::Inflection;
    }
    if (has(Mark(WordSource::VerbForm)) && !verbs_.HasPronounAttached(word)) {
      return VocabTier::Inflection;
    }
    if (verbs_.IsInfinitiveWithSi(word) ||
        (has(Mark(WordSource::Expansion)) && !VerbBases::EndsLikePronoun(word))) {
      return VocabTier::Inflection;
    }
  }
  const std::uint16_t named = Mark(CapitalisedEntry) | confirmed;
  if (has(Mark(WordSource::Place)) || has(Mark(CapitalisedEntry)) ||
      (has(Mark(WordSource::FirstName)) && has(named))) {
    return VocabTier::Proper;
  }
  return VocabTier::Rare;
}

TieredVocabulary VocabularyCollector::Take() {
  TieredVocabulary result;
  std::array<std::array<std::vector<std::string>, VocabTierCount>, MaxWordLength + 1> tiers;
  for (auto& [word, marks] : marks_) {
    tiers[word.size()][static_cast<int>(TierOf(word))].push_back(word);
  }
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    auto& block = result.words[n];
    for (int t = 0; t < VocabTierCount; ++t) {
      auto& words = tiers[n][t];
      std::sort(words.begin(), words.end());
      block.insert(block.end(), std::make_move_iterator(words.begin()), std::make_move_iterator(words.end()));
      result.ends[n][t] = static_cast<int>(block.size());
    }
  }
  marks_.clear();
  return result;
}

}  // namespace crossword
