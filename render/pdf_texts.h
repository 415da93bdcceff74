#pragma once

// Texts of the PDF documents and of their export, as the user sees them (UTF-8).
namespace render::pdf_texts {

// Heads the sheet with the solved grid after the puzzle.
inline constexpr const char* SolutionHeading = "SOLUZIONE:";
inline constexpr const char* Extension = ".pdf";

}  // namespace render::pdf_texts
