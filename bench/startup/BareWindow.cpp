// The reference for the desktop program's start-up: a Qt window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Orbisk"));
    label.setWindowTitle(QStringLiteral("Bare Window"));
    label.resize(1110, 834);
    label.show();
    return app.exec();
}
