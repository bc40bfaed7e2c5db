/*
 * Shows progress as one line on stderr that is rewritten in place, and stays silent when stderr is
 * no terminal. start() sets the total, advance() adds steps, and finish() clears the line.
 */
#include "TerminalProgress.h"

#include <cstdio>
#include <unistd.h>

namespace orbisk::cli {

TerminalProgress::TerminalProgress() : m_enabled(isatty(STDERR_FILENO) != 0) {}

void TerminalProgress::start(int total, const QString &text)
{
    m_total = total;
    m_done = 0;
    // -1 equals no real percentage, so the first draw() is never skipped; finish() reads it as
    // nothing drawn.
    m_lastPercent = -1;
    m_text = text;
    draw();
}

void TerminalProgress::advance(int steps)
{
    m_done += steps;
    draw();
}

void TerminalProgress::finish()
{
    if (m_enabled && m_lastPercent >= 0)
        std::fputs("\r\033[K", stderr);
    m_lastPercent = -1;
}

void TerminalProgress::draw()
{
    // A total of 0 also stops here, before the division below.
    if (!m_enabled || m_total <= 0)
        return;
    // Whole percent, rounded down and capped: 1 of 3 gives 33, 4 of 3 gives 100. Equal values are
    // not drawn again.
    const int percent = std::min(100, m_done * 100 / m_total);
    if (percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    std::fprintf(stderr, "\r%s … %3d %%", qPrintable(m_text), percent);
    std::fflush(stderr);
}

} // namespace orbisk::cli
