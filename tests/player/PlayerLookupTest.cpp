#include "player/PlayerLookup.h"
#include "TestLeague.h"

#include <gtest/gtest.h>

using namespace orbisk;

// Names whose menu keys collide: the exact name wins, else the lowest number.
TEST(PlayerLookup, CollidingKeysStillFindTheRightPlayer)
{
    const PlayerNames names = {QString(),
                               QStringLiteral("Jürgen Groß"),
                               QStringLiteral("Juergen Gross"),
                               QStringLiteral("Anna Berg"),
                               QStringLiteral("anna berg"),
                               QString(),
                               QStringLiteral("A/B & C")};
    const std::pair<const char *, int> cases[] = {
        {"Jürgen Groß", 1},
        {"Juergen Gross", 2},
        {"juergen gross", 1}, // only the key matches: the lowest number
        {"Anna Berg", 3},
        {"anna berg", 4},
        {"AnnaBerg", 3},
        {"A/B & C", 6},
        {"ABC", 6},
        {"JÜRGEN GROSS", 0}, // capital umlauts are not replaced, so the key differs
        {"Nobody", 0},
        {"", 0},
    };
    for (const auto &[name, nr] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FindPlayerByName(names, QString::fromUtf8(name)), nr);
    }
}
