#include "DisplayLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace orbisk::app {

QLocale DisplayLocale()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orbisk"),
                             QStringLiteral("Orbisk Statistik"));
    const QString name = settings.value(QLatin1String(kDisplayLocaleKey)).toString().trimmed();
    // A name Qt does not know comes back as the C locale: German stays then.
    const QLocale chosen(name);
    if (name.isEmpty() || chosen.language() == QLocale::C)
        return QLocale(QString::fromLatin1(kDefaultDisplayLocale));
    return chosen;
}

bool ApplyDisplayLocale(QCoreApplication &app, const QLocale &locale)
{
    QLocale::setDefault(locale);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase holds the dialogs' texts; the application owns the translator from here on.
    auto *translator = new QTranslator(&app);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace orbisk::app
