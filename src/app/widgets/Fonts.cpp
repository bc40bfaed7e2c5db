/*
 * Builds the program's fonts from lists of preferred families. Each public function passes its
 * list to makeFont(), which asks installedFamily() for the first one present and sets size and
 * style on a new QFont. The lookup results are shared by all callers and threads.
 */
#include "widgets/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <map>
#include <mutex>

namespace orbisk::app {

namespace {

// The first of the families that is installed, looked up once per list: asking the font
// system for faces it does not have costs a fallback search on every new size. The start
// picture is drawn on a worker thread, hence the lock.
QString installedFamily(const QStringList &families)
{
    static std::mutex lock;
    static std::map<QStringList, QString> resolved;
    // Held during the search as well, so a second thread asking for the same list waits and then
    // finds the result.
    const std::lock_guard guard(lock);
    const auto found = resolved.find(families);
    if (found != resolved.end())
        return found->second;
    const QStringList installed = QFontDatabase::families();
    QString family;
    for (const QString &candidate : families) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            // Keeps the spelling from the list, as the comparison ignores case.
            family = candidate;
            break;
        }
    }
    // An empty result is stored too, so a list without any installed family is not searched again.
    // Fonts installed later do not change a stored answer.
    resolved.emplace(families, family);
    return family;
}

QFont makeFont(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    const QString family = installedFamily(families);
    // With no family found, the font keeps the application's default family, and the style hint
    // guides Qt in choosing a substitute.
    if (!family.isEmpty())
        font.setFamily(family);
    font.setStyleHint(QFont::SansSerif);
    // Pixels rather than points, so the size does not depend on the screen's resolution setting.
    // It must be greater than 0.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont sansFont(int pixelSize, bool bold)
{
    return makeFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                     QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")},
                    pixelSize, bold);
}

QFont tahomaFont(int pixelSize, bool bold)
{
    return makeFont(
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")},
        pixelSize, bold);
}

QFont arialFont(int pixelSize, bool bold)
{
    return makeFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                     QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")},
                    pixelSize, bold);
}

QFont timesFont(int pixelSize, bool bold, bool italic, bool underline)
{
    QFont font = makeFont({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                           QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")},
                          pixelSize, bold);
    // Replaces the sans serif hint that makeFont() has set.
    font.setStyleHint(QFont::Serif);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont gridFont(int pixelSize)
{
    return makeFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                     QStringLiteral("DejaVu Sans Condensed"),
                     QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Sans Serif")},
                    pixelSize, false);
}

} // namespace orbisk::app
