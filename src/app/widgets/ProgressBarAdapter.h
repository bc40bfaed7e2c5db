#pragma once

#include "Progress.h"

class QProgressBar;

namespace orbisk::app {

// Long work in the core reports to Warten_ProgressBar: shown while it runs, hidden at the end.
// The work runs on the window's thread, so the bar repaints itself as it advances.
class ProgressBarAdapter final : public Progress {
public:
    explicit ProgressBarAdapter(QProgressBar *bar) : m_bar(bar) {}

    void start(int total, const QString &text) override;
    void advance(int steps = 1) override;
    void finish() override;

    // Shows the bar at `position` of `maximum` (the season selection starts at 2 of 100).
    void show(int position, int maximum);

private:
    void repaintIfMoved();
    QProgressBar *m_bar;
    int m_lastPercent = -1;
};

} // namespace orbisk::app
