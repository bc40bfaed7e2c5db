// The league folder: pictures found whatever their case, the honours settings, the trophy
// page and the about box.
#include "ExtrasFixture.h"
#include "extras/AboutInfo.h"
#include "extras/TrophyContent.h"
#include "league/HonoursSettings.h"
#include "league/LeagueFiles.h"

#include <QTemporaryDir>

using namespace orbisk;
using namespace orbisk::test;

// A path is matched part by part without regard to case, and the result carries the spelling found
// on disk. The files are laid out in both bilder and Bilder, so the test needs a file system that
// keeps the two apart.
TEST(LeagueFiles, FoundWhateverTheCaseOfEachPart)
{
    QTemporaryDir dir;
    touch(dir.path(), "bilder/Spieler/Anna Berg.jpg");
    touch(dir.path(), "bilder/misc/punkt.jpg");
    touch(dir.path(), "Bilder/Pokal/Pokal1.jpg");
    // Left is the path asked for, right the path found, empty when there is none. An exact match
    // of the first folder must not end the search: Bilder exists, yet Spieler lies only in bilder.
    // The path with .. is refused although its target exists.
    const std::pair<const char *, const char *> cases[] = {
        {"bilder/Spieler/Anna Berg.jpg", "bilder/Spieler/Anna Berg.jpg"},
        {"Bilder/spieler/Anna Berg.jpg", "bilder/Spieler/Anna Berg.jpg"},
        {"BILDER/SPIELER/ANNA BERG.JPG", "bilder/Spieler/Anna Berg.jpg"},
        {"Bilder/Misc/punkt.jpg", "bilder/misc/punkt.jpg"},
        // Two folders whose names differ only in case: both are searched.
        {"bilder/Pokal/Pokal1.jpg", "Bilder/Pokal/Pokal1.jpg"},
        {"Bilder/Spieler/Uwe Lange.jpg", ""},
        {"Bilder/Spieler", ""}, // a folder is no picture
        {"Bilder/Spieler/../misc/punkt.jpg", ""},
        {"", ""},
    };
    for (const auto &[relative, found] : cases) {
        SCOPED_TRACE(relative);
        EXPECT_EQ(findLeagueFile(dir.path(), QString::fromUtf8(relative)),
                  QString::fromUtf8(found));
    }
}

// Only a name that is exactly . or .. is refused for its dots, so ...jpg passes. Both kinds of
// slash are refused, as is the empty name.
TEST(LeagueFiles, PlainFileNames)
{
    const std::pair<const char *, bool> cases[] = {
        {"Anna Berg.jpg", true}, {"...jpg", true}, {"A/B.jpg", false}, {"..", false}, {".", false},
        {"a\\b.jpg", false},     {"", false},
    };
    for (const auto &[name, plain] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(isPlainFileName(QString::fromUtf8(name)), plain);
    }
}

TEST(HonoursSettings, ReadWithoutRegardToCaseDefaultsWhereMissing)
{
    QTemporaryDir dir;
    // No ini file exists yet, so this is the built-in default.
    EXPECT_EQ(readHonoursSettings(dir.path()).firstContender, QStringLiteral("Morek"));
    // Section and key names are written in mixed case, once with spaces around the equals sign,
    // and each must still be found.
    writeIni(dir.path(), "[import]\nVerzeichnis=x\n"
                         "[WELTHERRSCHAFT]\nendung1 = Smith\nEndung2=\n"
                         "[Pokal]\nDesign=Jörg Voß\nfertigung=Uwe Lange\n"
                         "[Info]\nInternet=https://liga.example.org\n");
    const HonoursSettings settings = readHonoursSettings(dir.path());
    EXPECT_EQ(settings.firstContender, QStringLiteral("Smith"));
    EXPECT_EQ(settings.secondContender, QStringLiteral("Tanil")); // empty keeps the default
    EXPECT_EQ(settings.trophyPeople[0], QStringLiteral("Jörg Voß"));
    // The entry for index 1 is missing from the section. It stays empty and does not move the next
    // person up: the name under fertigung is still at index 2.
    EXPECT_EQ(settings.trophyPeople[1], QString());
    EXPECT_EQ(settings.trophyPeople[2], QStringLiteral("Uwe Lange"));
    EXPECT_EQ(settings.webAddress, QStringLiteral("https://liga.example.org"));
}

