#pragma once

// Every text of the complete fill, as the user sees it.
namespace editor::complete_fill_texts {

inline constexpr const char* Title = "Riempimento completo";
inline constexpr const char* Confirm =
    "Il riempimento completo scrive una lettera in ogni casella vuota, in modo che ogni parola di 3 lettere "
    "o più sia una parola diversa del vocabolario; le lettere già presenti restano, le definizioni delle "
    "parole cambiate vengono cancellate. È possibile interromperlo in ogni momento con Annulla. Si desidera "
    "procedere?";
// The choice in the question, in the order of crossword::FillQuality.
inline constexpr const char* Quality = "&Qualità del riempimento:";
inline constexpr const char* QualityNames[] = {"veloce", "buona", "migliore"};
inline constexpr const char* Ok = "OK";
inline constexpr const char* ConfirmFree =
    "Il riempimento completo scrive una lettera in ogni casella vuota e vi aggiunge caselle nere dove "
    "nessuna buona parola entra, il meno possibile; le lettere e le caselle nere già presenti restano, le "
    "definizioni delle parole cambiate vengono cancellate. È possibile interromperlo in ogni momento con "
    "Annulla. Si desidera procedere?";
inline constexpr const char* Preparing = "Preparazione del vocabolario...";
// %1 the most words settled at once so far (what the bar and the grid
// show), %2 words in all.
inline constexpr const char* Progress = "Parole sistemate: %1 di %2";
inline constexpr const char* Stopping = "Interruzione in corso...";
inline constexpr const char* Cancel = "&Annulla";

inline constexpr const char* Conflicts = "Lo schema non si può riempire con le lettere già presenti:";
inline constexpr const char* Impossible =
    "Nessun riempimento completo è possibile con il vocabolario scelto. Le parole più difficili da "
    "riempire: ";
// %1 seconds, %2 most words settled at once, %3 words in all.
inline constexpr const char* TimedOut =
    "Tempo scaduto: nessun riempimento completo trovato in %1 secondi (al massimo %2 parole su %3). Le "
    "parole più difficili da riempire: ";
// %1 black cells added, %2 black cells in all, %3 cells, %4 their share in per cent.
inline constexpr const char* AddedBlacks = "Caselle nere aggiunte: %1; in tutto %2 caselle nere su %3 (%4%)";
// Before the list of the cells the free fill made black.
inline constexpr const char* AddedCells = ". Caselle aggiunte (colonna, riga): ";
// %1 column, %2 row of a cell named in the messages.
inline constexpr const char* CellName = "(%1, %2)";
inline constexpr const char* KeepQuestion = ". Tenere il riempimento?";
inline constexpr const char* NoLayout = "Con le caselle nere dello schema non si può ottenere uno schema valido:";
// %1 seconds, %2 the share of black cells allowed, in per cent.
inline constexpr const char* FreeTimedOut =
    "Tempo scaduto: nessun riempimento trovato in %1 secondi con al massimo il %2% di caselle nere";
// %1 the share of black cells allowed, in per cent.
inline constexpr const char* OverBudget = "le caselle nere dello schema sono già più del %1%";
inline constexpr const char* LongRun = "più di 15 lettere di fila dalla casella ";
inline constexpr const char* LoneCell = "casella bianca isolata: ";
inline constexpr const char* Disconnected = "casella bianca staccata dal resto dello schema: ";
inline constexpr const char* BlackBlock = "quattro caselle nere in quadrato dalla casella ";
inline constexpr const char* Asymmetric = "casella nera senza la sua simmetrica: ";

// The question before the fill, with the choice of black cells.
inline constexpr const char* BlackCells = "Caselle nere:";
inline constexpr const char* OnlyGiven = "solo quelle dello schema";
inline constexpr const char* AddWhereNeeded = "aggiungi dove serve";
inline constexpr const char* Budget = "Al massimo:";
inline constexpr const char* BudgetSuffix = " % delle caselle";

// The setter's own words, placed before the fill.
inline constexpr const char* ThemeButton = "&Parole a tema ...";
inline constexpr const char* ThemeTitle = "Parole a tema";
inline constexpr const char* ThemeHint =
    "Le parole da sistemare per prime, una per riga (da 3 a 25 lettere); dopo un tabulatore, se si vuole, la "
    "definizione. Ctrl+Invio conferma.";
inline constexpr const char* ThemeNone = "Nessuna parola a tema";
// %1 the words of the list.
inline constexpr const char* ThemeCount = "Parole a tema: %1";
inline constexpr const char* ThemeBad = "Le parole a tema non vanno bene:";
inline constexpr const char* ThemeMissed = "Non entrano nello schema:";
// %1 the words that fit.
inline constexpr const char* ThemeOthers = "Riempire lo schema con le altre %1?";
inline constexpr const char* ThemeTimedOut =
    "Tempo scaduto: nessun riempimento trovato intorno alle parole a tema in %1 secondi";
inline constexpr const char* Unchanged = ". Lo schema resta com'era.";
// After a grid that has no fill as it is: %1 the share of black cells
// allowed, in per cent.
inline constexpr const char* OfferBlacks =
    "Si possono però aggiungere caselle nere dove servono (aggiungi dove serve), al massimo il %1% delle "
    "caselle: riempire così?";
// Annulla once a complete fill was found: %1 the summary of its scores.
inline constexpr const char* CancelledWithFill =
    "Riempimento interrotto. Il migliore trovato finora è sullo schema: %1. Tenere il riempimento?";
inline constexpr const char* NothingToFill =
    "Lo schema non ha caselle vuote: non c'è nulla da riempire. Le parole già scritte restano come sono.";

// After a fill: %1 seconds, %2 the summary of its scores.
inline constexpr const char* DoneTitle = "Riempimento eseguito";
inline constexpr const char* Done = "Schema riempito in %1 secondi: %2.";

}  // namespace editor::complete_fill_texts
