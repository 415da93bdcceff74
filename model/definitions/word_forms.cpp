/*
 * Reads inflection data line by line and indexes it by grid spelling. Read sends name lines to
 * AddName and the others through ParseLine to Add, which stores each paradigm and files its forms
 * under their keys. A reading refers to its paradigm by position in paradigms_, so paradigms may
 * be appended but not moved or removed. The queries expect keys already in grid spelling.
 */
#include "word_forms.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "text_key.h"

namespace crossword::definitions {
namespace {

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start <= line.size()) {
    // Without a further blank, find gives npos and the minimum turns it into the line's end. Runs
    // of blanks yield no empty fields.
    const std::size_t end = std::min(line.find(' ', start), line.size());
    if (end > start) {
      fields.push_back(line.substr(start, end - start));
    }
    start = end + 1;
  }
  return fields;
}

std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The digits must fill the whole text: "3x" is refused, as are an empty text and "-1".
  if (error != std::errc() || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

// "n:rest" against the lemma; "-" an empty form; nothing when malformed.
std::optional<std::string> Expand(std::string_view field, const std::string& lemma) {
  if (field == "-") {
    return std::string();
  }
  const std::size_t colon = field.find(':');
  if (colon == std::string_view::npos) {
    return std::nullopt;
  }
  const auto shared = Number(field.substr(0, colon));
  // The shared part cannot be longer than the lemma. With "amica", "4:he" keeps "amic" and gives
  // "amiche"; the count is in bytes, so "città" is 6 long and "6:" repeats it unchanged.
  if (!shared || static_cast<std::size_t>(*shared) > lemma.size()) {
    return std::nullopt;
  }
  return lemma.substr(0, static_cast<std::size_t>(*shared)) + std::string(field.substr(colon + 1));
}

std::optional<Paradigm> ParseLine(std::string_view line) {
  const std::vector<std::string_view> fields = Fields(line);
  // The shortest line has a letter, a lemma and a rank; a noun needs a fourth field for its
  // gender, which moves the rank from field 2 to field 3.
  if (fields.size() < 3 || fields[0].size() != 1) {
    return std::nullopt;
  }
  Paradigm paradigm;
  std::size_t next = 2;
  switch (fields[0][0]) {
    case 'N':
      paradigm.wordClass = WordClass::Noun;
      if (fields.size() < 4 || (fields[2] != "M" && fields[2] != "F")) {
        return std::nullopt;
      }
      paradigm.gender = fields[2][0];
      next = 3;
      break;
    case 'A':
      paradigm.wordClass = WordClass::Adjective;
      break;
    case 'V':
      paradigm.wordClass = WordClass::Verb;
      break;
    default:
      return std::nullopt;
  }
  const auto rank = Number(fields[next]);
  if (!rank) {
    return std::nullopt;
  }
  paradigm.rank = *rank;
  // The lemma goes in first: it is slot 0, and the forms below are expanded against it.
  paradigm.forms.emplace_back(fields[1]);
  for (std::size_t k = next + 1; k < fields.size(); ++k) {
    auto form = Expand(fields[k], paradigm.forms.front());
    if (!form) {
      // One malformed form refuses the whole line, since leaving it out would shift the later
      // forms into the wrong slots. A missing form written "-" keeps its slot as an empty string.
      return std::nullopt;
    }
    paradigm.forms.push_back(std::move(*form));
  }
  return paradigm;
}

// Analyse returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<Analysis> NoAnalysis;

}  // namespace

std::optional<WordForms> WordForms::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  return Read(in);
}

WordForms WordForms::Read(std::istream& in) {
  WordForms forms;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line.empty() || line[0] == '#') {
      continue;
    }
    // Names are told apart by their first two characters, before the line is tried as a paradigm.
    if (line.starts_with("C ") || line.starts_with("P ")) {
      forms.AddName(line);
    } else if (auto paradigm = ParseLine(line)) {
      forms.Add(std::move(*paradigm));
    }
  }
  return forms;
}

void WordForms::Add(Paradigm paradigm) {
  // The position the paradigm will take when it is appended at the end of this method.
  const int index = static_cast<int>(paradigms_.size());
  for (std::size_t slot = 0; slot < paradigm.forms.size(); ++slot) {
    std::string key = GridKey(paradigm.forms[slot]);
    // Skips missing forms and those a grid cannot hold; the paradigm still keeps them in their
    // slots.
    if (key.empty()) {
      continue;
    }
    std::vector<Analysis>& readings = byForm_[std::move(key)];
    // A form that fills two slots (amiamo: indicative and subjunctive)
    // is read once, at its first slot.
    bool known = false;
    for (const Analysis& reading : readings) {
      known = known || reading.paradigm == index;
    }
    if (!known) {
      // For "città", whose plural is the same, CITTA gets one reading at slot 0 and none at slot
      // 1.
      readings.push_back({index, static_cast<int>(slot)});
    }
  }
  // Moved only now, because the loop above still reads its forms.
  paradigms_.push_back(std::move(paradigm));
}

void WordForms::AddName(std::string_view line) {
  const std::vector<std::string_view> fields = Fields(line);
  // A name with a blank in it splits into more fields and matches neither case, so it is left out.
  if (fields.size() == 3 && fields[0] == "C" && fields[2].size() == 2) {
    std::string key = GridKey(fields[1]);
    if (!key.empty()) {
      // Comuni that share a grid spelling each add their sigla, in file order and with repeats
      // kept.
      places_[std::move(key)].emplace_back(fields[2]);
    }
  } else if (fields.size() == 2 && fields[0] == "P") {
    std::string key = GridKey(fields[1]);
    if (!key.empty()) {
      // emplace does not overwrite, so of two names with the same grid spelling the first in the
      // file stays.
      firstNames_.emplace(std::move(key), std::string(fields[1]));
    }
  }
}

const std::vector<std::string>& WordForms::PlaceProvinces(std::string_view key) const {
  static const std::vector<std::string> none;
  const auto found = places_.find(std::string(key));
  return found == places_.end() ? none : found->second;
}

std::string WordForms::FirstName(std::string_view key) const {
  const auto found = firstNames_.find(std::string(key));
  return found == firstNames_.end() ? std::string() : found->second;
}

const std::vector<Analysis>& WordForms::Analyse(std::string_view word) const {
  const auto found = byForm_.find(std::string(word));
  return found == byForm_.end() ? NoAnalysis : found->second;
}

std::vector<int> WordForms::LemmaParadigms(std::string_view key, WordClass wordClass) const {
  std::vector<int> lemmas;
  for (const Analysis& reading : Analyse(key)) {
    const Paradigm& paradigm = paradigms_[reading.paradigm];
    // Add records a form at its first slot, so a lemma that equals one of its own later forms
    // still shows slot 0 here. The results are positions in Paradigms(), in file order.
    if (reading.slot == 0 && paradigm.wordClass == wordClass) {
      lemmas.push_back(reading.paradigm);
    }
  }
  return lemmas;
}

}  // namespace crossword::definitions
