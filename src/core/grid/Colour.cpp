#include "grid/Colour.h"

namespace orbisk {

QString Colour::name() const
{
    if (!m_rgb)
        return {};
    if (!m_name.isEmpty())
        return m_name;
    return QStringLiteral("#%1%2%3")
        .arg(qRed(*m_rgb), 2, 16, QLatin1Char('0'))
        .arg(qGreen(*m_rgb), 2, 16, QLatin1Char('0'))
        .arg(qBlue(*m_rgb), 2, 16, QLatin1Char('0'))
        .toUpper();
}

Colour PaletteColour(int index)
{
    switch (index) {
    case 1: return Colour::named("clMaroon", qRgb(128, 0, 0));
    case 2: return Colour::named("clGreen", qRgb(0, 128, 0));
    case 3: return Colour::named("clYellow", qRgb(255, 255, 0));
    case 4: return Colour::rgb(255, 127, 33);
    case 5: return Colour::named("clGray", qRgb(128, 128, 128));
    case 6: return Colour::named("clAqua", qRgb(0, 255, 255));
    case 7: return Colour::named("clSkyBlue", qRgb(166, 202, 240));
    case 8: return Colour::named("clTeal", qRgb(0, 128, 128));
    case 9: return Colour::named("clRed", qRgb(255, 0, 0));
    case 10: return Colour::named("clBlue", qRgb(0, 0, 255));
    case 11: return Colour::named("clOlive", qRgb(128, 128, 0));
    case 12: return Colour::named("clPurple", qRgb(128, 0, 128));
    case 13: return Colour::named("clSilver", qRgb(192, 192, 192));
    case 14: return Colour::rgb(255, 0, 255);
    case 15: return Colour::named("clNavy", qRgb(0, 0, 128));
    case 16: return Colour::named("clBlack", qRgb(0, 0, 0));
    default: return colours::clWhite();
    }
}

} // namespace orbisk
