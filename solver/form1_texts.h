/*
 * Keeps the wording and the file names of the solver's window as constants in one place, so a text
 * can be reworded here without touching the code that shows it. The constants are inline, so
 * several sources can include them and still share one definition. They hold no logic and need no
 * set-up, as each is fixed at compile time.
 */
#pragma once

#include "cruciverba/version.h"

// Every text of the solver's main window, as the user sees it.
namespace solver::form1_texts {

inline constexpr const char* DesignCaption = "Dipanero ";
inline constexpr const char* PanelDesignCaption = "Quadrivo 1.00 ";
inline constexpr const char* IdleStatus = "Dipanero ";
inline constexpr const char* LogoFile = "DIPANERO.BMP";
inline constexpr const char* NewCrosswordFile = "NUOVOSCH.TVG";

inline constexpr const char* BadFile = "Tipo di file non valido: Esecuzione terminata!";

// The compiler joins the pieces with nothing between them, so a blank between two words has to
// stand inside one of the quotes. Each pair of \r starts a new paragraph. Button and menu names
// stand in angle brackets, which rich text would take for tags and drop, so this text suits plain
// display only.
inline constexpr const char* Help =
    "DIPANERO - Programma per risolvere i cruciverba creati con l'ausilio di QUADRIVO"
    "\r\r"
    "Dopo aver aperto un cruciverba portarsi con il mouse sulla casella voluta (sono significative solo "
    "quelle che "
    "hanno il numerello in alto a sinistra) "
    " Cliccare quindi con il bottone sinistro del mouse per inserire la parola richiesta dalla definizione."
    "Una volta completato il cruciverba cliccare sul bottone <Controlla> per controllare se tutte le parole "
    "inserite "
    "sono esatte. Cliccare sul bottone <Azzera soluzioni> se si desidera eliminare tutte le soluzioni "
    "inserite (ad "
    "esempio per far giocare qualcun altro) Buon divertimento!"
    "\r\r"
    "Si può anche scrivere direttamente nello schema: un clic su una casella sceglie la parola orizzontale "
    "o verticale indicata dalla freccia del puntatore, un secondo clic l'altra; le lettere digitate "
    "riempiono la parola, Backspace e Canc cancellano, le frecce spostano la casella, Tab e Maiusc+Tab "
    "passano alla parola successiva o precedente, Invio apre la finestra della parola."
    "\r\r"
    "Nel menu Utilita': <Controlla parola> (Ctrl+K) e <Controlla lettera> (Ctrl+L) segnano in rosso le "
    "lettere sbagliate della parola o della casella scelta senza rivelare nulla; <Rivela lettera> (Ctrl+R) "
    "scrive la lettera giusta nella casella e la segna con un angolo, e il conto delle lettere rivelate "
    "compare nel controllo finale."
    "\r\r"
    "Il tempo di gioco è indicato nella barra in alto e si ferma (in pausa) quando Dipanero non è la "
    "finestra attiva, oppure con <Pausa> (tasto Pausa o F6) nel menu Utilita' o sulla barra: lo schema "
    "resta fermo finché non si sceglie di nuovo <Pausa>. Salvando, il tempo e le lettere rivelate "
    "restano nel file e ripartono alla riapertura.";

inline constexpr const char* ResetTitle = "Azzeramento soluzioni";
inline constexpr const char* ResetQuestion =
    "Premendo il bottone <OK> verranno cancellate tutte le parole che hai inserito! (ad esempio per far "
    "giocare un "
    "tuo amico)";


inline constexpr const char* AboutTitle = "Info su Dipanero";
// Unlike Help this is rich text: lines break at <br>, not where the source does.
// CRUCIVERBA_VERSION has to expand to a quoted string, since it is joined to its neighbours at
// compile time; a bare number would not compile.
inline constexpr const char* AboutText =
    "<b>Dipanero</b> " CRUCIVERBA_VERSION "<br>Risolutore di cruciverba<br><br>Apri un cruciverba fatto con Quadrivo,<br>"
    "scrivi le risposte e controlla la soluzione.";

}  // namespace solver::form1_texts
