/*
 * Turns season table names into checkable menu entries and keeps its own list of them, so that
 * clearing, unticking and the lookup by year leave the menu's other actions alone. build() appends
 * to that list, so clear() has to run before a second build.
 */
#include "menus/SeasonMenu.h"

#include "SeasonYear.h"

#include <QAction>
#include <QMenu>

namespace orbisk::app {

SeasonMenu::SeasonMenu(QMenu *menu, QObject *parent) : QObject(parent), m_menu(menu) {}

void SeasonMenu::build(const QStringList &tables)
{
    for (qsizetype i = 0; i < tables.size(); ++i) {
        // Statistic and fixed tables are not seasons; neither is a number outside the years.
        if (!isSeasonYear(tables[i]))
            continue;
        const int year = tables[i].toInt();
        QAction *entry = m_menu->addAction(seasonCaption(year));
        entry->setObjectName(QStringLiteral("Saison") + tables[i]);
        entry->setData(year);
        entry->setCheckable(true);
        // The index counts table names, not entries: if the first name is skipped above, no entry
        // starts ticked.
        entry->setChecked(i == 0);
        connect(entry, &QAction::triggered, this,
                [this, entry, year] { emit picked(entry, year); });
        m_entries << entry;
    }
}

QList<QAction *> SeasonMenu::entries() const
{
    return m_entries;
}

QAction *SeasonMenu::entryOf(int year) const
{
    for (QAction *entry : entries()) {
        if (entry->data().toInt() == year)
            return entry;
    }
    return nullptr;
}

void SeasonMenu::clear()
{
    for (QAction *entry : std::as_const(m_entries)) {
        m_menu->removeAction(entry);
        delete entry;
    }
    // The pointers dangle after the deletes, and entries() and entryOf() read this list.
    m_entries.clear();
}

void SeasonMenu::uncheckAll()
{
    for (QAction *entry : entries())
        entry->setChecked(false);
}

} // namespace orbisk::app
