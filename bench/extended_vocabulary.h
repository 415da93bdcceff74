#pragma once

#include <memory>

#include "model/fill/complete_fill.h"
#include "model/fill/fill_index.h"
#include "model/grid/program.h"
#include "model/vocabulary/vocabulary.h"
#include "printing_port.h"

// The fill index and scores of the built vocabulary at "Esteso", made once
// per benchmark program: GENERATED_VOCABULARY names the file.
struct ExtendedVocabulary {
  std::unique_ptr<crossword::FillIndex> index;
  std::unique_ptr<crossword::FillWordScores> scores;
};

inline const ExtendedVocabulary& Extended() {
  static const ExtendedVocabulary vocabulary = [] {
    PrintingPort port;
    crossword::Program program{crossword::ProgramKind::Editor, port};
    program.VocabFile = GENERATED_VOCABULARY;
    crossword::LoadVocabIndex(program);
    program.VocabularyLevel = crossword::VocabLevel::Extended;
    ExtendedVocabulary made;
    made.index = std::make_unique<crossword::FillIndex>(crossword::BuildFillIndex(program));
    made.scores = std::make_unique<crossword::FillWordScores>(program);
    return made;
  }();
  return vocabulary;
}
