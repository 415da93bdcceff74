#pragma once

#include <functional>
#include <string_view>

#include "tools/tier_rules.h"

namespace crossword {

// Each reader hands every word it finds, as the source spells it (UTF-8),
// to `take`; false when the text is not in the reader's format.
using TakeWord = std::function<void(std::string_view)>;

// A thesaurus data file: an encoding line, then entries of a "headword|N"
// line followed by N lines of meanings. Only the headwords are taken.
bool ReadThesaurusHeadwords(std::string_view text, const TakeWord& take);

// A JSON array of strings.
bool ReadJsonWordArray(std::string_view text, const TakeWord& take);

// A JSON object of nouns or adjectives: each key a word, each value an object
// whose string values are its inflected forms (one-letter values, such as a
// gender, are not words and drop out later).
bool ReadJsonInflections(std::string_view text, const TakeWord& take);

// A JSON object of verbs: each key an infinitive, each value nested objects
// whose string leaves are its forms. Infinitives, gerunds, past participles
// and imperatives also go into `bases`, normalised.
bool ReadJsonVerbs(std::string_view text, const TakeWord& take, VerbBases& bases);

// Names in a JavaScript module of place names: the strings after `name: "`,
// `return '` and `] = "`.
void ReadQuotedNames(std::string_view text, const TakeWord& take);

}  // namespace crossword
