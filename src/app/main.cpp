// orbisk: the league's desktop program.
#include "MainWindow.h"
#include "SingleInstance.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbisk Programm"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orbisk Programm"));
    QApplication::setApplicationVersion(QStringLiteral(ORBISK_VERSION));

    // A second copy ends silently, after asking the first one to come forward.
    orbisk::app::SingleInstance instance(QStringLiteral("orbisk"));
    if (!instance.isFirst()) {
        instance.notifyFirst();
        return 0;
    }

    orbisk::app::MainWindow window(orbisk::app::StartOptions::fromArguments(app.arguments()));
    instance.listen([&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.showMaximized();
    return app.exec();
}
