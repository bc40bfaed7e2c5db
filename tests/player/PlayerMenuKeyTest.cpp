#include "player/PlayerMenuKey.h"
#include "TestLeague.h"

#include <gtest/gtest.h>

using orbisk::PlayerMenuKey;

struct KeyCase {
    const char *name;
    const char *key;
};

// Names the case in test reports.
void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << '"' << c.name << '"';
}

class PlayerMenuKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(PlayerMenuKeyTest, KeyOfName)
{
    EXPECT_EQ(PlayerMenuKey(QString::fromUtf8(GetParam().name)), QString::fromUtf8(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerMenuKeyTest,
    testing::Values(KeyCase{"Anna Berg", "AnnaBerg"},
                    // Both blanks of a surname with a blank go.
                    KeyCase{"Jan van  Dijk", "JanvanDijk"}, KeyCase{"Jürgen Groß", "JuergenGross"},
                    KeyCase{"Björn Bär", "BjoernBaer"}, KeyCase{"René Lefèvre", "ReneLefevre"},
                    KeyCase{"A/B & C", "ABC"},
                    // Capital umlauts are not replaced.
                    KeyCase{"Ömer Ünal", "ÖmerÜnal"},
                    // Every occurrence, not only the first.
                    KeyCase{"Ülrich Müller-Lüdenscheidt", "ÜlrichMueller-Luedenscheidt"},
                    KeyCase{"", ""}));
