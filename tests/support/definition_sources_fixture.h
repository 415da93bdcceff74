#pragma once

#include <QDir>
#include <QString>

#include <memory>
#include <string>

#include "platform/definition_sources.h"
#include "temp_dir.h"

namespace crossword::testing {

// Small sources of suggestions of our own, installed as the program's for
// as long as the object lives: a thesaurus that knows MOLA and CASA, an
// inflection file, an archive kept in `folder`, and `archiveFolder` as the
// only folder besides the working one (the samples folder does not exist).
class TestDefinitionSources {
 public:
  TestDefinitionSources() {
    const std::string data =
        "UTF-8\n"
        "mola|1\n"
        "(s.f. Pietra per affilare)|cote|macina\n"
        "casa|1\n"
        "(s.f.)|dimora|abitazione\n";
    WriteBytes(dir / "th.dat", data);
    WriteBytes(dir / "th.idx", "UTF-8\n2\nmola|" + std::to_string(data.find("mola|")) + "\ncasa|" +
                                   std::to_string(data.find("casa|")) + "\n");
    WriteBytes(dir / "FORME.DAT", "N tetto M 5 0:tetti\nN casa F 3 3:e\n");
    std::filesystem::create_directories(dir / "archivio");
    platform::DefinitionPaths paths;
    paths.formsFile = Path("FORME.DAT");
    paths.thesaurusIndex = Path("th.idx");
    paths.thesaurusData = Path("th.dat");
    paths.archiveIndex = Path("dati/indice.txt");
    paths.samplesFolder = Path("esempi");
    platform::SaveArchiveFolders({Path("archivio")});
    platform::SetSharedDefinitionSources(std::make_unique<platform::DefinitionSources>(paths));
  }
  ~TestDefinitionSources() {
    platform::SetSharedDefinitionSources(nullptr);
    platform::SaveArchiveFolders({});
  }
  QString Path(const char* name) const { return QString::fromStdString((dir / name).string()); }
  std::filesystem::path ArchiveFolder() const { return dir / "archivio"; }

  TempDir dir;
};

}  // namespace crossword::testing
