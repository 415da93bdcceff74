/*
 * Repairs answer bytes in the grid lines in memory and words the Italian message that reports the
 * count.
 */
#include "model/files/damaged_answers.h"

namespace crossword {

int EmptyDamagedAnswers(Program& program) {
  int emptied = 0;
  for (int r = 1; r <= program.GridRows; ++r) {
    std::string& line = program.LayoutLines[r + HeaderLineCount];
    // Each cell takes two characters, content then answer: in "A7*B" the 7 becomes a dot and the B
    // after the black cell stays. Stopping at j + 1 skips a half pair.
    for (std::size_t j = 0; j + 1 < line.size(); j += 2) {
      const char answer = line[j + 1];
      if (line[j] != '*' && answer != '.' && !(answer >= 'A' && answer <= 'Z')) {
        line[j + 1] = '.';
        ++emptied;
      }
    }
  }
  return emptied;
}

std::string DamagedAnswersText(const std::string& file, int count) {
  const std::string what = count == 1 ? "una risposta non valida: la sua casella è rimasta vuota."
                                      : std::to_string(count) +
                                            " risposte non valide: le loro caselle sono rimaste vuote.";
  return "Il file " + file + " contiene " + what;
}

}  // namespace crossword
