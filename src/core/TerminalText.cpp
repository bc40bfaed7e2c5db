/*
 * Decides by Unicode category which characters a terminal would obey, and replaces them in a text.
 */
#include "TerminalText.h"

namespace orbisk {

bool TerminalActsOn(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Other_Format:
        // The zero-width non-joiner and joiner.
        return c != 0x200C && c != 0x200D;
    default:
        return false;
    }
}

QString TerminalSafeText(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A pair is tested as one code point, as format characters also exist above U+FFFF; ++i
        // then skips its second half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t pair = QChar::surrogateToUcs4(c, text[i + 1]);
            if (TerminalActsOn(pair)) {
                safe += QChar::ReplacementCharacter;
            } else {
                safe += c;
                safe += text[i + 1];
            }
            ++i;
        } else if (c.isSurrogate() || TerminalActsOn(c.unicode())) {
            // A surrogate that gets here has no partner.
            safe += QChar::ReplacementCharacter;
        } else {
            safe += c;
        }
    }
    return safe;
}

} // namespace orbisk