// Writes settings into an ini file that already holds a foreign section, then checks both
// directions: the changed values come back through a new read, and the foreign entry survives.
TEST(HonoursSettings, WrittenSettingsReadBackAndKeepTheOthers)
{
    QTemporaryDir dir;
    writeIni(dir.path(), "[Import]\nVerzeichnis=import\n");
    HonoursSettings settings;
    settings.secondContender = QStringLiteral("Öztürk");
    settings.trophyPeople[5] = QStringLiteral("Käthe Weiß");
    settings.webAddress = QStringLiteral("https://www.example.org/orbisk");
    writeHonoursSettings(dir.path(), settings);
    const HonoursSettings read = readHonoursSettings(dir.path());
    EXPECT_EQ(read.secondContender, QStringLiteral("Öztürk"));
    EXPECT_EQ(read.trophyPeople[5], QStringLiteral("Käthe Weiß"));
    EXPECT_EQ(read.webAddress, settings.webAddress);
    QFile ini(QDir(dir.path()).filePath(QStringLiteral("ini/orbisk.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Looks at the raw bytes, because readHonoursSettings returns nothing from the import section
    // and could not show its loss.
    EXPECT_TRUE(ini.readAll().contains("Verzeichnis=import"));
}

// People are matched to their roles by index, so the order of trophyPeople is part of the
// contract. The pictures are looked up in the league folder, where just one trophy and one person
// have a file.
TEST(TrophyContent, PeopleFromTheSettingsPicturesFromTheLeague)
{
    QTemporaryDir dir;
    touch(dir.path(), "bilder/pokal/Pokal2.jpg");
    touch(dir.path(), "bilder/spieler/Uwe Lange.jpg");
    HonoursSettings settings;
    // The second name would reach the existing picture of Uwe Lange if it were simply put into a
    // path below bilder/spieler. It must give no picture.
    settings.trophyPeople = {QStringLiteral("Uwe Lange"), QStringLiteral("../spieler/Uwe Lange"),
                             QStringLiteral("Uwe Lange"), QString(),
                             QStringLiteral("Eva Voß"),   QStringLiteral("Uwe Lange")};
    const TrophyContent content = BuildTrophyContent(dir.path(), settings);
    // Sizes are asserted before the elements are used, since an index past the end would crash the
    // test instead of failing it.
    ASSERT_EQ(content.strip.size(), 3u);
    ASSERT_EQ(content.drawings.size(), 2u);
    EXPECT_EQ(content.strip[1].objectName, QStringLiteral("Pokal2"));
    EXPECT_EQ(content.trophyPicture(QStringLiteral("Pokal2")),
              QStringLiteral("bilder/pokal/Pokal2.jpg"));
    // A trophy without a file keeps its entry in the strip and just has an empty picture path. It
    // can even be the first trophy, as Pokal1 is below.
    EXPECT_EQ(content.trophyPicture(QStringLiteral("Pokal1")), QString());
    EXPECT_EQ(content.drawings[1].objectName, QStringLiteral("PokalZeichnung2"));
    EXPECT_EQ(content.firstTrophy, QStringLiteral("Pokal1"));
    ASSERT_EQ(content.technical.size(), 3u);
    EXPECT_EQ(content.technical[2].second, QStringLiteral("Stahl St37  4mm"));

    ASSERT_EQ(content.people.size(), 6u);
    // Being pointable does not depend on the picture: Fertigung has one and is not pointable,
    // while Farbgebung has neither name nor picture and is.
    const struct {
        const char *role;
        bool pointable;
        const char *picture;
    } expected[] = {
        {"Design:", true, "bilder/spieler/Uwe Lange.jpg"},
        {"Techn. Umsetzung:", true, ""}, // not a plain file name
        {"Fertigung:", false, "bilder/spieler/Uwe Lange.jpg"},
        {"Farbgebung:", true, ""},    // nobody named
        {"Beschilderung:", true, ""}, // no picture
        {"jährliche Wartung:", true, "bilder/spieler/Uwe Lange.jpg"},
    };
    for (std::size_t i = 0; i < content.people.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(content.people[i].role, QString::fromUtf8(expected[i].role));
        EXPECT_EQ(content.people[i].name, settings.trophyPeople[i]);
        EXPECT_EQ(content.people[i].pointable, expected[i].pointable);
        EXPECT_EQ(content.people[i].picture, QString::fromUtf8(expected[i].picture));
    }
}

TEST(AboutInfo, BuildValuesAndTheLeaguesWebAddress)
{
    QTemporaryDir dir;
    writeIni(dir.path(), "[Info]\nInternet=https://liga.example.org\n");
    const AboutInfo info = ReadAboutInfo(dir.path());
    EXPECT_EQ(info.productName, QStringLiteral("Orbisk Statistik"));
    EXPECT_EQ(info.versionText(),
              QStringLiteral("Version: ") + QStringLiteral(ORBISK_TEST_VERSION));
    EXPECT_EQ(info.copyrightText(), QStringLiteral("Copyright: ") + info.copyright);
    EXPECT_FALSE(info.copyright.isEmpty());
    EXPECT_EQ(info.webAddress, QStringLiteral("https://liga.example.org"));
}
