#pragma once

#include <QDialog>
#include <QString>
#include <QTableWidget>

#include <vector>

namespace platform {
class SSCommand;
}  // namespace platform

namespace editor {

// One proposal of "Suggerisci tutte ...": the word's number and direction
// as the words table writes it ("12-O"), its letters and the definition.
struct Proposal {
  QString number;
  QString word;
  QString definition;
};

// The review of the proposals, one row each with the setter's choice:
// "A&ccetta" and "&Rifiuta" decide the current row and move to the next;
// rows left undecided are not taken. OK hands back the accepted rows,
// Annulla none. The dialog writes nothing itself.
class SuggestionReview : public QDialog {
  Q_OBJECT
 public:
  explicit SuggestionReview(std::vector<Proposal> proposals, QWidget* parent = nullptr);

  // Indexes into the proposals of the rows accepted, ascending.
  std::vector<int> Accepted() const;
  void AcceptCurrent();
  void RejectCurrent();

 private:
  void Decide(bool accept);

  std::vector<Proposal> proposals_;
  std::vector<int> choices_;  // 1 accepted, -1 rejected, 0 undecided
  QTableWidget* Gitter1 = nullptr;
  platform::SSCommand* Command3D1 = nullptr;
  platform::SSCommand* Command3D2 = nullptr;
  platform::SSCommand* CommandAccetta = nullptr;
  platform::SSCommand* CommandRifiuta = nullptr;
};

}  // namespace editor
