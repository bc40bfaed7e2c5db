#pragma once

#include "grid/Grid.h"
#include "views/ViewRegistry.h"

#include <QWidget>

class QGraphicsView;

namespace orbisk::app {

class PageHost;

// The page of one view in the page control "Saisons". The window fills it with the content the
// view's builder computes and tells it when it is picked; the page shows the content and owns
// the clicks on its grids. Pages whose view has a chart can show it in place of the grid
// (Bt_Grafik).
class ViewPage : public QWidget {
    Q_OBJECT
public:
    ViewPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    const ViewDescriptor &descriptor() const { return m_descriptor; }

    // Builds and shows the view's content for `context` (the store, the season, the league
    // folder). Pages whose content is no grid view (the honours) build their own from it.
    virtual void fill(const ViewContext &context);
    // Shows freshly built content (rows in built order, no sort).
    virtual void setContent(View content);
    bool hasContent() const { return m_hasContent; }
    const View &content() const { return m_content; }
    // The page's own part of the builder's context (the height the view is laid out for).
    virtual void prepareContext(ViewContext &) const {}

    // After the menu pick, before the page is shown: the row order of the pick and the
    // selection found again. `argument` is the menu entry's.
    virtual void picked(int argument);
    // SelectedRow or SelectedPlayerName changed: repaint the highlight.
    virtual void selectionChanged() {}

    virtual bool hasChart() const { return false; }
    virtual void setChartShown(bool) {}
    virtual bool chartShown() const { return false; }
    // The chart, for its print preview; null for a page without one.
    virtual QGraphicsView *chartView() const { return nullptr; }
    // bt_Abstand on a page showing its chart: the new caption of the button; empty when the
    // page has no such switch.
    virtual QString flipChartRange() { return {}; }
    // bt_Abstand's caption for the range the chart shows now; empty without such a switch.
    virtual QString chartRangeCaption() const { return {}; }

signals:
    void filled();

protected:
    PageHost &host() const { return m_host; }
    // The league folder of the last fill: where the pictures are.
    const QString &leagueDir() const { return m_leagueDir; }
    // For pages that fill without a View: what they show is current from now on.
    void setFilled() { m_hasContent = true; }
    // The content, for pages that reorder its rows.
    View &mutableContent() { return m_content; }
    // Hook for pages that show content: called by setContent after it is stored.
    virtual void showContent() {}

private:
    const ViewDescriptor &m_descriptor;
    PageHost &m_host;
    View m_content;
    bool m_hasContent = false;
    QString m_leagueDir;
};

} // namespace orbisk::app
