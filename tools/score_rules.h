#pragma once

#include <string_view>

#include "model/vocabulary/vocabulary_level.h"
#include "tools/tier_rules.h"
#include "tools/word_evidence.h"

namespace crossword {

// The score rules (doc/vocabulary-file.md): what the evidence of one word
// says of how well a solver knows it, 1 to 100.

// The strongest single fact: a noun or adjective lemma above its forms, an
// infinitive above the other verb forms, rare finite forms low, a region or a
// famous person above a small municipality.
int EvidenceScore(const WordEvidence& evidence);
// Points for a high place on the frequency list (rank 1 the most frequent;
// 0 not on it).
int FrequencyBonus(int rank);
// Points for a high place on the list of an encyclopedia's words: how known
// a name is.
int EncyclopediaBonus(int rank);
// Points when sources agree: a dictionary word that is also a thesaurus
// headword, a lemma of the lexicon, a frequent word.
int AgreementBonus(const WordEvidence& evidence);
// What its lemma lends a word that only the spelling dictionary's expansion
// knows (CLASSISTICHE, SANARSI): a plural or feminine of a well attested
// noun or adjective, or an infinitive with -SI of a well attested verb, 40;
// another form of a verb on the frequency list, 35; 0 otherwise.
int LemmaScore(const WordEvidence& evidence);
// The most a word of this shape and tier may score: forms with pronouns
// attached, truncated infinitives, rare finite forms, words only the
// frequency list and the expansion know, and tier 3 stay low; words only
// the expansion knows with no lemma to vouch for them, first persons of the
// remote past and futures and conditionals of rare verbs stay under
// PrintableScore.
int ScoreCeiling(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs, VocabTier tier);

// From this score up a word is one a setter prints; the complete fill uses
// words under it only when it must (its FillFloorScore).
inline constexpr int PrintableScore = 30;

// What a reading makes of the score the sources give: a word read G scores
// at least ReadGoodScore and one read A at least ReadKnownScore, above every
// unread word of the bands the unread ones are mixed in (30-59, where most
// are unfit); one read V scores MinWordScore, under every floor of the fill.
inline constexpr int ReadGoodScore = 75;
inline constexpr int ReadKnownScore = 60;
int ScoreAfterReading(int score, Reading reading);

// Everything together, within MinWordScore..MaxWordScore.
int ScoreOf(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs, VocabTier tier);

}  // namespace crossword
