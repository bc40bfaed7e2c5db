/*
 * Names colours, hands out the player palette and measures how well two colours stand apart.
 * TextColourOn and LineOutlineOf both decide through ContrastRatio, which rests on luminance and
 * linear, so a change to that formula moves text colours and chart outlines together.
 */
#include "grid/Colour.h"

#include <algorithm>
#include <cmath>

namespace orbisk {

QString Colour::name() const
{
    if (!m_rgb)
        return {};
    if (!m_name.isEmpty())
        return m_name;
    // Each channel is padded to two hex digits: (255, 127, 33) gives "#FF7F21".
    return QStringLiteral("#%1%2%3")
        .arg(redOf(*m_rgb), 2, 16, QLatin1Char('0'))
        .arg(greenOf(*m_rgb), 2, 16, QLatin1Char('0'))
        .arg(blueOf(*m_rgb), 2, 16, QLatin1Char('0'))
        .toUpper();
}

Colour PaletteColour(int index)
{
    switch (index) {
    case 1:
        return colours::clMaroon();
    case 2:
        return Colour::named("clGreen", rgbOf(0, 128, 0));
    case 3:
        return colours::clYellow();
    case 4:
        return Colour::rgb(255, 127, 33);
    case 5:
        return Colour::named("clGray", rgbOf(128, 128, 128));
    case 6:
        return colours::clAqua();
    case 7:
        return Colour::named("clSkyBlue", rgbOf(166, 202, 240));
    case 8:
        return Colour::named("clTeal", rgbOf(0, 128, 128));
    case 9:
        return colours::clRed();
    case 10:
        return Colour::named("clBlue", rgbOf(0, 0, 255));
    case 11:
        return Colour::named("clOlive", rgbOf(128, 128, 0));
    case 12:
        return Colour::named("clPurple", rgbOf(128, 0, 128));
    case 13:
        return Colour::named("clSilver", rgbOf(192, 192, 192));
    case 14:
        return Colour::rgb(255, 0, 255);
    case 15:
        return Colour::named("clNavy", rgbOf(0, 0, 128));
    case 16:
        return Colour::named("clBlack", rgbOf(0, 0, 0));
    default:
        return colours::clWhite();
    }
}

namespace {

constexpr Rgb kBlack = rgbOf(0, 0, 0);
constexpr Rgb kWhite = rgbOf(255, 255, 255);
// What a chart line must reach against the plot, as a large graphic.
constexpr double kLineContrast = 3.0;

// Undoes the sRGB curve, a straight line near black and a power above it. Channel 128 gives about
// 0.22, not 0.5.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb rgb)
{
    return 0.2126 * linear(redOf(rgb)) + 0.7152 * linear(greenOf(rgb)) +
           0.0722 * linear(blueOf(rgb));
}

} // namespace

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking max and min makes the order of the arguments irrelevant, and the 0.05 keeps the
    // divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb TextColourOn(Rgb fill)
{
    // A tie goes to black.
    return ContrastRatio(fill, kBlack) >= ContrastRatio(fill, kWhite) ? kBlack : kWhite;
}

std::optional<Rgb> LineOutlineOf(Rgb line)
{
    if (ContrastRatio(line, kWhite) >= kLineContrast)
        return std::nullopt;
    // The same hue, darkened step by step until it stands out; black at the latest.
    for (int percent = 70; percent > 0; percent -= 5) {
        // Integer division drops the fraction. Yellow (255, 255, 0) reaches only about 1.07:1 on
        // white; 70 and 65 percent still fall short, and 60 percent, (153, 153, 0), passes with
        // about 3.04:1.
        const auto scaled = [percent](int channel) { return channel * percent / 100; };
        const Rgb dark = rgbOf(scaled(redOf(line)), scaled(greenOf(line)), scaled(blueOf(line)));
        if (ContrastRatio(dark, kWhite) >= kLineContrast)
            return dark;
    }
    return kBlack;
}

} // namespace orbisk
