/*
 * Copies a text part by part, adding invisible break controls only to the parts that contain a
 * slash and leaving the blanks between them as they are.
 */
#include "path_wrapping.h"

namespace platform {
namespace {

constexpr QChar ZeroWidthSpace(0x200B);
constexpr QChar WordJoiner(0x2060);

bool IsBlank(QChar ch) { return ch.isSpace(); }

}  // namespace

QString KeepPathsWhole(const QString& text) {
  QString shown;
  shown.reserve(text.size() + text.size() / 4);
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && !IsBlank(text[end])) {
      ++end;
    }
    const QStringView part = QStringView(text).mid(start, end - start);
    if (!part.contains(u'/')) {
      shown += part;
    } else {
      for (const QChar ch : part) {
        if (ch == u'-') {
          // A joiner on each side forbids a break before and after the hyphen: "/a-b" becomes
          // slash, zero-width space, a, joiner, hyphen, joiner, b.
          shown += WordJoiner;
          shown += ch;
          shown += WordJoiner;
        } else {
          shown += ch;
          if (ch == u'/') {
            shown += ZeroWidthSpace;
          }
        }
      }
    }
    while (end < text.size() && IsBlank(text[end])) {
      shown += text[end++];
    }
    start = end;
  }
  return shown;
}

}  // namespace platform
