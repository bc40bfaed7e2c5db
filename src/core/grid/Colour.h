#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace orbisk {

// 0xRRGGBB; the core draws nothing, so it needs no Qt Gui colour type.
using Rgb = quint32;
constexpr Rgb rgbOf(int r, int g, int b)
{
    return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
}
constexpr int redOf(Rgb rgb)
{
    return static_cast<int>((rgb >> 16) & 0xff);
}
constexpr int greenOf(Rgb rgb)
{
    return static_cast<int>((rgb >> 8) & 0xff);
}
constexpr int blueOf(Rgb rgb)
{
    return static_cast<int>(rgb & 0xff);
}

// A cell or series colour. Named colours keep their name so that the front ends and the
// command-line output can tell clLime from an unnamed RGB. `Fixed` is the grid's own colour
// of its fixed (header and name) cells, which the cell rules never set.
class Colour {
public:
    static Colour fixed() { return Colour(); }
    static Colour named(const char *name, Rgb rgb)
    {
        return Colour(QString::fromLatin1(name), rgb);
    }
    static Colour rgb(int r, int g, int b) { return Colour(QString(), rgbOf(r, g, b)); }

    bool isFixed() const { return !m_rgb.has_value(); }
    // The RGB value; for clWindow the usual window background.
    Rgb value() const { return m_rgb.value_or(0); }
    // "clLime", or "#RRGGBB" for a colour without a name; empty for the fixed colour.
    QString name() const;

    bool operator==(const Colour &other) const = default;

private:
    Colour() = default;
    Colour(QString name, Rgb rgb) : m_name(std::move(name)), m_rgb(rgb) {}
    QString m_name;
    std::optional<Rgb> m_rgb;
};

// The colours the grids and charts use.
namespace colours {
inline Colour clLime()
{
    return Colour::named("clLime", rgbOf(0, 255, 0));
}
inline Colour clRed()
{
    return Colour::named("clRed", rgbOf(255, 0, 0));
}
inline Colour clYellow()
{
    return Colour::named("clYellow", rgbOf(255, 255, 0));
}
inline Colour clAqua()
{
    return Colour::named("clAqua", rgbOf(0, 255, 255));
}
// The system's window background; white on every usual desktop theme.
inline Colour clWindow()
{
    return Colour::named("clWindow", rgbOf(255, 255, 255));
}
inline Colour clMaroon()
{
    return Colour::named("clMaroon", rgbOf(128, 0, 0));
}
inline Colour clWhite()
{
    return Colour::named("clWhite", rgbOf(255, 255, 255));
}
// The face of buttons and of a grid's fixed cells; light grey on every usual desktop theme.
inline Colour clBtnFace()
{
    return Colour::named("clBtnFace", rgbOf(240, 240, 240));
}

// The cell colours of one grid, made once so that its cells share them.
struct Palette {
    Colour lime = clLime();
    Colour red = clRed();
    Colour yellow = clYellow();
    Colour aqua = clAqua();
    Colour window = clWindow();
};
} // namespace colours

// The colour of player index 1 … 16 in charts and the all-time grid; any other index is white.
Colour PaletteColour(int index);

// Legibility of colours against each other, by the relative luminance of sRGB.
// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(Rgb a, Rgb b);
// The text colour on a cell filled with `fill`: black or white, whichever stands out more, which
// is always at least 4.5:1. Every grid, printed page and web page draws cell text in it.
Rgb TextColourOn(Rgb fill);
// A chart line that stands out less than 3:1 from the plot's white gets an outline in this
// darker shade of its own colour; empty for a line that needs none.
std::optional<Rgb> LineOutlineOf(Rgb line);

} // namespace orbisk
