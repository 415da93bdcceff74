#pragma once

#include "model/exchange/exchange_texts.h"

// The texts of the import and export flows are those of the exchange
// formats: one namespace, reached from here by its old name.
namespace dialogs {
namespace exchange_texts = crossword::exchange_texts;
}  // namespace dialogs
