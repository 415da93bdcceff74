#include "scratch_folders.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>

namespace platform {
namespace {

constexpr const char* OwnerFile = "owner";
// A folder this young may belong to a program that has not written its
// owner yet.
constexpr qint64 GraceSeconds = 60;

QString ProcessName(qint64 pid) {
  QFile comm(QString("/proc/%1/comm").arg(pid));
  if (!comm.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(comm.readAll()).trimmed();
}

// The owner is "<pid> <process name>": a pid reused by another program
// does not keep a folder alive.
bool OwnerRuns(const QString& owner) {
  const QString pidText = owner.section(' ', 0, 0);
  const QString name = owner.section(' ', 1).trimmed();
  bool number = false;
  const qint64 pid = pidText.toLongLong(&number);
  if (!number || pid <= 0) {
    return false;
  }
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) {
    return false;
  }
  const QString running = ProcessName(pid);
  return running.isEmpty() || name.isEmpty() || running == name;
}

int signalPipe[2] = {-1, -1};

void OnSignal(int number) {
  const unsigned char byte = static_cast<unsigned char>(number);
  const int saved = errno;
  [[maybe_unused]] ssize_t ignored = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

ScratchFolder::ScratchFolder(const QString& programName) {
  QByteArray pattern = QDir(QDir::tempPath()).filePath(programName + "-XXXXXX").toLocal8Bit();
  if (::mkdtemp(pattern.data()) == nullptr) {
    return;
  }
  path_ = QString::fromLocal8Bit(pattern);
  QFile owner(filePath(OwnerFile));
  if (owner.open(QIODevice::WriteOnly)) {
    owner.write(QString("%1 %2\n")
                    .arg(QCoreApplication::applicationPid())
                    .arg(ProcessName(QCoreApplication::applicationPid()))
                    .toUtf8());
  }
}

ScratchFolder::~ScratchFolder() { remove(); }

QString ScratchFolder::filePath(const QString& name) const { return QDir(path_).filePath(name); }

bool ScratchFolder::remove() {
  if (path_.isEmpty()) {
    return true;
  }
  const bool removed = QDir(path_).removeRecursively();
  if (removed) {
    path_.clear();
  }
  return removed;
}

int RemoveAbandonedScratchFolders(const QString& programName) {
  const QDir temporary(QDir::tempPath());
  const QDateTime now = QDateTime::currentDateTime();
  int removed = 0;
  const QFileInfoList folders =
      temporary.entryInfoList({programName + "-??????"}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QFileInfo& folder : folders) {
    if (folder.isSymLink() || folder.ownerId() != ::geteuid()) {
      continue;
    }
    QFile owner(QDir(folder.filePath()).filePath(OwnerFile));
    if (owner.open(QIODevice::ReadOnly)) {
      if (OwnerRuns(QString::fromUtf8(owner.readAll()).trimmed())) {
        continue;
      }
    } else if (folder.lastModified().secsTo(now) < GraceSeconds) {
      continue;
    }
    if (QDir(folder.filePath()).removeRecursively()) {
      ++removed;
    }
  }
  return removed;
}

void EndOnTerminationSignals(std::function<void(int signal)> end) {
  if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    return;
  }
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [end = std::move(end)] {
    unsigned char byte = 0;
    if (::read(signalPipe[0], &byte, 1) == 1 && end) {
      end(byte);
    }
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    ::sigaction(number, &action, nullptr);
  }
}

}  // namespace platform
