#pragma once

#include <QString>

namespace tv::exchange {

// Names the first character of `text` that looks like a plain space or like nothing but is
// something else (a no-break space, a zero-width space, a soft hyphen ...), which makes two
// names that read alike differ: ": its character 13 is a no-break space (U+00A0), not a plain
// space". Empty when `text` holds none.
QString invisibleCharacterNote(const QString& text);

} // namespace tv::exchange
