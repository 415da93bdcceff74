/*
 * Feeds the words of one vocabulary search to a Qt view row by row, turning a word into a QString
 * only when its row is asked for.
 */
#include "travo_def_word_list.h"

namespace dialogs {

WordListModel::WordListModel(QObject* parent) : QAbstractListModel(parent) {}

void WordListModel::SetWords(crossword::VocabSearchResult words) {
  beginResetModel();
  words_ = std::move(words);
  endResetModel();
}

int WordListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : words_.Count(); }

QVariant WordListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= words_.Count() ||
      (role != Qt::DisplayRole && role != Qt::EditRole)) {
    return {};
  }
  // Rows count from 0 but words from 1, so row 0 shows Word(1).
  const std::string_view word = words_.Word(index.row() + 1);
  return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

}  // namespace dialogs
