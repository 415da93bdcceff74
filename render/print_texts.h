#pragma once

#include "cruciverba/version.h"

// Every text of the printed page, the print messages and the bitmap export,
// as the user sees them (UTF-8).
namespace render::print_texts {

inline constexpr const char* AcrossHeading = "ORIZZONTALI:";
inline constexpr const char* DownHeading = "VERTICALI:";
// Stands for a definition not written yet: room to write one by hand.
inline constexpr const char* EmptyDefinition = "______________________________";
inline constexpr const char* DateFormat = "dd-MM-yyyy";
inline constexpr const char* DateLineSeparator = "   -   ";
inline constexpr const char* EditorCredit = "Cruciverba composto con Quadrivo " CRUCIVERBA_VERSION;
inline constexpr const char* SolverCredit = "Cruciverba risolto con Dipanero " CRUCIVERBA_VERSION;
// The maker's contact details after the credit line; none.
inline constexpr const char* Contact = "";

inline constexpr const char* PdfWritten = "Nessuna stampante installata: la pagina è stata salvata nel file ";
inline constexpr const char* PrinterFailed = "Errore di stampa: la stampante non ha accettato il documento ";
inline constexpr const char* PrinterFailedEnd = ". Il cruciverba non è stato modificato.";

inline constexpr const char* BitmapDefaultName = "NONOME.BMP";
inline constexpr const char* BitmapPrompt =
    "Con questa operazione è possibile creare una immagine in formato BMP (per importarla eventualmente con "
    "Paint "
    "Brush o altro).  Nome della picture da salvare nella directory ";
inline constexpr const char* BitmapTitle = "Salvataggio picture .BMP";
inline constexpr const char* BitmapExistsTitle = "Picture esistente";
inline constexpr const char* BitmapExistsBefore = "Il file: ";
inline constexpr const char* BitmapExistsAfter = " esiste già, si vuole sovrascrivere?";
inline constexpr const char* BitmapWriteFailed =
    "Si è verificato un errore di scrittura/accesso al file o drive!";

}  // namespace render::print_texts
