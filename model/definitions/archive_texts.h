#pragma once

// The notes of the definitions archive, as the user reads them.
namespace crossword::definitions::archive_texts {

inline constexpr const char* MissingFolder = "Cartella non trovata, saltata: ";
inline constexpr const char* DamagedFile = "File danneggiato, saltato: ";
inline constexpr const char* HugeFile = "File troppo grande per uno schema, saltato: ";
inline constexpr const char* UnreadableFile = "File illeggibile, saltato: ";
inline constexpr const char* IndexNotWritten = "Indice dell'archivio non salvato: ";

}  // namespace crossword::definitions::archive_texts
