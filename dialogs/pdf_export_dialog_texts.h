#pragma once

// Every text of the PDF export dialog, as the user sees it. The name,
// folder and overwrite texts are those of the save dialog.
namespace dialogs::pdf_export_texts {

// The main windows' File menu entry that opens the dialog.
inline constexpr const char* MenuCaption = "Espor&ta PDF...";
inline constexpr const char* EditorCaption = "Quadrivo - Esporta PDF";
inline constexpr const char* SolverCaption = "Dipanero - Esporta PDF";
// "Stampa" with no printer installed.
inline constexpr const char* EditorPrintCaption = "Quadrivo - Stampa su file PDF";
inline constexpr const char* SolverPrintCaption = "Dipanero - Stampa su file PDF";
inline constexpr const char* ContentLabel = "Contenuto:";
inline constexpr const char* PuzzleChoice = "Schema da risolvere";
inline constexpr const char* SolutionChoice = "Soluzione";
inline constexpr const char* BothChoice = "Schema e soluzione";
inline constexpr const char* WriteFailedBefore = "Impossibile scrivere il file ";
inline constexpr const char* WriteFailedAfter = ": nessun file è stato modificato.";

}  // namespace dialogs::pdf_export_texts
