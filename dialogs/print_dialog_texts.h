#pragma once

// Every text of the editor's print dialog, as the user sees it. What the
// sheets may carry is worded as in the PDF export dialog.
namespace dialogs::print_texts {

inline constexpr const char* Caption = "Quadrivo - Stampa";
inline constexpr const char* PrinterLabel = "Stampante: ";
inline constexpr const char* Print = "&Stampa";

}  // namespace dialogs::print_texts
