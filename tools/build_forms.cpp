// build_forms: writes FORME.DAT, the inflection data the definition
// suggestions read at run time (model/definitions/word_forms.h describes
// the format), from the Morph-it nouns, adjectives and verbs and a list of
// frequent words that ranks the lemmas.
//
//   build_forms OUT --nouns words.json --adjectives adjectives.json
//               --verbs verbs.json --frequent commonWords.json
//               --first-names firstnames.json --places city.js province.js
//
// The places and first names add the lines "C comune sigla" and "P name".
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/files/atomic_file.h"

namespace {

using nlohmann::json;

// The verb forms kept, in the order of their slots after the infinitive.
// Slots are shared by every verb, so a form of one verb finds its
// counterpart in another.
const std::vector<std::vector<std::string>> VerbSlots = {
    {"ind", "pres", "S1"},  {"ind", "pres", "S2"},  {"ind", "pres", "S3"},  {"ind", "pres", "P1"},
    {"ind", "pres", "P2"},  {"ind", "pres", "P3"},  {"ind", "impf", "S1"},  {"ind", "impf", "S2"},
    {"ind", "impf", "S3"},  {"ind", "impf", "P1"},  {"ind", "impf", "P2"},  {"ind", "impf", "P3"},
    {"ind", "past", "S1"},  {"ind", "past", "S2"},  {"ind", "past", "S3"},  {"ind", "past", "P1"},
    {"ind", "past", "P2"},  {"ind", "past", "P3"},  {"ind", "fut", "S1"},   {"ind", "fut", "S2"},
    {"ind", "fut", "S3"},   {"ind", "fut", "P1"},   {"ind", "fut", "P2"},   {"ind", "fut", "P3"},
    {"cond", "pres", "S1"}, {"cond", "pres", "S2"}, {"cond", "pres", "S3"}, {"cond", "pres", "P1"},
    {"cond", "pres", "P2"}, {"cond", "pres", "P3"}, {"sub", "pres", "S1"},  {"sub", "pres", "S2"},
    {"sub", "pres", "S3"},  {"sub", "pres", "P1"},  {"sub", "pres", "P2"},  {"sub", "pres", "P3"},
    {"sub", "impf", "S1"},  {"sub", "impf", "S2"},  {"sub", "impf", "S3"},  {"sub", "impf", "P1"},
    {"sub", "impf", "P2"},  {"sub", "impf", "P3"},  {"impr", "pres", "S2"}, {"impr", "pres", "P2"},
    {"ger", "pres"},        {"part", "pres", "S"},  {"part", "pres", "P"},  {"part", "past", "S"},
    {"part", "past", "SF"}, {"part", "past", "P"},  {"part", "past", "PF"},
};

bool ReadJson(const char* path, json& value) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "build_forms: cannot read %s\n", path);
    return false;
  }
  value = json::parse(in, nullptr, false);
  if (value.is_discarded()) {
    std::fprintf(stderr, "build_forms: %s is not JSON\n", path);
    return false;
  }
  return true;
}

// A field of the data file holds no blank; forms with one are left out.
bool Plain(const std::string& form) { return !form.empty() && form.find_first_of(" \t\r\n") == std::string::npos; }

// "n:rest": the first n bytes shared with the lemma, then the rest.
std::string Encoded(const std::string& form, const std::string& lemma) {
  if (!Plain(form)) {
    return "-";
  }
  std::size_t shared = 0;
  while (shared < form.size() && shared < lemma.size() && form[shared] == lemma[shared]) {
    ++shared;
  }
  // Never split a UTF-8 letter: back up to the start of a character.
  while (shared > 0 && (static_cast<unsigned char>(form[shared]) & 0xC0) == 0x80) {
    --shared;
  }
  return std::to_string(shared) + ":" + form.substr(shared);
}

std::string StringAt(const json& value, const std::vector<std::string>& path) {
  const json* node = &value;
  for (const std::string& step : path) {
    if (!node->is_object() || !node->contains(step)) {
      return {};
    }
    node = &(*node)[step];
  }
  return node->is_string() ? node->get<std::string>() : std::string();
}

