/*
 * Turns source texts into words and facts: each reader scans one format and passes its finds to a
 * callback as it meets them, duplicates included. The callbacks get the source's own spelling,
 * save that the names of regions and provinces are joined into one word; only what goes into the
 * verb bases is normalised here. The JSON readers parse the whole text before the first word is
 * taken, while the thesaurus reader may have handed over words before it returns false.
 * PlacedWords stands apart and collects words from the grid of a model.
 */
#include "source_readers.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "tools/word_normaliser.h"

namespace crossword {
namespace {

using nlohmann::json;

// The last argument turns exceptions off: bad syntax gives a discarded value, which becomes an
// empty optional here.
std::optional<json> Parse(std::string_view text) {
  json value = json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) {
    return std::nullopt;
  }
  return value;
}

// Walks depth first and joins the keys on the way with slashes, so a string under "ind", "past"
// and "S3" is taken with the path ind/past/S3. Items of an array share the path of the array;
// numbers, booleans and nulls are passed over.
void TakeLeaves(const json& value, const std::function<void(const std::string&, const std::string&)>& take,
                const std::string& path) {
  if (value.is_string()) {
    take(path, value.get_ref<const std::string&>());
  } else if (value.is_object()) {
    for (const auto& [key, inner] : value.items()) {
      TakeLeaves(inner, take, path.empty() ? key : path + "/" + key);
    }
  } else if (value.is_array()) {
    for (const auto& inner : value) {
      TakeLeaves(inner, take, path);
    }
  }
}

// A form that NormaliseWord gives no result for is dropped silently.
void AddNormalised(std::string_view form, const std::function<void(std::string_view)>& add) {
  if (const auto word = NormaliseWord(form)) {
    add(*word);
  }
}

}  // namespace

bool ReadThesaurusHeadwords(std::string_view text, const TakeWord& take) {
  std::size_t at = text.find('\n');  // the encoding line
  if (at == std::string_view::npos) {
    return false;
  }
  ++at;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // The last bar parts off the count, so a headword may hold a bar itself.
    const std::size_t bar = line.rfind('|');
    if (bar == std::string_view::npos) {
      return false;
    }
    take(line.substr(0, bar));
    const std::string count(line.substr(bar + 1));
    int meanings = 0;
    try {
      // stoi stops at the first character that is no digit, so a CR after the count does no harm;
      // it throws when there is no number or one too large for an int.
      meanings = std::stoi(count);
    } catch (const std::exception&) {
      return false;
    }
    // Steps over the meanings unread. A text that ends too early ends the loop and is no format
    // error.
    for (int k = 0; k < meanings && at < text.size(); ++k) {
      end = text.find('\n', at);
      at = end == std::string_view::npos ? text.size() : end + 1;
    }
  }
  return true;
}

void ReadHeadwords(std::string_view text, const TakeFact& take) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    const std::size_t slash = line.find('/');
    // A missing slash or blank gives npos, the largest value, so the other one wins the min; with
    // neither, the whole line is the word.
    const std::string_view word = line.substr(0, std::min(slash, line.find_first_of(" \t\r")));
    take(word, Fact::Headword);
    if (slash == std::string_view::npos) {
      continue;
    }
    const std::string_view flags = line.substr(slash + 1);
    // Compares positions: a flag counts only before the first blank. For "Q" alone it is 0 < npos,
    // true; with none of the four letters the left side is npos and the test fails.
    if (flags.find_first_of("QROS") < flags.find_first_of(" \t\r")) {
      take(word, Fact::NounStem);
    }
  }
}

bool ReadJsonWordArray(std::string_view text, const TakeWord& take) {
  const auto value = Parse(text);
  if (!value || !value->is_array()) {
    return false;
  }
  for (const auto& item : *value) {
    // Items that are not strings are skipped and do not spoil the array.
    if (item.is_string()) {
      take(item.get_ref<const std::string&>());
    }
  }
  return true;
}

bool ReadJsonInflections(std::string_view text, const TakeFact& take) {
  const auto value = Parse(text);
  if (!value || !value->is_object()) {
    return false;
  }
  for (const auto& [word, forms] : value->items()) {
    take(word, Fact::NounOrAdjectiveLemma);
    // A lemma is one of its own forms too, so a test for NounOrAdjective alone finds it.
    take(word, Fact::NounOrAdjective);
    TakeLeaves(
        forms, [&](const std::string&, const std::string& form) { take(form, Fact::NounOrAdjective); }, "");
  }
  return true;
}

// The prefixes end in a slash so that only whole keys match. ind/past/S3 gives the person S3 and a
// plain form, ind/past/S1 a rare one; a path no test names, such as ger/ or impr/, is plain.
Fact VerbFormFact(std::string_view path) {
  if (path.starts_with("inf/")) {
    return Fact::Infinitive;
  }
  if (path.starts_with("cond/") || path.starts_with("sub/impf/")) {
    return Fact::RareFiniteForm;
  }
  if (path.starts_with("ind/past/")) {
    const std::string_view person = path.substr(path.rfind('/') + 1);
    return person == "S3" || person == "P2" ? Fact::PlainVerbForm : Fact::RareFiniteForm;
  }
  return Fact::PlainVerbForm;
}

