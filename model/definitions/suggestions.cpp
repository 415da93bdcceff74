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

// `lemma` (UTF-8) in the slot `slot` of its paradigm of class `wordClass`;
// empty when the inflection data does not know it.
std::vector<std::string> InSlot(const WordForms& forms, const std::string& lemma, WordClass wordClass, int slot) {
  std::vector<std::string> inflected;
  for (int other : forms.LemmaParadigms(GridKey(lemma), wordClass)) {
    const Paradigm& theirs = forms.Paradigms()[other];
    if (static_cast<std::size_t>(slot) < theirs.forms.size() && !theirs.forms[slot].empty()) {
      inflected.push_back(theirs.forms[slot]);
    }
  }
  return inflected;
}

void AddThesaurus(const SuggestionSources& sources, std::string_view word, SuggestionList& list) {
  if (sources.thesaurus == nullptr) {
    return;
  }
  const Thesaurus& thesaurus = *sources.thesaurus;
  auto offer = [&](const std::string& text) {
    if (!GivesAway(text, word)) {
      list.Add(text, Source::Thesaurus);
    }
  };
  // The word as a headword: its synonyms as they are, its glosses too.
  for (const ThesaurusEntry& entry : thesaurus.Lookup(word)) {
    for (const Sense& sense : entry.senses) {
      for (const std::string& synonym : sense.synonyms) {
        offer(synonym);
      }
      if (!sense.gloss.empty() && !RevealsWord(sense.gloss, word)) {
        list.Add(sense.gloss, Source::Thesaurus);
      }
    }
  }
  if (sources.forms == nullptr) {
    for (const auto& [headword, partOfSpeech] : thesaurus.ListedUnder(word)) {
      offer(headword);
    }
    return;
  }
  const WordForms& forms = *sources.forms;
  const std::vector<Analysis>& readings = forms.Analyse(word);
  // The word as an inflected form: the synonyms of its lemma, put into the
  // same slot of their own paradigm.
  for (const Analysis& reading : readings) {
    if (reading.slot == 0) {
      continue;
    }
    const Paradigm& paradigm = forms.Paradigms()[reading.paradigm];
    for (const ThesaurusEntry& entry : thesaurus.Lookup(GridKey(paradigm.Lemma()))) {
      for (const Sense& sense : entry.senses) {
        if (!PartFits(sense.partOfSpeech, paradigm.wordClass)) {
          continue;
        }
        for (const std::string& synonym : sense.synonyms) {
          for (const std::string& form : InSlot(forms, synonym, paradigm.wordClass, reading.slot)) {
            offer(form);
          }
        }
      }
    }
  }
  // Then the headwords that list the word, or its lemma, among their
  // synonyms: often the wider term ("arteria" for aorta).
  for (const auto& [headword, partOfSpeech] : thesaurus.ListedUnder(word)) {
    const bool isLemma = std::any_of(readings.begin(), readings.end(), [](const Analysis& r) { return r.slot == 0; });
    if (readings.empty() || isLemma) {
      offer(headword);
    }
  }
  for (const Analysis& reading : readings) {
    if (reading.slot == 0) {
      continue;
    }
    const Paradigm& paradigm = forms.Paradigms()[reading.paradigm];
    for (const auto& [headword, partOfSpeech] : thesaurus.ListedUnder(GridKey(paradigm.Lemma()))) {
      if (PartFits(partOfSpeech, paradigm.wordClass)) {
        for (const std::string& form : InSlot(forms, headword, paradigm.wordClass, reading.slot)) {
          offer(form);
        }
      }
    }
  }
}

// "Voce del verbo amare" for a form of a verb other than its infinitive.
void AddVerbForms(const WordForms& forms, std::string_view word, SuggestionList& list) {
  for (const Analysis& reading : forms.Analyse(word)) {
    const Paradigm& paradigm = forms.Paradigms()[reading.paradigm];
    if (paradigm.wordClass == WordClass::Verb && reading.slot != 0) {
      list.Add("Voce del verbo " + paradigm.Lemma(), Source::Convention);
    }
  }
}

