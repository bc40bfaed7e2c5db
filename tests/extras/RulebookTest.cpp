/*
 * Checks the rulebook's fixed content and its layout in pixels. The first test pins the number,
 * heading and text heights of the nine paragraphs, and the second derives the top of each
 * subparagraph from those heights. The last one covers the lookup by number, which gives a
 * paragraph for whatever number it is asked for.
 */
#include "extras/Rulebook.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace orbisk;

namespace {

std::vector<int> tops(const RulebookParagraph &paragraph)
{
    std::vector<int> list;
    for (const RulebookSubparagraph &sub : paragraph.subparagraphs)
        list.push_back(sub.top);
    return list;
}

} // namespace

TEST(Rulebook, NineParagraphsWithTheirTextHeights)
{
    // One row per paragraph and one height per subparagraph, so a row's length also fixes how many
    // subparagraphs there are. A changed height moves the tops of the subparagraphs below it as
    // well.
    const std::vector<std::vector<int>> heights = {{28, 28, 28, 28, 56},
                                                   {78, 54, 240, 28, 28},
                                                   {56, 28, 28, 28, 56, 28},
                                                   {56, 56, 28},
                                                   {28, 28, 56},
                                                   {28, 28, 28},
                                                   {28, 56},
                                                   {28, 56, 28, 28},
                                                   {28, 56, 28, 28}};
    // Stops the test on a wrong count, because the loop indexes the rulebook by the nine rows
    // above.
    ASSERT_EQ(Rulebook().size(), 9u);
    for (std::size_t n = 0; n < heights.size(); ++n) {
        const RulebookParagraph &paragraph = Rulebook()[n];
        SCOPED_TRACE(paragraph.heading.toStdString());
        EXPECT_EQ(paragraph.number, static_cast<int>(n) + 1);
        EXPECT_EQ(paragraph.heading, QStringLiteral("§ %1 MSTGB").arg(n + 1));
        std::vector<int> found;
        for (const RulebookSubparagraph &sub : paragraph.subparagraphs) {
            found.push_back(sub.textHeight);
            EXPECT_FALSE(sub.text.trimmed().isEmpty());
        }
        EXPECT_EQ(found, heights[n]);
    }
}

TEST(Rulebook, SubparagraphsStackFifteenPixelsApart)
{
    const RulebookParagraph &two = RulebookParagraphFor(2);
    // 140 + 78 + 15 + 54 + 15 + 240 + 15 = 557 for label (4).
    EXPECT_EQ(tops(two), (std::vector<int>{140, 233, 302, 557, 600}));
    EXPECT_EQ(two.subparagraphs[3].label, QStringLiteral("(4)"));
    // The worked examples: ten lines.
    EXPECT_EQ(two.subparagraphs[2].text.split(QLatin1Char('\n')).size(), 10);

    EXPECT_EQ(RulebookParagraphFor(7).subparagraphs.size(), 2u);
    const RulebookParagraph &three = RulebookParagraphFor(3);
    ASSERT_EQ(three.subparagraphs.size(), 6u);
    EXPECT_EQ(three.subparagraphs[4].textLeft, 100);
    EXPECT_EQ(three.subparagraphs[5].textLeft, 108);
    // 140, 211, 254, 297, 340, then 340 + 56 + 15.
    EXPECT_EQ(three.subparagraphs[5].top, 411);
}

TEST(Rulebook, AnyOtherNumberShowsTheFirstParagraph)
{
    // 0 and 10 lie just outside the valid range of 1 to 9.
    for (int n : {1, 0, -3, 10, 99}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(RulebookParagraphFor(n).number, 1);
    }
    // The highest valid number must still get its own paragraph and not the fallback.
    EXPECT_EQ(RulebookParagraphFor(9).number, 9);
}
