#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace orbisk::app {

// The program's language and formats: German unless the user's settings name another locale
// ([Anzeige] Gebietsschema=en_GB in ~/.config/Orbisk/Orbisk Statistik.ini), whatever the
// machine is set to.
QLocale DisplayLocale();
inline constexpr const char *kDisplayLocaleKey = "Anzeige/Gebietsschema";
inline constexpr const char *kDefaultDisplayLocale = "de_DE";

// Makes `locale` the default of every format and loads Qt's own translations for its language
// (the dialogs' buttons and texts) from Qt's translations folder. Returns whether they were
// found; without them Qt's dialogs stay English and everything else works.
bool ApplyDisplayLocale(QCoreApplication &app, const QLocale &locale);

} // namespace orbisk::app
