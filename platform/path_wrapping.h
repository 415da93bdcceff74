#pragma once

#include <QString>

namespace platform {

// `text` as a message box shows it: in every blank-separated part holding a
// "/" (a path), a line may break only after a slash, never at a hyphen
// inside a name. Zero-width characters only; nothing visible changes.
QString KeepPathsWhole(const QString& text);

}  // namespace platform
