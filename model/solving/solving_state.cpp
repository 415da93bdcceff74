/*
 * Turns a solving state into one line of text and back. The parser keeps a view of the unread
 * text, and its two helpers cut what they recognise off the front, so their order in a condition
 * is the order of the format. Anything unexpected or left over rejects the whole text.
 */
#include "model/solving/solving_state.h"

#include <charconv>
#include <string_view>

#include "model/base/capacity.h"

namespace crossword {
namespace {

constexpr std::string_view Signature = "#dipanero tempo=";
constexpr std::string_view RevealedField = " rivelate=";

// A whole number at the start of `text`, taken off it.
bool TakeNumber(std::string_view& text, long long& value) {
  // Accepts a leading minus but no plus or blank, and fails on overflow; callers therefore check
  // the range themselves.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) {
    return false;
  }
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) {
    return false;
  }
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

std::string FormatSolvingState(const SolvingState& state) {
  std::string text = std::string(Signature) + std::to_string(state.elapsed.count());
  for (std::size_t i = 0; i < state.revealed.size(); ++i) {
    const SolvingState::Revealed& revealed = state.revealed[i];
    // The field name goes before the first cell alone, so a game without reveals ends after the
    // seconds.
    text += i == 0 ? std::string(RevealedField) : ",";
    text += std::to_string(revealed.cell.col) + "." + std::to_string(revealed.cell.row);
    if (revealed.shown) {
      text += "+";
    }
  }
  return text;
}

std::optional<SolvingState> ParseSolvingState(const std::string& whole) {
  std::string_view text = whole;
  SolvingState state;
  long long seconds = 0;
  if (!Take(text, Signature) || !TakeNumber(text, seconds) || seconds < 0) {
    return std::nullopt;
  }
  state.elapsed = std::chrono::seconds(seconds);
  if (text.empty()) {
    return state;
  }
  if (!Take(text, RevealedField)) {
    return std::nullopt;
  }
  do {
    long long col = 0;
    long long row = 0;
    // The range is checked while the numbers are still long long, so the casts to int below cannot
    // lose anything. The limit is the largest grid, not the current one.
    if (!TakeNumber(text, col) || !Take(text, ".") || !TakeNumber(text, row) || col < 1 || col > MaxCols ||
        row < 1 || row > MaxRows) {
      return std::nullopt;
    }
    // For "3.4+,5.6" the first round takes 3, 4 and the plus, the comma starts a second round, and
    // 5.6 is stored as not shown. A trailing comma fails, as the next round finds no number.
    const bool shown = Take(text, "+");
    state.revealed.push_back({{static_cast<int>(col), static_cast<int>(row)}, shown});
  } while (Take(text, ","));
  if (!text.empty()) {
    return std::nullopt;
  }
  return state;
}

}  // namespace crossword