std::string Lower(std::string_view key) {
  std::string text(key);
  for (char& ch : text) {
    ch = static_cast<char>(ch - 'A' + 'a');
  }
  return text;
}

// Endings of verb forms and the infinitive endings they may come from.
struct VerbEnding {
  const char* ending;
  const char* infinitives;  // tried in order: "A" ARE, "E" ERE, "I" IRE
};

constexpr VerbEnding VerbEndings[] = {
    {"ARONO", "A"}, {"AVAMO", "A"}, {"AVATE", "A"}, {"AVANO", "A"}, {"ASSIMO", "A"}, {"ASSERO", "A"},
    {"EREBBERO", "AE"}, {"EREBBE", "AE"}, {"ERESTI", "AE"}, {"EREMMO", "AE"}, {"ERESTE", "AE"},
    {"ERANNO", "AE"}, {"EREMO", "AE"}, {"ERETE", "AE"}, {"ERAI", "AE"}, {"EREI", "AE"},
    {"ASTI", "A"}, {"AMMO", "A"}, {"ASTE", "A"}, {"ASSI", "A"}, {"ASSE", "A"}, {"ANDO", "A"},
    {"AVO", "A"}, {"AVI", "A"}, {"AVA", "A"}, {"ATO", "A"}, {"ATA", "A"}, {"ATI", "A"}, {"ATE", "A"},
    {"AI", "A"}, {"ERONO", "E"}, {"EVAMO", "E"}, {"EVANO", "E"}, {"ESSERO", "E"}, {"ENDO", "EI"},
    {"EVO", "E"}, {"EVI", "E"}, {"EVA", "E"}, {"ESSI", "E"}, {"ESSE", "E"}, {"UTO", "E"}, {"UTA", "E"},
    {"UTI", "E"}, {"UTE", "E"}, {"EMMO", "E"}, {"ESTI", "E"}, {"IRONO", "I"}, {"IVAMO", "I"},
    {"IVANO", "I"}, {"ISSERO", "I"}, {"IRANNO", "I"}, {"IREBBE", "I"}, {"ISCONO", "I"}, {"IREMO", "I"},
    {"IRAI", "I"}, {"IREI", "I"}, {"ISCO", "I"}, {"ISCI", "I"}, {"ISCE", "I"}, {"IVO", "I"}, {"IVI", "I"},
    {"IVA", "I"}, {"ISSI", "I"}, {"ISSE", "I"}, {"ITO", "I"}, {"ITA", "I"}, {"ITI", "I"}, {"ITE", "I"},
    {"IMMO", "I"}, {"ISTI", "I"}, {"IAMO", "AEI"}, {"IATE", "AEI"}, {"ANO", "A"}, {"ONO", "EI"},
    {"ETTI", "E"}, {"ETTE", "E"}, {"EI", "E"}, {"II", "I"}, {"IRO", "I"},
};

// "L'essere aperiodico" for APERIODICITA, "In modo saputo" for SAPUTAMENTE:
// a noun of quality or an adverb made from an adjective the vocabulary holds.
void AddDerivation(const std::function<bool(std::string_view)>& isWord, std::string_view word,
                   SuggestionList& list) {
  struct Derivation {
    const char* ending;
    const char* replacements;  // tried in order, split by '|'
    const char* before;
  };
  constexpr Derivation derivations[] = {
      {"BILITA", "BILE", "L'essere "}, {"ITA", "O|E", "L'essere "},
      {"AMENTE", "O", "In modo "},      {"LMENTE", "LE", "In modo "}, {"RMENTE", "RE", "In modo "},
      {"EMENTE", "E", "In modo "},
  };
  for (const Derivation& derivation : derivations) {
    const std::string_view ending = derivation.ending;
    if (word.size() < ending.size() + 3 || !word.ends_with(ending)) {
      continue;
    }
    // The letter before the ending stays: SAPUT|AMENTE -> SAPUTO keeps no A.
    const std::string stem(word.substr(0, word.size() - ending.size()));
    std::string_view options = derivation.replacements;
    while (!options.empty()) {
      const std::size_t bar = options.find('|');
      const std::string base = stem + std::string(options.substr(0, bar));
      if (isWord(base)) {
        list.Add(derivation.before + Lower(base), Source::Convention);
        return;
      }
      options = bar == std::string_view::npos ? std::string_view() : options.substr(bar + 1);
    }
    return;
  }
}

