#pragma once

#include <QListWidget>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "model/grid/program.h"

namespace dialogs {

// A suggested definition as the windows show it: the text that goes into
// the definition box and the name of its source.
struct ShownSuggestion {
  QString text;
  QString source;
};

// The suggestions of the running program's sources for a grid word, best
// first, only those a layout file can hold (Windows-1252, 60 characters).
// The program's vocabulary helps find the lemma of a form.
std::vector<ShownSuggestion> SuggestionsFor(const crossword::Program& program, const std::string& word,
                                            std::size_t limit = 12);

// Fills `list` with the suggestions for `word`: each row "text (source)",
// the text alone in Qt::UserRole; one row without data saying there is
// none when there is none.
void FillSuggestionList(QListWidget& list, const crossword::Program& program, const std::string& word);

}  // namespace dialogs
