/*
 * Holds the Italian wording of the new-crossword dialog as compile-time constants, along with the
 * name of its template file.
 */
#pragma once

// Every text of the new-crossword dialog, as the user sees it.
namespace editor::new_crossword_texts {

inline constexpr const char* Caption = "Quadrivo - Nuovo cruciverba";
inline constexpr const char* ColumnsLabel = "N. caselle orizzontali";
inline constexpr const char* By = "x";
inline constexpr const char* RowsLabel = "verticali";
// The ampersand makes the next letter the button's Alt key and is not displayed.
inline constexpr const char* Ok = "&OK";
inline constexpr const char* Cancel = "&Annulla";
// The limits are written out here and again in BadColumns and BadRows, while the check uses
// crossword::MinCols, MaxCols, MinRows and MaxRows; change them together.
inline constexpr const char* Instructions =
    "Inserire N. caselle orizzontali (da 3 a 25) e verticali (da 3 a 15) oppure cliccare qua sotto per "
    "scegliere "
    "un modello predefinito.";
// The size follows directly, so the closing space separates the two.
inline constexpr const char* ModelPrefix = "Travo ";
inline constexpr const char* TemplateFile = "TRAVONEW.DAT";

inline constexpr const char* TemplatesMissing = "Errore: Non trovato file di definizione modelli standard!";
inline constexpr const char* TemplatesInvalid = "Tipo di file modelli non valido!";
inline constexpr const char* BadColumns = "Numero caselle orizzontali consentito da 3 a 25.";
inline constexpr const char* BadRows = "Numero caselle verticali consentito da 3 a 15.";

}  // namespace editor::new_crossword_texts
