#pragma once

#include <QValidator>

namespace platform {

// Refuses, as they are typed or pasted, characters that a Windows-1252 file
// cannot hold (an emoji, a Polish "ł"), so nothing is ever stored as "?".
class Windows1252Validator : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};

}  // namespace platform
