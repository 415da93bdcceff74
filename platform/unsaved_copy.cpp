/*
 * Keeps a recovery copy of changed work by comparing, on each timer tick, the scratch file's bytes
 * with those last copied. Check spaces the copies out and Update does not, but both go through
 * Keep, which picks a base path on first need and locks a file beside the copy. Drop removes the
 * files and empties the base, so the next Keep picks a new one.
 */
#include "unsaved_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QTimer>

#include "unsaved_crosswords.h"

namespace platform {

UnsavedCopy::UnsavedCopy(const crossword::Program& program, const QString& programName,
                         std::chrono::milliseconds check, std::chrono::milliseconds spacing, QObject* parent)
    : QObject(parent), program_(program), programName_(programName), spacing_(spacing) {
  timer_ = new QTimer(this);
  timer_->setInterval(check);
  connect(timer_, &QTimer::timeout, this, &UnsavedCopy::Check);
  timer_->start();
}

UnsavedCopy::~UnsavedCopy() { Drop(); }

QString UnsavedCopy::Path() const { return base_.isEmpty() ? QString() : base_ + ".tvg"; }

void UnsavedCopy::Check() {
  if (!program_.Modified) {
    Drop();
    return;
  }
  // With the default times, a change 10 seconds after a copy waits for the first tick at 60
  // seconds or later; with no copy yet, the next tick tries.
  if (kept_.isEmpty() || !sinceKept_.isValid() || sinceKept_.elapsed() >= spacing_.count()) {
    Keep();
  }
}

bool UnsavedCopy::Update() {
  // Contents that an earlier check gave up on get another try.
  notKept_.clear();
  return program_.Modified ? Keep() : (Drop(), false);
}

bool UnsavedCopy::Keep() {
  QFile scratch(QString::fromStdString(program_.ScratchFile.string()));
  if (!scratch.open(QIODevice::ReadOnly)) {
    return !kept_.isEmpty();
  }
  const QByteArray now = scratch.readAll();
  if (!kept_.isEmpty() && now == kept_) {
    return true;
  }
  // What could not be kept a check ago, or needed no copy, is tried again
  // only once it changes.
  if (kept_.isEmpty() && now == notKept_) {
    return false;
  }
  if (base_.isEmpty()) {
    base_ = NewUnsavedCrosswordBase(programName_);
    if (base_.isEmpty()) {
      notKept_ = now;
      return false;
    }
    liveFd_ = ::open((base_ + ".vivo").toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (liveFd_ >= 0) {
      ::flock(liveFd_, LOCK_EX | LOCK_NB);
    }
  }
  if (!KeepUnsavedCrosswordAs(program_, base_)) {
    // The file holds the same, or the folder took nothing: no copy, and a
    // later one starts afresh.
    Drop();
    notKept_ = now;
    return false;
  }
  kept_ = now;
  sinceKept_.start();
  return true;
}

void UnsavedCopy::Drop() {
  if (base_.isEmpty()) {
    return;
  }
  // The files go while the lock is still held, so another start cannot find the copy unlocked in
  // between.
  DiscardUnsavedCrossword(base_);
  if (liveFd_ >= 0) {
    ::close(liveFd_);
    liveFd_ = -1;
  }
  base_.clear();
  kept_.clear();
  sinceKept_.invalidate();
}

}  // namespace platform
