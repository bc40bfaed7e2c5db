#include "widgets/ProgressBarAdapter.h"

#include <QProgressBar>

#include <algorithm>

namespace orbisk::app {

void ProgressBarAdapter::start(int total, const QString &text)
{
    m_bar->setFormat(text.isEmpty() ? QStringLiteral("%p%") : text + QStringLiteral(" %p%"));
    show(0, total);
}

void ProgressBarAdapter::show(int position, int maximum)
{
    m_bar->setRange(0, std::max(1, maximum));
    m_bar->setValue(std::clamp(position, 0, m_bar->maximum()));
    m_bar->show();
    m_lastPercent = -1;
    repaintIfMoved();
}

void ProgressBarAdapter::advance(int steps)
{
    // The bar never goes beyond its maximum, whatever the steps add up to.
    m_bar->setValue(std::min(m_bar->maximum(), m_bar->value() + std::max(0, steps)));
    repaintIfMoved();
}

void ProgressBarAdapter::finish()
{
    m_bar->hide();
    m_bar->setFormat(QStringLiteral("%p%"));
}

void ProgressBarAdapter::repaintIfMoved()
{
    const int span = std::max(1, m_bar->maximum() - m_bar->minimum());
    const int percent = static_cast<int>(100LL * (m_bar->value() - m_bar->minimum()) / span);
    if (percent == m_lastPercent || !m_bar->isVisible())
        return;
    m_lastPercent = percent;
    // The work blocks the event loop; paint now so the user sees it move.
    m_bar->repaint();
}

} // namespace orbisk::app
