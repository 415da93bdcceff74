// One table per score rule, and the order the rules together must keep
// between kinds of words.
#include "tools/score_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/vocabulary/word_scores.h"

namespace crossword {
namespace {

using F = Fact;
using T = VocabTier;

// Builds the evidence by OR-ing one mark per fact, so neither the order of the facts nor a repeat
// matters. A rank of 0 means the word is on no such list. The lemma fields keep their defaults;
// Derived below fills them.
WordEvidence With(const std::vector<Fact>& facts, int rank = 0, int encyclopediaRank = 0) {
  WordEvidence evidence;
  for (Fact fact : facts) {
    evidence.marks |= Mark(fact);
  }
  evidence.frequencyRank = rank;
  evidence.encyclopediaRank = encyclopediaRank;
  return evidence;
}

// The shape cases lean on these: PORTARE with its participle and imperative for PORTARLO (PORTAR +
// LO) and PORTATOGLIELO (PORTATO + GLIE + LO), ACUIRE for the truncated ACUIR. The words are
// recognised through their verb, so dropping one here would change the ceilings expected below.
VerbBases Verbs() {
  VerbBases verbs;
  for (const char* infinitive : {"PORTARE", "ACUIRE", "CANTARE"}) {
    verbs.AddInfinitive(infinitive);
  }
  verbs.AddBase("PORTATO");
  verbs.AddImperative("PORTA");
  return verbs;
}

// Facts do not add up. Expansion alone gives 30 and Dictionary 55, and the two together still give
// 55; a Municipality's 12 disappears behind the 78 of a town that is also a Province. No fact at
// all gives 0.
TEST(ScoreRulesTest, TheStrongestFactGivesTheBase) {
  const struct {
    std::vector<Fact> facts;
    int score;
  } cases[] = {
      {{}, 0},
      {{F::Expansion}, 30},
      {{F::Dictionary}, 55},
      {{F::Dictionary, F::Expansion}, 55},
      {{F::NounOrAdjective, F::NounOrAdjectiveLemma}, 66},
      {{F::RareFiniteForm}, 18},
      {{F::Municipality}, 12},
      {{F::Municipality, F::Province}, 78},
      {{F::Region}, 85},
      {{F::CapitalisedEntry, F::FirstName}, 42},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EvidenceScore(With(c.facts)), c.score) << c.facts.size();
  }
}

// The upper end of a band belongs to it: rank 1000 still earns 30 and 20 points, rank 1001 only 22
// and 14. The frequency points stop after 20000, while the encyclopedia still gives 5 at 20001.
// Rank 0 must be handled apart, or an absent word would look better placed than the first one.
TEST(ScoreRulesTest, AHigherRankGivesMorePointsAndNoRankNone) {
  const struct {
    int rank;
    int frequency;
    int encyclopedia;
  } cases[] = {
      {0, 0, 0},       {1, 30, 20},     {1000, 30, 20},  {1001, 22, 14}, {3000, 22, 14},
      {7000, 15, 9},   {12000, 10, 9},  {15001, 6, 5},   {20000, 6, 5},  {20001, 0, 5},
      {50001, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FrequencyBonus(c.rank), c.frequency) << c.rank;
    EXPECT_EQ(EncyclopediaBonus(c.rank), c.encyclopedia) << c.rank;
  }
}

// Dictionary, Thesaurus, NounOrAdjectiveLemma and Infinitive are four sources, so three beyond the
// first: 3 x 5 = 15. Expansion and Frequent beside a Dictionary leave the bonus at 0, since they
// do not count as agreeing sources.
TEST(ScoreRulesTest, AgreeingSourcesAddFiveEachBeyondTheFirst) {
  const struct {
    std::vector<Fact> facts;
    int bonus;
  } cases[] = {
      {{F::Dictionary}, 0},
      {{F::Dictionary, F::Expansion, F::Frequent}, 0},
      {{F::Dictionary, F::Thesaurus}, 5},
      {{F::Dictionary, F::Thesaurus, F::NounOrAdjectiveLemma}, 10},
      {{F::Dictionary, F::Thesaurus, F::NounOrAdjectiveLemma, F::Infinitive}, 15},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AgreementBonus(With(c.facts)), c.bonus) << c.facts.size();
  }
}

