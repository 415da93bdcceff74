#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/definitions/archive.h"
#include "model/definitions/conventions.h"
#include "model/definitions/suggestions.h"
#include "model/definitions/thesaurus.h"
#include "model/definitions/word_forms.h"

namespace platform {

// Where the suggestions of definitions read from.
struct DefinitionPaths {
  QString formsFile;        // FORME.DAT, beside LESSICO.DAT
  QString thesaurusIndex;   // Debian's mythes-it
  QString thesaurusData;
  QString archiveIndex;     // in the user's data folder
  QString samplesFolder;    // our own sample crosswords
};

// The paths of the running program: the data folder, the installed
// thesaurus, the user's XDG data folder. Needs a QCoreApplication.
DefinitionPaths DefaultDefinitionPaths();

// The folders the setter added to the archive ("Archivio definizioni ..."),
// kept in the settings, in the order given.
QStringList SavedArchiveFolders();
void SaveArchiveFolders(const QStringList& folders);

// Every source of suggestions, loaded once. A missing thesaurus or forms
// file leaves that source out; the conventions always answer.
class DefinitionSources {
 public:
  explicit DefinitionSources(const DefinitionPaths& paths);

  // The folders the archive reads: the saved ones, the working folder (the
  // current directory) and the samples, each once.
  QStringList ArchiveFolders() const;
  // Reads the archive's folders again; also done before the first
  // suggestion. The notes tell of every file left out.
  crossword::definitions::ArchiveUpdate UpdateArchive();
  // Lets the suggestions ask whether a word is in the vocabulary.
  void SetVocabularyTest(std::function<bool(std::string_view)> isWord) { isWord_ = std::move(isWord); }
  // Best first, at most `limit`; `word` in grid letters.
  std::vector<crossword::definitions::Suggestion> Suggest(const std::string& word, std::size_t limit = 12);

  bool HasThesaurus() const { return thesaurus_.has_value(); }
  bool HasForms() const { return hasForms_; }

 private:
  DefinitionPaths paths_;
  std::optional<crossword::definitions::Thesaurus> thesaurus_;
  // Empty when FORME.DAT is missing; the word plays keep a reference.
  crossword::definitions::WordForms forms_;
  bool hasForms_ = false;
  std::unique_ptr<crossword::definitions::WordPlayIndex> wordPlay_;
  crossword::definitions::DefinitionArchive archive_;
  bool archiveRead_ = false;
  std::function<bool(std::string_view)> isWord_;
};

// The running program's sources, made with DefaultDefinitionPaths on first
// use; tests put their own in first.
DefinitionSources& SharedDefinitionSources();
void SetSharedDefinitionSources(std::unique_ptr<DefinitionSources> sources);

}  // namespace platform
