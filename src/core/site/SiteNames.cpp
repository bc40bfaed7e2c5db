/*
 * Turns player names and picture paths into ASCII file names and keeps two of them from sharing
 * one. AsciiFileStem() reduces the text, unique() settles clashes against m_taken, and the two
 * public methods remember their answers by player number and by path. The first to ask gets the
 * plain name, so one object has to serve the whole site, and the order of calls decides who gets
 * an addition.
 */
#include "site/SiteNames.h"

#include "player/PlayerMenuKey.h"

#include <QStringList>

namespace orbisk {

namespace {

constexpr qsizetype kMaxStem = 60;

} // namespace

QString AsciiFileStem(const QString &name)
{
    QString key = PlayerMenuKey(name);
    // Has to come before the decomposition, which would split "Ä" into "A" and a mark and so leave
    // "a" instead of "ae".
    key.replace(QStringLiteral("Ä"), QStringLiteral("Ae"));
    key.replace(QStringLiteral("Ö"), QStringLiteral("Oe"));
    key.replace(QStringLiteral("Ü"), QStringLiteral("Ue"));
    // "é" and the like come apart into a letter and its accent; the accent is left out below.
    key = key.normalized(QString::NormalizationForm_KD);
    QString stem;
    for (const QChar c : std::as_const(key)) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-')
            stem += c;
        else if (u >= u'A' && u <= u'Z')
            stem += QChar(u - u'A' + u'a');
        if (stem.size() == kMaxStem)
            break;
    }
    return stem;
}

QString SiteIndexFile()
{
    return QStringLiteral("index.html");
}

QString SeasonPageFile(int year, const QString &slug)
{
    return QStringLiteral("%1-%2.html").arg(QString::number(year), AsciiFileStem(slug));
}

QString ViewPageFile(const QString &slug)
{
    return AsciiFileStem(slug) + QStringLiteral(".html");
}

QString SiteNames::unique(QString candidate, const QString &suffix, const QString &tieBreak)
{
    // A second "spieler-anna" with tie-break 12 becomes "spieler-anna-12", and if that is taken
    // too, "spieler-anna-12-2". Without a tie-break the counter follows directly: "bilder/bild",
    // then "bilder/bild-2".
    if (m_taken.contains(candidate + suffix)) {
        const QString stem =
            tieBreak.isEmpty() ? candidate : candidate + QLatin1Char('-') + tieBreak;
        candidate = stem;
        for (int n = 2; m_taken.contains(candidate + suffix); ++n)
            candidate = stem + QLatin1Char('-') + QString::number(n);
    }
    m_taken.insert(candidate + suffix, true);
    return candidate + suffix;
}

QString SiteNames::playerFile(int spielerNr, const QString &name)
{
    const auto known = m_players.constFind(spielerNr);
    if (known != m_players.constEnd())
        return *known;
    const QString stem = AsciiFileStem(name);
    const QString number = QString::number(spielerNr);
    const QString file = unique(QStringLiteral("spieler-") + (stem.isEmpty() ? number : stem),
                                QStringLiteral(".html"), number);
    m_players.insert(spielerNr, file);
    return file;
}

QString SiteNames::pictureFile(const QString &leaguePath)
{
    const auto known = m_pictures.constFind(leaguePath);
    if (known != m_pictures.constEnd())
        return *known;
    QStringList parts = leaguePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString suffix;
    if (!parts.isEmpty()) {
        QString &last = parts.last();
        const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
        // A dot in first place belongs to the name: ".foto" has no suffix.
        if (dot > 0) {
            suffix = AsciiFileStem(last.mid(dot + 1)).left(5);
            last.truncate(dot);
        }
    }
    // Only a leading folder is dropped; a picture that is itself called "bilder" keeps its name.
    if (parts.size() > 1 &&
        parts.front().compare(QLatin1String("bilder"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    QStringList stems;
    for (const QString &part : std::as_const(parts)) {
        const QString stem = AsciiFileStem(part);
        if (!stem.isEmpty())
            stems << stem;
    }
    // Cut again, since each part alone may already have the full length.
    QString stem = stems.join(QLatin1Char('-')).left(kMaxStem);
    if (stem.isEmpty())
        stem = QStringLiteral("bild");
    const QString file =
        unique(QStringLiteral("bilder/") + stem,
               suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix, QString());
    m_pictures.insert(leaguePath, file);
    return file;
}

} // namespace orbisk
