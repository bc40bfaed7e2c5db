/*
 * Checks which texts pass as a season year and how a year is written as a season caption. Both
 * tests run a table of cases and print the failing case.
 */
#include "SeasonYear.h"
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
        // Decoding as UTF-8 turns the full-width digits into four characters that Unicode counts
        // as digits, yet they must be refused.
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(isSeasonYear(text), c.valid) << c.text;
        if (!c.valid) {
            // The parser has to refuse exactly what the check refuses.
            EXPECT_THROW(parseSeasonYear(text), Error) << c.text;
        }
    }
}

TEST(SeasonYear, Caption)
{
    // The year and the following year's last two digits, whatever the century.
    const struct {
        // For 1999 the following year is 2000, whose last two digits keep their leading zero:
        // 1999/00.
        int year;
        const char *caption;
    } cases[] = {
        {2004, "2004/05"}, {2009, "2009/10"}, {1999, "1999/00"},
        {1998, "1998/99"}, {1900, "1900/01"}, {2098, "2098/99"},
        {2099, "2099/00"}, {2100, "2100/01"}, {0, "0000/01"}, // an empty best or worst mark
    };
    for (const auto &c : cases)
        EXPECT_EQ(seasonCaption(c.year), QString::fromLatin1(c.caption)) << c.year;
}