// A shape can hold a word lower than its tier does: tier Rare leaves ZIO 20, but ACUIR gets 10 and
// MCCL 3. Other facts lift a ceiling again: rank 500 takes PORTARLO from 15 to 45, rank 2000 takes
// CANTEREI from 30 to 52, a Headword mark takes ROBBIE from 45 to 100, and a noun fact frees
// CANTANTE from the 55 of a plain verb form.
TEST(ScoreRulesTest, ShapesAndTiersCapTheScore) {
  const VerbBases verbs = Verbs();
  const struct {
    const char* word;
    WordEvidence evidence;
    VocabTier tier;
    int ceiling;
  } cases[] = {
      {"CASA", With({F::Dictionary}), T::Common, 100},
      {"MELE", With({F::Expansion, F::NounOrAdjective}), T::Inflection, 85},
      {"ROMA", With({F::Province}), T::Proper, 95},
      {"ZIO", With({F::Other}), T::Rare, 20},
      {"MCCL", With({F::Expansion}), T::Rare, 3},
      {"PNL", With({F::Dictionary}), T::Rare, 3},
      {"PORTATOGLIELO", With({F::Dictionary}), T::Rare, 3},
      {"SPI", With({F::Expansion}), T::Rare, 8},
      {"ACUIR", With({F::Expansion, F::Dictionary}), T::Rare, 10},
      {"PORTARLO", With({F::Dictionary}), T::Common, 15},
      {"PORTARLO", With({F::Dictionary, F::Frequent}, 500), T::Common, 45},
      {"CANTEREI", With({F::Dictionary, F::RareFiniteForm}), T::Inflection, 30},
      {"CANTEREI", With({F::Dictionary, F::RareFiniteForm}, 2000), T::Inflection, 52},
      {"CANTAVANO", With({F::Dictionary, F::PlainVerbForm}), T::Common, 55},
      {"CANTANTE", With({F::Dictionary, F::PlainVerbForm, F::NounOrAdjective}), T::Common, 100},
      {"ROMA", With({F::ModelWord, F::Province}), T::Common, 100},
      {"DINOSAURI", With({F::Frequent, F::Expansion}, 9000), T::Common, 45},
      {"ROBBIE", With({F::Frequent, F::Expansion}, 900), T::Common, 45},
      {"PARLAMI", With({F::Frequent, F::Expansion}, 900), T::Common, 30},
      {"ROBBIE", With({F::Frequent, F::Expansion, F::Headword}, 900), T::Common, 100},
      {"GLIE", With({F::Frequent, F::Expansion}, 900), T::Common, 3},
  };
  // The tier is passed in by the case and not worked out from the facts, so a change in the tier
  // rules cannot move these numbers.
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreCeiling(c.word, c.evidence, verbs, c.tier), c.ceiling) << c.word;
  }
}

// A word's own facts, and the lemma the collector found for it.
WordEvidence Derived(const std::vector<Fact>& facts, Derivation derivation, const std::vector<Fact>& lemmaFacts,
                     int lemmaRank = 0, int rank = 0) {
  // The lemma's rank comes before the word's own in the arguments, and both are plain ints, so a
  // swap compiles. For ANDAI below, 117 is the rank of the verb and 5588 that of the word.
  WordEvidence evidence = With(facts, rank);
  evidence.derivation = derivation;
  for (Fact fact : lemmaFacts) {
    evidence.lemmaMarks |= Mark(fact);
  }
  evidence.lemmaRank = lemmaRank;
  return evidence;
}

using D = Derivation;

// The expansion alone is worth a base of 30; the lemma then moves it, up to 40 for CLASSISTICHE,
// down to 25 for SPASTOI, which has none. Lemma facts count only together with a derivation:
// REUMATESTI has a lemma in a dictionary but derivation None, and stays at 25.
TEST(ScoreRulesTest, AWellAttestedLemmaVouchesForAFormOnlyTheExpansionKnows) {
  const struct {
    const char* word;
    WordEvidence evidence;
    int score;
  } cases[] = {
      // A plural or feminine of a lemma a dictionary, the thesaurus or the
      // lexicon gives.
      {"CLASSISTICHE", Derived({F::Expansion}, D::NounOrAdjectiveForm, {F::NounOrAdjectiveLemma, F::NounStem}), 40},
      {"BAGNINA", Derived({F::Expansion}, D::NounOrAdjectiveForm, {F::Dictionary}), 40},
      // The spelling dictionary's own plural of its noun holds the floor.
      {"ETTAGONI", Derived({F::Expansion}, D::NounOrAdjectiveForm, {F::Expansion, F::Headword, F::NounStem}), 30},
      // Of a headword that is no noun, or of nothing: under it.
      {"NEFARIA", Derived({F::Expansion}, D::NounOrAdjectiveForm, {F::Expansion, F::Headword}), 25},
      {"SPASTOI", With({F::Expansion}), 25},
      {"REUMATESTI", Derived({F::Expansion}, D::None, {F::Dictionary}), 25},
      // An infinitive with -SI of a well attested verb.
      {"SANARSI", Derived({F::Expansion}, D::InfinitiveWithSi, {F::Dictionary, F::Infinitive}), 30},
      {"AVVINARSI", Derived({F::Expansion}, D::InfinitiveWithSi, {F::Expansion, F::Headword}), 25},
      // A verb form: of a frequent verb above the floor; of a verb of the
      // lexicon, which lists all its forms, one it lacks is a mistake.
      {"CANTAVATE", Derived({F::Expansion}, D::VerbForm, {F::Infinitive, F::Frequent}, 900), 35},
      {"SFIORONO", Derived({F::Expansion}, D::VerbForm, {F::Dictionary, F::Thesaurus, F::Infinitive}), 25},
      {"SBIRCIAVATE", Derived({F::Expansion}, D::VerbForm, {F::Dictionary, F::Expansion}), 30},
      {"SOPRADDOTASSE", Derived({F::Expansion}, D::VerbForm, {F::Expansion, F::Headword}), 25},
      // What the expansion adds to a word others know changes nothing.
      {"MELE", Derived({F::Expansion, F::NounOrAdjective}, D::NounOrAdjectiveForm, {F::Dictionary}), 50},
  };
  const VerbBases verbs = Verbs();
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreOf(c.word, c.evidence, verbs, VocabTier::Inflection), c.score) << c.word;
  }
  // A word that a dictionary lists itself gets no adjustment from its lemma, however well attested
  // the lemma is.
  EXPECT_EQ(LemmaScore(Derived({F::Dictionary}, D::NounOrAdjectiveForm, {F::Dictionary})), 0);
}

