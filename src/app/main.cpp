// orbisk: the league's desktop program.
#include "MainWindow.h"
#include "SingleInstance.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbisk Programm"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orbisk Programm"));

    // A second copy ends silently.
    orbisk::app::SingleInstance instance(QStringLiteral("orbisk"));
    if (!instance.isFirst())
        return 0;

    orbisk::app::MainWindow window(orbisk::app::StartOptions::fromArguments(app.arguments()));
    window.show();
    return app.exec();
}
