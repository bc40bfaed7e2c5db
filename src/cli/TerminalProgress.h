#pragma once

#include "Progress.h"

#include <QString>

namespace orbisk::cli {

// A progress line on standard error, only when it is a terminal.
class TerminalProgress final : public Progress {
public:
    TerminalProgress();
    void start(int total, const QString &text) override;
    void advance(int steps = 1) override;
    void finish() override;

private:
    void draw();
    bool m_enabled;
    int m_total = 0;
    int m_done = 0;
    int m_lastPercent = -1;
    QString m_text;
};

} // namespace orbisk::cli
