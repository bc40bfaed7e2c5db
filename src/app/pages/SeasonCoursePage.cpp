/*
 * Plays a season back day by day: the slider's value is the one source of the day shown, and
 * dragging it or letting the timer advance it leads to showMatchday. That method rebuilds the
 * standings from the stored season model and moves the marker line in the chart. showContent
 * resets playback, slider and marker for new content and starts at the last played day.
 * Independently of the day, highlightSelected restyles the chart's lines for the player selected
 * in the host.
 */
#include "pages/SeasonCoursePage.h"

#include "history/SeasonCourseView.h"
#include "pages/AllTimeGridPage.h"
#include "pages/PageHost.h"
#include "widgets/ChartWidget.h"
#include "widgets/GridWidget.h"

#include <QChart>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

namespace orbisk::app {

namespace {

constexpr int kPlayInterval = 700; // milliseconds per match day

} // namespace

SeasonCoursePage::SeasonCoursePage(const ViewDescriptor &descriptor, PageHost &host,
                                   QWidget *parent)
    : ViewPage(descriptor, host, parent), m_chart(new ChartWidget(this)),
      m_slider(new QSlider(Qt::Horizontal, this)), m_day(new QLabel(this)),
      m_play(new QPushButton(QStringLiteral("Abspielen"), this)), m_timer(new QTimer(this)),
      m_standingsWidget(new GridWidget(host.selection(), this)),
      m_places(new GridWidget(host.selection(), this))
{
    m_chart->setObjectName(descriptor.charts.value(0));
    m_chart->chart()->legend()->hide();
    m_places->setObjectName(descriptor.grids.value(0));
    m_slider->setObjectName(QStringLiteral("slSpieltag"));
    m_slider->setPageStep(1);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_play->setObjectName(QStringLiteral("btAbspielen"));
    m_day->setMinimumWidth(110);
    m_timer->setInterval(kPlayInterval);

    auto *controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Spieltag:"), this));
    controls->addWidget(m_slider, 1);
    controls->addWidget(m_day);
    controls->addWidget(m_play);
    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_chart, 1);
    leftLayout->addLayout(controls);

    auto *top = new QSplitter(Qt::Horizontal, this);
    top->addWidget(left);
    top->addWidget(m_standingsWidget);
    top->setStretchFactor(0, 3);
    top->setStretchFactor(1, 1);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(top);
    split->addWidget(m_places);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(split);

    connect(m_slider, &QSlider::valueChanged, this, &SeasonCoursePage::showMatchday);
    connect(m_play, &QPushButton::clicked, this, &SeasonCoursePage::togglePlay);
    // The end is noticed one tick after the last day is reached, when togglePlay finds the timer
    // active and stops it. With 34 days, starting from 1, the 33rd tick shows day 34 and the 34th
    // ends the playback. A slider dragged meanwhile just continues from its new place.
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_slider->value() >= m_slider->maximum())
            togglePlay();
        else
            m_slider->setValue(m_slider->value() + 1);
    });
    for (GridWidget *grid : {m_standingsWidget, m_places}) {
        connect(grid, &GridWidget::cellClicked, this, [this, grid](int column, int row) {
            AllTimeGridClick(this->host(), *grid, column, row);
        });
    }
}

void SeasonCoursePage::fill(const ViewContext &context)
{
    // The table of any match day comes from the season the view was built from.
    if (context.season)
        m_model = *context.season;
    // showContent and showMatchday read the model and the names, so both are stored before the
    // base class takes over.
    m_names = context.names;
    ViewPage::fill(context);
}

void SeasonCoursePage::showContent()
{
    m_timer->stop();
    m_play->setText(QStringLiteral("Abspielen"));
    const View &view = content();
    m_places->setGrid(view.grids.empty() ? nullptr : &view.grids.front());
    // showMatchday makes a new marker when this is null; the old pointer must not outlive the
    // lines that setChart replaces.
    m_marker = nullptr;
    m_hiddenMarks.clear(); // the lines are made anew
    if (!view.charts.empty())
        m_chart->setChart(view.charts.front());
    const int days = m_model.playedMatchdays();
    // Changing range and value would emit valueChanged and run showMatchday halfway through. The
    // explicit call below runs it once, also when the value stays the same and no signal would
    // come.
    m_slider->blockSignals(true);
    // Without a played day the slider is fixed at 0, which showMatchday shows as "kein Spieltag"
    // with an empty marker.
    m_slider->setRange(days > 0 ? 1 : 0, days);
    m_slider->setValue(days);
    m_slider->blockSignals(false);
    m_slider->setEnabled(days > 1);
    m_play->setEnabled(days > 1);
    showMatchday(days);
    // The new lines carry their original pens, so the highlight has to be applied again.
    highlightSelected();
}

