/*
 * Supplies the save dialog's captions, labels and messages, with the overwrite question split into
 * two halves that Ok joins around the full path.
 */
#pragma once

// Every text of the save dialog, as the user sees it.
namespace dialogs::save_texts {

inline constexpr const char* EditorCaption = "Quadrivo - Salvataggio";
inline constexpr const char* SolverCaption = "Dipanero- Salvataggio";
inline constexpr const char* AuthorLabel = "Autore:";
inline constexpr const char* NameLabel = "Nome File";
inline constexpr const char* DirectoryLabel = "Directory";
inline constexpr const char* Ok = "&OK";
inline constexpr const char* Cancel = "&Annulla";
// Proposed when the program has no current file; it already has a dot, so Ok adds no extension.
inline constexpr const char* ProposedName = "Travo000.tvg";
inline constexpr const char* Extension = ".tvg";

inline constexpr const char* OverwriteBefore = "Il file ";
// Starts with a space because the path comes directly before it.
inline constexpr const char* OverwriteAfter = " esiste già; vuoi riscriverlo?";
inline constexpr const char* OverwriteTitle = "Salvataggio file";
// Covers a blank name, a folder given as the file, a missing folder and an author that cannot be
// converted.
inline constexpr const char* BadName = "Errore di nome file o accesso al disco!";

}  // namespace dialogs::save_texts
