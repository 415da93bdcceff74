/*
 * Holds the fixed captions and messages that Form2 shows; the window title depends on the program
 * kind, and some texts are completed at run time with a file name or a header value.
 */
#pragma once

// Every text of the open dialog, as the user sees it.
namespace dialogs::open_texts {

inline constexpr const char* EditorCaption = "Quadrivo - Apertura layout parole crociate";
inline constexpr const char* SolverCaption = "Dipanero - Apertura layout parole crociate";
inline constexpr const char* NameLabel = "Nome File";
inline constexpr const char* DirectoryLabel = "Directory";
inline constexpr const char* Ok = "&OK";
inline constexpr const char* Cancel = "&Annulla";
inline constexpr const char* PreviewLabel = "Anteprima";
// The size from the file's header is appended directly, so the closing space must stay.
inline constexpr const char* PreviewSizePrefix = "Anteprima: ";

inline constexpr const char* NoSuchFile = "Errore: file inesistente!";
inline constexpr const char* NothingToPreview = "Nessun file di cruciverba trovato!";
inline constexpr const char* BadFormat = "Formato del file non valido!";
inline constexpr const char* BadCell = "Tipo di file non valido!";
// The file name follows at once, here and in DeleteFailed, which is why both end in a space.
inline constexpr const char* DeleteQuestion = "Si vuole cancellare il file: ";
inline constexpr const char* DeleteTitle = "Cancellazione file";
inline constexpr const char* DeleteFailed = "Errore durante la cancellazione del file : ";

}  // namespace dialogs::open_texts
