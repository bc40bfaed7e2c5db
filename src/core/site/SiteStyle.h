#pragma once

#include "grid/Colour.h"

#include <QMap>
#include <QString>

namespace orbisk {

// The site's style sheet, with a class for each named colour the pages use (by ColourClass).
QString SiteCss(const QMap<QString, Rgb> &colours);

// The site's script: picking out a chart's line while its legend entry is pointed at or has
// the focus (a click keeps it picked), and one open menu at a time. Every page works without
// it.
QString SiteJs();

} // namespace orbisk
