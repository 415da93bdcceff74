#pragma once

// Every text of the import and export flows, as the user sees it.
namespace dialogs::exchange_texts {

// Entries of the File menu of both programs.
inline constexpr const char* MenuExportIpuz = "Esporta ipuz...";
inline constexpr const char* MenuImportIpuz = "Importa ipuz...";
inline constexpr const char* MenuExportPuz = "Esporta .puz...";
inline constexpr const char* MenuImportPuz = "Importa .puz...";
inline constexpr const char* MenuExportWebPage = "Esporta pagina web...";

inline constexpr const char* ExportIpuzCaption = "Esporta ipuz";
inline constexpr const char* ImportIpuzCaption = "Importa ipuz";
inline constexpr const char* ExportPuzCaption = "Esporta .puz";
inline constexpr const char* ImportPuzCaption = "Importa .puz";
inline constexpr const char* ExportWebPageCaption = "Esporta pagina web";

inline constexpr const char* IpuzFilter = "Cruciverba ipuz (*.ipuz)";
inline constexpr const char* PuzFilter = "Cruciverba .puz (*.puz)";
inline constexpr const char* WebPageFilter = "Pagina web (*.html)";
inline constexpr const char* IpuzExtension = ".ipuz";
inline constexpr const char* PuzExtension = ".puz";
inline constexpr const char* WebPageExtension = ".html";
// Proposed for a crossword that has no name yet.
inline constexpr const char* UnnamedProposal = "Travo000";

// Labels of the file chooser.
inline constexpr const char* LookIn = "Cerca in:";
inline constexpr const char* FileName = "Nome file:";
inline constexpr const char* FileType = "Tipo file:";
inline constexpr const char* Save = "&Salva";
inline constexpr const char* Open = "&Apri";
inline constexpr const char* Cancel = "&Annulla";

}  // namespace dialogs::exchange_texts
