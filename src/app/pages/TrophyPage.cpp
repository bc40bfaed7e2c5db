/*
 * Builds a page with a large picture above a strip of thumbnails on the left and three framed
 * groups on the right. The constructor makes the lasting frame; fill reads the league folder, and
 * showTrophies rebuilds the thumbnails, the technical rows and the names. Mouse events end in
 * showPicture, which loads the large picture. m_shown remembers the trophy to come back to, and
 * pointing at a name leaves it untouched.
 */
#include "pages/TrophyPage.h"

#include "league/HonoursSettings.h"
#include "pages/PageHost.h"

#include "widgets/Fonts.h"
#include "widgets/MousePanel.h"
#include "widgets/PictureBox.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbisk::app {

namespace {

constexpr int kTextPixels = 16;

QLabel *text(QWidget *parent, const QString &caption, int x, int y, int width = 180)
{
    auto *label = new QLabel(caption, parent);
    label->setFont(tahomaFont(kTextPixels));
    label->setGeometry(x, y, width, 22);
    return label;
}

QGroupBox *group(QWidget *parent, const QString &title, const QRect &geometry)
{
    auto *box = new QGroupBox(title, parent);
    box->setFont(tahomaFont(kTextPixels, true));
    box->setGeometry(geometry);
    return box;
}

} // namespace

// m_large and m_strip start without a parent and get one when the layouts take them in. The two
// groups start as null because they are made inside `right`, which exists only in the body. The
// right column keeps its 534 pixels and the left one takes the rest.
TrophyPage::TrophyPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : ViewPage(descriptor, host, parent), m_large(new PictureBox), m_strip(new QWidget),
      m_technical(nullptr), m_people(nullptr)
{
    auto *left = new QWidget;
    left->setObjectName(QStringLiteral("TntPanel14"));
    m_large->setObjectName(QStringLiteral("ImagePokal"));
    m_large->setGrowToFit(true);
    m_strip->setObjectName(QStringLiteral("TntPanel15"));
    m_strip->setFixedHeight(80);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(m_large, 1);
    leftLayout->addWidget(m_strip);

    auto *right = new QWidget;
    right->setObjectName(QStringLiteral("Panel9"));
    right->setFixedWidth(534);
    auto *title = new QLabel(QStringLiteral("Pokal"), right);
    title->setObjectName(QStringLiteral("lbPokal"));
    title->setFont(tahomaFont(96, true));
    title->setGeometry(16, 8, 500, 120);
    m_technical = group(right, QStringLiteral("Technische Angaben"), QRect(16, 140, 500, 110));
    m_technical->setObjectName(QStringLiteral("gbTechnik"));
    m_people = group(right, QStringLiteral("Mitwirkende"), QRect(16, 262, 500, 176));
    m_people->setObjectName(QStringLiteral("gbMitwirkende"));
    auto *winners = group(right, QStringLiteral("Sieger"), QRect(16, 450, 500, 66));
    text(winners, QStringLiteral("Ahnengallerie:"), 16, 30);
    auto *gallery = new QPushButton(QStringLiteral("»"), winners);
    gallery->setObjectName(QStringLiteral("TntButton1"));
    gallery->setFont(tahomaFont(kTextPixels, true));
    gallery->setGeometry(200, 28, 40, 26);
    connect(gallery, &QPushButton::clicked, this, &TrophyPage::galleryRequested);
    // The page listens to its own signal: the click emits galleryRequested, and this handler has
    // the host show the view with the gallery layout.
    connect(this, &TrophyPage::galleryRequested, this,
            [this] { this->host().showView(ViewWithLayout(ViewLayout::Gallery).slug); });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(left, 1);
    layout->addWidget(right);
}

// The base version is not called, as there is no View to build here; setFilled raises the flag
// that hasContent reports.
void TrophyPage::fill(const ViewContext &context)
{
    showTrophies(BuildTrophyContent(context.leagueDir, readHonoursSettings(context.leagueDir)),
                 context.leagueDir);
    setFilled();
}

void TrophyPage::picked(int)
{
    resetShownTrophy();
}