// A truncation whose whole word the vocabulary holds: ANCOR, ALCUN.
void AddTruncation(const std::function<bool(std::string_view)>& isWord, std::string_view word,
                   SuggestionList& list) {
  const char last = word.empty() ? ' ' : word.back();
  // The little words are what they are: DAL is no cut DALLO.
  if (!isWord || word.size() < 3 || (last != 'R' && last != 'L' && last != 'N' && last != 'M') ||
      !GrammarWord(word).empty()) {
    return;
  }
  for (const char* tail : {"E", "O", "A", "LO"}) {
    if (std::string_view(tail) == "LO" && word.size() < 5) {
      continue;
    }
    const std::string whole = std::string(word) + tail;
    if (isWord(whole)) {
      list.Add(Lower(whole) + ", in breve", Source::Convention);
      return;
    }
  }
}

// "Plurale di casa" for CASE, "Femminile di equino" for EQUINA: the grammar
// of a noun or adjective form the inflection data knows.
void AddKnownForms(const WordForms& forms, std::string_view word, SuggestionList& list) {
  for (const Analysis& reading : forms.Analyse(word)) {
    const Paradigm& paradigm = forms.Paradigms()[reading.paradigm];
    if (paradigm.wordClass == WordClass::Verb || reading.slot == 0) {
      continue;
    }
    if (reading.slot == 2) {
      list.Add("Femminile di " + paradigm.Lemma(), Source::Convention);
    } else if (reading.slot == 3 && paradigm.forms.size() > 2 && !paradigm.forms[2].empty()) {
      list.Add("Plurale di " + paradigm.forms[2], Source::Convention);
    } else {
      list.Add("Plurale di " + paradigm.Lemma(), Source::Convention);
    }
  }
}

