/*
 * Collects definition suggestions for a word from the shared sources, drops those that a layout
 * file cannot hold and turns the rest into list rows. FillSuggestionList builds on SuggestionsFor
 * and keeps the bare text beside the displayed one, so that a click can take it without the source
 * name.
 */
#include "suggestion_list.h"

#include "model/base/windows1252.h"
#include "model/vocabulary/vocabulary.h"
#include "platform/definition_sources.h"
#include "suggestion_texts.h"

namespace dialogs {
namespace {

// Counted in QString characters, not in UTF-8 bytes.
constexpr qsizetype MaxDefinitionLength = 60;

}  // namespace

std::vector<ShownSuggestion> SuggestionsFor(const crossword::Program& program, const std::string& word,
                                            std::size_t limit) {
  std::vector<ShownSuggestion> shown;
  platform::DefinitionSources& sources = platform::SharedDefinitionSources();
  if (program.VocabWords != nullptr) {
    // The test captures program by reference, so program has to live for as long as the sources
    // may call it.
    sources.SetVocabularyTest([&program](std::string_view w) { return crossword::MaskHasMatch(program, w); });
  } else {
    // The sources are shared, so a test left by an earlier call is cleared when no vocabulary is
    // loaded.
    sources.SetVocabularyTest({});
  }
  // The limit applies before the filter: if 12 come back and 2 are too long, 10 are shown.
  for (const auto& suggestion : sources.Suggest(word, limit)) {
    const QString text = QString::fromStdString(suggestion.text);
    if (text.size() <= MaxDefinitionLength && crossword::Windows1252FromUtf8(suggestion.text).has_value()) {
      shown.push_back({text, crossword::definitions::SourceName(suggestion.source)});
    }
  }
  return shown;
}

void FillSuggestionList(QListWidget& list, const crossword::Program& program, const std::string& word) {
  list.clear();
  for (const ShownSuggestion& suggestion : SuggestionsFor(program, word)) {
    auto* item = new QListWidgetItem(suggestion.text + " (" + suggestion.source + ")", &list);
    item->setData(Qt::UserRole, suggestion.text);
  }
  if (list.count() == 0) {
    auto* item = new QListWidgetItem(suggestion_texts::NoSuggestion, &list);
    // Without flags the row can be neither selected nor clicked as a suggestion.
    item->setFlags(Qt::NoItemFlags);
  }
}

}  // namespace dialogs
