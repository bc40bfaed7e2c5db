/*
 * Shows one player's photo, place, seasons and counters in labels that are made once and then
 * given new texts for each player. fill() makes the season rows before the base class builds the
 * content; showContent() adds rows where the content has more lines, writes the texts, loads the
 * pictures and adds the history lines under the counters. All geometry comes from
 * LayOutPlayerPage(), whose result place() applies after a resize or a change in the number of
 * rows. Labels are found by object name, so those names tie the view's content to the widgets.
 */
#include "pages/PlayerPage.h"

#include "store/Datenmodul.h"

#include "player/PlayerPageView.h"
#include "widgets/Fonts.h"
#include "widgets/PictureBox.h"

#include <QDir>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <iterator>

namespace orbisk::app {

namespace {

constexpr int kNameHeight = 64;
constexpr int kRightWidth = 708; // the page's width beside the photo
constexpr int kWidePage = 909;   // wider than this, the photo takes the rest
constexpr int kSeasonBoxTop = 50;
// "Tahoma" size 14 is 19 pixels; the wider stand-in faces get 17 so that the lines fit.
constexpr int kTextPixels = 17;
constexpr int kLabelHeight = 23;
// The season rows and the counters: first row's top, room below the last.
constexpr int kFirstRowTop = 10;
constexpr int kRowPitch = 30;
constexpr int kTightestPitch = 20;
constexpr int kSeasonsWidth = 590;
constexpr int kCountersWidth = 600;
// Standing side by side therefore needs a page of at least 590 + 600 + 1 + 120 = 1311 pixels.
constexpr int kLeastPhotoWidth = 120;
constexpr int kCounterRows = static_cast<int>(std::size(kPlayerCounters));
// The height the layout reserves for the fixed counters. The constructor's running top ends at the
// same value, as it also starts at kFirstRowTop and adds kRowPitch per counter.
constexpr int kCountersHeight = kFirstRowTop + kCounterRows * kRowPitch;

const ViewPicture *pictureOf(const View &view, const char *name)
{
    for (const ViewPicture &p : view.pictures) {
        if (p.name == QLatin1String(name))
            return &p;
    }
    return nullptr;
}

QScrollArea *scrollBox(QWidget *parent, const char *name)
{
    auto *box = new QScrollArea(parent);
    box->setObjectName(QLatin1String(name));
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

} // namespace

// Computes from numbers alone and touches no widget. A page 768 pixels high leaves a body of 704
// under the name and, below the line with place and total, a room of 654 for both boxes.
PlayerPageLayout LayOutPlayerPage(QSize page, int seasons, int widePhotoWidth)
{
    PlayerPageLayout layout;
    const int body = std::max(0, page.height() - kNameHeight);
    // Down to the last row's bottom, and a little room below it.
    const auto seasonsHeight = [seasons](int pitch) {
        // The pitch runs from top to top, hence seasons - 1: 25 seasons at 30 pixels need 10 + 24
        // * 30 + 23 + 4 = 757.
        return seasons > 0 ? kFirstRowTop + (seasons - 1) * pitch + kLabelHeight + 4 : kFirstRowTop;
    };
    const int room = std::max(0, body - kSeasonBoxTop);
    // Beside each other only where a photo remains; a narrower page scrolls the seasons.
    const bool tooLow = seasonsHeight(kRowPitch) + kCountersHeight > room;
    layout.sideBySide =
        tooLow && page.width() - (kSeasonsWidth + kCountersWidth + 1) >= kLeastPhotoWidth;
    if (!layout.sideBySide) {
        layout.photoWidth = widePhotoWidth;
        layout.rightWidth = kRightWidth;
        layout.seasonPanelHeight = seasonsHeight(kRowPitch);
        // When all fits, the box is as tall as its panel. Otherwise the counters keep their full
        // height and the seasons scroll in what is left, at least one label high.
        const int boxHeight =
            tooLow ? std::max(kLabelHeight, room - kCountersHeight) : layout.seasonPanelHeight;
        layout.seasonBox = QRect(0, kSeasonBoxTop, kRightWidth, boxHeight);
        // QRect::bottom() is the last pixel line inside the box, so + 1 starts the counters
        // directly under it.
        layout.counterBox = QRect(0, layout.seasonBox.bottom() + 1, kRightWidth,
                                  std::max(0, room - layout.seasonBox.height()));
        return layout;
    }
    // Beside each other: the rows close up as far as needed, the photo keeps what is left.
    const int fit =
        seasons > 1 ? (room - kFirstRowTop - kLabelHeight - 4) / (seasons - 1) : kRowPitch;
    // With a room of 654, 25 seasons give a fit of 617 / 24 = 25 and a panel of 637 pixels. 40
    // seasons give 15, which is raised to 20, and their panel of 817 scrolls; 10 seasons stay at
    // 30.
    layout.rowPitch = std::clamp(fit, kTightestPitch, kRowPitch);
    layout.rightWidth = kSeasonsWidth + kCountersWidth;
    layout.photoWidth = std::max(0, page.width() - layout.rightWidth - 1);
    layout.seasonPanelHeight = seasonsHeight(layout.rowPitch);
    layout.seasonBox = QRect(0, kSeasonBoxTop, kSeasonsWidth, room);
    layout.counterBox = QRect(kSeasonsWidth, kSeasonBoxTop, kCountersWidth, room);
    return layout;
}

// The initialisers depend on the order of the members in the class: m_right must exist before
// scrollBox() puts boxes into it. m_seasons starts without a parent and gets one through
// setWidget() below.
PlayerPage::PlayerPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : ViewPage(descriptor, host, parent), m_name(new QLabel(this)), m_photo(new PictureBox(this)),
      m_arrow(nullptr), m_right(new QWidget(this)),
      m_seasonBox(scrollBox(m_right, "TntScrollBox2")), m_seasons(new QWidget),
      m_counterBox(scrollBox(m_right, "TntScrollBox3"))
{
    m_name->setObjectName(QStringLiteral("lb_spielername"));
    m_name->setFont(tahomaFont(48));
    m_name->setAlignment(Qt::AlignCenter);
    m_photo->setObjectName(QStringLiteral("bild_spieler"));
    m_photo->setGrowToFit(true);
    m_right->setObjectName(QStringLiteral("Pn_Spieler_rechts"));

    makeLabel(m_right, QString(), 20, 10, 90)->setText(QStringLiteral("Platz:"));
    makeLabel(m_right, QStringLiteral("lbPlatz"), 100, 10, 40, true, Qt::AlignRight);
    m_arrow = new PictureBox(m_right);
    m_arrow->setObjectName(QStringLiteral("img_platz"));
    m_arrow->setGeometry(150, 6, 32, 32);
    makeLabel(m_right, QStringLiteral("lbPlatzvon"), 190, 10, 100);
    makeLabel(m_right, QString(), 330, 10, 190)->setText(QStringLiteral("Gesamtpunktzahl:"));
    makeLabel(m_right, QStringLiteral("lbPunktzahl"), 520, 10, 70, true, Qt::AlignRight);

    m_seasons->setObjectName(QStringLiteral("Pn_Spieler_saisons"));
    m_seasonBox->setWidget(m_seasons);

    auto *counters = new QWidget;
    counters->setObjectName(QStringLiteral("Pn_Spieler_zaehler"));
    int top = kFirstRowTop;
    for (const PlayerCounter &c : kPlayerCounters) {
        makeLabel(counters, QString(), 20, top, 230)->setText(QString::fromUtf8(c.caption));
        makeLabel(counters, QLatin1String(c.value), 250, top, 50, true, Qt::AlignRight);
        if (c.companion)
            makeLabel(counters, QLatin1String(c.companion), 310, top, 280);
        top += kRowPitch;
    }
    counters->resize(kCountersWidth - 10, kCountersHeight);
    m_counters = counters;
    // The history lines are stacked from this height on.
    m_countersHeight = top;
    m_counterBox->setWidget(counters);
    place();
}

QLabel *PlayerPage::makeLabel(QWidget *parent, const QString &name, int x, int y, int width,
                              bool maroon, Qt::Alignment align)
{
    auto *label = new QLabel(parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    label->setFont(tahomaFont(kTextPixels));
    label->setGeometry(x, y, width, kLabelHeight);
    label->setAlignment(align | Qt::AlignVCenter);
    if (maroon) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
        label->setPalette(palette);
    }
    return label;
}

// Makes the six labels at y 0 with their final x and width. Without a year the outer two stay
// unnamed, so label() cannot reach them and only showContent() writes to them.
void PlayerPage::addSeasonRow(const QString &year)
{
    // Placed by place(); right-aligned labels end at 200 and 445.
    std::array<QLabel *, 6> row{
        makeLabel(m_seasons, year.isEmpty() ? QString() : QStringLiteral("lbsaison") + year, 10, 0,
                  150),
        makeLabel(m_seasons, QString(), 145, 0, 55, true, Qt::AlignRight),
        makeLabel(m_seasons, QString(), 210, 0, 150),
        makeLabel(m_seasons, QString(), 360, 0, 60),
        makeLabel(m_seasons, QString(), 395, 0, 50, true, Qt::AlignRight),
        makeLabel(m_seasons, year.isEmpty() ? QString() : QStringLiteral("lbsaisongpunkte") + year,
                  455, 0, 120),
    };
    // A row may be added while the page is visible, and Qt keeps a child made then hidden until it
    // is shown.
    for (QLabel *label : row)
        label->show();
    m_rows.push_back(row);
}

void PlayerPage::createSeasonRows(const std::vector<int> &years)
{
    for (int year : years)
        addSeasonRow(QString::number(year));
    place();
}

void PlayerPage::fill(const ViewContext &context)
{
    // The season rows are made at the first fill; later seasons get rows as they come.
    if (seasonRowCount() == 0)
        createSeasonRows(context.reader().SeasonYears());
    ViewPage::fill(context);
}

void PlayerPage::showContent()
{
    const View &view = content();
    for (const ViewLabel &text : view.labels) {
        if (QLabel *target = label(text.name))
            target->setText(text.text);
    }
    // The season lines are taken from the first grid, whatever its name; the history grid is
    // looked up by name in showHistory().
    const Grid *lines = view.grids.empty() ? nullptr : &view.grids.front();
    const int count = lines ? lines->rowCount() : 0;
    while (seasonRowCount() < count)
        addSeasonRow(QString());
    // Runs over the rows made, not just count, so that rows left from a player with more seasons
    // are blanked.
    for (int k = 0; k < seasonRowCount(); ++k) {
        for (int c = 0; c < 6; ++c) {
            QLabel *cell = m_rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
            cell->setText(k < count && c < lines->columnCount() ? lines->text(c, k) : QString());
        }
    }
    // Rows just added still lie at y 0, and the panel's height depends on how many there are.
    place();
    // Each player starts at the top of his seasons.
    m_seasonBox->verticalScrollBar()->setValue(0);
    m_counterBox->verticalScrollBar()->setValue(0);

    const QDir league(leagueDir());
    const auto load = [&league](PictureBox *box, const ViewPicture *picture) {
        box->loadPicture(picture && !picture->path.isEmpty() ? league.filePath(picture->path)
                                                             : QString());
        box->setToolTip(picture ? picture->hint : QString());
    };
    load(m_photo, pictureOf(view, "bild_spieler"));
    load(m_arrow, pictureOf(view, "img_platz"));
    showHistory(view);
}

void PlayerPage::showHistory(const View &view)
{
    const Grid *figures = nullptr;
    for (const Grid &grid : view.grids) {
        if (grid.name == QLatin1String("Grid_Spieler_Historie"))
            figures = &grid;
    }
    // Heading rows are left out here and skipped again when the texts are read.
    const int rows = figures ? figures->rowCount() - figures->fixedRows : 0;
    while (static_cast<int>(m_history.size()) < rows) {
        // The third line, at index 2, starts at m_countersHeight + 10 + 60.
        const int top = m_countersHeight + 10 + kRowPitch * static_cast<int>(m_history.size());
        const auto k = QString::number(m_history.size() + 1);
        std::array<QLabel *, 3> line{
            makeLabel(m_counters, QStringLiteral("lbHistorie") + k, 20, top, 230),
            makeLabel(m_counters, QStringLiteral("lbHistorieWert") + k, 250, top, 50, true,
                      Qt::AlignRight),
            makeLabel(m_counters, QStringLiteral("lbHistorieWann") + k, 310, top, 280)};
        for (QLabel *label : line)
            label->show();
        m_history.push_back(line);
    }
    // Lines are added but not removed, so those beyond the current rows get an empty text.
    for (std::size_t i = 0; i < m_history.size(); ++i) {
        const int row = figures ? figures->fixedRows + static_cast<int>(i) : 0;
        for (int c = 0; c < 3; ++c)
            m_history[i][static_cast<std::size_t>(c)]->setText(
                static_cast<int>(i) < rows ? figures->text(c, row) : QString());
    }
    // The layout reckons with the fixed counters alone, so where the counter box is lower than
    // this panel the history lines are reached by scrolling.
    m_counters->resize(m_counters->width(),
                       m_countersHeight + 20 + kRowPitch * static_cast<int>(m_history.size()));
}

QLabel *PlayerPage::label(const QString &objectName) const
{
    // findChild() takes a null name as matching any label, so without this check an unnamed text
    // could land in an unrelated one.
    if (objectName.isEmpty())
        return nullptr;
    return findChild<QLabel *>(objectName);
}

// A k outside the rows made throws std::out_of_range.
const std::array<QLabel *, 6> &PlayerPage::seasonRow(int k) const
{
    return m_rows.at(static_cast<std::size_t>(k));
}

void PlayerPage::resizeEvent(QResizeEvent *event)
{
    ViewPage::resizeEvent(event);
    // At 1000 pixels the photo gets 1000 - 709 = 291. Up to 909 the last width stays, 393 at the
    // start. The layout uses this width only while the boxes are stacked; side by side it works
    // out its own.
    if (width() > kWidePage)
        m_photoWidth = width() - (kRightWidth + 1);
    place();
}

// Derives every position from the page size, the number of season rows and m_photoWidth, so it has
// to run after any of them changes.
void PlayerPage::place()
{
    m_layout = LayOutPlayerPage(size(), seasonRowCount(), m_photoWidth);
    m_name->setGeometry(0, 0, width(), kNameHeight);
    const int body = std::max(0, height() - kNameHeight);
    m_photo->setGeometry(0, kNameHeight, m_layout.photoWidth, body);
    m_right->setGeometry(m_layout.photoWidth + 1, kNameHeight, m_layout.rightWidth, body);
    m_seasonBox->setGeometry(m_layout.seasonBox);
    m_seasons->resize(m_layout.seasonBox.width() - 10, m_layout.seasonPanelHeight);
    for (std::size_t k = 0; k < m_rows.size(); ++k) {
        const int top = kFirstRowTop + static_cast<int>(k) * m_layout.rowPitch;
        // Only the height on the panel changes; x stays as addSeasonRow() set it.
        for (QLabel *label : m_rows[k])
            label->move(label->x(), top);
    }
    m_counterBox->setGeometry(m_layout.counterBox);
}

} // namespace orbisk::app
