#include "tools/score_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/vocabulary/word_scores.h"

namespace crossword {
namespace {

// What each fact alone says of a word. A name's class decides how known it
// is: a region above a province, a province above a small municipality.
constexpr std::array<std::pair<Fact, int>, static_cast<int>(Fact::Count)> FactScores = {{
    {Fact::Dictionary, 55},
    {Fact::Expansion, 30},
    {Fact::Thesaurus, 62},
    {Fact::Frequent, 45},
    {Fact::CapitalisedEntry, 42},
    {Fact::CapitalsOnlyEntry, 35},
    {Fact::NounOrAdjective, 50},
    {Fact::NounOrAdjectiveLemma, 66},
    {Fact::NounStem, 60},
    {Fact::Infinitive, 64},
    {Fact::PlainVerbForm, 40},
    {Fact::RareFiniteForm, 18},
    {Fact::FirstName, 25},
    {Fact::Region, 85},
    {Fact::Province, 78},
    {Fact::Municipality, 12},
    {Fact::Country, 80},
    {Fact::WorldCapital, 72},
    {Fact::FamousPlace, 74},
    {Fact::FamousPerson, 76},
    {Fact::Sigla, 72},
    {Fact::Phrase, 78},
    {Fact::PoeticInfinitive, 50},
    {Fact::ModelWord, 60},
    {Fact::Other, 10},
}};
static_assert([] {
  for (int i = 0; i < static_cast<int>(Fact::Count); ++i) {
    if (static_cast<int>(FactScores[i].first) != i) {
      return false;
    }
  }
  return true;
}(), "FactScores lists every fact once, in the order of Fact");

struct RankStep {
  int upTo;
  int points;
};

int PointsForRank(int rank, const auto& steps) {
  if (rank <= 0) {
    return 0;
  }
  for (const RankStep& step : steps) {
    if (rank <= step.upTo) {
      return step.points;
    }
  }
  return 0;
}

// A verb form and nothing else: no noun, adjective, lemma or name shares it.
bool IsOnlyAVerbForm(const WordEvidence& evidence) {
  return evidence.HasAny({Fact::PlainVerbForm, Fact::RareFiniteForm}) &&
         !evidence.HasAny({Fact::NounOrAdjective, Fact::Infinitive, Fact::Phrase, Fact::CapitalisedEntry,
                           Fact::Sigla, Fact::FamousPerson, Fact::Province, Fact::Region, Fact::Country,
                           Fact::WorldCapital, Fact::FamousPlace});
}

}  // namespace

int EvidenceScore(const WordEvidence& evidence) {
  int best = 0;
  for (const auto& [fact, score] : FactScores) {
    if (evidence.Has(fact)) {
      best = std::max(best, score);
    }
  }
  return best;
}

int FrequencyBonus(int rank) {
  static constexpr std::array<RankStep, 5> Steps = {{{1000, 30}, {3000, 22}, {7000, 15}, {12000, 10}, {20000, 6}}};
  return PointsForRank(rank, Steps);
}

int EncyclopediaBonus(int rank) {
  static constexpr std::array<RankStep, 4> Steps = {{{1000, 20}, {5000, 14}, {15000, 9}, {50000, 5}}};
  return PointsForRank(rank, Steps);
}

int AgreementBonus(const WordEvidence& evidence) {
  int agreeing = 0;
  for (Fact fact : {Fact::Dictionary, Fact::Thesaurus, Fact::NounOrAdjectiveLemma, Fact::Infinitive}) {
    agreeing += evidence.Has(fact) ? 1 : 0;
  }
  return 5 * std::max(0, agreeing - 1);
}

int ScoreCeiling(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs, VocabTier tier) {
  if (IsNeverAWord(word, evidence, verbs) && !IsPlacedByModel(evidence)) {
    return 3;
  }
  if (IsShortWordOnlyTheExpansionKnows(word, evidence, verbs)) {
    return 8;
  }
  if (IsUnusedTruncatedInfinitive(word, evidence, verbs)) {
    return 10;
  }
  if (!IsNounOrAdjectiveForm(evidence) && verbs.HasPronounAttached(word)) {
    return 15 + FrequencyBonus(evidence.frequencyRank);
  }
  int ceiling = 100;
  switch (tier) {
    case VocabTier::Common:
      break;
    case VocabTier::Inflection:
      ceiling = 85;
      break;
    case VocabTier::Proper:
      ceiling = 95;
      break;
    case VocabTier::Rare:
      ceiling = 20;
      break;
  }
  if (IsRareFiniteForm(evidence)) {
    ceiling = std::min(ceiling, 30 + FrequencyBonus(evidence.frequencyRank));
  } else if (IsOnlyAVerbForm(evidence)) {
    ceiling = std::min(ceiling, 55 + FrequencyBonus(evidence.frequencyRank));
  }
  return ceiling;
}

int ScoreOf(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs, VocabTier tier) {
  const int known = std::max(FrequencyBonus(evidence.frequencyRank), EncyclopediaBonus(evidence.encyclopediaRank));
  const int score = EvidenceScore(evidence) + AgreementBonus(evidence) + known;
  return std::clamp(std::min(score, ScoreCeiling(word, evidence, verbs, tier)), MinWordScore, MaxWordScore);
}

}  // namespace crossword