std::optional<std::string> ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "build_forms: cannot read %s\n", path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "C name sigla" for every comune of the module of cities, the sigla found
// through the module of provinces (Province["NOVARA"] = "NO").
bool AppendPlaces(const char* cities, const char* provinces, std::string& out) {
  const auto cityText = ReadText(cities);
  const auto provinceText = ReadText(provinces);
  if (!cityText || !provinceText) {
    return false;
  }
  std::map<std::string, std::string> sigla;
  const std::regex provinceLine(R"re(Province\["([A-Z_]+)"\] = "([A-Z]{2})")re");
  for (std::sregex_iterator it(provinceText->begin(), provinceText->end(), provinceLine), end; it != end; ++it) {
    sigla[(*it)[1]] = (*it)[2];
  }
  const std::regex cityEntry(R"re(province: province_1\.default\.([A-Z_]+),\s*name: '([^']*)')re");
  int count = 0;
  for (std::sregex_iterator it(cityText->begin(), cityText->end(), cityEntry), end; it != end; ++it) {
    const std::string name = (*it)[2];
    const auto found = sigla.find((*it)[1]);
    if (found != sigla.end() && Plain(name)) {
      out += "C " + name + " " + found->second + "\n";
      ++count;
    }
  }
  if (count == 0) {
    std::fprintf(stderr, "build_forms: no comune in %s\n", cities);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, const char*> inputs = {
      {"--nouns", nullptr},    {"--adjectives", nullptr},  {"--verbs", nullptr},
      {"--frequent", nullptr}, {"--first-names", nullptr}, {"--places", nullptr}};
  if (argc != 15) {
    std::fprintf(stderr,
                 "Uso: build_forms USCITA --nouns F --adjectives F --verbs F --frequent F --first-names F "
                 "--places CITTA PROVINCE\n");
    return 1;
  }
  for (int k = 2; k + 1 < argc - 1; k += 2) {
    const auto found = inputs.find(argv[k]);
    if (found == inputs.end()) {
      std::fprintf(stderr, "build_forms: unknown option %s\n", argv[k]);
      return 1;
    }
    found->second = argv[k + 1];
  }
  json nouns, adjectives, verbs, frequent, firstNames;
  if (inputs["--places"] == nullptr || !ReadJson(inputs["--nouns"], nouns) ||
      !ReadJson(inputs["--adjectives"], adjectives) || !ReadJson(inputs["--verbs"], verbs) ||
      !ReadJson(inputs["--frequent"], frequent) || !ReadJson(inputs["--first-names"], firstNames) ||
      !nouns.is_object() || !adjectives.is_object() || !verbs.is_object() || !frequent.is_array() ||
      !firstNames.is_array()) {
    return 1;
  }
  std::unordered_map<std::string, int> rank;
  int place = 0;
  for (const json& word : frequent) {
    ++place;
    if (word.is_string()) {
      rank.emplace(word.get<std::string>(), place);
    }
  }
  auto rankOf = [&](const std::string& lemma) {
    const auto found = rank.find(lemma);
    return std::to_string(found == rank.end() ? 0 : found->second);
  };

  std::string text =
      "# FORME.DAT: inflections of Morph-it nouns, adjectives and verbs (CC BY-SA 2.0),\n"
      "# written by build_forms; the format is in model/definitions/word_forms.h.\n";
  for (const auto& [lemma, value] : nouns.items()) {
    const std::string gender = StringAt(value, {"G"});
    if (!Plain(lemma) || (gender != "M" && gender != "F")) {
      continue;
    }
    text += "N " + lemma + " " + gender + " " + rankOf(lemma) + " " + Encoded(StringAt(value, {"P"}), lemma) + "\n";
  }
  for (const auto& [lemma, value] : adjectives.items()) {
    if (!Plain(lemma)) {
      continue;
    }
    text += "A " + lemma + " " + rankOf(lemma);
    for (const char* slot : {"MP", "FS", "FP"}) {
      text += " " + Encoded(StringAt(value, {slot}), lemma);
    }
    text += "\n";
  }
  for (const auto& [lemma, value] : verbs.items()) {
    if (!Plain(lemma)) {
      continue;
    }
    text += "V " + lemma + " " + rankOf(lemma);
    for (const std::vector<std::string>& slot : VerbSlots) {
      text += " " + Encoded(StringAt(value, slot), lemma);
    }
    text += "\n";
  }
  if (!AppendPlaces(inputs["--places"], argv[argc - 1], text)) {
    return 1;
  }
  for (const json& name : firstNames) {
    if (name.is_string() && Plain(name.get<std::string>()) && name.get<std::string>().size() >= 3) {
      text += "P " + name.get<std::string>() + "\n";
    }
  }
  if (!crossword::WriteFileAtomically(argv[1], text)) {
    std::fprintf(stderr, "build_forms: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
