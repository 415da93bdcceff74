// One table per tier rule: the words the rule is about, with the facts our
// sources give them, and the tier each must end in.
#include "tools/tier_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crossword {
namespace {

using F = Fact;
using T = VocabTier;

// The verbs the cases below need, as the lexicon gives them.
VerbBases Verbs() {
  VerbBases verbs;
  // Cases below lean on these verbs: PORTICI and PORSI split after POR, from PORRE, while ACUIR,
  // CERAR, OZIAR and VAGAR are infinitives without their last vowel. A new case built on another
  // verb needs its infinitive here, or the rule under test has no verb to recognise.
  for (const char* infinitive : {"PORTARE", "DARE", "PORRE", "ACUIRE", "CERARE", "OZIARE", "VAGARE", "VENIRE",
                                 "ESERCITARE", "NEGARE", "TENTARE", "GELARE", "DIPLOMARE", "SUDARE", "COPRIRE",
                                 "PIANARE", "BUTTARE", "LAVARE", "STARE"}) {
    verbs.AddInfinitive(infinitive);
  }
  for (const char* base : {"PORTATO", "PORTANDO", "DANDO", "BUTTANDO", "NEGATIVO"}) {
    verbs.AddBase(base);
  }
  // Imperatives give the closest false matches: NEGA + TI + VI spells NEGATIVI, GELA + TI + NE
  // spells GELATINE, SUDA + NE + SI spells SUDANESI and PIA + NE + TI spells PIANETI. With these
  // registered, such words are turned down for their pronoun pair and not for an unknown verb.
  for (const char* imperative : {"PORTA", "DIPLOMA", "NEGA", "TENTA", "GELA", "SUDA", "PIA"}) {
    verbs.AddImperative(imperative);
  }
  return verbs;
}

// Rows are filled by position, so a new field belongs at the end, with a default; one put in the
// middle would shift the values of existing rows. Rows that set a late field therefore spell out
// D::None, {} and 0 before it.
struct Case {
  const char* word;
  std::vector<Fact> facts;
  VocabTier tier;
  // 0 means no rank; among ranked words a smaller number is better known.
  int encyclopediaRank = 0;
  // The lemma the collector found, if any.
  Derivation derivation = Derivation::None;
  // Facts about the lemma, kept apart from those of the word, because a form can be raised or held
  // back by what is known of its lemma.
  std::vector<Fact> lemmaFacts = {};
  // Place of the lemma on the frequency list, 0 when none is given; 515 is within the first 2000
  // that the pronoun rule asks for.
  int lemmaRank = 0;
  Reading reading = Reading::Unread;
  // How many words start with this one. From PrefixWordCount on, a word with weak sources is taken
  // for a combining form.
  int wordsItBegins = 0;
  // True when adding a vowel gives a word, as TANT does with TANTO: the hint of an elided stem.
  bool vowelMakesAWord = false;
};

// Turns each row into the evidence TierOf takes and compares the tier. Facts become bits joined
// with OR, so their order and repeats make no difference. EXPECT lets the remaining rows run after
// a wrong one, and the word in the message tells which row failed.
void ExpectTiers(const std::vector<Case>& cases) {
  const VerbBases verbs = Verbs();
  for (const Case& c : cases) {
    // New for each row, so no mark carries over from the row before.
    WordEvidence evidence;
    for (Fact fact : c.facts) {
      evidence.marks |= Mark(fact);
    }
    evidence.encyclopediaRank = c.encyclopediaRank;
    evidence.derivation = c.derivation;
    for (Fact fact : c.lemmaFacts) {
      evidence.lemmaMarks |= Mark(fact);
    }
    evidence.lemmaRank = c.lemmaRank;
    evidence.reading = c.reading;
    evidence.wordsItBegins = c.wordsItBegins;
    evidence.vowelMakesAWord = c.vowelMakesAWord;
    EXPECT_EQ(static_cast<int>(TierOf(c.word, evidence, verbs)), static_cast<int>(c.tier)) << c.word;
  }
}

// A match needs a known verb base followed by a pair Italian allows in that order: PORTAMELO is
// PORTA + ME + LO, DANDOGLIENE is DANDO + GLIE + NE. PORTACILO fails although PORTA is known,
// because CI turns into CE before LO; PORTASICI fails because SI does not come before CI.
TEST(TierRulesTest, OnlyRealCliticPairsCountAsTwoPronouns) {
  const VerbBases verbs = Verbs();
  const struct {
    const char* word;
    bool twoPronouns;
  } cases[] = {
      {"PORTAMELO", true},   {"PORTAGLIELA", true}, {"DANDOGLIENE", true}, {"BUTTARCELO", true},
      {"PORTATEVENE", true}, {"PORTARMISI", true},  {"PORTARTICI", true},  {"PORTARGLICI", true},
      {"PORTANDOSELE", true},
      // Letters that only look like two pronouns.
      {"PIANETI", false},    {"ESERCITI", false},   {"NEGATIVI", false},   {"TENTATIVI", false},
      {"GELATINE", false},   {"SUDANESI", false},   {"COPERTINE", false},  {"PORTATISI", true},
      {"PORTACILO", false},  {"PORTANELO", false},  {"PORTASICI", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(verbs.IsTwoPronounForm(c.word), c.twoPronouns) << c.word;
  }
}

// The two PORTICI rows differ in one fact: with NounOrAdjective the word keeps the tier its
// sources give, without it the split into two pronouns makes it rare. The fact only prevents the
// demotion; ESERCITI is Common through the dictionary, not through being a noun. For PORTATOGLIELO
// even the dictionary does not help.
TEST(TierRulesTest, ANounOrAdjectiveFormIsNeverDemoted) {
  ExpectTiers({
      {"PIANETI", {F::Expansion, F::NounOrAdjective}, T::Inflection},
      {"ESERCITI", {F::Dictionary, F::NounOrAdjective}, T::Common},
      {"PORTICI", {F::Expansion, F::NounOrAdjective}, T::Inflection},  // POR + TI + CI
      {"DIPLOMATICI", {F::Expansion, F::NounOrAdjective}, T::Inflection},
      {"NEGATIVI", {F::Expansion, F::NounOrAdjective}, T::Inflection},
      {"CACCIAVITI", {F::Expansion, F::NounOrAdjective}, T::Inflection},
      {"SUDANESI", {F::Expansion, F::NounOrAdjective}, T::Inflection},
      // The same letters as verb forms only are demoted.
      {"PORTICI", {F::Expansion}, T::Rare},
      {"DIPLOMATICI", {F::Expansion}, T::Rare},
      {"PORTATOGLIELO", {F::Expansion, F::Dictionary}, T::Rare},
  });
}

// The dictionary or the thesaurus alone would give Common; RareFiniteForm takes one step off, to
// Inflection and not to Rare. PORTASTE also names a frequent lemma, since a form in -STE of a verb
// off the frequency list would be held back by the rule for second persons plural, as RINCRESCESTE
// is below.
TEST(TierRulesTest, RareFiniteFormsLeaveComuneForTierTwo) {
  ExpectTiers({
      {"ACCOMODERESTI", {F::Dictionary, F::Expansion, F::RareFiniteForm}, T::Inflection},
      {"CULMINEREMMO", {F::Dictionary, F::RareFiniteForm}, T::Inflection},
      {"PORTASSIMO", {F::Thesaurus, F::RareFiniteForm}, T::Inflection},
      // Also a plain form, a noun or an adjective: stays.
      {"PORTASTE", {F::Dictionary, F::RareFiniteForm, F::PlainVerbForm}, T::Common, 0, Derivation::VerbForm,
       {F::Infinitive, F::Frequent}, 150},
      {"CANTANTI", {F::Dictionary, F::RareFiniteForm, F::NounOrAdjective}, T::Common},
      {"TRASVOLAVATE", {F::Dictionary, F::PlainVerbForm}, T::Common},
  });
}

// CERAR is rare even with a dictionary behind it. PoeticInfinitive lifts that ban and leaves the
// tier to the other sources: DAR is Common by the dictionary, VENIR is Inflection by the
// expansion. DARE, VENIRE and STARE are among the known verbs, so it is the fact that spares them.
TEST(TierRulesTest, TruncatedInfinitivesAreRareButThePoeticOnes) {
  ExpectTiers({
      {"ACUIR", {F::Expansion}, T::Rare},
      {"CERAR", {F::Expansion, F::Dictionary}, T::Rare},
      {"OZIAR", {F::Expansion}, T::Rare},
      {"VAGAR", {F::Expansion}, T::Rare},
      {"DAR", {F::Dictionary, F::PoeticInfinitive}, T::Common},
      {"VENIR", {F::Expansion, F::PoeticInfinitive}, T::Inflection},
      {"STAR", {F::PoeticInfinitive}, T::Inflection},
  });
}

// Length matters for lemmas: BIRO and KIWI, of four letters, are Common, while BIRONE, of six,
// with the same kind of facts, stays in Inflection. For a word of the expansion, a headword or a
// known verb form is enough to leave Rare, as CARIE and LAVAI show.
TEST(TierRulesTest, ShortWordsOnlyTheExpansionKnowsAreRareAndShortLemmasCommon) {
  ExpectTiers({
      {"UDA", {F::Expansion}, T::Rare},
      {"UDE", {F::Expansion}, T::Rare},
      {"SPI", {F::Expansion}, T::Rare},
      {"TOMBI", {F::Expansion}, T::Rare},
      {"CARIE", {F::Expansion, F::Headword}, T::Inflection},  // the dictionary itself knows it
      {"TOMBINO", {F::Expansion}, T::Rare},  // only its expansion does
      {"LAVAI", {F::Expansion, F::RareFiniteForm}, T::Inflection},
      {"AIA", {F::Expansion, F::NounOrAdjectiveLemma, F::NounOrAdjective}, T::Common},
      {"BIRO", {F::NounOrAdjectiveLemma}, T::Common},
      {"KIWI", {F::Expansion, F::NounOrAdjectiveLemma}, T::Common},
      {"ULNA", {F::Expansion, F::Headword, F::NounStem}, T::Common},
      {"BIRONE", {F::Expansion, F::NounOrAdjectiveLemma, F::NounOrAdjective}, T::Inflection},
  });
}

// A region, province, country or famous place needs no further support. A first name needs a
// second source, so AAMEDEO alone is rare. Other names need an encyclopedia rank, and a
// municipality a good one: 23164 passes for TODI and 40000 fails for CIVIDATE, so the limit lies
// between the two.
TEST(TierRulesTest, ProperNamesByClass) {
  ExpectTiers({
      {"VENETO", {F::Region}, T::Proper},
      {"PARMA", {F::Province, F::Municipality, F::CapitalisedEntry}, T::Proper},
      {"FRANCIA", {F::Country}, T::Proper},
      {"PARIGI", {F::WorldCapital, F::CapitalisedEntry}, T::Proper},
      {"CAPRI", {F::FamousPlace, F::Municipality}, T::Proper},
      {"TOTTI", {F::FamousPerson}, T::Proper},
      {"DANIELE", {F::FirstName, F::CapitalisedEntry}, T::Proper},
      {"DANIELE", {F::FirstName, F::Expansion}, T::Proper},
      {"ANDROMACA", {F::CapitalisedEntry}, T::Proper, 30000},
      {"CODERNO", {F::CapitalisedEntry}, T::Rare},  // a hamlet no encyclopedia list knows
      {"CIVIDATE", {F::CapitalisedEntry, F::Municipality}, T::Rare, 40000},
      {"TODI", {F::CapitalisedEntry, F::Municipality}, T::Proper, 23164},  // a town a solver knows
      {"ALGHERO", {F::Municipality}, T::Proper, 12000},
      {"VOTTIGNASCO", {F::Municipality}, T::Rare},
      {"VOTTIGNASCO", {F::Municipality, F::CapitalisedEntry}, T::Rare},
      {"AAMEDEO", {F::FirstName}, T::Rare},
  });
}

// A word without vowels is rare unless it is marked as a sigla or written in capitals only, and
// then it stops at Inflection: CNR stays there with the thesaurus behind it. NATO has vowels, so
// the dictionary takes it to Common as it would an ordinary word.
TEST(TierRulesTest, SigleASolverKnowsReachEsteso) {
  ExpectTiers({
      {"ONU", {F::CapitalsOnlyEntry}, T::Inflection},
      {"DVD", {F::CapitalsOnlyEntry}, T::Inflection},
      {"CNR", {F::Sigla}, T::Inflection},
      {"TNT", {F::Sigla}, T::Inflection},
      {"ISTAT", {F::Sigla, F::CapitalsOnlyEntry}, T::Inflection},
      {"PNL", {F::Dictionary}, T::Rare},   // no vowel, no sigla
      {"CNR", {F::Thesaurus, F::Sigla}, T::Inflection},  // a sigla without a vowel stays out of Comune
      {"MCCL", {F::Expansion}, T::Rare},   // a Roman numeral
      {"NATO", {F::Dictionary, F::Sigla}, T::Common},
  });
}

TEST(TierRulesTest, OurClassicsEnterAtTheirTier) {
  ExpectTiers({
      {"ALTEREGO", {F::Phrase}, T::Common},
      {"INEXTREMIS", {F::Phrase}, T::Common},
      {"CELENTANO", {F::FamousPerson}, T::Proper},
      {"LASPEZIA", {F::Province, F::FamousPlace}, T::Proper},
  });
}

// The mark wins over the other rules: ROMA would be Proper as a province, and XYZ has neither a
// vowel nor another source. A model whose word were hidden at the lowest level could not be filled
// there.
TEST(TierRulesTest, AWordAModelPlacesIsSeenAtEveryLevel) {
  ExpectTiers({
      {"ROMA", {F::CapitalisedEntry, F::Province, F::ModelWord}, T::Common},
      {"MARE", {F::Dictionary, F::ModelWord}, T::Common},
      {"XYZ", {F::ModelWord}, T::Common},
  });
}

using D = Derivation;

// The two DARLO rows differ only in the word's own place on the frequency list, so a common verb
// is not enough by itself. PORTARCI names no derivation and is still held back, because the known
// verbs give PORTAR + CI. DARSI stays in Common: SI is treated apart from the other pronouns.
TEST(TierRulesTest, FormsWithAPronounLeaveComuneButThoseOfTheCommonestVerbs) {
  ExpectTiers({
      {"PORTARLO", {F::Dictionary, F::Expansion}, T::Inflection, 0, D::InfinitiveWithPronoun,
       {F::Infinitive, F::Frequent}, 17000},
      {"PORTARCI", {F::Thesaurus}, T::Inflection},
      {"PORTARGLI", {F::Expansion}, T::Rare},
      // A verb within the frequency list's first 2000, the word itself on it
      // and in a dictionary.
      {"DARLO", {F::Dictionary, F::Expansion, F::Frequent}, T::Common, 0, D::InfinitiveWithPronoun,
       {F::Infinitive, F::Frequent}, 515},
      {"DARLO", {F::Dictionary, F::Expansion}, T::Inflection, 0, D::InfinitiveWithPronoun,
       {F::Infinitive, F::Frequent}, 515},
      // Nouns, adjectives and our phrases are no verb forms.
      {"PORTATI", {F::Dictionary, F::NounOrAdjective}, T::Common},
      {"DARSI", {F::Dictionary}, T::Common},
      // GLIE never stands alone; GLI does.
      {"GLIE", {F::Expansion, F::Frequent}, T::Rare},
      {"GLI", {F::Dictionary, F::Expansion, F::Frequent}, T::Common},
  });
}

// Three things must hold together: the expansion knows the form, the lexicon calls it a noun or
// adjective, and the lemma has the dictionary plus the thesaurus or the frequency list. Each row
// after the first two lacks one of them, and the form missing from the expansion falls to Rare.
TEST(TierRulesTest, PluralsAndFemininesOfCommonLemmasJoinComune) {
  ExpectTiers({
      {"MUFFI", {F::Expansion, F::NounOrAdjective}, T::Common, 0, D::NounOrAdjectiveForm,
       {F::Dictionary, F::Thesaurus}},
      {"TESTONI", {F::Expansion, F::NounOrAdjective}, T::Common, 0, D::NounOrAdjectiveForm,
       {F::Dictionary, F::Frequent}, 9000},
      // The lemma only in a dictionary, or the form unknown to the lexicon
      // or to the spelling dictionary: tier 2 as before.
      {"ABACHI", {F::Expansion, F::NounOrAdjective}, T::Inflection, 0, D::NounOrAdjectiveForm, {F::Dictionary}},
      {"CLASSISTICHE", {F::Expansion}, T::Inflection, 0, D::NounOrAdjectiveForm,
       {F::Dictionary, F::Thesaurus}},
      {"ABACHI", {F::NounOrAdjective}, T::Rare, 0, D::NounOrAdjectiveForm, {F::Dictionary, F::Thesaurus}},
  });
}

// A first person of the remote past leaves Common even for a verb as frequent as PARLARE, at 184.
// A future or conditional depends on its lemma: the frequency list or the thesaurus keeps it in
// Common, while a lemma known as a mere headword, as for ACCOVONERANNO, does not.
TEST(TierRulesTest, UnprintableVerbFormsLeaveComune) {
  ExpectTiers({
      {"CANTAI", {F::Dictionary, F::RareFiniteForm, F::RemotePastFirstPerson}, T::Inflection, 0,
       D::RemotePastFirstPerson, {F::Infinitive}},
      {"ACCOVONERANNO", {F::Dictionary}, T::Inflection, 0, D::FutureOrConditional, {F::Expansion, F::Headword}},
      {"PARLAI", {F::Dictionary, F::RareFiniteForm, F::RemotePastFirstPerson}, T::Inflection, 0,
       D::RemotePastFirstPerson, {F::Infinitive, F::Frequent}, 184},  // rare finite, as ever
      {"CANTERANNO", {F::Dictionary, F::PlainVerbForm}, T::Common, 0, D::FutureOrConditional,
       {F::Frequent, F::Infinitive}, 4000},
      {"BALZERETE", {F::Dictionary}, T::Common, 0, D::FutureOrConditional, {F::Thesaurus, F::Infinitive}},
  });
}

TEST(TierRulesTest, RareSecondPersonsPluralLeaveComune) {
  using D = Derivation;
  // A lemma in the dictionary does not save RATTRAPPISTE; a place on the frequency list saves
  // CANTASTE. ARTISTE and CELESTE only share the ending and must not be caught by it.
  ExpectTiers({
      {"RATTRAPPISTE", {F::Dictionary, F::Expansion, F::PlainVerbForm}, T::Inflection, 0, D::VerbForm,
       {F::Infinitive, F::Dictionary}},
      {"RINCRESCESTE", {F::Dictionary, F::PlainVerbForm, F::RareFiniteForm}, T::Inflection, 0, D::VerbForm,
       {F::Infinitive}},
      // A verb on the frequency list, or a noun: a plain word.
      {"CANTASTE", {F::Dictionary, F::PlainVerbForm}, T::Common, 0, D::VerbForm, {F::Infinitive, F::Frequent},
       900},
      {"ARTISTE", {F::Dictionary, F::Expansion, F::NounOrAdjective}, T::Common},
      {"CELESTE", {F::Dictionary, F::Thesaurus}, T::Common},
  });
}

TEST(TierRulesTest, GuessesOfNoWordAreRareUntilRead) {
  using D = Derivation;
  using R = Reading;
  // Rows come in near pairs that differ in what decides. TANT and BUON both become words with a
  // vowel, but a truncated Italian word may end in N and not in NT. ULNA sits one below
  // PrefixWordCount, so moving that limit keeps the row valid. A reading then overrides the
  // guesses both ways, Good and Known upwards, the others down to Rare, and gives way only to a
  // word a model places.
  ExpectTiers({
      // Elided stems of the lexicon: no truncation leaves these consonants.
      {"TANT", {F::NounOrAdjective, F::NounOrAdjectiveLemma}, T::Rare, 0, D::None, {}, 0, R::Unread, 0, true},
      {"BRAV", {F::NounOrAdjectiveLemma}, T::Rare, 0, D::None, {}, 0, R::Unread, 0, true},
      {"BUON", {F::NounOrAdjective, F::NounOrAdjectiveLemma}, T::Common, 0, D::None, {}, 0, R::Unread, 0, true},
      {"SPORT", {F::NounOrAdjective, F::NounOrAdjectiveLemma}, T::Common},
      {"TEST", {F::NounOrAdjectiveLemma, F::Frequent, F::Dictionary}, T::Common, 0, D::None, {}, 0, R::Unread, 0,
       true},
      // Combining forms a dictionary lists alone begin many words.
      {"IDEO", {F::Dictionary}, T::Rare, 0, D::None, {}, 0, R::Unread, 45},
      {"PEDO", {F::Headword, F::Expansion}, T::Rare, 0, D::None, {}, 0, R::Unread, 60},
      {"ALBA", {F::Dictionary, F::Thesaurus}, T::Common, 0, D::None, {}, 0, R::Unread, 45},
      {"ULNA", {F::Dictionary}, T::Common, 0, D::None, {}, 0, R::Unread, PrefixWordCount - 1},
      // What only the expansion knows, unless a lemma vouches for it.
      {"VESTALINI", {F::Expansion}, T::Rare},
      {"TROTTASCE", {F::Expansion}, T::Rare},
      {"SESSARE", {F::Headword, F::Expansion}, T::Inflection},  // a headword: left to the reading
      {"SOLENOIDI", {F::Expansion}, T::Inflection, 0, D::NounOrAdjectiveForm, {F::Headword, F::NounStem}},
      {"CLASSISTICHE", {F::Expansion}, T::Inflection, 0, D::NounOrAdjectiveForm, {F::Dictionary}},
      // A reading decides over every guess.
      {"TANT", {F::NounOrAdjectiveLemma}, T::Common, 0, D::None, {}, 0, R::Good, 0, true},
      {"TROTTASCE", {F::Expansion}, T::Inflection, 0, D::None, {}, 0, R::Known},
      {"SESSARE", {F::Headword, F::Expansion}, T::Rare, 0, D::None, {}, 0, R::NoWord},
      {"IDEO", {F::Dictionary}, T::Rare, 0, D::None, {}, 0, R::NoWord, 45},
      {"CASSO", {F::Dictionary, F::Thesaurus}, T::Rare, 0, D::None, {}, 0, R::Vulgar},
      {"GERANIACEA", {F::Dictionary, F::NounOrAdjective}, T::Rare, 0, D::None, {}, 0, R::Obscure},
      {"ROMA", {F::ModelWord}, T::Common, 0, D::None, {}, 0, R::Obscure},  // a model needs it
  });
}

TEST(TierRulesTest, EverythingElseByTheOldRules) {
  // Support adds up: COSA is Common with the frequency list and the expansion, while BOH, on the
  // list alone, is rare. PORTAVANO likewise drops to Rare once the expansion is taken away.
  // LAVARSI and PORSI reach Inflection where PORTARGLI does not, again because of SI.
  ExpectTiers({
      {"CASA", {F::Dictionary}, T::Common},
      {"ABBACCHIARSI", {F::Thesaurus}, T::Common},
      {"COSA", {F::Frequent, F::Expansion}, T::Common},
      {"BOH", {F::Frequent}, T::Rare},
      {"PORTAVANO", {F::PlainVerbForm, F::Expansion}, T::Inflection},
      {"PORTAVANO", {F::PlainVerbForm}, T::Rare},
      {"PORTARGLI", {F::Expansion, F::PlainVerbForm}, T::Rare},
      {"LAVARSI", {F::Expansion}, T::Inflection},
      {"PORSI", {F::Expansion}, T::Inflection},
      {"ZIO", {F::Other}, T::Rare},
  });
}

}  // namespace
}  // namespace crossword
