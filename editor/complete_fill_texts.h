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
inline constexpr const char* Dismiss = "Annulla";
inline constexpr const char* Preparing = "Preparazione del vocabolario...";
// %1 words settled now, %2 words in all, %3 the most settled at once.
inline constexpr const char* Progress = "Parole sistemate: %1 di %2 (migliore finora: %3)";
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
inline constexpr const char* Unchanged = ". Lo schema resta com'era.";

// After a fill: %1 seconds, %2 the summary of its scores.
inline constexpr const char* DoneTitle = "Riempimento eseguito";
inline constexpr const char* Done = "Schema riempito in %1 secondi: %2.";

}  // namespace editor::complete_fill_texts
