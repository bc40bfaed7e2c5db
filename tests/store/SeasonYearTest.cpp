#include "store/SeasonYear.h"
#include "Error.h"

#include <gtest/gtest.h>

using namespace orbisk;

TEST(SeasonYear, AcceptsOnlyPlainYearsInRange)
{
    struct Case {
        const char *text;
        bool valid;
    };
    const Case cases[] = {
        {"2004", true},      {"1999", true},
        {"1900", true},      {"2999", true},
        {"", false},         {"02004", false},
        {"0", false},        {"1899", false},
        {"3000", false},     {"2004 ", false},
        {" 2004", false},    {"20a4", false},
        {"+2004", false},    {"2004; DROP TABLE Spieler", false},
        {"２００４", false}, {"2004Tagessieger", false},
        {"99999", false},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(isSeasonYear(text), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_THROW(parseSeasonYear(text), Error) << c.text;
        }
    }
}

TEST(SeasonYear, Caption)
{
    EXPECT_EQ(seasonCaption(2004), QStringLiteral("2004/05"));
    EXPECT_EQ(seasonCaption(2009), QStringLiteral("2009/10"));
    EXPECT_EQ(seasonCaption(1999), QStringLiteral("1999/00"));
    EXPECT_EQ(seasonCaption(2099), QStringLiteral("2099/100"));
    EXPECT_EQ(seasonCaption(2100), QStringLiteral("2100/101"));
}
