#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace crossword::definitions {

class DefinitionArchive;
class Thesaurus;
class WordForms;
class WordPlayIndex;

enum class Source { Archive, Convention, Thesaurus };

// How a suggestion's source is named to the setter ("archivio").
const char* SourceName(Source source);

struct Suggestion {
  std::string text;  // UTF-8, first letter in upper case
  Source source;
};

// Where suggestions come from; any of them may be missing (null), and the
// rules of the conventions that need no data always apply.
struct SuggestionSources {
  const DefinitionArchive* archive = nullptr;
  const Thesaurus* thesaurus = nullptr;
  const WordForms* forms = nullptr;
  const WordPlayIndex* wordPlay = nullptr;
  // Whether a grid word is in the vocabulary; lets the endings of Italian
  // find the lemma of a form the inflection data lacks.
  std::function<bool(std::string_view)> isWord;
};

// Definitions for a grid word (upper case A-Z; "." for an empty cell gives
// nothing), best first, at most `limit`, no text twice (case aside):
// 1. the setter's archive, most used first;
// 2. the conventions that name the word itself: province sigla, chemical
//    symbol, acronym, musical note, article or pronoun;
// 3. the thesaurus: synonyms of the word, and of its lemmas put into the
//    word's form (a plural for a plural) where the inflection data knows
//    the synonym, first sense first; a gloss of the lemma's sense when the
//    word is the lemma itself; none that spells the word out;
//    then the headwords that list the word (or its lemma, inflected) as a
//    synonym;
// 4. the comune and its province, the first name, the truncated word or
//    infinitive, and for a pair the ends, the middle, the vowels or the
//    consonants of a common noun;
// 5. "Voce del verbo ..." for a verb form, "Femminile di ...", "Plurale
//    di ..." for a form whose lemma the vocabulary holds.
std::vector<Suggestion> Suggest(const SuggestionSources& sources, std::string_view word, std::size_t limit = 12);

}  // namespace crossword::definitions
