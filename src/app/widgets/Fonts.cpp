#include "widgets/Fonts.h"

#include <QStringList>

namespace orbisk::app {

namespace {

QFont makeFont(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QFont sansFont(int pixelSize, bool bold)
{
    return makeFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                     QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")},
                    pixelSize, bold);
}

QFont tahomaFont(int pixelSize, bool bold)
{
    return makeFont(
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")},
        pixelSize, bold);
}

QFont arialFont(int pixelSize, bool bold)
{
    return makeFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                     QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")},
                    pixelSize, bold);
}

QFont timesFont(int pixelSize, bool bold, bool italic, bool underline)
{
    QFont font = makeFont({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                           QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")},
                          pixelSize, bold);
    font.setStyleHint(QFont::Serif);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont gridFont(int pixelSize)
{
    return makeFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                     QStringLiteral("DejaVu Sans Condensed"),
                     QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Sans Serif")},
                    pixelSize, false);
}

} // namespace orbisk::app
