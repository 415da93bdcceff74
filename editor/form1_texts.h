/*
 * Supplies the fixed Italian wording of the main window, from captions and status lines to menu
 * entries, messages and the About page, together with a few file names. The values are
 * compile-time constants and hold no state. Being inline, they can be included from several
 * sources without clashing definitions.
 */
#pragma once

#include "cruciverba/version.h"

// Every text of the editor's main window, as the user sees it.
namespace editor::form1_texts {

inline constexpr const char* DesignCaption = "Quadrivo";
inline constexpr const char* PanelDesignCaption = "Quadrivo 1.00 ";
inline constexpr const char* IdleStatus = "Quadrivo ";

inline constexpr const char* HelpFile = "QUADRIVO.html";
inline constexpr const char* HelpTitle = "Quadrivo - Aiuto";
// The doubled backslash puts a single one on screen: the user reads \WINDOWS.
inline constexpr const char* HelpMissing =
    "Non trovato WRITE.EXE o WORDPAD.EXE controllare installazione di Windows o che la directory \\WINDOWS "
    "sia "
    "specificata nella variabile di ambiente PATH";
inline constexpr const char* LogoFile = "QUADRIVO.BMP";
inline constexpr const char* NewCrosswordFile = "NUOVOSCH.TVG";
inline constexpr const char* NotYetAvailable = "Funzione non ancora disponibile in questa versione.";

// Grid editing.
inline constexpr const char* BlackToolStatus = "Inserisci casella nera ";
inline constexpr const char* WhiteToolStatus = "Inserisci casella bianca ";
inline constexpr const char* WhiteHoverLabel = " Casella bianca ";
inline constexpr const char* WhiteHoverStatus = " Mette casella bianca ";
inline constexpr const char* BlackHoverLabel = " Casella nera ";
inline constexpr const char* BlackHoverStatus = "Mette casella nera ";

// Edit menu: the grid mirrored left to right.
inline constexpr const char* MirrorGridItem = "Capo&volgi griglia";
inline constexpr const char* MirrorGridStrip = "Capovolge griglia ";
inline constexpr const char* MirrorGridHint = " Capovolge griglia ";

// Utilita' menu.
inline constexpr const char* CompleteFillItem = "&Riempimento completo ...";
// The ampersand is not shown: in a Qt menu it makes the D that follows the entry's keyboard
// letter.
inline constexpr const char* ArchiveItem = "Archivio &definizioni ...";

// About box.
inline constexpr const char* AboutTitle = "Info su Quadrivo";
// CRUCIVERBA_VERSION has to be a string literal, since it is joined to its neighbours at compile
// time. The tags need a widget that shows rich text.
inline constexpr const char* AboutText =
    "<b>Quadrivo</b> " CRUCIVERBA_VERSION "<br>Editor di cruciverba<br><br>Disegna lo schema, scrivi parole e definizioni,<br>"
    "cerca nel vocabolario, stampa e salva i tuoi cruciverba.";

}  // namespace editor::form1_texts
