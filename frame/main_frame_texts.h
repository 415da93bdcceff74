#pragma once

// Texts both main windows show alike, as the user sees them.
namespace frame::main_frame_texts {

// A word picked on the grid that no dialog can hold.
inline constexpr const char* AcrossTooLong =
    "Lunghezza consentita per una parola da 2 a 15 caratteri! Piazzare una casella nera a destra.";
inline constexpr const char* DownTooLong =
    "Lunghezza consentita per una parola da 2 a 15 caratteri! Piazzare una casella nera sotto.";

}  // namespace frame::main_frame_texts
