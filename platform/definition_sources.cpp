/*
 * Gathers the sources of definition suggestions and passes them to the model's Suggest. The
 * constructor loads the thesaurus and the word forms, while the archive folders wait until
 * UpdateArchive is called or the first suggestion needs them. The saved folders live in QSettings
 * and are read again at each archive update, so a change takes effect with the next one. One
 * shared instance serves the program through SharedDefinitionSources.
 */
#include "definition_sources.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "program_start.h"

namespace platform {
namespace {

namespace defs = crossword::definitions;

constexpr char SettingsOrganisation[] = "cruciverba";
constexpr char SettingsApplication[] = "definizioni";
constexpr char FoldersKey[] = "archivio/cartelle";

std::filesystem::path PathOf(const QString& name) { return std::filesystem::path(name.toStdString()); }

std::unique_ptr<DefinitionSources>& Shared() {
  // A static inside the function is made at first use, so it does not depend on the start-up order
  // of other globals.
  static std::unique_ptr<DefinitionSources> sources;
  return sources;
}

}  // namespace

DefinitionPaths DefaultDefinitionPaths() {
  const QString data = DataDirectory();
  DefinitionPaths paths;
  paths.formsFile = QDir(data).filePath("FORME.DAT");
  paths.thesaurusIndex = "/usr/share/mythes/th_it_IT_v2.idx";
  paths.thesaurusData = "/usr/share/mythes/th_it_IT_v2.dat";
  // The generic data location does not contain the application's name, so programs with different
  // names find the same index.
  paths.archiveIndex = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                           .filePath(QString(DataFolderName) + "/archivio-definizioni.txt");
  paths.samplesFolder = QDir(data).filePath("esempi");
  return paths;
}

QStringList SavedArchiveFolders() {
  QSettings settings(SettingsOrganisation, SettingsApplication);
  return settings.value(FoldersKey).toStringList();
}

void SaveArchiveFolders(const QStringList& folders) {
  QSettings settings(SettingsOrganisation, SettingsApplication);
  settings.setValue(FoldersKey, folders);
}

DefinitionSources::DefinitionSources(const DefinitionPaths& paths)
    : paths_(paths),
      thesaurus_(defs::Thesaurus::Load(PathOf(paths.thesaurusIndex), PathOf(paths.thesaurusData))),
      archive_(PathOf(paths.archiveIndex)) {
  if (auto forms = defs::WordForms::Load(PathOf(paths.formsFile))) {
    forms_ = std::move(*forms);
    hasForms_ = true;
  }
  // Made after forms_ has its final contents. forms_ is declared before wordPlay_, so it is
  // destroyed later and the reference stays valid.
  wordPlay_ = std::make_unique<defs::WordPlayIndex>(forms_);
}

QStringList DefinitionSources::ArchiveFolders() const {
  QStringList folders;
  for (const QString& folder : SavedArchiveFolders() + QStringList{QDir::currentPath(), paths_.samplesFolder}) {
    // Absolute, tidied paths make different spellings equal: in /home, "a/../b" and "/home/b" are
    // one folder. The first occurrence keeps its place, saved folders before the other two.
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    // An empty name is skipped because QDir would take it for the current directory.
    if (!folder.isEmpty() && !folders.contains(clean)) {
      folders.append(clean);
    }
  }
  return folders;
}

defs::ArchiveUpdate DefinitionSources::UpdateArchive() {
  std::vector<std::filesystem::path> folders;
  for (const QString& folder : ArchiveFolders()) {
    folders.push_back(PathOf(folder));
  }
  // Set here rather than in Suggest, so an update asked for earlier spares the first suggestion a
  // second reading.
  archiveRead_ = true;
  return archive_.Update(folders);
}

std::vector<defs::Suggestion> DefinitionSources::Suggest(const std::string& word, std::size_t limit) {
  if (!archiveRead_) {
    UpdateArchive();
  }
  defs::SuggestionSources sources;
  sources.archive = &archive_;
  // A null pointer marks a source that did not load; the others are still asked.
  sources.thesaurus = thesaurus_ ? &*thesaurus_ : nullptr;
  sources.forms = hasForms_ ? &forms_ : nullptr;
  sources.wordPlay = wordPlay_.get();
  // Stays an empty function until SetVocabularyTest is called.
  sources.isWord = isWord_;
  return defs::Suggest(sources, word, limit);
}

DefinitionSources& SharedDefinitionSources() {
  if (!Shared()) {
    Shared() = std::make_unique<DefinitionSources>(DefaultDefinitionPaths());
  }
  return *Shared();
}

// Destroys the previous sources, so references obtained before this call must no longer be used.
// After a null pointer, the next request makes the default ones again.
void SetSharedDefinitionSources(std::unique_ptr<DefinitionSources> sources) { Shared() = std::move(sources); }

}  // namespace platform
