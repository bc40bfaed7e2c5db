// The program's language: German formats and dialogs unless the user's settings name another.
#include "DisplayLocale.h"

#include <QCoreApplication>
#include <QDate>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class DisplayLocaleTest : public testing::Test {
protected:
    // The test program's settings folder is a temporary one.
    void setSetting(const QString &value)
    {
        // The settings are a local object so that its destructor writes the value out before
        // DisplayLocale() reads it.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orbisk"),
                           QStringLiteral("Orbisk Statistik"));
        // A null string removes the key and an empty one stores an empty value. The two are
        // different settings, and the cases below test both.
        if (value.isNull())
            settings.remove(QLatin1String(orbisk::app::kDisplayLocaleKey));
        else
            settings.setValue(QLatin1String(orbisk::app::kDisplayLocaleKey), value);
    }
    void TearDown() override
    {
        // Without the key the next test starts from the state of a user who has set nothing.
        setSetting(QString());
        // The default locale holds for the whole process, and a test below changes it, so it is
        // put back for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
};

TEST_F(DisplayLocaleTest, GermanUnlessTheSettingsSayOtherwise)
{
    // A missing, an empty and an unreadable setting all fall back to German; a valid name is taken
    // as it stands.
    const struct {
        const char *setting;
        const char *locale;
    } cases[] = {{nullptr, "de_DE"},
                 {"", "de_DE"},
                 {"en_GB", "en_GB"},
                 {"fr_FR", "fr_FR"},
                 {"kein Gebietsschema", "de_DE"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(none)");
        setSetting(c.setting ? QString::fromUtf8(c.setting) : QString());
        EXPECT_EQ(orbisk::app::DisplayLocale().name(), QString::fromLatin1(c.locale));
    }
}

TEST_F(DisplayLocaleTest, FormatsAndQtsDialogsFollowIt)
{
    // The test program already starts with German. The C locale, with its decimal point, makes
    // sure that the German formats below come from the call under test.
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(orbisk::app::ApplyDisplayLocale(*QCoreApplication::instance(),
                                                QLocale(QStringLiteral("de_DE"))));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 15), QLocale::ShortFormat),
              QStringLiteral("15.12.26"));
    // Qt's own texts, from its German translations.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
    // translate() returns the source text when no translation is loaded, so "&Yes" here would mean
    // that Qt's German texts are not in use.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
}

} // namespace