void SeasonCoursePage::showMatchday(int matchday)
{
    // The result is kept in a member because the grid widget is handed its address and goes on
    // using it.
    m_standings = SeasonCourseStandings(m_model, m_names, matchday);
    m_standingsWidget->setGrid(&m_standings);
    m_standingsWidget->setMinimumWidth(m_standingsWidget->contentWidth());
    m_day->setText(matchday > 0 ? QStringLiteral("%1. Spieltag").arg(matchday)
                                : QStringLiteral("kein Spieltag"));
    // The marker: a vertical line through the chart at the match day.
    QChart *chart = m_chart->chart();
    if (!m_marker) {
        m_marker = new QLineSeries(chart);
        m_marker->setObjectName(QStringLiteral("Marker"));
        m_marker->setPen(QPen(QColor(128, 0, 0), 3));
        // A series must belong to the chart before axes can be attached to it; the chart also
        // takes ownership here.
        chart->addSeries(m_marker);
        m_marker->attachAxis(m_chart->horizontalAxis());
        m_marker->attachAxis(m_chart->verticalAxis());
    }
    m_marker->clear();
    if (matchday > 0) {
        // Two points with the same x make the vertical line: day 12 runs from (12, min) to (12,
        // max) of the value axis.
        m_marker->append(matchday, m_chart->verticalAxis()->min());
        m_marker->append(matchday, m_chart->verticalAxis()->max());
    }
}

void SeasonCoursePage::togglePlay()
{
    if (m_timer->isActive()) {
        m_timer->stop();
        m_play->setText(QStringLiteral("Abspielen"));
        return;
    }
    // Starting at the last day begins again from the first; the slider's signal updates table and
    // marker at once.
    if (m_slider->value() >= m_slider->maximum())
        m_slider->setValue(m_slider->minimum());
    m_play->setText(QStringLiteral("Anhalten"));
    m_timer->start();
}

void SeasonCoursePage::selectionChanged()
{
    m_standingsWidget->selectionChanged();
    m_places->selectionChanged();
    highlightSelected();
}

void SeasonCoursePage::highlightSelected()
{
    const QString selected = host().selection().selectedPlayerName;
    for (QLineSeries *line : m_chart->lineSeries()) {
        // The marker is a line series too, and without a player's name it would be faded like an
        // unselected line.
        if (line == m_marker)
            continue;
        QPen pen = line->pen();
        const bool chosen = !selected.isEmpty() && line->name() == selected;
        // With no player selected no line is chosen or faded: all get width 2 and full opacity.
        const bool faded = !selected.isEmpty() && !chosen;
        pen.setWidthF(chosen ? 5 : 2);
        QColor colour = pen.color();
        colour.setAlpha(faded ? 60 : 255);
        pen.setColor(colour);
        line->setPen(pen);
        // The marks of a faded line would cover the chosen one.
        const auto hidden = m_hiddenMarks.find(line);
        // The saved image guards against a second call: a line already faded has an empty marker,
        // which must not replace the stored one.
        if (faded && hidden == m_hiddenMarks.end()) {
            m_hiddenMarks.emplace(line, line->lightMarker());
            line->setLightMarker(QImage());
            line->setPointsVisible(false);
        } else if (!faded && hidden != m_hiddenMarks.end()) {
            // The image is put back before the erase, which invalidates the iterator.
            line->setLightMarker(hidden->second);
            line->setPointsVisible(true);
            m_hiddenMarks.erase(hidden);
        }
    }
}

QGraphicsView *SeasonCoursePage::chartView() const
{
    return m_chart;
}

} // namespace orbisk::app
