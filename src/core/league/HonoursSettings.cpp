/*
 * Loads and stores the honours entries of a league's INI file. Reading fetches each entry through
 * readIniValue over the defaults of a fresh HonoursSettings, while writing goes through QSettings.
 * Both use the same section and key constants, and kTrophyRoles ties each position in trophyPeople
 * to its key.
 */
#include "league/HonoursSettings.h"

#include "Error.h"
#include "league/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace orbisk {

namespace {

const QString kWeltherrschaft = QStringLiteral("Weltherrschaft");
const QString kFirst = QStringLiteral("Endung1");
const QString kSecond = QStringLiteral("Endung2");
const QString kPokal = QStringLiteral("Pokal");
const QString kInfo = QStringLiteral("Info");
const QString kInternet = QStringLiteral("Internet");

void readInto(QString &target, const QString &path, const QString &section, const QString &key)
{
    // An entry such as "Endung1=" yields a value that is present but empty, so both tests are
    // needed to keep the default.
    if (const auto value = readIniValue(path, section, key); value && !value->isEmpty())
        target = *value;
}

} // namespace

HonoursSettings readHonoursSettings(const QString &leagueDir)
{
    const QString path = leagueIniPath(leagueDir);
    HonoursSettings settings;
    readInto(settings.firstContender, path, kWeltherrschaft, kFirst);
    readInto(settings.secondContender, path, kWeltherrschaft, kSecond);
    for (std::size_t i = 0; i < kTrophyRoles.size(); ++i)
        readInto(settings.trophyPeople[i], path, kPokal, QLatin1String(kTrophyRoles[i].key));
    readInto(settings.webAddress, path, kInfo, kInternet);
    return settings;
}

void writeHonoursSettings(const QString &leagueDir, const HonoursSettings &settings)
{
    const QString path = leagueIniPath(leagueDir);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings ini(path, QSettings::IniFormat);
    const auto put = [&ini](const QString &section, const QString &key, const QString &value) {
        // QSettings takes the part before the slash as the section.
        ini.setValue(section + QLatin1Char('/') + key, value);
    };
    put(kWeltherrschaft, kFirst, settings.firstContender);
    put(kWeltherrschaft, kSecond, settings.secondContender);
    for (std::size_t i = 0; i < kTrophyRoles.size(); ++i)
        put(kPokal, QLatin1String(kTrophyRoles[i].key), settings.trophyPeople[i]);
    put(kInfo, kInternet, settings.webAddress);
    // Writes now instead of in the destructor, where a failure could no longer be reported;
    // status() is meaningful only after this.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw Error(
            Error::Kind::File,
            QStringLiteral("%1 lässt sich nicht schreiben.").arg(QDir::toNativeSeparators(path)));
}

} // namespace orbisk
