#include "vocabulary_collector.h"

#include <algorithm>
#include <utility>

#include "tools/score_rules.h"
#include "word_normaliser.h"

namespace crossword {
namespace {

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

bool VocabularyCollector::Add(std::string_view line, Fact fact) {
  auto word = NormaliseWord(line);
  if (!word) {
    return false;
  }
  if (fact == Fact::Dictionary || fact == Fact::Expansion) {
    switch (ShapeOf(line)) {
      case Shape::Small:
        break;
      case Shape::Capitalised:
        fact = Fact::CapitalisedEntry;
        break;
      case Shape::CapitalsOnly:
        fact = Fact::CapitalsOnlyEntry;
        break;
    }
  }
  evidence_[std::move(*word)].marks |= Mark(fact);
  return true;
}

bool VocabularyCollector::AddRanked(std::string_view line, int rank) {
  auto word = NormaliseWord(line);
  if (!word) {
    return false;
  }
  WordEvidence& evidence = evidence_[std::move(*word)];
  evidence.marks |= Mark(Fact::Frequent);
  if (evidence.frequencyRank == 0 || rank < evidence.frequencyRank) {
    evidence.frequencyRank = rank;
  }
  return true;
}

void VocabularyCollector::AddEncyclopediaRank(std::string_view line, int rank) {
  if (auto word = NormaliseWord(line)) {
    const auto [at, added] = encyclopediaRanks_.emplace(std::move(*word), rank);
    if (!added && rank < at->second) {
      at->second = rank;
    }
  }
}

WordEvidence VocabularyCollector::EvidenceOf(const std::string& word) const {
  const auto found = evidence_.find(word);
  WordEvidence evidence = found == evidence_.end() ? WordEvidence{} : found->second;
  if (const auto rank = encyclopediaRanks_.find(word); rank != encyclopediaRanks_.end()) {
    evidence.encyclopediaRank = rank->second;
  }
  return evidence;
}

VocabTier VocabularyCollector::TierOf(const std::string& word) const {
  return crossword::TierOf(word, EvidenceOf(word), verbs_);
}

int VocabularyCollector::ScoreOf(const std::string& word) const {
  const WordEvidence evidence = EvidenceOf(word);
  return crossword::ScoreOf(word, evidence, verbs_, crossword::TierOf(word, evidence, verbs_));
}

TieredVocabulary VocabularyCollector::Take() {
  TieredVocabulary result;
  struct Scored {
    std::string word;
    std::uint8_t score;
  };
  std::array<std::array<std::vector<Scored>, VocabTierCount>, MaxWordLength + 1> tiers;
  for (auto& [word, marks] : evidence_) {
    const WordEvidence evidence = EvidenceOf(word);
    const VocabTier tier = crossword::TierOf(word, evidence, verbs_);
    const int score = crossword::ScoreOf(word, evidence, verbs_, tier);
    tiers[word.size()][static_cast<int>(tier)].push_back({word, static_cast<std::uint8_t>(score)});
  }
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    auto& block = result.words[n];
    auto& scores = result.scores[n];
    for (int t = 0; t < VocabTierCount; ++t) {
      auto& words = tiers[n][t];
      std::sort(words.begin(), words.end(), [](const Scored& a, const Scored& b) { return a.word < b.word; });
      for (Scored& scored : words) {
        block.push_back(std::move(scored.word));
        scores.push_back(scored.score);
      }
      result.ends[n][t] = static_cast<int>(block.size());
    }
  }
  evidence_.clear();
  encyclopediaRanks_.clear();
  return result;
}

}  // namespace crossword
