#include "source_readers.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

#include "tools/word_normaliser.h"

namespace crossword {
namespace {

using nlohmann::json;

std::optional<json> Parse(std::string_view text) {
  json value = json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) {
    return std::nullopt;
  }
  return value;
}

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
    const std::size_t bar = line.rfind('|');
    if (bar == std::string_view::npos) {
      return false;
    }
    take(line.substr(0, bar));
    const std::string count(line.substr(bar + 1));
    int meanings = 0;
    try {
      meanings = std::stoi(count);
    } catch (const std::exception&) {
      return false;
    }
    for (int k = 0; k < meanings && at < text.size(); ++k) {
      end = text.find('\n', at);
      at = end == std::string_view::npos ? text.size() : end + 1;
    }
  }
  return true;
}

bool ReadJsonWordArray(std::string_view text, const TakeWord& take) {
  const auto value = Parse(text);
  if (!value || !value->is_array()) {
    return false;
  }
  for (const auto& item : *value) {
    if (item.is_string()) {
      take(item.get_ref<const std::string&>());
    }
  }
  return true;
}

bool ReadJsonInflections(std::string_view text, const TakeWord& take) {
  const auto value = Parse(text);
  if (!value || !value->is_object()) {
    return false;
  }
  for (const auto& [word, forms] : value->items()) {
    take(word);
    TakeLeaves(
        forms, [&](const std::string&, const std::string& form) { take(form); }, "");
  }
  return true;
}

bool ReadJsonVerbs(std::string_view text, const TakeWord& take, VerbBases& bases) {
  const auto value = Parse(text);
  if (!value || !value->is_object()) {
    return false;
  }
  const auto addBase = [&](std::string_view word) { bases.AddBase(word); };
  const auto addImperative = [&](std::string_view word) { bases.AddImperative(word); };
  for (const auto& [infinitive, forms] : value->items()) {
    take(infinitive);
    AddNormalised(infinitive, [&](std::string_view word) { bases.AddInfinitive(word); });
    TakeLeaves(
        forms,
        [&](const std::string& path, const std::string& form) {
          take(form);
          if (path.starts_with("ger/") || path.starts_with("part/past/")) {
            AddNormalised(form, addBase);
          } else if (path.starts_with("impr/")) {
            AddNormalised(form, addImperative);
          } else if (path.starts_with("inf/")) {
            AddNormalised(form, [&](std::string_view word) { bases.AddInfinitive(word); });
          }
        },
        "");
  }
  return true;
}

void ReadQuotedNames(std::string_view text, const TakeWord& take) {
  static constexpr std::array<std::pair<std::string_view, char>, 3> Openers = {
      {{"name: \"", '"'}, {"return '", '\''}, {"] = \"", '"'}}};
  for (const auto& [opener, closer] : Openers) {
    for (std::size_t at = text.find(opener); at != std::string_view::npos; at = text.find(opener, at)) {
      at += opener.size();
      const std::size_t end = text.find(closer, at);
      if (end == std::string_view::npos) {
        break;
      }
      take(text.substr(at, end - at));
      at = end + 1;
    }
  }
}

}  // namespace crossword
