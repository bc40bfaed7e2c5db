#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

#include "pages/PageHost.h"
#include "views/ViewRegistry.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace orbisk::test {

// The window's side of a page shown on its own: the selection, and the views asked for.
class StubHost final : public app::PageHost {
public:
    app::SelectionState state;
    QStringList shownViews;

    const app::SelectionState &selection() const override { return state; }
    void selectPlayer(int row, const QString &name) override
    {
        state.selectedRow = row;
        state.selectedPlayerName = name;
    }
    void setSelectedRow(int row) override { state.selectedRow = row; }
    void clearSelection() override { state = {}; }
    void refill(app::ViewPage &) override {}
    void showView(const QString &slug) override { shownViews << slug; }
};

// The registry's view of a slug.
inline const ViewDescriptor &viewNamed(const char *slug)
{
    return *FindView(QString::fromLatin1(slug));
}

// A small real picture at `relative` below `dir`, folders created as needed.
inline void writePicture(const QString &dir, const char *relative, QColor colour = Qt::darkRed)
{
    const QString path = QDir(dir).filePath(QString::fromUtf8(relative));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "JPG")) << relative;
}

// The pointer enters / leaves a widget, as the window system reports it.
inline void pointerEnters(QWidget *widget)
{
    const QPointF inside(2, 2);
    QEnterEvent event(inside, widget->mapTo(widget->window(), inside), widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &event);
}

inline void pointerLeaves(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// The file name a picture box shows, or "" when it is empty.
template <typename Box> QString shownFile(const Box *box)
{
    return box->picture().isNull() ? QString() : QFileInfo(box->picturePath()).fileName();
}

} // namespace orbisk::test