void TrophyPage::showTrophies(const TrophyContent &content, const QString &leagueDir)
{
    m_content = content;
    m_leagueDir = leagueDir;
    // Only direct children are listed: deleting a widget deletes its own children too, so a nested
    // one in the list would be deleted twice. The strip and the groups themselves stay.
    qDeleteAll(m_strip->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    qDeleteAll(m_technical->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    qDeleteAll(m_people->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));

    const auto thumbnail = [this](QWidget *parent, const TrophyPicture &trophy, const QRect &at) {
        auto *image = new MouseImage(parent);
        image->setObjectName(trophy.objectName);
        image->setGeometry(at);
        // QDir::filePath of an empty name gives the folder itself, so an empty name is passed on
        // as an empty path.
        image->loadPicture(trophy.picture.isEmpty() ? QString()
                                                    : QDir(m_leagueDir).filePath(trophy.picture));
        const QString name = trophy.objectName;
        connect(image, &MouseImage::mouseEnter, this, [this, name] { showTrophy(name); });
        // A child added to a parent that is already visible stays hidden until shown, which
        // matters when an open page is filled again.
        image->show();
    };
    // Steps of 80 for 70-pixel pictures leave gaps of 10: the first stands at 80 - 70 = 10, the
    // second at 90.
    for (std::size_t i = 0; i < m_content.strip.size(); ++i)
        thumbnail(m_strip, m_content.strip[i], QRect(80 * static_cast<int>(i + 1) - 70, 5, 70, 70));
    // The drawings stand inside the group's frame, right of the longest value.
    for (std::size_t i = 0; i < m_content.drawings.size(); ++i)
        thumbnail(m_technical, m_content.drawings[i],
                  QRect(400 + 45 * static_cast<int>(i), 30, 35, 35));
    // Rows start at 28, 52 and 76; the third ends at 98 in a group 110 high, so a fourth would be
    // cut off.
    int top = 28;
    for (const auto &[caption, value] : m_content.technical) {
        text(m_technical, caption, 16, top, 110)->show();
        text(m_technical, value, 130, top)->show();
        top += 24;
    }

    top = 24;
    for (std::size_t i = 0; i < m_content.people.size(); ++i) {
        const TrophyPerson &person = m_content.people[i];
        text(m_people, person.role, 16, top)->show();
        auto *name = new MousePanel(m_people);
        name->setObjectName(QStringLiteral("lbMitwirkender%1").arg(i + 1));
        name->setText(person.name);
        name->setFont(tahomaFont(kTextPixels));
        name->setGeometry(200, top, 280, 22);
        if (person.pointable) {
            const QString picture = person.picture;
            connect(name, &MousePanel::mouseEnter, this, [this, picture] { showPicture(picture); });
            // m_shown is read when the pointer leaves, not when the label is made, so the page
            // returns to the trophy last pointed at.
            connect(name, &MousePanel::mouseLeave, this,
                    [this] { showPicture(m_content.trophyPicture(m_shown)); });
        }
        name->show();
        top += 24;
    }
    m_shown = m_content.firstTrophy;
    showPicture(m_content.trophyPicture(m_shown));
}

void TrophyPage::showTrophy(const QString &objectName)
{
    m_shown = objectName;
    showPicture(m_content.trophyPicture(m_shown));
}

void TrophyPage::showPicture(const QString &picture)
{
    m_large->loadPicture(picture.isEmpty() ? QString() : QDir(m_leagueDir).filePath(picture));
}

void TrophyPage::resetShownTrophy()
{
    m_shown = m_content.firstTrophy;
}

MouseImage *TrophyPage::thumbnail(const QString &objectName) const
{
    return findChild<MouseImage *>(objectName);
}

// Labels are numbered from 1 and `index` from 0: index 0 finds lbMitwirkender1. The result is null
// when there is no such row.
MousePanel *TrophyPage::nameLabel(int index) const
{
    return m_people->findChild<MousePanel *>(QStringLiteral("lbMitwirkender%1").arg(index + 1));
}

} // namespace orbisk::app