// A dictionary entry does not save these forms: CANTAI and its verb both have one, and CANTAI
// still falls under the floor. PARLAI has the same facts of its own and passes because its verb is
// on the frequency list at rank 184. For futures, a verb known only as a Headword of the Expansion
// fails, while one the Thesaurus also gives, as for BALZERETE, passes.
TEST(ScoreRulesTest, FirstPersonsOfTheRemotePastAndFuturesOfRareVerbsStayUnderTheFloor) {
  const struct {
    const char* word;
    WordEvidence evidence;
    bool printable;
  } cases[] = {
      {"COARTAI", Derived({F::Expansion, F::RareFiniteForm, F::RemotePastFirstPerson}, D::RemotePastFirstPerson,
                          {F::Thesaurus, F::Infinitive}),
       false},
      {"CANTAI", Derived({F::Dictionary, F::RareFiniteForm, F::RemotePastFirstPerson}, D::RemotePastFirstPerson,
                         {F::Dictionary, F::Infinitive}),
       false},
      {"MANOMETTEI", Derived({F::Expansion}, D::RemotePastFirstPerson, {F::Dictionary, F::Infinitive}), false},
      // The word itself or its verb on the frequency list.
      {"ANDAI", Derived({F::Dictionary, F::RareFiniteForm, F::RemotePastFirstPerson}, D::RemotePastFirstPerson,
                        {F::Infinitive, F::Frequent}, 117, 5588),
       true},
      {"PARLAI", Derived({F::Dictionary, F::RareFiniteForm, F::RemotePastFirstPerson}, D::RemotePastFirstPerson,
                         {F::Infinitive, F::Frequent}, 184),
       true},
      // Also a noun: OPERAI.
      {"OPERAI", Derived({F::Dictionary, F::NounOrAdjective, F::RemotePastFirstPerson}, D::RemotePastFirstPerson,
                         {F::Infinitive}),
       true},
      {"ACCOVONERANNO", Derived({F::Dictionary}, D::FutureOrConditional, {F::Expansion, F::Headword}), false},
      {"AFFEZIONEREI", Derived({F::Expansion, F::RareFiniteForm}, D::FutureOrConditional, {F::Infinitive}), false},
      {"BALZERETE", Derived({F::Dictionary, F::PlainVerbForm}, D::FutureOrConditional, {F::Thesaurus, F::Infinitive}),
       true},
      {"CANTERANNO", Derived({F::Dictionary, F::PlainVerbForm}, D::FutureOrConditional, {F::Frequent}, 4000), true},
  };
  const VerbBases verbs = Verbs();
  for (const auto& c : cases) {
    // Only the side of the floor is checked, so the points can be retuned without touching this
    // table as long as no word crosses PrintableScore.
    EXPECT_EQ(ScoreOf(c.word, c.evidence, verbs, VocabTier::Inflection) >= PrintableScore, c.printable) << c.word;
  }
}

