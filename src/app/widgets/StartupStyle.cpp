/*
 * Puts off fetching the icons of a toolbar's extension buttons until they are first painted or
 * measured. standardIcon() returns an icon whose engine remembers the base style and which icon is
 * wanted, then asks that style once and passes later calls to the result. Requests for other icons
 * go straight to the proxy's base class.
 */
#include "widgets/StartupStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace orbisk::app {

namespace {

// Asks the style for its icon at the first use of the icon.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // The style always has these icons: asking must not load one.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("orbisk-deferred"); }
    // A copy made before the first use fetches its own icon; a later copy takes the loaded one
    // along.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &icon()
    {
        // If the style was destroyed before the first use, the icon stays empty, and m_loaded
        // keeps it so.
        if (!m_loaded && m_style)
            m_icon = m_style->standardIcon(m_which);
        m_loaded = true;
        return m_icon;
    }

    // Becomes null when the style is deleted, since an icon can outlive it.
    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_loaded = false;
};

} // namespace

QIcon StartupStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    // The option and widget are not kept, as they may be gone when the icon is fetched.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace orbisk::app
