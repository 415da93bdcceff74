/*
 * Keeps the Italian wording apart from the code that shows it. Some texts are halves that
 * words_table.cpp joins around a value, so their blanks and cut-off words matter.
 */
#pragma once

// Every text of the words and definitions table, as the user sees it.
namespace editor::words_table_texts {

inline constexpr const char* Caption = " ";
inline constexpr const char* NumberHeader = "N.";
inline constexpr const char* WordHeader = "Parola";
inline constexpr const char* DefinitionHeader = "Definizione";
inline constexpr const char* WordLabel = "Parola:";
inline constexpr const char* DefinitionLabel = "Definizione:";
inline constexpr const char* Ok = "&OK";
inline constexpr const char* Cancel = "&Annulla";
inline constexpr const char* AcrossSuffix = "-O";
inline constexpr const char* DownSuffix = "-V";
// Joined to "12-O" and "12-V": 12-Orizzontale, 12-Verticale.
inline constexpr const char* AcrossRest = "rizzontale";
inline constexpr const char* DownRest = "erticale";

// The needed length goes between the two, "... obbligatoriamente 5 caratteri." for five letters;
// the blanks on either side belong to it.
inline constexpr const char* WrongLengthBefore = "La parola deve avere obbligatoriamente ";
inline constexpr const char* WrongLengthAfter = " caratteri.";
inline constexpr const char* WrongCharacters =
    "La parola contiene caratteri non ammessi (ammessi solo caratteri alfabetici da A a Z)";
inline constexpr const char* SuggestAll = "Suggerisci &tutte ...";
inline constexpr const char* NothingToSuggest = "Nessuna definizione da suggerire: ogni parola completa ne ha già una.";
// Told right before the program ends over a layout line with a wrong character.
inline constexpr const char* BadFile = "Tipo di file non valido: Esecuzione terminata!";

}  // namespace editor::words_table_texts