// The grammar of a form whose lemma the vocabulary holds but the
// inflection data does not: "Femminile di equino" for EQUINA, "Plurale di
// fioraia" for FIORAIE, "Voce del verbo omaggiare" for OMAGGIAI.
void AddFormOfLemma(const std::function<bool(std::string_view)>& isWord, std::string_view word,
                    SuggestionList& list) {
  if (!isWord || word.size() < 4) {
    return;
  }
  const std::string stem(word.substr(0, word.size() - 1));
  const char last = word.back();
  auto lemma = [&](char ending) { return stem + ending; };
  // A present-tense form first: RAVVALORA is ravvalorare's, not the
  // feminine of RAVVALORO.
  const char* presentOf = last == 'A' ? "A" : last == 'O' ? "AEI" : last == 'I' ? "AEI" : last == 'E' ? "EI" : "";
  bool verbForm = false;
  for (const char* kind = presentOf; *kind != 0; ++kind) {
    const std::string infinitive = stem + *kind + "RE";
    if (isWord(infinitive)) {
      list.Add("Voce del verbo " + Lower(infinitive), Source::Convention);
      verbForm = true;
    }
  }
  if (verbForm) {
    return;
  }
  if (last == 'A' && isWord(lemma('O'))) {
    list.Add("Femminile di " + Lower(lemma('O')), Source::Convention);
  }
  if (last == 'E' && isWord(lemma('A'))) {
    list.Add("Plurale di " + Lower(lemma('A')), Source::Convention);
  }
  const std::string_view endings[][2] = {{"CHE", "CA"}, {"GHE", "GA"}, {"CI", "CO"}, {"GI", "GO"},
                                          {"TRICE", "TORE"}, {"TRICI", "TORE"}};
  for (const auto& [plural, singular] : endings) {
    if (word.ends_with(plural)) {
      const std::string base = std::string(word.substr(0, word.size() - plural.size())) + std::string(singular);
      if (isWord(base)) {
        list.Add((plural.starts_with("TRIC") ? "Femminile di " : "Plurale di ") + Lower(base), Source::Convention);
      }
    }
  }
  // Clitics joined to a verb: SGELARSI, ACCENNANDOMI, DATASI.
  for (const char* clitic : {"GLIELO", "GLIELA", "GLI", "SI", "MI", "TI", "CI", "VI", "LO", "LA", "LI", "LE", "NE"}) {
    const std::string_view tail = clitic;
    if (word.size() < tail.size() + 3 || !word.ends_with(tail)) {
      continue;
    }
    const std::string verb(word.substr(0, word.size() - tail.size()));
    if (verb.ends_with("AR") || verb.ends_with("ER") || verb.ends_with("IR")) {
      if (isWord(verb + "E")) {
        list.Add("Voce del verbo " + Lower(verb + "E"), Source::Convention);
      }
    } else if (isWord(verb)) {
      // An imperative: PARLA-NE, RIPETI-LO.
      const char end = verb.back();
      const char* present = end == 'A' ? "A" : end == 'I' ? "EI" : "";
      for (const char* kind = present; *kind != 0; ++kind) {
        const std::string infinitive = verb.substr(0, verb.size() - 1) + *kind + "RE";
        if (isWord(infinitive)) {
          list.Add("Voce del verbo " + Lower(infinitive), Source::Convention);
        }
      }
      for (const VerbEnding& ending : VerbEndings) {
        const std::string_view suffix = ending.ending;
        if (verb.size() >= suffix.size() + 2 && std::string_view(verb).ends_with(suffix)) {
          for (const char* kind = ending.infinitives; *kind != 0; ++kind) {
            const std::string infinitive = verb.substr(0, verb.size() - suffix.size()) + *kind + "RE";
            if (isWord(infinitive)) {
              list.Add("Voce del verbo " + Lower(infinitive), Source::Convention);
            }
          }
        }
      }
    }
  }
  if (last == 'I') {
    for (char ending : {'O', 'E'}) {
      if (isWord(lemma(ending))) {
        list.Add("Plurale di " + Lower(lemma(ending)), Source::Convention);
      }
    }
  }
  for (const VerbEnding& ending : VerbEndings) {
    const std::string_view suffix = ending.ending;
    if (word.size() < suffix.size() + 2 || !word.ends_with(suffix)) {
      continue;
    }
    const std::string root(word.substr(0, word.size() - suffix.size()));
    for (const char* kind = ending.infinitives; *kind != 0; ++kind) {
      const std::string infinitive = root + *kind + "RE";
      if (infinitive != word && isWord(infinitive)) {
        list.Add("Voce del verbo " + Lower(infinitive), Source::Convention);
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
  list.AddAll(Acronym(word), Source::Convention);
  list.AddAll(ChemicalSymbol(word), Source::Convention);
  list.AddAll(MusicalNote(word), Source::Convention);
  AddThesaurus(sources, word, list);
  if (sources.wordPlay != nullptr) {
    const WordPlayIndex& play = *sources.wordPlay;
    list.AddAll(play.Place(word), Source::Convention);
    list.AddAll(play.FirstName(word), Source::Convention);
    if (word.size() >= 3) {
      list.AddAll(play.TruncatedInfinitive(word), Source::Convention);
      list.AddAll(play.TruncatedWord(word), Source::Convention);
    }
    if (word.size() >= 3) {
      list.AddAll(play.StartOrEnd(word), Source::Convention);
    }
    if (word.size() == 2) {
      list.AddAll(play.Ends(word), Source::Convention);
      list.AddAll(play.Middle(word), Source::Convention);
      list.AddAll(play.Vowels(word), Source::Convention);
      list.AddAll(play.Consonants(word), Source::Convention);
    }
  }
  if (sources.forms != nullptr) {
    AddVerbForms(*sources.forms, word, list);
    AddKnownForms(*sources.forms, word, list);
  }
  AddTruncation(sources.isWord, word, list);
  // Guessing from the endings only for words the inflection data does not
  // know: LOMBO is a noun, whatever LOMBARE may be.
  if (sources.forms == nullptr || sources.forms->Analyse(word).empty()) {
    AddFormOfLemma(sources.isWord, word, list);
    if (sources.isWord) {
      AddDerivation(sources.isWord, word, list);
    }
  }
  return list.Take();
}

}  // namespace crossword::definitions
