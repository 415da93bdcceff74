/*
 * Gives each running instance a private scratch folder, clears away those left by dead instances,
 * and turns termination signals into an ordinary callback. ScratchFolder tries its locations in
 * order and records its owner's pid and process name in the folder; RemoveAbandonedScratchFolders
 * reads that record later to decide whether the owner still runs. Signals travel through a pipe to
 * a notifier in the event loop, so the callback does not run inside the signal handler.
 */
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
#include <QStandardPaths>

#include <cerrno>

namespace platform {
namespace {

constexpr const char* OwnerFile = "owner";
// A folder this young may belong to a program that has not written its
// owner yet.
constexpr qint64 GraceSeconds = 60;
// A location must take a file this large to be used: more than the
// largest crossword with every definition written.
constexpr qint64 ProbeBytes = 128 * 1024;
constexpr const char* CacheFolderName = "cruciverba";

QString Absolute(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

// Writes, syncs and removes a file of ProbeBytes in `folder`: a full disk
// or a read-only one fails here rather than at the first commit.
bool TakesACrossword(const QString& folder) {
  // mkostemp replaces the X's in this buffer, so it must be writable; unlink then uses the final
  // name.
  QByteArray path = QDir(folder).filePath("probe-XXXXXX").toLocal8Bit();
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  const QByteArray block(ProbeBytes, ' ');
  bool ok = true;
  // A write may be short, so the rest is retried. An interrupted call is repeated, while a result
  // of 0 counts as failure and ends the loop.
  for (qint64 done = 0; ok && done < block.size();) {
    const ssize_t written = ::write(fd, block.constData() + done, static_cast<size_t>(block.size() - done));
    if (written < 0 && errno == EINTR) {
      continue;
    }
    ok = written > 0;
    done += written > 0 ? written : 0;
  }
  ok = ok && ::fsync(fd) == 0;
  // close stands first so that it runs even after a failure; its own error counts too.
  ok = ::close(fd) == 0 && ok;
  ::unlink(path.constData());
  return ok;
}

QString CacheLocation() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  return cache.isEmpty() ? QString() : Absolute(QDir(cache).filePath(CacheFolderName));
}

// The cache location is ours alone: made with no access for others.
bool PrepareLocation(const QString& location) {
  // Only the cache location is created on demand; other locations must already exist. EEXIST is
  // accepted because another instance may have made the folder in the meantime, and the final
  // isDir check decides.
  if (location == CacheLocation() && !QFileInfo(location).isDir()) {
    const QByteArray path = location.toLocal8Bit();
    QDir().mkpath(QFileInfo(location).absolutePath());
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
      return false;
    }
  }
  return QFileInfo(location).isDir();
}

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
  // Zero and negative pids address process groups in kill, so they never count as an owner.
  if (!number || pid <= 0) {
    return false;
  }
  // Signal 0 only tests for existence. EPERM means that the process exists but belongs to another
  // user.
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) {
    return false;
  }
  const QString running = ProcessName(pid);
  // If either name is unknown, the owner counts as running, so in doubt the folder is kept.
  return running.isEmpty() || name.isEmpty() || running == name;
}

// Read end, then write end; -1 until set up. Global because a signal handler receives nothing but
// the number.
int signalPipe[2] = {-1, -1};

// Restricted to write, which is async-signal-safe. errno is restored because the interrupted code
// may be about to read it, and the pipe is non-blocking, so a full one drops the byte instead of
// hanging.
void OnSignal(int number) {
  const unsigned char byte = static_cast<unsigned char>(number);
  const int saved = errno;
  [[maybe_unused]] ssize_t ignored = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

QStringList ScratchLocations() {
  QStringList locations;
  const QString temporary = qEnvironmentVariable("TMPDIR");
  locations.append(Absolute(temporary.isEmpty() ? QStringLiteral("/tmp") : temporary));
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) {
    locations.append(Absolute(runtime));
  }
  if (const QString cache = CacheLocation(); !cache.isEmpty()) {
    locations.append(cache);
  }
  locations.removeDuplicates();
  return locations;
}

// Keeps the first location where the folder, its owner record and the probe all succeed. If none
// does, path_ stays empty.
ScratchFolder::ScratchFolder(const QString& programName, const QStringList& locations) {
  const QByteArray owner = QString("%1 %2\n")
                               .arg(QCoreApplication::applicationPid())
                               .arg(ProcessName(QCoreApplication::applicationPid()))
                               .toUtf8();
  for (const QString& location : locations) {
    if (!PrepareLocation(location)) {
      continue;
    }
    QByteArray pattern = QDir(Absolute(location)).filePath(programName + "-XXXXXX").toLocal8Bit();
    if (::mkdtemp(pattern.data()) == nullptr) {
      continue;
    }
    path_ = QString::fromLocal8Bit(pattern);
    // Written right after mkdtemp, since until then other instances can judge the folder only by
    // its age.
    QFile ownerFile(filePath(OwnerFile));
    const bool recorded = ownerFile.open(QIODevice::WriteOnly) && ownerFile.write(owner) == owner.size() &&
                          ownerFile.flush();
    ownerFile.close();
    if (recorded && TakesACrossword(path_)) {
      return;
    }
    // A rejected folder is deleted before the next location is tried.
    QDir(path_).removeRecursively();
    path_.clear();
  }
}

ScratchFolder::~ScratchFolder() { remove(); }

QString ScratchFolder::filePath(const QString& name) const {
  return path_.isEmpty() ? QString() : QDir(path_).filePath(name);
}

bool ScratchFolder::remove() {
  if (path_.isEmpty()) {
    return true;
  }
  const bool removed = QDir(path_).removeRecursively();
  // On failure path_ is kept, so a later call or the destructor tries again.
  if (removed) {
    path_.clear();
  }
  return removed;
}

int RemoveAbandonedScratchFolders(const QString& programName, const QStringList& locations) {
  const QDateTime now = QDateTime::currentDateTime();
  int removed = 0;
  QFileInfoList folders;
  for (const QString& location : locations) {
    // Six question marks match the six characters mkdtemp puts in place of the X's.
    folders += QDir(location).entryInfoList({programName + "-??????"},
                                            QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  for (const QFileInfo& folder : folders) {
    // Links and other users' folders are left alone, whatever their names.
    if (folder.isSymLink() || folder.ownerId() != ::geteuid()) {
      continue;
    }
    QFile owner(QDir(folder.filePath()).filePath(OwnerFile));
    if (owner.open(QIODevice::ReadOnly)) {
      if (OwnerRuns(QString::fromUtf8(owner.readAll()).trimmed())) {
        continue;
      }
    } else if (folder.lastModified().secsTo(now) < GraceSeconds) {
      // With no readable owner, age decides: a folder changed 30 seconds ago stays, one changed 90
      // seconds ago is removed.
      continue;
    }
    if (QDir(folder.filePath()).removeRecursively()) {
      ++removed;
    }
  }
  return removed;
}

void EndOnTerminationSignals(std::function<void(int signal)> end) {
  // A second call changes nothing and the first callback stays. If the pipe cannot be made, no
  // handlers are installed.
  if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    return;
  }
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [end = std::move(end)] {
    unsigned char byte = 0;
    // Takes one signal per activation; bytes still in the pipe activate the notifier again.
    if (::read(signalPipe[0], &byte, 1) == 1 && end) {
      end(byte);
    }
  });
  // Handlers are installed last, so the pipe and its reader exist before a signal can write.
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    ::sigaction(number, &action, nullptr);
  }
}

}  // namespace platform
