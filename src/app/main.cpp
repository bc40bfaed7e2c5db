// orbisk: the league's desktop program.
#include "DisplayLocale.h"
#include "MainWindow.h"
#include "SingleInstance.h"
#include "widgets/StartupStyle.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// --help and --version answer without a window, so also where no display is.
bool asksForText(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "--help", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

void setNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("orbisk"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORBISK_VERSION));
}

} // namespace

int main(int argc, char **argv)
{
    using orbisk::app::StartOptions;
    if (asksForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        setNames();
        const StartOptions options = StartOptions::fromArguments(app.arguments());
        if (options.showHelp)
            std::fputs(qPrintable(options.helpText), stdout);
        else
            std::printf("Orbisk Statistik %s\n", ORBISK_VERSION);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setStyle(new orbisk::app::StartupStyle);
    setNames();
    // German formats and dialogs on any machine, unless the user's settings say otherwise.
    orbisk::app::ApplyDisplayLocale(app, orbisk::app::DisplayLocale());
    QApplication::setApplicationDisplayName(QStringLiteral("Orbisk Programm"));
    // The desktop entry's name, so that docks group the window with it.
    QGuiApplication::setDesktopFileName(QStringLiteral("orbisk"));
    const StartOptions options = StartOptions::fromArguments(app.arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "orbisk: %s (--help zeigt die Optionen)\n", qPrintable(options.error));
        return 2;
    }

    // A second copy ends silently, after asking the first one to come forward.
    orbisk::app::SingleInstance instance(QStringLiteral("orbisk"));
    if (!instance.isFirst()) {
        instance.notifyFirst();
        return 0;
    }

    orbisk::app::MainWindow window(options);
    instance.listen([&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.showMaximized();
    return app.exec();
}
