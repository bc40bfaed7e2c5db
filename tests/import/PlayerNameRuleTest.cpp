// The rule for a player's name, as the import, weltherrschaft --player and --clean-names use it.
#include "import/PlayerNameRule.h"

#include <gtest/gtest.h>

using namespace orbisk;

namespace {

// One name with the answers expected from both functions. The names are UTF-16 literals, so that
// characters outside the BMP and combining marks reach the rule exactly as written.
struct NameCase {
    const char16_t *name;
    const char *problem; // nullptr: allowed
    // Each refused character becomes one blank, and blanks are not merged: U+2800, blank, U+2800
    // turns into three blanks. An allowed name comes back unchanged.
    const char16_t *clean;
};

// The problem names the first offending character, while cleaning replaces all of them: with
// U+2067 and U+2069 around Anna, the first is reported and both become blanks. Cleaning does not
// promise an allowed name: a lone U+200B becomes a blank, which is refused in turn, and an empty
// name stays empty.
const NameCase kNames[] = {
    // Names of the league's members in their scripts, with what they need inside words.
    {u"Anna Berg", nullptr, u"Anna Berg"},
    {u"Karl Heinz Müller-Lüdenscheidt", nullptr, u"Karl Heinz Müller-Lüdenscheidt"},
    {u"Zoë O'Brien (2.)", nullptr, u"Zoë O'Brien (2.)"},
    {u"Łukasz Żółć", nullptr, u"Łukasz Żółć"},
    {u"山田 太郎", nullptr, u"山田 太郎"},
    {u"e\u0301mile Ze\u0301ro", nullptr, u"e\u0301mile Ze\u0301ro"}, // combining accents
    {u"\u0915\u094D\u200D\u0937 Rao", nullptr,
     u"\u0915\u094D\u200D\u0937 Rao"}, // ZWJ after a virama
    {u"\u0645\u06CC\u200C\u062E\u0648 Ali", nullptr, u"\u0645\u06CC\u200C\u062E\u0648 Ali"}, // ZWNJ
    {u"Anna \u2764\uFE0F Berg", nullptr, u"Anna \u2764\uFE0F Berg"}, // a variation selector
    {u"\U0001D400nna Berg", nullptr, u"\U0001D400nna Berg"},         // outside the BMP
    {u"Anna\u00A0Berg", nullptr, u"Anna\u00A0Berg"},                 // a no-break space
    // Invisible characters, and names that show nothing.
    {u"\u200B", "enthält das unsichtbare Zeichen U+200B", u" "},
    {u"Anna\u00ADBerg", "enthält das unsichtbare Zeichen U+00AD", u"Anna Berg"},
    {u"\u3164", "enthält das unsichtbare Zeichen U+3164", u" "},
    {u"\u2800 \u2800", "enthält das unsichtbare Zeichen U+2800", u"   "},
    {u"Anna\u034FBerg", "enthält das unsichtbare Zeichen U+034F", u"Anna Berg"},
    {u"Anna\u200D", "enthält das unsichtbare Zeichen U+200D", u"Anna "}, // no letter after it
    {u"\u200DAnna", "enthält das unsichtbare Zeichen U+200D", u" Anna"},
    {u"\uFE0FAnna", "enthält das unsichtbare Zeichen U+FE0F", u" Anna"}, // varies nothing
    {u"Anna\uFEFFBerg", "enthält das unsichtbare Zeichen U+FEFF", u"Anna Berg"},
    {u"Anna\U000E0041Berg", "enthält das unsichtbare Zeichen U+E0041", u"Anna Berg"}, // a tag
    {u"   ", "besteht nur aus Leerzeichen", u"   "},
    {u"\u0301\u0301", "hat kein sichtbares Zeichen", u"\u0301\u0301"},
    {u"", "ist leer", u""},
    // What turns text around or breaks it, and what is no character.
    {u"Anna \u202EgreB", "enthält das Richtungszeichen U+202E", u"Anna  greB"},
    {u"\u2067Anna\u2069", "enthält das Richtungszeichen U+2067", u" Anna "},
    {u"Anna\u2028Berg", "enthält den Zeilentrenner U+2028", u"Anna Berg"},
    {u"Anna\u2029Berg", "enthält den Absatztrenner U+2029", u"Anna Berg"},
    {u"Anna\x1B[2JBerg", "enthält das Steuerzeichen U+001B", u"Anna [2JBerg"},
    {u"Anna\u0085Berg", "enthält das Steuerzeichen U+0085", u"Anna Berg"},
    {u"Anna\uFFFEBerg", "enthält das Nichtzeichen U+FFFE", u"Anna Berg"},
    {u"Anna\U0010FFFFBerg", "enthält das Nichtzeichen U+10FFFF", u"Anna Berg"},
    {u"Anna\u0378Berg", "enthält das nicht vergebene Zeichen U+0378", u"Anna Berg"},
    {u"Anna\uE000Berg", "enthält das Zeichen U+E000 zur privaten Nutzung", u"Anna Berg"},
    {u"Anna\U000F0000Berg", "enthält das Zeichen U+F0000 zur privaten Nutzung", u"Anna Berg"},
};

TEST(PlayerNameRule, AllowsWhatNamesAreMadeOfAndNamesTheRest)
{
    for (const NameCase &c : kNames) {
        // Reads up to the terminating null, so a name in the table cannot contain U+0000.
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        const std::optional<QString> problem = PlayerNameProblem(name);
        if (c.problem)
            EXPECT_EQ(problem.value_or(QStringLiteral("(allowed)")), QString::fromUtf8(c.problem));
        else
            EXPECT_FALSE(problem.has_value()) << problem->toStdString();
        // Checked for allowed names as well, so cleaning must not touch joiners, accents or the
        // no-break space where the rule accepts them.
        EXPECT_EQ(CleanPlayerName(name), QString::fromUtf16(c.clean));
    }
}

TEST(PlayerNameRule, LoneSurrogatesAndLengthAreRefused)
{
    QString lone = QStringLiteral("Anna ");
    lone += QChar(0xD800);
    lone += QStringLiteral("Berg");
    EXPECT_EQ(PlayerNameProblem(lone), QStringLiteral("enthält das ungültige Zeichen U+D800"));
    // The two blanks are the one already in the name and the one that replaces the surrogate.
    EXPECT_EQ(CleanPlayerName(lone), QStringLiteral("Anna  Berg"));

    // The limit itself is still allowed; one character more is refused. Each x is a single UTF-16
    // unit, so this says nothing about how characters outside the BMP count.
    EXPECT_FALSE(PlayerNameProblem(QString(kMaxPlayerName, u'x')).has_value());
    EXPECT_EQ(PlayerNameProblem(QString(kMaxPlayerName + 1, u'x')),
              QStringLiteral("ist länger als 200 Zeichen"));
}

} // namespace
