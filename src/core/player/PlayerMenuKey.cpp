/*
 * Builds the menu key by successive replacements on a copy of the name: "Jörg Weiß/Übel" becomes
 * "JoergWeissÜbel".
 */
#include "player/PlayerMenuKey.h"

namespace orbisk {

QString PlayerMenuKey(const QString &name)
{
    // In this order, every occurrence, case kept.
    QString key = name;
    // Removes the plain space character; tabs and no-break spaces stay in the key.
    key.remove(QLatin1Char(' '));
    key.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    key.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    key.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    key.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    key.replace(QStringLiteral("é"), QStringLiteral("e"));
    key.replace(QStringLiteral("è"), QStringLiteral("e"));
    key.remove(QLatin1Char('/'));
    key.remove(QLatin1Char('&'));
    return key;
}

} // namespace orbisk
