#pragma once

// The texts of the definition suggestions, as the setter reads them.
namespace dialogs::suggestion_texts {

inline constexpr const char* NoSuggestion = "Nessun suggerimento";

}  // namespace dialogs::suggestion_texts
