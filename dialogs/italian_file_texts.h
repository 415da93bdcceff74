#pragma once

// The texts of the file list of Qt's file dialog that its translation leaves
// to the system's locale, as the user sees them.
namespace dialogs::italian_file_texts {

inline constexpr const char* Folder = "Cartella";
// Followed by the file's extension in capitals: "File TVG".
inline constexpr const char* FileOfType = "File ";
inline constexpr const char* File = "File";
inline constexpr const char* DateFormat = "dd/MM/yyyy HH:mm";

}  // namespace dialogs::italian_file_texts
