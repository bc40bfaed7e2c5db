#pragma once

#include <QString>

namespace orbisk {

// Long work reports here: the window feeds its progress bar, the command-line tool a line.
class Progress {
public:
    virtual ~Progress() = default;
    // Starts a phase of `total` steps with a short description.
    virtual void start(int total, const QString &text) = 0;
    // Advances by `steps`.
    virtual void advance(int steps = 1) = 0;
    virtual void finish() = 0;
};

// Ignores everything; for callers that do not show progress.
class NoProgress final : public Progress {
public:
    void start(int, const QString &) override {}
    void advance(int) override {}
    void finish() override {}
};

} // namespace orbisk
