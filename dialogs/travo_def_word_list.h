#pragma once

#include <QAbstractListModel>

#include "model/vocabulary/vocabulary.h"

namespace dialogs {

// The words of one vocabulary search as the list of the word dialog's combo
// box. It keeps the search result itself, so a search of hundreds of
// thousands of words is neither copied nor converted until a row is shown.
class WordListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit WordListModel(QObject* parent);

  // Takes the words of a new search, dropping the previous ones.
  void SetWords(crossword::VocabSearchResult words);
  void Clear() { SetWords(crossword::VocabSearchResult(0)); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  crossword::VocabSearchResult words_{0};
};

}  // namespace dialogs
