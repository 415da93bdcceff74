/*
 * Supplies the dialog's captions, messages and help. Several are fragments that the dialog joins
 * with a number, so their leading and trailing spaces are part of the final text.
 */
#pragma once

// Every text of the word and definition dialog, as the user sees it.
namespace dialogs::travo_def_texts {

inline constexpr const char* Caption = "Edit definizioni";
inline constexpr const char* WordLabel = "Parola:";
inline constexpr const char* DefinitionLabel = "Definizione:";
inline constexpr const char* Ok = "&OK";
inline constexpr const char* Cancel = "&Annulla";
inline constexpr const char* Search = "&Cerca";
inline constexpr const char* Help = "&Help";
inline constexpr const char* Suggest = "&Suggerisci";
// Follows the cell number directly, so the space at the start separates them: 12 gives " 12
// Orizzontale".
inline constexpr const char* Across = " Orizzontale";
inline constexpr const char* Down = " Verticale";
// Shown during a search once a word is found, then replaced by the count.
inline constexpr const char* FirstFound = "Trovata";
// Has no space at the end because Search adds it, giving for example "Trov.: 42".
inline constexpr const char* FoundCount = "Trov.:";

// For a slot of 5 the two halves give "La parola deve avere obbligatoriamente 5 caratteri."
inline constexpr const char* WrongLengthBefore = "La parola deve avere obbligatoriamente ";
inline constexpr const char* WrongLengthAfter = " caratteri.";
// Shown for any character other than A to Z and the dot of an empty cell.
inline constexpr const char* WrongCharacters =
    "La parola contiene caratteri non ammessi (ammessi solo caratteri alfabetici da A a Z)";

// The solver's help starts from a partly filled answer, as its letter boxes do. Adjacent literals
// are joined without a separator, so the spaces between words must stand inside the quotes.
inline constexpr const char* SolverHelpText =
    "Inserire la parola indicata dalla soluzione quindi premere il tasto Invio oppure cliccare su <OK>."
    "Nel caso di una parola con più di 3 caratteri è possibile variarla utilizzando una ricerca interattiva "
    "con mascheramento, ad esempio si supponga di avere la parola M.LA, se vogliamo cercare tutte le parole "
    "di "
    "quattro caratteri che "
    "iniziano con M e finiscono con LA occorre cliccare sul bottone <Cerca> apparirà una lista di parole "
    "(MELA, "
    "MALA, MOLA) dalla quale è possibile scegliere quella che ci serve.";
// The editor's help starts from a complete word and explains how to hide a letter; the blank it
// shows as "_" is a space in the search pattern.
inline constexpr const char* HelpText =
    "Inserire la definizione della parola, in questa maschera si può anche variare la parola stessa. "
    "Nel caso di una parola composta da almeno 3 caratteri è possibile utilizzare la ricerca sul vocabolario "
    "con mascheramento , ad esempio si supponga di voler variare la parola MOLA, se vogliamo cercare tutte "
    "le "
    "parole di quattro caratteri che "
    "iniziano con M e finiscono con LA occorre cliccare sotto la lettera O, la quale sparirà e la maschera "
    "diverrà "
    "M_LA, se si clicca ora sul bottone <Cerca> apparirà una lista di parole (MELA, MALA, MULA, MOLA) dalla "
    "quale "
    "è possibile scegliere quella che ci serve.";

}  // namespace dialogs::travo_def_texts
