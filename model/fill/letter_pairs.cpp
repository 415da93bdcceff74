/*
 * Lists two-letter runs that can be given a definition, each tagged with the kind of meaning it
 * has, and condenses them into one score for every possible pair of letters. KindScore ranks the
 * kinds, and PairScores applies it to the list once and keeps the resulting table for the life of
 * the program. LetterPairList gives access to the entries themselves, where a pair with several
 * meanings appears several times.
 */
#include "model/fill/letter_pairs.h"

#include <algorithm>

namespace crossword {
namespace {

using enum PairKind;

// One entry for each meaning, so a pair recurs under every kind that applies: RE is a word, a
// note, a province and an element. The order does not affect the scores, because PairScores keeps
// the best kind, but LetterPairList shows the entries in this order, repeats included.
constexpr LetterPair Pairs[] = {
    // Articles, pronouns, prepositions, conjunctions, verbs, interjections.
    {"IL", Word}, {"LO", Word}, {"LA", Word}, {"LE", Word}, {"LI", Word}, {"UN", Word},
    {"MI", Word}, {"TI", Word}, {"CI", Word}, {"VI", Word}, {"SI", Word}, {"NE", Word},
    {"ME", Word}, {"TE", Word}, {"SE", Word}, {"IO", Word}, {"TU", Word},
    {"DI", Word}, {"DA", Word}, {"IN", Word}, {"SU", Word}, {"AL", Word}, {"AI", Word},
    {"ED", Word}, {"AD", Word}, {"OD", Word}, {"MA", Word}, {"NO", Word}, {"HA", Word},
    {"HO", Word}, {"VA", Word}, {"FA", Word}, {"DO", Word}, {"EH", Word},
    {"AH", Word}, {"OH", Word}, {"UH", Word}, {"BE", Word}, {"OK", Word},
    {"RE", Word}, {"ET", Word}, {"EX", Word}, {"AB", Word}, {"UT", Word}, {"RA", Word},
    {"PI", Word}, {"MU", Word}, {"NU", Word}, {"XI", Word},
    // Notes.
    {"DO", Note}, {"RE", Note}, {"MI", Note}, {"FA", Note}, {"LA", Note}, {"SI", Note}, {"UT", Note},
    // Province sigle.
    {"AG", Province}, {"AL", Province}, {"AN", Province}, {"AO", Province}, {"AP", Province},
    {"AQ", Province}, {"AR", Province}, {"AT", Province}, {"AV", Province}, {"BA", Province},
    {"BG", Province}, {"BI", Province}, {"BL", Province}, {"BN", Province}, {"BO", Province},
    {"BR", Province}, {"BS", Province}, {"BT", Province}, {"BZ", Province}, {"CA", Province},
    {"CB", Province}, {"CE", Province}, {"CH", Province}, {"CL", Province}, {"CN", Province},
    {"CO", Province}, {"CR", Province}, {"CS", Province}, {"CT", Province}, {"CZ", Province},
    {"EN", Province}, {"FC", Province}, {"FE", Province}, {"FG", Province}, {"FI", Province},
    {"FM", Province}, {"FR", Province}, {"GE", Province}, {"GO", Province}, {"GR", Province},
    {"IM", Province}, {"IS", Province}, {"KR", Province}, {"LC", Province}, {"LE", Province},
    {"LI", Province}, {"LO", Province}, {"LT", Province}, {"LU", Province}, {"MB", Province},
    {"MC", Province}, {"ME", Province}, {"MI", Province}, {"MN", Province}, {"MO", Province},
    {"MS", Province}, {"MT", Province}, {"NA", Province}, {"NO", Province}, {"NU", Province},
    {"OR", Province}, {"PA", Province}, {"PC", Province}, {"PD", Province}, {"PE", Province},
    {"PG", Province}, {"PI", Province}, {"PN", Province}, {"PO", Province}, {"PR", Province},
    {"PT", Province}, {"PU", Province}, {"PV", Province}, {"PZ", Province}, {"RA", Province},
    {"RC", Province}, {"RE", Province}, {"RG", Province}, {"RI", Province}, {"RM", Province},
    {"RN", Province}, {"RO", Province}, {"SA", Province}, {"SI", Province}, {"SO", Province},
    {"SP", Province}, {"SR", Province}, {"SS", Province}, {"SU", Province}, {"SV", Province},
    {"TA", Province}, {"TE", Province}, {"TN", Province}, {"TO", Province}, {"TP", Province},
    {"TR", Province}, {"TS", Province}, {"TV", Province}, {"UD", Province}, {"VA", Province},
    {"VB", Province}, {"VC", Province}, {"VE", Province}, {"VI", Province}, {"VR", Province},
    {"VT", Province}, {"VV", Province},
    // Chemical symbols.
    {"HE", Element}, {"LI", Element}, {"BE", Element}, {"NE", Element}, {"NA", Element},
    {"MG", Element}, {"AL", Element}, {"SI", Element}, {"CL", Element}, {"AR", Element},
    {"CA", Element}, {"SC", Element}, {"TI", Element}, {"CR", Element}, {"MN", Element},
    {"FE", Element}, {"CO", Element}, {"NI", Element}, {"CU", Element}, {"ZN", Element},
    {"GA", Element}, {"GE", Element}, {"AS", Element}, {"SE", Element}, {"BR", Element},
    {"KR", Element}, {"RB", Element}, {"SR", Element}, {"ZR", Element}, {"NB", Element},
    {"MO", Element}, {"TC", Element}, {"RU", Element}, {"RH", Element}, {"PD", Element},
    {"AG", Element}, {"CD", Element}, {"IN", Element}, {"SN", Element}, {"SB", Element},
    {"TE", Element}, {"XE", Element}, {"CS", Element}, {"BA", Element}, {"LA", Element},
    {"CE", Element}, {"PR", Element}, {"ND", Element}, {"PM", Element}, {"SM", Element},
    {"EU", Element}, {"GD", Element}, {"TB", Element}, {"DY", Element}, {"HO", Element},
    {"ER", Element}, {"TM", Element}, {"YB", Element}, {"LU", Element}, {"HF", Element},
    {"TA", Element}, {"RE", Element}, {"OS", Element}, {"IR", Element}, {"PT", Element},
    {"AU", Element}, {"HG", Element}, {"TL", Element}, {"PB", Element}, {"BI", Element},
    {"PO", Element}, {"AT", Element}, {"RN", Element}, {"FR", Element}, {"RA", Element},
    {"AC", Element}, {"TH", Element}, {"PA", Element}, {"NP", Element}, {"PU", Element},
    {"AM", Element}, {"CM", Element}, {"BK", Element}, {"CF", Element}, {"ES", Element},
    {"FM", Element}, {"MD", Element}, {"NO", Element}, {"LR", Element},
    // Roman numerals (II, "due in cifre romane"); VI, XI, LI, MM and the
    // others that are also something else are listed there.
    {"II", Numeral}, {"IV", Numeral}, {"IX", Numeral}, {"XV", Numeral}, {"XX", Numeral},
    {"XL", Numeral}, {"LX", Numeral}, {"XC", Numeral}, {"CX", Numeral},
    // Abbreviations and the initials of the best-known Italians.
    {"TV", Initials}, {"CD", Initials}, {"PC", Initials}, {"DJ", Initials}, {"GP", Initials},
    {"TG", Initials}, {"UK", Initials}, {"US", Initials}, {"FS", Initials}, {"CC", Initials},
    {"NB", Initials}, {"PS", Initials}, {"SS", Initials}, {"CV", Initials}, {"KM", Initials},
    {"KG", Initials}, {"CM", Initials}, {"MM", Initials}, {"ML", Initials}, {"HZ", Initials},
    {"KW", Initials}, {"DC", Initials}, {"PM", Initials}, {"AC", Initials}, {"SA", Initials},
    {"AD", Initials}, {"AN", Initials}, {"UV", Initials}, {"IR", Initials}, {"GB", Initials},
    {"NL", Initials}, {"DK", Initials}, {"SM", Initials}, {"EE", Initials}, {"IT", Initials},
    {"DA", Initials}, {"AM", Initials}, {"GV", Initials}, {"GL", Initials}, {"UF", Initials},
    {"GC", Initials}, {"LP", Initials}, {"GG", Initials}, {"GM", Initials}, {"FF", Initials},
    {"SL", Initials}, {"UE", Initials}, {"ID", Initials}, {"IC", Initials}, {"LD", Initials}, {"DL", Initials}, {"SP", Initials},
};

// Ranks a pair by its kind, and these numbers decide which pairs the index of words puts first. A
// new kind needs its own case here, or its pairs would score the same as unlisted ones.
int KindScore(PairKind kind) {
  switch (kind) {
    case Word:
    case Note:
      return 80;
    case Province:
      return 70;
    case Element:
    case Numeral:
      return 60;
    case Initials:
      return 50;
  }
  // Reached only by a value outside the cases above; it gives the function a result on every path.
  return UnlistedPairScore;
}

}  // namespace

// The span refers to a constant array with static lifetime, so callers may keep it without
// copying.
std::span<const LetterPair> LetterPairList() { return Pairs; }

// The entry for a pair stands at first * 26 + second, with letters counted from A = 0: AL is at
// 11, II at 8 * 26 + 8 = 216, and ZZ at 675, the last. Callers must use the same formula.
const std::array<std::uint8_t, 26 * 26>& PairScores() {
  // Built on the first call and then only read. The language makes this initialization happen once
  // even when several threads arrive together, and the returned reference stays valid afterwards.
  static const std::array<std::uint8_t, 26 * 26> scores = [] {
    std::array<std::uint8_t, 26 * 26> table;
    // The array starts without defined values, so it must be filled before the loop: pairs missing
    // from the list keep this score, and the maximum below reads the old value.
    table.fill(UnlistedPairScore);
    for (const LetterPair& pair : Pairs) {
      // The length is tested before the letters are read, and the range of both letters before
      // they form an index; an entry that fails is skipped instead of writing to another pair's
      // place or outside the table.
      if (pair.letters.size() != 2 || pair.letters[0] < 'A' || pair.letters[0] > 'Z' ||
          pair.letters[1] < 'A' || pair.letters[1] > 'Z') {
        continue;
      }
      std::uint8_t& score = table[(pair.letters[0] - 'A') * 26 + (pair.letters[1] - 'A')];
      // A pair with several meanings keeps its best score, whatever their order: PC is a province
      // (70) and an abbreviation (50), so it stays at 70, while CD as an element (60) and an
      // abbreviation gets 60. The comparison is made in int because the two values have different
      // types.
      score = static_cast<std::uint8_t>(std::max<int>(score, KindScore(pair.kind)));
    }
    return table;
  }();
  return scores;
}

}  // namespace crossword
