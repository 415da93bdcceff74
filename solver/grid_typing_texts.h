#pragma once

// The texts of typing in the solver's grid, as the user sees them.
namespace solver::grid_typing_texts {

// The current word in the strip: blank, number, these words, the definition.
inline constexpr const char* AcrossClue = " oriz. - ";
inline constexpr const char* DownClue = " vert. - ";

inline constexpr const char* CheckWordItem = "Controlla parola";
inline constexpr const char* CheckLetterItem = "Controlla lettera";
inline constexpr const char* RevealLetterItem = "Rivela lettera";

// After a check of the word or the letter, in the strip.
inline constexpr const char* NothingWrong = "Nessuna lettera sbagliata ";
inline constexpr const char* OneWrong = "1 lettera sbagliata ";
inline constexpr const char* SomeWrong = " lettere sbagliate ";

// The clock in the toolbar strip; "in pausa" while the program is not active.
inline constexpr const char* ClockLabel = "Tempo ";
inline constexpr const char* ClockPaused = " (in pausa)";
inline constexpr const char* PauseItem = "&Pausa";
inline constexpr const char* PauseStrip = " Pausa: ferma il tempo di gioco ";
inline constexpr const char* PauseHint = " Pausa ";

}  // namespace solver::grid_typing_texts
