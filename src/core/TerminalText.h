#pragma once

#include <QString>

namespace orbisk {

// Whether a terminal acts on the character instead of showing it: control characters move the
// cursor, set the window's title, ring the bell or erase; format characters such as the
// right-to-left override turn the text around them; line and paragraph separators break it.
// The joiners that scripts need inside words are shown as they are.
bool TerminalActsOn(char32_t c);

// `text` for a terminal: every character a terminal acts on, and every lone surrogate, becomes
// U+FFFD. Stored names come from outside and pass through here before plain-text output.
QString TerminalSafeText(const QString &text);

} // namespace orbisk
