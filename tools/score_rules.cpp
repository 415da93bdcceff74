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
    {Fact::Headword, 35},
    {Fact::NounStem, 45},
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
    {Fact::RemotePastFirstPerson, 18},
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

// Only the spelling dictionary's expansion knows it.
bool IsOnlyFromTheExpansion(const WordEvidence& evidence) { return evidence.OnlyFrom({Fact::Expansion}); }

// Where a word a setter would not print goes: under the floor, above tier 3's.
constexpr int UnderTheFloor = PrintableScore - 5;

// Known only from the frequency list of film subtitles and the spelling
// expansion: names in English (ROBBIE), imperatives with pronouns (PARLAMI)
// and fragments (GLIE) as much as plain words.
bool IsOnlyFrequentAndExpanded(const WordEvidence& evidence) {
  return evidence.OnlyFrom({Fact::Frequent, Fact::Expansion, Fact::CapitalisedEntry, Fact::FirstName});
}

}  // namespace

int LemmaScore(const WordEvidence& evidence) {
  if (!IsOnlyFromTheExpansion(evidence)) {
    return 0;
  }
  if (!evidence.LemmaWellAttested()) {
    // ETTAGONI, NUBENDI: the plural the spelling dictionary gives its own
    // noun; a form of any other of its headwords is no better than junk.
    const bool plural = evidence.derivation == Derivation::NounOrAdjectiveForm && evidence.LemmaHas(Fact::NounStem);
    return plural ? PrintableScore : 0;
  }
  switch (evidence.derivation) {
    case Derivation::NounOrAdjectiveForm:
      return 40;
    case Derivation::InfinitiveWithSi:
      return 40;
    case Derivation::VerbForm:
      // The lexicon lists every form of its verbs: one it lacks (SFIORONO)
      // is the expansion's mistake.
      if (evidence.LemmaHas(Fact::Infinitive) && !evidence.LemmaHas(Fact::Frequent)) {
        return 0;
      }
      return evidence.LemmaHas(Fact::Frequent) ? 35 : PrintableScore;
    case Derivation::FutureOrConditional:
      return evidence.LemmaHas(Fact::Frequent) ? PrintableScore : 0;
    default:
      return 0;
  }
}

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
  if (!IsNounOrAdjectiveForm(evidence) && verbs.HasPronounAttached(word)) {
    // DARLO, VEDERLO: a common verb with one pronoun is a word a setter prints.
    const bool commonVerb = evidence.derivation == Derivation::InfinitiveWithPronoun &&
                            evidence.lemmaRank > 0 && evidence.lemmaRank <= CommonVerbRank;
    return std::min(ceiling, (commonVerb ? PrintableScore + 2 : 15) + FrequencyBonus(evidence.frequencyRank));
  }
  if (IsOnlyFrequentAndExpanded(evidence)) {
    ceiling = std::min(ceiling, VerbBases::EndsLikePronoun(word) ? 30 : 45);
  }
  if (IsRareFiniteForm(evidence)) {
    ceiling = std::min(ceiling, 30 + FrequencyBonus(evidence.frequencyRank));
  } else if (IsOnlyAVerbForm(evidence)) {
    ceiling = std::min(ceiling, 55 + FrequencyBonus(evidence.frequencyRank));
  }
  if (IsOnlyFromTheExpansion(evidence) && LemmaScore(evidence) == 0) {
    ceiling = std::min(ceiling, UnderTheFloor);
  }
  if (IsUnprintableVerbForm(evidence)) {
    ceiling = std::min(ceiling, UnderTheFloor);
  }
  return ceiling;
}

int ScoreAfterReading(int score, Reading reading) {
  switch (reading) {
    case Reading::Good:
      return std::max(score, ReadGoodScore);
    case Reading::Known:
      return std::max(score, ReadKnownScore);
    case Reading::Vulgar:
      return MinWordScore;
    case Reading::Unread:
    case Reading::Obscure:
    case Reading::NoWord:
      break;
  }
  return score;
}

int ScoreOf(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs, VocabTier tier) {
  const int known = std::max(FrequencyBonus(evidence.frequencyRank), EncyclopediaBonus(evidence.encyclopediaRank));
  const int score = std::max(EvidenceScore(evidence), LemmaScore(evidence)) + AgreementBonus(evidence) + known;
  const int sources = std::min(score, ScoreCeiling(word, evidence, verbs, tier));
  return std::clamp(ScoreAfterReading(sources, evidence.reading), MinWordScore, MaxWordScore);
}

}  // namespace crossword
