#pragma once

#include "grid/Colour.h"

#include <QString>

namespace orbisk {

// A text from the league's data as HTML text or attribute value: "&", "<", ">", '"' and "'"
// as entities, control characters other than line breaks and tabs as "�".
QString HtmlEscape(const QString &text);

// "#rrggbb".
QString CssColour(Rgb rgb);
// Whether the text on this background is white rather than black (TextColourOn).
bool IsDarkColour(Rgb rgb);
// The CSS class of a named colour ("c-clLime"); empty for a colour without a usable name.
QString ColourClass(const Colour &colour);

} // namespace orbisk
