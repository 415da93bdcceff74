/*
 * Holds the Italian wording of the exported page as constants. WriteWebPage puts some of them into
 * the template's holes and others into the JSON data; Zoom goes into both.
 */
#pragma once

// Every text of the web page a crossword is exported to, as the solver in
// the browser sees it (UTF-8).
namespace crossword::web_page_texts {

inline constexpr const char* DefaultTitle = "Cruciverba";
// The name is appended directly, so the final space is needed.
inline constexpr const char* AuthorPrefix = "di ";
// The headings of the two lists. They share their names with the directions compared with
// word.dir, so users must write texts::Across for the string.
inline constexpr const char* Across = "Orizzontali";
inline constexpr const char* Down = "Verticali";
inline constexpr const char* AcrossWord = "orizzontale";
inline constexpr const char* DownWord = "verticale";
inline constexpr const char* Check = "Controlla";
inline constexpr const char* Reset = "Azzera";
inline constexpr const char* Zoom = "Ingrandisci";
inline constexpr const char* Unzoom = "Riduci";
inline constexpr const char* ResetQuestion =
    "Verranno cancellate tutte le lettere che hai inserito. Continuare?";
inline constexpr const char* Help =
    "Clicca una casella e scrivi le lettere; clicca di nuovo la stessa casella per cambiare direzione. "
    "Le frecce spostano la casella, Backspace cancella, Invio controlla, Tab passa alla parola seguente, "
    "Esc esce dallo schema. Sul telefono \"Ingrandisci\" allarga le caselle.";
inline constexpr const char* GridLabel = "Schema del cruciverba";
// The sentence is cut where the numbers go, so the spaces at the ends of the pieces belong to the
// text.
inline constexpr const char* SuccessBefore = "Bravo! hai risolto il cruciverba in ";
inline constexpr const char* SuccessMinutes = " minuti e ";
inline constexpr const char* SuccessSeconds = " secondi";
inline constexpr const char* FailureBefore = "Mi spiace ma ci sono ancora ";
inline constexpr const char* FailureAfter = " lettere diverse o non risolte!";
inline constexpr const char* MadeWith = "Creato con ";

}  // namespace crossword::web_page_texts
