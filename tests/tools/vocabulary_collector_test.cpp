/*
 * Feeds lines and facts into a VocabularyCollector and checks the words, tiers and scores that
 * come back. Input lines may be in lower case or accented, while the word blocks, TierOf and
 * ScoreOf work with plain capitals. Some tests ask about single words, others read the whole
 * result of Take, where blocks are indexed by word length and cumulative ends split each block
 * into tiers. Verb knowledge enters separately through Verbs(), and InferInfinitives is called
 * once the words it should judge are in. LooksLikeInfinitive and LemmaCandidates are also tested
 * directly, without a collector.
 */
#include "tools/vocabulary_collector.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "tools/score_rules.h"

namespace crossword {
namespace {

using Block = std::vector<std::string>;

TEST(VocabularyCollectorTest, SpellingsThatNormaliseAlikeAreOneWord) {
  VocabularyCollector collector;
  // The variants cover both accents, letter case and a carriage return left over from a CRLF line.
  // Add has to return true for repeats too, so its result means the line was accepted, not that
  // the word was new.
  for (const char* line : {"perché", "perche", "PERCHÉ", "Perche\r", "perchè"}) {
    EXPECT_TRUE(collector.Add(line)) << line;
  }
  // Index 6 is the length after normalising: "perché" takes seven bytes in UTF-8 but counts as six
  // letters.
  EXPECT_EQ(collector.Take().words[6], Block{"PERCHE"});
}

TEST(VocabularyCollectorTest, EachLengthIsOneBlockInByteOrderAndDroppedLinesGoNowhere) {
  VocabularyCollector collector;
  // Two lines must vanish: "l'ape" has an apostrophe and "re" is under three letters. The second
  // "zio" must merge with the first, and "Àncora" must land among the six-letter words as ANCORA.
  for (const char* line : {"zio", "casa", "Àncora", "ape", "l'ape", "abaco", "ABACA", "zio", "re"}) {
    collector.Add(line);
  }
  // The whole structure is compared, so the lengths not filled in here must come back empty as
  // well.
  VocabularyWords expected;
  expected[3] = {"APE", "ZIO"};
  expected[4] = {"CASA"};
  expected[5] = {"ABACA", "ABACO"};
  expected[6] = {"ANCORA"};
  EXPECT_EQ(collector.Take().words, expected);
}

// Gives the tier tests a collector that knows some verbs but holds no words yet. Infinitives and
// bases are passed in capitals, the form the collector's words take after normalising.
VocabularyCollector WithVerbs() {
  VocabularyCollector collector;
  VerbBases& verbs = collector.Verbs();
  for (const char* infinitive : {"PILOTARE", "LAVARE", "PORRE", "MEDITARE"}) {
    verbs.AddInfinitive(infinitive);
  }
  // Each base is the front part of a case below that is expected to be Rare: RAVVIANDO of
  // "ravviandoti", MEDITATE of "meditateleci", ADAGIATA of "adagiatamici", PILOTATO of
  // "pilotatogliele".
  for (const char* base : {"PILOTATO", "RAVVIANDO", "MEDITATE", "ADAGIATA"}) {
    verbs.AddBase(base);
  }
  return collector;
}

TEST(VocabularyCollectorTest, EachWordGetsTheTierItsSourcesAndShapeDecide) {
  using S = Fact;
  // The same word often appears with different facts, to show what tips the tier. "pilotavano" is
  // Rare from the verb lexicon alone and Inflection once the expansion confirms it. Shape can
  // outweigh a source: "buttarglielo" and "pnl" stay Rare although a dictionary lists them.
  const struct {
    const char* line;
    std::vector<S> sources;
    VocabTier tier;
  } cases[] = {
      {"casa", {S::Dictionary}, VocabTier::Common},
      {"abbacchiarsi", {S::Thesaurus}, VocabTier::Common},
      {"cosa", {S::Frequent, S::Expansion}, VocabTier::Common},
      {"boh", {S::Frequent}, VocabTier::Rare},  // frequent but in no dictionary
      {"mele", {S::NounOrAdjective, S::Expansion}, VocabTier::Inflection},
      {"pilotavano", {S::PlainVerbForm, S::Expansion}, VocabTier::Inflection},
      {"pilotavano", {S::PlainVerbForm}, VocabTier::Rare},  // lexicon only, unconfirmed
      {"pilotarono", {S::Expansion}, VocabTier::Rare},  // only the expansion knows it
      {"pilotarono", {S::Expansion, S::PlainVerbForm}, VocabTier::Inflection},
      {"lavarsi", {S::Expansion}, VocabTier::Inflection},
      {"porsi", {S::Expansion}, VocabTier::Inflection},
      {"pilotargli", {S::Expansion, S::PlainVerbForm}, VocabTier::Rare},
      {"ravviandoti", {S::Expansion}, VocabTier::Rare},
      {"Roma", {S::Expansion}, VocabTier::Rare},  // written with a capital, but known to no list
      {"Vottignasco", {S::Municipality}, VocabTier::Rare},  // a small municipality
      {"Vottignasco", {S::Municipality, S::CapitalisedEntry}, VocabTier::Rare},
      {"Parma", {S::Municipality, S::Province}, VocabTier::Proper},
      {"daniele", {S::FirstName, S::Expansion}, VocabTier::Proper},
      {"aamedeo", {S::FirstName}, VocabTier::Rare},
      {"kmq", {S::Expansion}, VocabTier::Rare},
      {"KMQ", {S::Expansion}, VocabTier::Inflection},  // capitals only: an abbreviation
      {"ONU", {S::Expansion}, VocabTier::Inflection},
      {"cccliii", {S::Expansion, S::Dictionary}, VocabTier::Rare},
      {"pnl", {S::Dictionary}, VocabTier::Rare},
      {"buttarglielo", {S::Dictionary}, VocabTier::Rare},
      {"adagiatamici", {S::Expansion, S::Thesaurus}, VocabTier::Rare},
      {"meditateleci", {S::Expansion}, VocabTier::Rare},
      {"pilotatogliele", {S::Expansion, S::Frequent}, VocabTier::Rare},
      {"zio", {S::Other}, VocabTier::Rare},
  };
  for (const auto& c : cases) {
    // A fresh collector for each case keeps facts from piling up between rows that share a word,
    // such as the two for "pilotarono".
    VocabularyCollector collector = WithVerbs();
    for (S source : c.sources) {
      collector.Add(c.line, source);
    }
    const TieredVocabulary vocabulary = collector.Take();
    // This simple upper-casing works byte by byte, so the lines in the table must be plain ASCII.
    // An accented one would give a wrong expected word and, through size(), a wrong length.
    std::string word(c.line);
    for (char& ch : word) {
      ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    const int n = static_cast<int>(word.size());
    const int tier = static_cast<int>(c.tier);
    // The ends are running totals, so a tier's own count is its end minus the end of the tier
    // before. The first tier has none before it and starts at 0.
    const int before = tier == 0 ? 0 : vocabulary.ends[n][tier - 1];
    EXPECT_EQ(vocabulary.ends[n][tier] - before, 1) << c.line;
    EXPECT_EQ(vocabulary.words[n], Block{word}) << c.line;
  }
}

// Tier comes before alphabet: ZUCCA (Common) precedes LAVAI (Inflection), and ABACO (Rare) follows
// PARMA (Proper). Within one tier the words are sorted, whatever order they were added in.
TEST(VocabularyCollectorTest, BlocksHoldTheTiersInOrderEachSortedWithItsEnds) {
  VocabularyCollector collector = WithVerbs();
  collector.Add("zucca", Fact::Dictionary);
  collector.Add("zuppa", Fact::Other);
  collector.Add("Parma", Fact::Province);
  collector.Add("amare", Fact::Dictionary);
  collector.Add("lavai", Fact::Expansion);
  collector.Add("lavai", Fact::RareFiniteForm);
  collector.Add("Veneto", Fact::Region);
  collector.Add("abaco", Fact::Other);
  const TieredVocabulary vocabulary = collector.Take();
  EXPECT_EQ(vocabulary.words[5], (Block{"AMARE", "ZUCCA", "LAVAI", "PARMA", "ABACO", "ZUPPA"}));
  // Two Common words end at 2, LAVAI at 3, PARMA at 4 and the two Rare words at 6. For six letters
  // only VENETO exists, a Proper word, hence 0, 0, 1, 1.
  EXPECT_EQ(vocabulary.ends[5], (std::array<int, VocabTierCount>{2, 3, 4, 6}));
  EXPECT_EQ(vocabulary.ends[6], (std::array<int, VocabTierCount>{0, 0, 1, 1}));
  EXPECT_EQ(vocabulary.ends[7], (std::array<int, VocabTierCount>{0, 0, 0, 0}));
}

TEST(VocabularyCollectorTest, TheEncyclopediaListTellsHowKnownANameIsAndAddsNoWord) {
  VocabularyCollector collector;
  collector.Add("Roma", Fact::Expansion);
  collector.Add("Coderno", Fact::Expansion);
  collector.AddEncyclopediaRank("roma", 40);
  // This name is ranked but never added, so the nine-letter block must stay empty even though its
  // rank is better than Roma's.
  collector.AddEncyclopediaRank("wikipedia", 3);
  EXPECT_EQ(collector.TierOf("ROMA"), VocabTier::Proper);
  EXPECT_EQ(collector.TierOf("CODERNO"), VocabTier::Rare);
  EXPECT_GT(collector.ScoreOf("ROMA"), collector.ScoreOf("CODERNO"));
  const TieredVocabulary vocabulary = collector.Take();
  EXPECT_EQ(vocabulary.words[4], Block{"ROMA"});
  EXPECT_EQ(vocabulary.words[9], Block{});
  // Scores run parallel to words, one for each word in the block.
  EXPECT_EQ(vocabulary.scores[4].size(), 1u);
}

// First checks the shape and evidence test on its own, then its effect on a collector. The ending
// alone is not enough: SGARBUGLIARE without any fact is refused, and so is CIRCOLARE once it is
// marked as a noun or adjective.
TEST(VocabularyCollectorTest, AnInfinitiveTheVerbLexiconLacksStillMakesItsTruncatedFormRare) {
  const struct {
    const char* word;
    std::vector<Fact> facts;
    bool infinitive;
  } cases[] = {
      {"SGARBUGLIARE", {Fact::Expansion}, true},
      {"SGARBUGLIARE", {Fact::Dictionary}, true},
      {"SGARBUGLIARE", {}, false},                                  // in no dictionary
      {"SOLARE", {Fact::Expansion}, false},                         // too short to tell
      {"TEMPORALE", {Fact::Expansion}, false},                      // no -ARE, -ERE, -IRE
      {"CIRCOLARE", {Fact::Expansion, Fact::NounOrAdjective}, false},  // an adjective
  };
  for (const auto& c : cases) {
    WordEvidence evidence;
    for (Fact fact : c.facts) {
      evidence.marks |= Mark(fact);
    }
    EXPECT_EQ(LooksLikeInfinitive(c.word, evidence), c.infinitive) << c.word;
  }
  VocabularyCollector collector;
  collector.Add("sgarbugliare", Fact::Dictionary);
  collector.Add("sgarbugliar", Fact::Dictionary);
  collector.Add("sgarbugliarlo", Fact::Expansion);
  // Tiers can be asked for before inference, and the answer then ignores the infinitive. The same
  // query after InferInfinitives gives Rare, while the infinitive itself stays Common.
  EXPECT_EQ(collector.TierOf("SGARBUGLIAR"), VocabTier::Common);  // not yet inferred
  collector.InferInfinitives();
  EXPECT_EQ(collector.TierOf("SGARBUGLIAR"), VocabTier::Rare);
  EXPECT_EQ(collector.TierOf("SGARBUGLIARE"), VocabTier::Common);
  EXPECT_EQ(collector.TierOf("SGARBUGLIARLO"), VocabTier::Rare);
}

// A word may have several candidates, and the test only asks that the expected one is among them.
// CLASSISTICHE is listed twice because it must yield both CLASSISTICO and CLASSISTA.
TEST(VocabularyCollectorTest, LemmaCandidatesFollowTheEndingsOfInflection) {
  using D = Derivation;
  const struct {
    const char* word;
    LemmaCandidate expected;
  } cases[] = {
      {"CLASSISTICHE", {"CLASSISTICO", D::NounOrAdjectiveForm}},
      {"CLASSISTICHE", {"CLASSISTA", D::NounOrAdjectiveForm}},
      {"BIANCHI", {"BIANCO", D::NounOrAdjectiveForm}},
      {"PROVINCE", {"PROVINCIA", D::NounOrAdjectiveForm}},
      {"VIZI", {"VIZIO", D::NounOrAdjectiveForm}},
      {"POETI", {"POETA", D::NounOrAdjectiveForm}},
      {"LENTAMENTE", {"LENTO", D::NounOrAdjectiveForm}},
      {"FELICEMENTE", {"FELICE", D::NounOrAdjectiveForm}},
      {"SFIORONO", {"SFIORIRE", D::VerbForm}},
      {"CANTAVATE", {"CANTARE", D::VerbForm}},
      {"FINISCONO", {"FINIRE", D::VerbForm}},
      {"CERCHERANNO", {"CERCARE", D::FutureOrConditional}},
      {"MANGEREBBE", {"MANGIARE", D::FutureOrConditional}},
      {"TEMEREI", {"TEMERE", D::FutureOrConditional}},
      {"COARTAI", {"COARTARE", D::RemotePastFirstPerson}},
      {"MANOMETTEI", {"MANOMETTERE", D::RemotePastFirstPerson}},
      {"INACIDII", {"INACIDIRE", D::RemotePastFirstPerson}},
      {"SANARSI", {"SANARE", D::InfinitiveWithSi}},
      {"RICAVARCI", {"RICAVARE", D::InfinitiveWithPronoun}},
      {"PORLO", {"PORRE", D::InfinitiveWithPronoun}},
      {"DARGLI", {"DARE", D::InfinitiveWithPronoun}},
  };
  for (const auto& c : cases) {
    const std::vector<LemmaCandidate> candidates = LemmaCandidates(c.word);
    // The comparison covers the derivation as well as the lemma, so the right lemma reached by the
    // wrong rule fails.
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), c.expected), candidates.end())
        << c.word << " " << c.expected.lemma;
  }
  // Never the word itself, nor a stem too short to be one.
  for (const char* word : {"CASA", "ERA", "AI", "ORE"}) {
    for (const LemmaCandidate& candidate : LemmaCandidates(word)) {
      EXPECT_NE(candidate.lemma, word);
      EXPECT_GE(candidate.lemma.size(), 3u) << word;
    }
  }
}

