#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <chrono>

#include "model/grid/program.h"

class QTimer;

namespace platform {

// The recovery copy of a running program's changed work, as editors keep
// swap files: a SIGKILL, a crash or a power cut loses at most the last
// minute. Checked every `check`: work that changed since it was last kept
// is kept again (KeepUnsavedCrosswordAs, under one name for the whole run)
// a check after it first changed, then at most once every `spacing`; once
// the work is saved or thrown away, the copy goes. While the program runs
// it holds <base>.vivo locked, so that another start does not offer the
// copy; the lock goes with the process however it ends. A clean end
// removes the copy with the object; ended from outside, Update() keeps the
// last state for the next start.
class UnsavedCopy : public QObject {
  Q_OBJECT
 public:
  UnsavedCopy(const crossword::Program& program, const QString& programName,
              std::chrono::milliseconds check = std::chrono::seconds(5),
              std::chrono::milliseconds spacing = std::chrono::minutes(1), QObject* parent = nullptr);
  ~UnsavedCopy() override;
  UnsavedCopy(const UnsavedCopy&) = delete;
  UnsavedCopy& operator=(const UnsavedCopy&) = delete;

  // Brings the copy up to date now, spacing or not: kept when the work is
  // changed, removed when not. True when a copy is there.
  bool Update();
  // <base>.tvg, empty before the first copy.
  QString Path() const;

 private:
  void Check();
  bool Keep();
  void Drop();

  const crossword::Program& program_;
  QString programName_;
  std::chrono::milliseconds spacing_;
  QString base_;
  int liveFd_ = -1;
  QByteArray kept_;
  QByteArray notKept_;
  QElapsedTimer sinceKept_;
  QTimer* timer_ = nullptr;
};

}  // namespace platform
