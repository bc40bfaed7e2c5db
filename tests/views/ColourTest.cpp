#include "grid/Colour.h"
#include "alltime/AllTimeGrid.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orbisk;

namespace {

// Every fill a cell can have: the cell colours, the fixed cells' face and every palette entry
// (the all-time bands and the chart lines), white included.
std::vector<Colour> everyFill()
{
    std::vector<Colour> fills{colours::clLime(),   colours::clRed(),    colours::clYellow(),
                              colours::clAqua(),   colours::clWindow(), colours::clBtnFace(),
                              colours::clMaroon(), colours::clWhite()};
    for (int index = 0; index <= 17; ++index)
        fills.push_back(PaletteColour(index));
    return fills;
}

} // namespace

TEST(Colour, ContrastRatioEnds)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(rgbOf(0, 0, 0), rgbOf(255, 255, 255)), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(rgbOf(255, 255, 255), rgbOf(0, 0, 0)), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(rgbOf(12, 200, 7), rgbOf(12, 200, 7)), 1.0);
    // The figures of the colours that were hard to read with white text.
    EXPECT_NEAR(ContrastRatio(rgbOf(255, 0, 0), rgbOf(255, 255, 255)), 4.0, 0.01);
    EXPECT_NEAR(ContrastRatio(rgbOf(255, 0, 255), rgbOf(255, 255, 255)), 3.14, 0.01);
}

TEST(Colour, TextOnEveryFillReadable)
{
    for (const Colour &fill : everyFill()) {
        SCOPED_TRACE(fill.name().toStdString());
        const Rgb text = TextColourOn(fill.value());
        EXPECT_TRUE(text == rgbOf(0, 0, 0) || text == rgbOf(255, 255, 255));
        EXPECT_GE(ContrastRatio(text, fill.value()), 4.5);
    }
}

TEST(Colour, TextColourOfTheDarkAndTheBrightFills)
{
    struct Case {
        Colour fill;
        Rgb text;
    };
    const Rgb black = rgbOf(0, 0, 0);
    const Rgb white = rgbOf(255, 255, 255);
    const Case cases[] = {
        {PaletteColour(15), white}, // navy
        {PaletteColour(1), white},  // maroon
        {PaletteColour(12), white}, // purple
        {PaletteColour(10), white}, // blue
        {PaletteColour(9), black},  // red
        {PaletteColour(11), black}, // olive
        {PaletteColour(14), black}, // magenta
        {colours::clLime(), black},   {colours::clYellow(), black},
        {colours::clWindow(), black}, {colours::clBtnFace(), black},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fill.name().toStdString());
        EXPECT_EQ(TextColourOn(c.fill.value()), c.text);
    }
}

TEST(Colour, AllTimeBandsKeepTheirNames)
{
    // The fills stay what they were; only their text colour is chosen.
    EXPECT_EQ(ThousandsColour(1500).name(), QStringLiteral("clMaroon"));
    EXPECT_EQ(ThousandsColour(15500).name(), QStringLiteral("clNavy"));
    EXPECT_EQ(ThousandsColour(14000).name(), QStringLiteral("#FF00FF"));
    EXPECT_EQ(ThousandsColour(500).name(), QStringLiteral("clWhite"));
}

TEST(Colour, EveryChartLineStandsOutFromThePlot)
{
    const Rgb plot = rgbOf(255, 255, 255);
    for (int index = 1; index <= 16; ++index) {
        const Rgb line = PaletteColour(index).value();
        SCOPED_TRACE(PaletteColour(index).name().toStdString());
        const std::optional<Rgb> outline = LineOutlineOf(line);
        if (ContrastRatio(line, plot) >= 3.0) {
            EXPECT_FALSE(outline.has_value());
            continue;
        }
        ASSERT_TRUE(outline.has_value());
        EXPECT_GE(ContrastRatio(*outline, plot), 3.0);
        // A darker shade of the same hue: no channel grows, and the proportions stay.
        EXPECT_LE(redOf(*outline), redOf(line));
        EXPECT_LE(greenOf(*outline), greenOf(line));
        EXPECT_LE(blueOf(*outline), blueOf(line));
    }
    // Player 1's lime as well.
    EXPECT_TRUE(LineOutlineOf(colours::clLime().value()).has_value());
    const std::optional<Rgb> yellow = LineOutlineOf(colours::clYellow().value());
    ASSERT_TRUE(yellow.has_value());
    EXPECT_EQ(redOf(*yellow), greenOf(*yellow));
    EXPECT_EQ(blueOf(*yellow), 0);
}