// Adds lemmas with differing evidence, then forms derived from them, and checks that score and
// tier are separate verdicts. SFIORONO and COARTAI keep the Inflection tier yet score below
// PrintableScore.
TEST(VocabularyCollectorTest, AFormScoresByTheLemmaItComesFrom) {
  VocabularyCollector collector;
  collector.Verbs().AddInfinitive("SFIORIRE");
  collector.Verbs().AddInfinitive("COARTARE");
  collector.Verbs().AddInfinitive("SANARE");
  collector.Add("classista", Fact::NounOrAdjectiveLemma);
  collector.Add("classista", Fact::NounOrAdjective);
  collector.Add("sfiorire", Fact::Dictionary);
  collector.Add("sfiorire", Fact::Infinitive);
  collector.Add("coartare", Fact::Thesaurus);
  collector.Add("coartare", Fact::Infinitive);
  collector.Add("sanare", Fact::Dictionary);
  collector.Add("sanare", Fact::Infinitive);
  collector.Add("accovonare", Fact::Expansion);
  collector.Add("ettagono", Fact::Headword);
  collector.Add("ettagono", Fact::NounStem);
  for (const char* form : {"classistiche", "sfiorono", "coartai", "sanarsi", "accovoneranno", "ettagoni",
                           "spastoi"}) {
    collector.Add(form, Fact::Expansion);
  }
  // Facts accumulate on a word, so these two join the Expansion mark that "coartai" got in the
  // loop above.
  collector.Add("coartai", Fact::RareFiniteForm);
  collector.Add("coartai", Fact::RemotePastFirstPerson);
  collector.InferInfinitives();
  for (const char* printable : {"CLASSISTICHE", "SANARSI", "ETTAGONI"}) {
    EXPECT_GE(collector.ScoreOf(printable), PrintableScore) << printable;
    EXPECT_EQ(collector.TierOf(printable), VocabTier::Inflection) << printable;
  }
  for (const char* junk : {"SFIORONO", "COARTAI", "ACCOVONERANNO", "SPASTOI"}) {
    EXPECT_LT(collector.ScoreOf(junk), PrintableScore) << junk;
  }
  // What a well attested lemma vouches for keeps "Esteso"; the rest is rare.
  for (const auto& [word, tier] : {std::pair{"SFIORONO", VocabTier::Inflection},
                                   std::pair{"COARTAI", VocabTier::Inflection},
                                   std::pair{"ACCOVONERANNO", VocabTier::Rare}, std::pair{"SPASTOI", VocabTier::Rare}}) {
    EXPECT_EQ(collector.TierOf(word), tier) << word;
  }
  // Both are printable, but the form of a lemma from the noun and adjective list must outrank the
  // form of a mere headword and noun stem.
  EXPECT_GT(collector.ScoreOf("CLASSISTICHE"), collector.ScoreOf("ETTAGONI"));
}

}  // namespace
}  // namespace crossword
