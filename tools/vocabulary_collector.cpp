/*
 * Gathers words from many lists into one map of evidence per normalised word, then works out a
 * tier and a score for each. The Add methods only merge facts, ranks and readings. EvidenceOf
 * later copies a word's entry and completes it with what depends on the other words: how many
 * longer words it begins, whether a vowel completes it, and its strongest lemma. Results therefore
 * depend on everything added so far, and lists and verb forms belong in before tiers are asked
 * for. Take infers missing infinitives, grades and sorts all the words, and empties the word maps.
 */
#include "vocabulary_collector.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "tools/score_rules.h"
#include "word_normaliser.h"

namespace crossword {
namespace {

// Small also covers a blank line and one that starts with a digit or a sign, since it means only
// that no capital comes first.
enum class Shape { Small, Capitalised, CapitalsOnly };

// Looks at the character that starts at byte `at`. An accented capital takes two bytes, and its
// second is neither A-Z nor 0xC3, so a scan byte by byte counts it once.
bool IsCapital(std::string_view line, std::size_t at) {
  const auto byte = static_cast<unsigned char>(line[at]);
  if (byte >= 'A' && byte <= 'Z') {
    return true;
  }
  // UTF-8 U+00C0..U+00DE, the accented capitals.
  return byte == 0xC3 && at + 1 < line.size() && static_cast<unsigned char>(line[at + 1]) >= 0x80 &&
         static_cast<unsigned char>(line[at + 1]) <= 0x9E;
}

// Reads the raw line, since case is gone once a word is normalised. Roma has one capital and is
// Capitalised; ONU has a second one and is CapitalsOnly. A single capital letter alone is
// Capitalised.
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

// One rewriting step: cut `ending` off the word and put `lemmaEnding` in its place. With {"ANDO",
// "ARE"}, CANTANDO becomes CANTARE.
struct Ending {
  std::string_view ending;
  std::string_view lemmaEnding;
  Derivation derivation;
};

constexpr Derivation Nominal = Derivation::NounOrAdjectiveForm;
constexpr Derivation Verbal = Derivation::VerbForm;
constexpr Derivation Later = Derivation::FutureOrConditional;
constexpr Derivation FirstPast = Derivation::RemotePastFirstPerson;

// Plurals and feminines of nouns and adjectives, and the endings of the
// regular conjugations (accents already dropped: CANTO for cantò). A stem
// ending in CH or GH before E or I also gives the stem without the H
// (CERCHERO: CERCARE), one in C or G also the stem with an I (MANGERO:
// MANGIARE).
constexpr Ending Endings[] = {
    {"I", "O", Nominal},        {"I", "E", Nominal},         {"I", "A", Nominal},
    {"I", "IO", Nominal},       {"E", "A", Nominal},          {"E", "O", Nominal},
    {"A", "O", Nominal},        {"HI", "O", Nominal},         {"HE", "A", Nominal},
    {"HE", "O", Nominal},       {"CE", "CIA", Nominal},       {"GE", "GIA", Nominal},
    {"ISTICO", "ISTA", Nominal}, {"ISTICA", "ISTA", Nominal}, {"ISTICI", "ISTA", Nominal},
    {"ISTICHE", "ISTA", Nominal},
    // Adverbs: LENTAMENTE, NORMALMENTE, FELICEMENTE.
    {"AMENTE", "O", Nominal},    {"MENTE", "E", Nominal},      {"EMENTE", "E", Nominal},
    // -ARE
    {"O", "ARE", Verbal},       {"I", "ARE", Verbal},         {"A", "ARE", Verbal},
    {"IAMO", "ARE", Verbal},    {"ATE", "ARE", Verbal},       {"ANO", "ARE", Verbal},
    {"AVO", "ARE", Verbal},     {"AVI", "ARE", Verbal},       {"AVA", "ARE", Verbal},
    {"AVAMO", "ARE", Verbal},   {"AVATE", "ARE", Verbal},     {"AVANO", "ARE", Verbal},
    {"ASTI", "ARE", Verbal},    {"AMMO", "ARE", Verbal},      {"ASTE", "ARE", Verbal},
    {"ARONO", "ARE", Verbal},   {"INO", "ARE", Verbal},       {"IATE", "ARE", Verbal},
    {"ASSI", "ARE", Verbal},    {"ASSE", "ARE", Verbal},      {"ASSIMO", "ARE", Verbal},
    {"ASSERO", "ARE", Verbal},  {"ANDO", "ARE", Verbal},      {"ATO", "ARE", Verbal},
    {"ATA", "ARE", Verbal},     {"ATI", "ARE", Verbal},       {"ANTE", "ARE", Verbal},
    {"ANTI", "ARE", Verbal},    {"AI", "ARE", FirstPast},
    // -ERE
    {"O", "ERE", Verbal},       {"I", "ERE", Verbal},         {"E", "ERE", Verbal},
    {"IAMO", "ERE", Verbal},    {"ETE", "ERE", Verbal},       {"ONO", "ERE", Verbal},
    {"EVO", "ERE", Verbal},     {"EVI", "ERE", Verbal},       {"EVA", "ERE", Verbal},
    {"EVAMO", "ERE", Verbal},   {"EVATE", "ERE", Verbal},     {"EVANO", "ERE", Verbal},
    {"ESTI", "ERE", Verbal},    {"EMMO", "ERE", Verbal},      {"ESTE", "ERE", Verbal},
    {"ERONO", "ERE", Verbal},   {"ETTE", "ERE", Verbal},      {"ETTERO", "ERE", Verbal},
    {"A", "ERE", Verbal},       {"ANO", "ERE", Verbal},       {"IATE", "ERE", Verbal},
    {"ESSI", "ERE", Verbal},    {"ESSE", "ERE", Verbal},      {"ESSIMO", "ERE", Verbal},
    {"ESSERO", "ERE", Verbal},  {"ENDO", "ERE", Verbal},      {"UTO", "ERE", Verbal},
    {"UTA", "ERE", Verbal},     {"UTI", "ERE", Verbal},       {"UTE", "ERE", Verbal},
    {"ENTE", "ERE", Verbal},    {"ENTI", "ERE", Verbal},      {"EI", "ERE", FirstPast},
    {"ETTI", "ERE", FirstPast},
    // -IRE
    {"O", "IRE", Verbal},       {"I", "IRE", Verbal},         {"E", "IRE", Verbal},
    {"IAMO", "IRE", Verbal},    {"ITE", "IRE", Verbal},       {"ONO", "IRE", Verbal},
    {"ISCO", "IRE", Verbal},    {"ISCI", "IRE", Verbal},      {"ISCE", "IRE", Verbal},
    {"ISCONO", "IRE", Verbal},  {"ISCA", "IRE", Verbal},      {"ISCANO", "IRE", Verbal},
    {"IVO", "IRE", Verbal},     {"IVI", "IRE", Verbal},       {"IVA", "IRE", Verbal},
    {"IVAMO", "IRE", Verbal},   {"IVATE", "IRE", Verbal},     {"IVANO", "IRE", Verbal},
    {"ISTI", "IRE", Verbal},    {"IMMO", "IRE", Verbal},      {"ISTE", "IRE", Verbal},
    {"IRONO", "IRE", Verbal},   {"A", "IRE", Verbal},         {"ANO", "IRE", Verbal},
    {"IATE", "IRE", Verbal},    {"ISSI", "IRE", Verbal},      {"ISSE", "IRE", Verbal},
    {"ISSIMO", "IRE", Verbal},  {"ISSERO", "IRE", Verbal},    {"ENDO", "IRE", Verbal},
    {"ITO", "IRE", Verbal},     {"ITA", "IRE", Verbal},       {"ITI", "IRE", Verbal},
    {"ENTE", "IRE", Verbal},    {"ENTI", "IRE", Verbal},      {"II", "IRE", FirstPast},
    // The future and the conditional: -ARE verbs take -ER- as -ERE verbs do.
    {"ERO", "ARE", Later},      {"ERAI", "ARE", Later},       {"ERA", "ARE", Later},
    {"EREMO", "ARE", Later},    {"ERETE", "ARE", Later},      {"ERANNO", "ARE", Later},
    {"EREI", "ARE", Later},     {"ERESTI", "ARE", Later},     {"EREBBE", "ARE", Later},
    {"EREMMO", "ARE", Later},   {"ERESTE", "ARE", Later},     {"EREBBERO", "ARE", Later},
    {"ERO", "ERE", Later},      {"ERAI", "ERE", Later},       {"ERA", "ERE", Later},
    {"EREMO", "ERE", Later},    {"ERETE", "ERE", Later},      {"ERANNO", "ERE", Later},
    {"EREI", "ERE", Later},     {"ERESTI", "ERE", Later},     {"EREBBE", "ERE", Later},
    {"EREMMO", "ERE", Later},   {"ERESTE", "ERE", Later},     {"EREBBERO", "ERE", Later},
    {"IRO", "IRE", Later},      {"IRAI", "IRE", Later},       {"IRA", "IRE", Later},
    {"IREMO", "IRE", Later},    {"IRETE", "IRE", Later},      {"IRANNO", "IRE", Later},
    {"IREI", "IRE", Later},     {"IRESTI", "IRE", Later},     {"IREBBE", "IRE", Later},
    {"IREMMO", "IRE", Later},   {"IRESTE", "IRE", Later},     {"IREBBERO", "IRE", Later},
};

// Pronouns as they attach alone to an infinitive without its last vowel.
constexpr std::string_view AttachedPronouns[] = {"GLI", "LO", "LA", "LI", "LE", "NE", "MI", "TI", "CI", "VI"};

// Defined by exclusion, so the two infinitive-with-pronoun derivations count as verbal too, and so
// would a new Derivation value unless it is excluded here.
bool IsVerbDerivation(Derivation derivation) {
  return derivation != Derivation::None && derivation != Derivation::NounOrAdjectiveForm;
}

// Ranks lemmas: a well attested one first, then the more frequent, then the
// one more sources name.
long long LemmaStrength(const WordEvidence& lemma) {
  const bool attested = (lemma.marks & WellAttestedMarks) != 0;
  // Rank 0 means the word is not on the frequency list, so it is treated as the least frequent of
  // all.
  const int rank = lemma.frequencyRank > 0 ? lemma.frequencyRank : 1'000'000;
  // Three keys packed into one number, each too small to overturn the one before it. Rank 500 with
  // 3 marks gives 999,500 * 256 + 3 = 255,872,003, far below the 2^40 an attested lemma gets.
  // Ranks are expected not to exceed 1,000,000, or the middle term turns negative.
  return (attested ? 1LL << 40 : 0) + (static_cast<long long>(1'000'000 - rank) << 8) +
         std::popcount(lemma.marks);
}

}  // namespace

// Tries every ending rather than stopping at the longest, so most candidates are not real words
// and one lemma can appear twice. CERCHERANNO yields CERCHARE and CERCERE beside CERCARE;
// FindLemma drops those that no list has.
std::vector<LemmaCandidate> LemmaCandidates(std::string_view word) {
  std::vector<LemmaCandidate> candidates;
  const auto add = [&](std::string lemma, Derivation derivation) {
    if (lemma != word && lemma.size() >= 3) {
      candidates.push_back({std::move(lemma), derivation});
    }
  };
  for (const Ending& ending : Endings) {
    // At least two letters must remain as the stem, which keeps very short words from matching
    // nearly any ending.
    if (word.size() < ending.ending.size() + 2 || !word.ends_with(ending.ending)) {
      continue;
    }
    const std::string stem(word.substr(0, word.size() - ending.ending.size()));
    const char first = ending.ending.front();
    if (ending.derivation == Nominal && (ending.ending.starts_with("H"))) {
      // BIANCHI, CLASSISTICHE: the H only keeps the C or G hard.
      if (stem.ends_with("C") || stem.ends_with("G")) {
        add(stem + std::string(ending.lemmaEnding), ending.derivation);
      }
      // The plain rewriting below is skipped: without C or G before it, the H is not a spelling
      // device and the word gives no lemma by this row.
      continue;
    }
    add(stem + std::string(ending.lemmaEnding), ending.derivation);
    // Nominal rows are left out because the table spells their changes itself (HI, HE, CE, GE).
    // The respelled lemma is added beside the plain one, not instead of it: MANGERO gives both
    // MANGARE and MANGIARE, and the lookup decides.
    if (ending.derivation != Nominal && (first == 'E' || first == 'I')) {
      if (stem.ends_with("CH") || stem.ends_with("GH")) {
        add(stem.substr(0, stem.size() - 1) + std::string(ending.lemmaEnding), ending.derivation);
      } else if (stem.ends_with("C") || stem.ends_with("G")) {
        add(stem + "I" + std::string(ending.lemmaEnding), ending.derivation);
      }
    }
  }
  // LAVARSI, PORLO: an infinitive without its last vowel (or its -RE: PORRE)
  // and one pronoun.
  const auto withPronoun = [&](std::string_view pronoun, Derivation derivation) {
    // Asks for three letters before the pronoun, as in POR + LO.
    if (word.size() < pronoun.size() + 3 || !word.ends_with(pronoun)) {
      return;
    }
    const std::string stem(word.substr(0, word.size() - pronoun.size()));
    // PORLO leaves POR and gives PORE and PORRE, of which only the second exists. The test for R
    // also settles overlapping pronouns: FARGLI matches LI as well, but that leaves FARG and adds
    // nothing.
    if (stem.ends_with("R")) {
      add(stem + "E", derivation);
      add(stem + "RE", derivation);
    }
  };
  // SI has a derivation of its own because the tier rules count LAVARSI as an ordinary form,
  // unlike LAVARLO.
  withPronoun("SI", Derivation::InfinitiveWithSi);
  for (std::string_view pronoun : AttachedPronouns) {
    withPronoun(pronoun, Derivation::InfinitiveWithPronoun);
  }
  return candidates;
}

// The answer rests on the marks gathered so far: a noun list added later can turn a yes into a no,
// so it is best asked once all lists are in.
bool LooksLikeInfinitive(std::string_view word, const WordEvidence& evidence) {
  const bool ending = word.ends_with("ARE") || word.ends_with("ERE") || word.ends_with("IRE");
  return word.size() >= 7 && ending && evidence.HasAny({Fact::Dictionary, Fact::Expansion}) &&
         !evidence.HasAny({Fact::NounOrAdjective, Fact::NounOrAdjectiveLemma, Fact::NounStem});
}

bool VocabularyCollector::Add(std::string_view line, Fact fact) {
  auto word = NormaliseWord(line);
  if (!word) {
    return false;
  }
  // Only these two sources have their capitals interpreted; with any other fact the caller's
  // choice stands, however the line is written.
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
  // Marks are joined by OR, so a word found in several lists keeps what each said of it, and
  // adding the same line twice changes nothing.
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
  // Different lines can normalise to the same word; the best rank wins whatever their order, so 40
  // and then 12 leaves 12. Zero is tested first because it stands for no rank yet and would
  // otherwise beat every real one.
  if (evidence.frequencyRank == 0 || rank < evidence.frequencyRank) {
    evidence.frequencyRank = rank;
  }
  return true;
}

void VocabularyCollector::AddEncyclopediaRank(std::string_view line, int rank) {
  if (auto word = NormaliseWord(line)) {
    // Ranks stay in a map of their own because Take turns every key of evidence_ into a vocabulary
    // word.
    const auto [at, added] = encyclopediaRanks_.emplace(std::move(*word), rank);
    if (!added && rank < at->second) {
      at->second = rank;
    }
  }
}

// The first reading is kept when a second one disagrees. The word is used as the key as it stands,
// without normalising, so it must already be in the form the other maps use.
bool VocabularyCollector::AddReading(const std::string& word, Reading reading) {
  const auto [at, added] = readings_.emplace(word, reading);
  return added || at->second == reading;
}

int VocabularyCollector::WordsBeginning(const std::string& word) const {
  // Words are only ever added between two calls of Take, so an equal count means an equal set. The
  // second test catches a list that Take has emptied, since sortedFor_ keeps its old count. The
  // views stay valid while the map grows because unordered_map does not move its keys.
  if (sortedFor_ != evidence_.size() || sorted_.size() != evidence_.size()) {
    sorted_.clear();
    sorted_.reserve(evidence_.size());
    for (const auto& entry : evidence_) {
      sorted_.push_back(entry.first);
    }
    std::sort(sorted_.begin(), sorted_.end());
    sortedFor_ = evidence_.size();
  }
  // Words that share a beginning lie side by side in sorted order, right after the beginning
  // itself. Starting past `word` leaves it out of its own count, and the first word that does not
  // match ends the search.
  auto from = std::upper_bound(sorted_.begin(), sorted_.end(), std::string_view(word));
  int count = 0;
  for (; from != sorted_.end() && from->starts_with(word); ++from) {
    ++count;
  }
  return count;
}

WordEvidence VocabularyCollector::EvidenceOf(const std::string& word) const {
  const auto found = evidence_.find(word);
  // Works on a copy, so what is derived here does not flow back into evidence_, where it would go
  // stale as words are added. An unknown word starts from blank evidence.
  WordEvidence evidence = found == evidence_.end() ? WordEvidence{} : found->second;
  if (const auto rank = encyclopediaRanks_.find(word); rank != encyclopediaRanks_.end()) {
    evidence.encyclopediaRank = rank->second;
  }
  if (const auto read = readings_.find(word); read != readings_.end()) {
    evidence.reading = read->second;
  }
  // Only short words can be combining forms; counting for every word would
  // cost a search each.
  if (word.size() <= 5) {
    evidence.wordsItBegins = WordsBeginning(word);
  }
  // TANT counts as completed when TANTO is among the words. One hit is enough, whichever vowel
  // gives it.
  for (const char vowel : {'O', 'A', 'E', 'I'}) {
    evidence.vowelMakesAWord = evidence.vowelMakesAWord || evidence_.contains(word + vowel);
  }
  FindLemma(word, evidence);
  return evidence;
}

void VocabularyCollector::FindLemma(const std::string& word, WordEvidence& evidence) const {
  constexpr FactMarks NominalLemma = WellAttestedMarks | Mark(Fact::NounOrAdjective) | Mark(Fact::NounStem) |
                                     Mark(Fact::Headword);
  // Below the strength of any lemma with a valid rank, so the first acceptable candidate is taken
  // even if it is weak.
  long long best = -1;
  for (const LemmaCandidate& candidate : LemmaCandidates(word)) {
    const auto found = evidence_.find(candidate.lemma);
    if (found == evidence_.end()) {
      continue;
    }
    const WordEvidence& lemma = found->second;
    if (IsVerbDerivation(candidate.derivation)) {
      // An infinitive the lexicon gives or the dictionary's spelling shows.
      const std::string_view truncated = std::string_view(candidate.lemma).substr(
          0, candidate.lemma.size() - (candidate.lemma.ends_with("RRE") ? 2 : 1));
      // The infinitive mark is enough; failing that, verbs_ must know the truncated form, which is
      // PORRE less two letters (POR) or LAVARE less one (LAVAR). Infinitives found by
      // InferInfinitives count here only after it has run.
      if (!lemma.Has(Fact::Infinitive) && !verbs_.IsTruncatedInfinitive(truncated)) {
        continue;
      }
    } else if ((lemma.marks & NominalLemma) == 0 || lemma.OnlyFrom({Fact::Expansion, Fact::PlainVerbForm,
                                                                   Fact::RareFiniteForm, Fact::Infinitive})) {
      // A noun form needs a lemma that some source supports as more than a verb form or a product
      // of the expansion, or chance matches would vouch for it.
      continue;
    }
    const long long strength = LemmaStrength(lemma);
    // On a tie the earlier candidate stays, so the order of the Endings table decides. The three
    // fields are set together and describe the same lemma.
    if (strength > best) {
      best = strength;
      evidence.derivation = candidate.derivation;
      evidence.lemmaMarks = lemma.marks;
      evidence.lemmaRank = lemma.frequencyRank;
    }
  }
}

VocabTier VocabularyCollector::TierOf(const std::string& word) const {
  // The qualified name is needed: inside the class, TierOf alone would find the member and not the
  // rule function.
  return crossword::TierOf(word, EvidenceOf(word), verbs_);
}

int VocabularyCollector::ScoreOf(const std::string& word) const {
  // Gathered once and used for both the tier and the score, so the two rest on the same facts and
  // the searches are not repeated.
  const WordEvidence evidence = EvidenceOf(word);
  return crossword::ScoreOf(word, evidence, verbs_, crossword::TierOf(word, evidence, verbs_));
}

void VocabularyCollector::InferInfinitives() {
  for (const auto& [word, evidence] : evidence_) {
    if (LooksLikeInfinitive(word, evidence)) {
      verbs_.AddInfinitive(word);
    }
  }
}

TieredVocabulary VocabularyCollector::Take() {
  // Has to come before the first EvidenceOf: lemma lookup and the tier rules both consult verbs_,
  // and words graded earlier would miss the inferred verbs.
  InferInfinitives();
  TieredVocabulary result;
  // Keeps a word and its score together so that sorting cannot separate them.
  struct Scored {
    std::string word;
    std::uint8_t score;
  };
  // Indexed by word length and then by tier, so no word in evidence_ may be longer than
  // MaxWordLength.
  std::array<std::array<std::vector<Scored>, VocabTierCount>, MaxWordLength + 1> tiers;
  // The map must stay whole during this loop, because each word's evidence looks up other words in
  // it. Words are therefore copied out, not moved.
  for (auto& [word, marks] : evidence_) {
    const WordEvidence evidence = EvidenceOf(word);
    const VocabTier tier = crossword::TierOf(word, evidence, verbs_);
    const int score = crossword::ScoreOf(word, evidence, verbs_, tier);
    // The score is narrowed to one byte, so ScoreOf has to stay within 0 to 255.
    tiers[word.size()][static_cast<int>(tier)].push_back({word, static_cast<std::uint8_t>(score)});
  }
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    auto& block = result.words[n];
    auto& scores = result.scores[n];
    for (int t = 0; t < VocabTierCount; ++t) {
      auto& words = tiers[n][t];
      // The hash map gives no fixed order; sorting makes the result the same for the same input.
      std::sort(words.begin(), words.end(), [](const Scored& a, const Scored& b) { return a.word < b.word; });
      for (Scored& scored : words) {
        // Word and score are appended in the same step, so one index serves both lists.
        block.push_back(std::move(scored.word));
        scores.push_back(scored.score);
      }
      // A running total within the length block, not the size of the tier: tiers of 3, 0 and 5
      // words end at 3, 3 and 8. An empty tier repeats the end before it.
      result.ends[n][t] = static_cast<int>(block.size());
    }
  }
  // Goes first because its views point into the keys of evidence_. The verb forms in verbs_ are
  // kept.
  sorted_.clear();
  evidence_.clear();
  encyclopediaRanks_.clear();
  readings_.clear();
  return result;
}

}  // namespace crossword
