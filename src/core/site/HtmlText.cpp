/*
 * Turns raw texts and grid colours into pieces that HTML and CSS accept: escaped text, hex colours
 * and class names.
 */
#include "site/HtmlText.h"

namespace orbisk {

QString HtmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'\'':
            out += QLatin1String("&#39;");
            break;
        case u'\n':
        case u'\t':
            out += c;
            break;
        default:
            // A carriage return lands here too and becomes U+FFFD, since only line feed and tab
            // are let through above.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out += QChar(0xfffd);
            else
                out += c;
        }
    }
    return out;
}

QString CssColour(Rgb rgb)
{
    // The mask drops everything above the low 24 bits, so the zero-padded number has exactly six
    // digits: 0xff gives "#0000ff".
    return QStringLiteral("#%1").arg(rgb & 0xffffffu, 6, 16, QLatin1Char('0'));
}

bool IsDarkColour(Rgb rgb)
{
    return TextColourOn(rgb) != rgbOf(0, 0, 0);
}

QString ColourClass(const Colour &colour)
{
    const QString name = colour.name();
    if (colour.isFixed() || name.isEmpty() || name.startsWith(QLatin1Char('#')))
        return {};
    // One character other than an ASCII letter or digit rejects the whole name; a space, for
    // example, would split the class in two.
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80))
            return {};
    }
    return QStringLiteral("c-") + name;
}

} // namespace orbisk
