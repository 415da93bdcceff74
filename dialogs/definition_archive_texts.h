/*
 * Keeps the dialog's captions and the pieces of its outcome message as inline constants, so
 * several source files can include them without a separate definition.
 */
#pragma once

// Every text of the definitions archive dialog, as the user sees it.
namespace dialogs::definition_archive_texts {

inline constexpr const char* Caption = "Archivio definizioni";
inline constexpr const char* Explanation =
    "Le definizioni degli schemi (.tvg) di queste cartelle, della cartella di lavoro e degli esempi "
    "diventano suggerimenti.";
inline constexpr const char* Add = "A&ggiungi ...";
inline constexpr const char* Remove = "&Togli";
inline constexpr const char* Ok = "&OK";
inline constexpr const char* Cancel = "&Annulla";
inline constexpr const char* ChooseTitle = "Cartella di schemi";
// Apply joins these four around three counts; the spaces and commas at their edges are the only
// separators.
inline constexpr const char* ReadBefore = "Archivio aggiornato: ";
inline constexpr const char* ReadFiles = " schemi letti, ";
inline constexpr const char* KeptFiles = " invariati, ";
inline constexpr const char* SkippedFiles = " saltati.";

}  // namespace dialogs::definition_archive_texts