bool ReadJsonVerbs(std::string_view text, const TakeFact& take, VerbBases& bases) {
  const auto value = Parse(text);
  if (!value || !value->is_object()) {
    return false;
  }
  const auto addBase = [&](std::string_view word) { bases.AddBase(word); };
  const auto addImperative = [&](std::string_view word) { bases.AddImperative(word); };
  for (const auto& [infinitive, forms] : value->items()) {
    take(infinitive, Fact::Infinitive);
    // VerbBases looks for endings in capitals, so it gets the normalised word while `take` gets
    // the source's spelling.
    AddNormalised(infinitive, [&](std::string_view word) { bases.AddInfinitive(word); });
    TakeLeaves(
        forms,
        [&](const std::string& path, const std::string& form) {
          take(form, VerbFormFact(path));
          // Comes on top of RareFiniteForm, as IsUnprintableVerbForm must tell this person from
          // the other rare forms.
          if (path == "ind/past/S1") {
            take(form, Fact::RemotePastFirstPerson);
          }
          if (path.starts_with("ger/") || path.starts_with("part/past/")) {
            AddNormalised(form, addBase);
          } else if (path.starts_with("impr/")) {
            // Kept apart from the other bases: an imperative counts only before two pronouns.
            AddNormalised(form, addImperative);
          } else if (path.starts_with("inf/")) {
            AddNormalised(form, [&](std::string_view word) { bases.AddInfinitive(word); });
          }
        },
        "");
  }
  return true;
}

namespace {

// "La Spezia" -> "LaSpezia", "L'Aquila" -> "LAquila": a crossword writes a
// name of several words as one.
std::string Joined(std::string_view name) {
  // Going byte by byte is sound in UTF-8: a space or an apostrophe is never part of a longer
  // sequence.
  std::string joined;
  for (char ch : name) {
    if (ch != ' ' && ch != '\'') {
      joined += ch;
    }
  }
  return joined;
}

// The whole name, and each town of "Pesaro e Urbino", "Forlì-Cesena",
// "Barletta-Andria-Trani" (or each part of "Emilia-Romagna").
void TakeWholeAndParts(std::string_view name, Fact fact, const TakeFact& take) {
  take(Joined(name), fact);
  std::string rest(name);
  // Makes "Pesaro e Urbino" into "Pesaro-Urbino", so that the loop below splits at hyphens alone.
  for (std::size_t at; (at = rest.find(" e ")) != std::string::npos;) {
    rest.replace(at, 3, "-");
  }
  std::size_t from = 0;
  while (from <= rest.size()) {
    std::size_t end = rest.find('-', from);
    if (end == std::string::npos) {
      end = rest.size();
    }
    // A part as long as `rest` is the undivided name, which was taken above.
    if (end - from < rest.size()) {
      take(Joined(std::string_view(rest).substr(from, end - from)), fact);
    }
    from = end + 1;
  }
}

}  // namespace

void ReadPlaceNames(std::string_view text, const TakeFact& take) {
  struct Opener {
    std::string_view text;
    char closer;
    Fact fact;
  };
  static constexpr std::array<Opener, 4> Openers = {{{"name: \"", '"', Fact::Municipality},
                                                     {"name: '", '\'', Fact::Municipality},
                                                     {"return '", '\'', Fact::Province},
                                                     {"] = \"", '"', Fact::Region}}};
  // One pass over the text for each opener, so names come grouped by opener and not in the order
  // of the text.
  for (const Opener& opener : Openers) {
    for (std::size_t at = text.find(opener.text); at != std::string_view::npos;
         at = text.find(opener.text, at)) {
      at += opener.text.size();
      const std::size_t end = text.find(opener.closer, at);
      // Without a closer this opener has no more names; the next opener still gets its pass.
      if (end == std::string_view::npos) {
        break;
      }
      const std::string_view name = text.substr(at, end - at);
      if (opener.fact == Fact::Municipality) {
        // "Cividate al Piano", "Braies/Prags": the first word is the town too.
        take(name, opener.fact);
        if (const std::size_t cut = name.find_first_of(" /-"); cut != std::string_view::npos) {
          take(name.substr(0, cut), opener.fact);
        }
      } else {
        TakeWholeAndParts(name, opener.fact, take);
      }
      at = end + 1;
    }
  }
}

std::vector<std::string> PlacedWords(const TemplateModel& model) {
  std::vector<std::string> words;
  const auto scan = [&](int lines, int cells, const auto& at) {
    for (int line = 0; line < lines; ++line) {
      std::string run;
      bool lettered = true;
      // One step past the last cell reads as black, so a run that reaches the border is closed by
      // the same code.
      for (int cell = 0; cell <= cells; ++cell) {
        const char ch = cell < cells ? at(line, cell) : '*';
        if (ch != '*') {
          run += ch;
          // A single cell without a letter from A to Z spoils its whole run, until the next black
          // cell resets the flag.
          lettered = lettered && ch >= 'A' && ch <= 'Z';
          continue;
        }
        if (lettered && run.size() >= 3) {
          words.push_back(run);
        }
        run.clear();
        lettered = true;
      }
    }
  };
  scan(model.Rows(), model.Cols(), [&](int row, int col) { return model.rows[row][col]; });
  // The same scan with the axes swapped: its lines are columns.
  scan(model.Cols(), model.Rows(), [&](int col, int row) { return model.rows[row][col]; });
  return words;
}

}  // namespace crossword
