/*
 * Finds the first deceptive character in a text and words it as a tail for an error message, with
 * its position counted from 1.
 */
#include "exchange/invisible_characters.h"

namespace tv::exchange {

QString invisibleCharacterNote(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QString code = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        // Spaces are tested first because a tab is both a space and a control character; it is
        // named as another kind of space.
        if (c.isSpace() && c != QLatin1Char(' ')) {
            const bool noBreak = c == QChar(0x00A0) || c == QChar(0x2007) || c == QChar(0x202F);
            return QStringLiteral(": its character %1 is %2 (%3), not a plain space")
                .arg(i + 1)
                .arg(noBreak ? QStringLiteral("a no-break space") : QStringLiteral("another kind of space"), code);
        }
        if (c.category() == QChar::Other_Format || c.category() == QChar::Other_Control)
            return QStringLiteral(": its character %1 is an invisible character (%2)").arg(i + 1).arg(code);
    }
    return {};
}

} // namespace tv::exchange
