/*
 * Fills a menu with one checkable entry per player and finds entries again by going through the
 * menu's actions, with no second list to keep in step. Each entry carries the plain name as data
 * and the PlayerMenuKey() of it as object name.
 */
#include "menus/PlayerMenu.h"

#include "player/PlayerMenuKey.h"

#include <QAction>
#include <QMenu>

namespace orbisk::app {

PlayerMenu::PlayerMenu(QMenu *menu, QObject *parent) : QObject(parent), m_menu(menu) {}

// Appends to what is there; without clear() first, a second call would list names twice.
void PlayerMenu::build(const QStringList &names)
{
    for (const QString &name : names) {
        // "&" in a name is drawn, not taken as an accelerator.
        QString caption = name;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction *entry = m_menu->addAction(caption);
        entry->setObjectName(PlayerMenuKey(name));
        entry->setData(name);
        entry->setCheckable(true);
        // triggered comes from a user's choice, not from setChecked(), so tick() and uncheckAll()
        // do not emit picked.
        connect(entry, &QAction::triggered, this, [this, entry] { emit picked(nameOf(entry)); });
    }
}

QList<QAction *> PlayerMenu::entries() const
{
    QList<QAction *> list;
    for (QAction *action : m_menu->actions()) {
        if (!action->isSeparator())
            list.append(action);
    }
    return list;
}

QString PlayerMenu::nameOf(const QAction *entry)
{
    return entry->data().toString();
}

void PlayerMenu::clear()
{
    m_menu->clear();
}

void PlayerMenu::uncheckAll()
{
    for (QAction *entry : entries())
        entry->setChecked(false);
}

// An exact name wins over a shared key; failing that, the first entry with the key is returned.
QAction *PlayerMenu::find(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const QString key = PlayerMenuKey(name);
    QAction *byKey = nullptr;
    for (QAction *entry : entries()) {
        if (entry->objectName().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (nameOf(entry) == name)
            return entry;
        if (!byKey)
            byKey = entry;
    }
    return byKey;
}

void PlayerMenu::tick(const QString &name)
{
    // Cleared first, so an unknown name leaves nothing ticked.
    uncheckAll();
    if (QAction *entry = find(name))
        entry->setChecked(true);
}

} // namespace orbisk::app
