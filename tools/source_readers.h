#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/files/templates.h"
#include "tools/tier_rules.h"
#include "tools/word_evidence.h"

namespace crossword {

// Each reader hands every word it finds, as the source spells it (UTF-8),
// to `take`; false when the text is not in the reader's format.
using TakeWord = std::function<void(std::string_view)>;
// For readers that also say what they know of the word.
using TakeFact = std::function<void(std::string_view, Fact)>;

// A thesaurus data file: an encoding line, then entries of a "headword|N"
// line followed by N lines of meanings. Only the headwords are taken.
bool ReadThesaurusHeadwords(std::string_view text, const TakeWord& take);

// A spelling dictionary's word list (a count, then "word" or "word/FLAGS"
// lines): every headword as Headword, and those whose flags give a noun's or
// adjective's plural (-a -e, -a -i, -o -i, -e -i: flags Q, R, O, S) also as
// NounStem.
void ReadHeadwords(std::string_view text, const TakeFact& take);

// A JSON array of strings.
bool ReadJsonWordArray(std::string_view text, const TakeWord& take);

// A JSON object of nouns or adjectives: each key a word (its lemma), each
// value an object whose string values are its inflected forms (one-letter
// values, such as a gender, are not words and drop out later).
bool ReadJsonInflections(std::string_view text, const TakeFact& take);

// A JSON object of verbs: each key an infinitive, each value nested objects
// whose string leaves are its forms, each told as Infinitive, RareFiniteForm
// (VerbFormFact) or PlainVerbForm, the remote past's first singular also as
// RemotePastFirstPerson. Infinitives, gerunds, past participles
// and imperatives also go into `bases`, normalised.
bool ReadJsonVerbs(std::string_view text, const TakeFact& take, VerbBases& bases);

// What a verb form at `path` of the lexicon (ind/past/S3, cond/pres/P1 ...)
// is: the conditional, the imperfect subjunctive and the remote past but its
// third singular and second plural are rare finite forms.
Fact VerbFormFact(std::string_view path);

// Names in a JavaScript module of place names: Region for the strings after
// `] = "`, Province for those after `return '` (a province named after two
// or three towns, Pesaro e Urbino, Forli-Cesena, gives each town), and
// Municipality for those after `name: ` in either quote (and the first word
// of a name of several). The names of
// regions and provinces are written as one word (La Spezia: LASPEZIA).
void ReadPlaceNames(std::string_view text, const TakeFact& take);

// Every slot of a grid model (a run of white cells between black cells or
// the border, across or down) whose cells all hold letters, 3 letters or more.
std::vector<std::string> PlacedWords(const TemplateModel& model);

}  // namespace crossword
