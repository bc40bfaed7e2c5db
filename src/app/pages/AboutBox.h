#pragma once

#include "extras/AboutInfo.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace orbisk::app {

class MousePanel;

// The about box "Info": product name, version, legal notice and the league's web address as
// a link, bold while the pointer is on it, opened in the desktop's default browser on a click.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(const AboutInfo &info, QWidget *parent = nullptr);

    // How a click opens the address; the desktop's default browser unless replaced.
    using UrlOpener = std::function<bool(const QUrl &)>;
    void setUrlOpener(UrlOpener opener) { m_open = std::move(opener); }

    MousePanel *webLink() const { return m_link; } // Label1
    QLabel *label(const QString &objectName) const;
    QPushButton *okButton() const { return m_ok; }

private:
    void openLink();

    MousePanel *m_link;
    QPushButton *m_ok;
    UrlOpener m_open;
};

} // namespace orbisk::app
