#pragma once
// The system's text type and its case-blind equality.
#include <QString>

namespace platform {

using Text = QString;

// Compares two texts without regard to letter case; nothing is trimmed.
// The empty text equals only the empty text.
inline bool TextEqual(const Text& a, const Text& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

}  // namespace platform
