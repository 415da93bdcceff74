#include "suggestions.h"

#include <algorithm>

#include "archive.h"
#include "conventions.h"
#include "text_key.h"
#include "thesaurus.h"
#include "word_forms.h"

namespace crossword::definitions {
namespace {

// Longer texts do not fit the definition box.
constexpr std::size_t MaxDefinitionLength = 60;

class SuggestionList {
 public:
  SuggestionList(std::size_t limit) : limit_(limit) {}
  bool Full() const { return list_.size() >= limit_; }
  void Add(const std::string& text, Source source) {
    if (Full() || text.empty() || text.size() > MaxDefinitionLength) {
      return;
    }
    std::string shown = Capitalised(text);
    const std::string key = Folded(shown);
    if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) {
      return;
    }
    keys_.push_back(key);
    list_.push_back({std::move(shown), source});
  }
  void AddAll(const std::vector<std::string>& texts, Source source) {
    for (const std::string& text : texts) {
      Add(text, source);
    }
  }
  std::vector<Suggestion> Take() { return std::move(list_); }

 private:
  // ASCII letters folded to lower case; enough to tell "Casa" from "casa".
  static std::string Folded(std::string text) {
    for (char& ch : text) {
      if (ch >= 'A' && ch <= 'Z') {
        ch = static_cast<char>(ch - 'A' + 'a');
      }
    }
    return text;
  }

  std::size_t limit_;
  std::vector<Suggestion> list_;
  std::vector<std::string> keys_;
};

// Which paradigms a thesaurus part of speech may stand for; a sense that
// gives none fits them all.
bool PartFits(const std::string& partOfSpeech, WordClass wordClass) {
  if (partOfSpeech.empty()) {
    return true;
  }
  switch (wordClass) {
    case WordClass::Noun:
      return partOfSpeech.starts_with("s.");
    case WordClass::Adjective:
      return partOfSpeech.starts_with("agg.");
    case WordClass::Verb:
      return partOfSpeech.starts_with("v.");
  }
  return false;
}

// A synonym that spells out the word, that the word contains, or that
// shares all but its last letters with it (a diminutive, "casetta" for
// CASA) gives the answer away.
bool GivesAway(const std::string& synonym, std::string_view word) {
  const std::string key = GridKey(synonym);
  if (key.empty()) {
    return RevealsWord(synonym, word);
  }
  if (key.find(word) != std::string::npos || (key.size() >= 3 && word.find(key) != std::string_view::npos)) {
    return true;
  }
  std::size_t shared = 0;
  while (shared < key.size() && shared < word.size() && key[shared] == word[shared]) {
    ++shared;
  }
  return shared >= 3 && shared + 1 >= std::min(key.size(), word.size());
}

void AddThesaurus(const SuggestionSources& sources, std::string_view word, SuggestionList& list) {
  if (sources.thesaurus == nullptr) {
    return;
  }
  const Thesaurus& thesaurus = *sources.thesaurus;
  // The word as a headword: its synonyms as they are, its glosses too.
  for (const ThesaurusEntry& entry : thesaurus.Lookup(word)) {
    for (const Sense& sense : entry.senses) {
      for (const std::string& synonym : sense.synonyms) {
        if (!GivesAway(synonym, word)) {
          list.Add(synonym, Source::Thesaurus);
        }
      }
      if (!sense.gloss.empty() && !RevealsWord(sense.gloss, word)) {
        list.Add(sense.gloss, Source::Thesaurus);
      }
    }
  }
  if (sources.forms == nullptr) {
    return;
  }
  const WordForms& forms = *sources.forms;
  // The word as an inflected form: the synonyms of its lemma, put into the
  // same slot of their own paradigm.
  for (const Analysis& reading : forms.Analyse(word)) {
    if (reading.slot == 0) {
      continue;
    }
    const Paradigm& paradigm = forms.Paradigms()[reading.paradigm];
    const std::string lemmaKey = GridKey(paradigm.Lemma());
    for (const ThesaurusEntry& entry : thesaurus.Lookup(lemmaKey)) {
      for (const Sense& sense : entry.senses) {
        if (!PartFits(sense.partOfSpeech, paradigm.wordClass)) {
          continue;
        }
        for (const std::string& synonym : sense.synonyms) {
          for (int other : forms.LemmaParadigms(GridKey(synonym), paradigm.wordClass)) {
            const Paradigm& theirs = forms.Paradigms()[other];
            if (static_cast<std::size_t>(reading.slot) < theirs.forms.size()) {
              const std::string& form = theirs.forms[reading.slot];
              if (!form.empty() && !GivesAway(form, word)) {
                list.Add(form, Source::Thesaurus);
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace

const char* SourceName(Source source) {
  switch (source) {
    case Source::Archive:
      return "archivio";
    case Source::Convention:
      return "convenzione";
    case Source::Thesaurus:
      return "sinonimi";
  }
  return "";
}

std::vector<Suggestion> Suggest(const SuggestionSources& sources, std::string_view word, std::size_t limit) {
  SuggestionList list(limit);
  if (word.empty() || !std::all_of(word.begin(), word.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) {
    return list.Take();
  }
  if (sources.archive != nullptr) {
    for (const ArchivedDefinition& archived : sources.archive->Lookup(word)) {
      list.Add(archived.text, Source::Archive);
    }
  }
  list.AddAll(GrammarWord(word), Source::Convention);
  list.AddAll(ProvinceSigla(word), Source::Convention);
  list.AddAll(ChemicalSymbol(word), Source::Convention);
  list.AddAll(MusicalNote(word), Source::Convention);
  AddThesaurus(sources, word, list);
  if (sources.wordPlay != nullptr) {
    const WordPlayIndex& play = *sources.wordPlay;
    if (word.size() >= 3) {
      list.AddAll(play.TruncatedInfinitive(word), Source::Convention);
    }
    if (word.size() == 2) {
      list.AddAll(play.Ends(word), Source::Convention);
      list.AddAll(play.Middle(word), Source::Convention);
      list.AddAll(play.Vowels(word), Source::Convention);
      list.AddAll(play.Consonants(word), Source::Convention);
    }
  }
  return list.Take();
}

}  // namespace crossword::definitions
