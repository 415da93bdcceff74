#pragma once

// Every text of the font dialog and its progress window, as the user sees it.
namespace dialogs::font_dialog_texts {

inline constexpr const char* Caption = "Selezione Font";
inline constexpr const char* AvailableFonts = "Font disponibili";
inline constexpr const char* Ok = "OK";
inline constexpr const char* Cancel = "&Annulla";
inline constexpr const char* Italic = "Inclinato";
inline constexpr const char* Bold = "Grassetto";
inline constexpr const char* Sample = "Esempio AaBbCcDd  Zz";
inline constexpr const char* Unavailable =
    "Font scelto non disponibile, verrà scelto l'Arial a video ed in stampa.";
inline constexpr const char* Loading = "Attenti il caricamento dei font disponibili ...";

}  // namespace dialogs::font_dialog_texts
