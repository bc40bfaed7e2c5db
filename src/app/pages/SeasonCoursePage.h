#pragma once

#include "grid/NamedRows.h"
#include "pages/ViewPage.h"
#include "rules/SeasonModel.h"

#include <QImage>

#include <map>

class QLabel;
class QLineSeries;
class QPushButton;
class QSlider;
class QTimer;

namespace orbisk::app {

class ChartWidget;
class GridWidget;

// The page of "Saisonverlauf": the places of every player day by day as lines, a slider (and
// "Abspielen") moving a marker through the match days, the table after the marked day beside
// the chart, and the places' grid below. A name clicked in either grid selects that player and
// his line stands out.
class SeasonCoursePage : public ViewPage {
    Q_OBJECT
public:
    SeasonCoursePage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    void fill(const ViewContext &context) override;
    void selectionChanged() override;
    QGraphicsView *chartView() const override;

    QSlider *slider() const { return m_slider; }
    QPushButton *playButton() const { return m_play; }
    GridWidget *standingsWidget() const { return m_standingsWidget; }
    GridWidget *placesWidget() const { return m_places; }
    ChartWidget *chartWidget() const { return m_chart; }
    const Grid &standings() const { return m_standings; }

protected:
    void showContent() override;

private:
    void showMatchday(int matchday);
    void togglePlay();
    void highlightSelected();

    SeasonModel m_model;
    PlayerNames m_names;
    Grid m_standings;
    ChartWidget *m_chart;
    QSlider *m_slider;
    QLabel *m_day;
    QPushButton *m_play;
    QTimer *m_timer;
    GridWidget *m_standingsWidget;
    GridWidget *m_places;
    QLineSeries *m_marker = nullptr;
    // The point marks of the lines faded out while a player is selected, to put back.
    std::map<QLineSeries *, QImage> m_hiddenMarks;
};

} // namespace orbisk::app