// The two differ only in the rank of the verb, 500 against 17000; the word itself has no rank in
// either. The lift therefore comes from the verb alone, and the rare one falls back to 15, the
// ceiling PORTARLO has in the table above with no lemma given.
TEST(ScoreRulesTest, ACommonVerbWithOnePronounIsPrintable) {
  const VerbBases verbs = Verbs();
  const WordEvidence common = Derived({F::Dictionary}, D::InfinitiveWithPronoun, {F::Infinitive, F::Frequent}, 500);
  const WordEvidence rare = Derived({F::Dictionary}, D::InfinitiveWithPronoun, {F::Infinitive, F::Frequent}, 17000);
  EXPECT_EQ(ScoreCeiling("PORTARLO", common, verbs, T::Inflection), PrintableScore + 2);
  EXPECT_EQ(ScoreCeiling("PORTARLO", rare, verbs, T::Inflection), 15);
  // Tier 3's ceiling still holds.
  EXPECT_EQ(ScoreCeiling("PORTARLO", common, verbs, T::Rare), 20);
}

// Mostly compares kinds of words with one another, so single points may change while the order
// holds. Fixed values are asked only of the everyday word, the junk and the word without facts.
TEST(ScoreRulesTest, TogetherTheRulesRankKindsOfWordsAsASetterWould) {
  const VerbBases verbs = Verbs();
  const auto score = [&](const char* word, const WordEvidence& evidence, VocabTier tier) {
    return ScoreOf(word, evidence, verbs, tier);
  };
  // Rank 150 earns 30 points and the two sources beyond the first another 10. Added to the
  // strongest base they must reach the top of the scale.
  const int everyday =
      score("CASA", With({F::Dictionary, F::Thesaurus, F::NounOrAdjectiveLemma, F::Frequent}, 150), T::Common);
  const int lemma = score("ABACO", With({F::Dictionary, F::NounOrAdjectiveLemma, F::NounOrAdjective}), T::Common);
  const int form = score("ABACHI", With({F::Expansion, F::NounOrAdjective}), T::Inflection);
  const int verbForm = score("CANTAVANO", With({F::Dictionary, F::PlainVerbForm}), T::Common);
  const int rareForm = score("CANTEREMMO", With({F::Dictionary, F::RareFiniteForm}), T::Inflection);
  // Here 0 is the frequency rank and 3000 the encyclopedia's: a Region's base of 85 gets 14 points
  // from the latter and none from the former.
  const int region = score("VENETO", With({F::Region}, 0, 3000), T::Proper);
  const int town = score("VOTTIGNASCO", With({F::Municipality}), T::Rare);
  const int junk = score("PORTATOGLIELO", With({F::Expansion}), T::Rare);
  EXPECT_EQ(everyday, MaxWordScore);
  EXPECT_GT(lemma, form);
  EXPECT_GT(lemma, verbForm);
  // The ceilings part these two, since both are in a dictionary: the facts of CANTEREMMO are those
  // that hold CANTEREI at 30 above, while CANTAVANO may reach 55.
  EXPECT_GT(verbForm, rareForm);
  EXPECT_GT(region, town);
  EXPECT_GT(rareForm, town);
  // The expansion's base of 30 is cut down to the ceiling for a verb with two pronouns, which lies
  // well under the 20 that tier Rare allows.
  EXPECT_EQ(junk, 3);
  // Forms only the expansion knows: a plural of a real lemma above the
  // floor, a verb form the verb's lexicon lacks and a remote past's first
  // person under it, each under every word a dictionary lists.
  const int plural = score("CLASSISTICHE", Derived({F::Expansion}, D::NounOrAdjectiveForm, {F::NounOrAdjectiveLemma}),
                           T::Inflection);
  const int mistake = score("SFIORONO", Derived({F::Expansion}, D::VerbForm, {F::Dictionary, F::Infinitive}),
                            T::Inflection);
  const int firstPast = score("COARTAI", Derived({F::Expansion, F::RareFiniteForm, F::RemotePastFirstPerson},
                                                 D::RemotePastFirstPerson, {F::Thesaurus, F::Infinitive}),
                              T::Inflection);
  EXPECT_GE(plural, PrintableScore);
  EXPECT_LT(mistake, PrintableScore);
  EXPECT_LT(firstPast, PrintableScore);
  // The lexicon lists ABACHI itself as a noun form, while CLASSISTICHE has only its lemma to vouch
  // for it.
  EXPECT_GT(form, plural);
  EXPECT_GT(mistake, town);
  for (int value : {everyday, lemma, form, verbForm, rareForm, region, town, junk}) {
    EXPECT_GE(value, MinWordScore);
    EXPECT_LE(value, MaxWordScore);
  }
  // With no facts the base is 0, yet the final score is still brought up to the bottom of the
  // scale.
  EXPECT_EQ(score("ZZZ", With({}), T::Rare), MinWordScore);
}

}  // namespace
}  // namespace crossword
