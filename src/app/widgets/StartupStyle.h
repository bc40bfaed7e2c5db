#pragma once

#include <QProxyStyle>

namespace orbisk::app {

// The platform's style with one change for the start: the menu bar's overflow icon is loaded
// when it is first drawn. Loaded at once, it makes Qt load every image-format plugin while the
// window is still being built.
class StartupStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace orbisk::app
