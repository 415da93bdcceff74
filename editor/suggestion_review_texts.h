#pragma once

// Every text of the review of suggested definitions, as the user sees it.
namespace editor::suggestion_review_texts {

inline constexpr const char* Caption = "Definizioni suggerite";
inline constexpr const char* NumberHeader = "N.";
inline constexpr const char* WordHeader = "Parola";
inline constexpr const char* DefinitionHeader = "Definizione proposta";
inline constexpr const char* ChoiceHeader = "Scelta";
inline constexpr const char* Accept = "A&ccetta";
inline constexpr const char* Reject = "&Rifiuta";
inline constexpr const char* Ok = "&OK";
inline constexpr const char* Cancel = "&Annulla";
inline constexpr const char* Accepted = "accettata";
inline constexpr const char* Rejected = "rifiutata";

}  // namespace editor::suggestion_review_texts
