#include "model/files/open_into_scratch.h"

#include "model/files/disk_stamp.h"
#include "model/files/layout_copy.h"
#include "model/files/layout_file.h"
#include "model/grid/word_slots.h"

namespace crossword {

bool OpenIntoScratch(Program& program, const std::filesystem::path& file, WrongFile wrong) {
  // Taken before reading: should the file change in between, the stamp is
  // of the older bytes and the next save asks rather than overwrites.
  std::optional<DiskStamp> stamp = StampOf(file);
  // Put back should the file not be read at all.
  const SlotArray<std::string> definitions = program.Definitions;
  ClearDefinitions(program);
  const LoadOutcome outcome = ReadCrossword(program, file, wrong);
  if (outcome == LoadOutcome::Unread) {
    program.Definitions = definitions;
    return false;
  }
  const bool clean = outcome == LoadOutcome::Clean;
  bool written = false;
  if (clean) {
    written = CopyLayoutFile(file, program.ScratchFile);
  } else {
    // SaveCrossword keeps definitions by the start cells of this grid.
    RebuildDerivedArrays(program);
    written = SaveCrossword(program, program.ScratchFile);
  }
  if (!written) {
    if (clean) {
      program.Messages.Tell("Errore di scrittura del file!");
    }
    return false;
  }
  program.CurrentFile = file.string();
  program.Modified = false;
  program.CurrentFileStamp = std::move(stamp);
  program.DamagedFile = clean ? std::string() : file.string();
  return true;
}

}  // namespace crossword
