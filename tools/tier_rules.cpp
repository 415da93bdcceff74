#include "tier_rules.h"

#include <array>

namespace crossword {
namespace {

// Pronouns as they attach to a verb: the first of two takes the -E form
// (ME, TE, CE, VE, SE, GLIE) before LO, LA, LI, LE, NE; the second of a
// pair, or a lone one, is any of the others.
constexpr std::array<std::string_view, 17> FirstPronouns = {
    "GLIE", "ME", "TE", "CE", "VE", "SE", "MI", "TI", "CI", "VI", "SI", "GLI", "LO", "LA", "LI", "LE", "NE"};
constexpr std::array<std::string_view, 11> LastPronouns = {"GLI", "MI", "TI", "CI", "VI", "SI",
                                                           "LO",  "LA", "LI", "LE", "NE"};
// Endings of the verb forms pronouns attach to, for verbs the lexicon lacks.
constexpr std::array<std::string_view, 18> VerbEndings = {"AR",  "ER",  "IR",  "OR",  "ANDO", "ENDO",
                                                          "ATO", "ATA", "ATI", "ATE", "UTO",  "UTA",
                                                          "UTI", "UTE", "ITO", "ITA", "ITI",  "ITE"};

bool EndsWithVerbEnding(std::string_view stem) {
  for (std::string_view ending : VerbEndings) {
    if (stem.size() >= ending.size() + 2 && stem.ends_with(ending)) {
      return true;
    }
  }
  return false;
}

int RomanValue(char letter) {
  switch (letter) {
    case 'I':
      return 1;
    case 'V':
      return 5;
    case 'X':
      return 10;
    case 'L':
      return 50;
    case 'C':
      return 100;
    case 'D':
      return 500;
    case 'M':
      return 1000;
    default:
      return 0;
  }
}

std::string RomanOf(int value) {
  static constexpr std::array<std::pair<int, std::string_view>, 13> Steps = {{{1000, "M"},
                                                                              {900, "CM"},
                                                                              {500, "D"},
                                                                              {400, "CD"},
                                                                              {100, "C"},
                                                                              {90, "XC"},
                                                                              {50, "L"},
                                                                              {40, "XL"},
                                                                              {10, "X"},
                                                                              {9, "IX"},
                                                                              {5, "V"},
                                                                              {4, "IV"},
                                                                              {1, "I"}}};
  std::string text;
  for (const auto& [step, letters] : Steps) {
    for (; value >= step; value -= step) {
      text += letters;
    }
  }
  return text;
}

}  // namespace

bool IsRomanNumeral(std::string_view word) {
  if (word.size() < 3) {
    return false;
  }
  int value = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const int here = RomanValue(word[i]);
    if (here == 0) {
      return false;
    }
    const int next = i + 1 < word.size() ? RomanValue(word[i + 1]) : 0;
    value += here < next ? -here : here;
  }
  // Only the usual spelling of its value counts: IIIX or VX are not numerals.
  return value > 0 && value < 4000 && RomanOf(value) == word;
}

bool HasNoVowel(std::string_view word) { return word.find_first_of("AEIOU") == std::string_view::npos; }

void VerbBases::AddInfinitive(std::string_view infinitive) {
  // PILOTARE -> PILOTAR, PORRE -> POR: the form pronouns attach to.
  if (infinitive.ends_with("RRE")) {
    truncatedInfinitives_.emplace(infinitive.substr(0, infinitive.size() - 2));
  } else if (infinitive.ends_with("RE")) {
    truncatedInfinitives_.emplace(infinitive.substr(0, infinitive.size() - 1));
  }
}

void VerbBases::AddBase(std::string_view form) {
  if (form.size() >= 3) {
    bases_.emplace(form);
  }
}

void VerbBases::AddImperative(std::string_view form) {
  if (form.size() >= 2) {
    imperatives_.emplace(form);
  }
}

bool VerbBases::IsBase(std::string_view stem) const {
  const std::string key(stem);
  return truncatedInfinitives_.contains(key) || bases_.contains(key);
}

bool VerbBases::IsTwoPronounForm(std::string_view word) const {
  for (std::string_view last : LastPronouns) {
    if (!word.ends_with(last)) {
      continue;
    }
    const std::string_view rest = word.substr(0, word.size() - last.size());
    for (std::string_view first : FirstPronouns) {
      if (rest.size() < first.size() + 2 || !rest.ends_with(first)) {
        continue;
      }
      const std::string_view stem = rest.substr(0, rest.size() - first.size());
      if (IsBase(stem) || imperatives_.contains(std::string(stem)) || EndsWithVerbEnding(stem)) {
        return true;
      }
    }
  }
  return false;
}

bool VerbBases::HasPronounAttached(std::string_view word) const {
  if (IsInfinitiveWithSi(word)) {
    return false;
  }
  for (std::string_view last : LastPronouns) {
    if (word.size() > last.size() + 2 && word.ends_with(last) &&
        IsBase(word.substr(0, word.size() - last.size()))) {
      return true;
    }
  }
  return IsTwoPronounForm(word);
}

bool VerbBases::EndsLikePronoun(std::string_view word) {
  for (std::string_view last : LastPronouns) {
    if (word.ends_with(last)) {
      return true;
    }
  }
  return false;
}

bool VerbBases::IsInfinitiveWithSi(std::string_view word) const {
  return word.size() > 4 && word.ends_with("SI") &&
         truncatedInfinitives_.contains(std::string(word.substr(0, word.size() - 2)));
}

}  // namespace crossword
