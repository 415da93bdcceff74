/*
 * Tries to convert the whole text at each check; one character that fails makes it Invalid.
 */
#include "windows1252_validator.h"

#include "model/base/windows1252.h"

namespace platform {

QValidator::State Windows1252Validator::validate(QString& input, int&) const {
  return crossword::Windows1252FromUtf8(input.toStdString()) ? Acceptable : Invalid;
}

}  // namespace platform
