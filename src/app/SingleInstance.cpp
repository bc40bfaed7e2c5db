#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace orbisk::app {

SingleInstance::SingleInstance(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(name + QLatin1String(".lock")));
    // Zero: a lock whose owner is gone counts as stale at once.
    m_lock->setStaleLockTime(0);
    m_first = m_lock->tryLock(100);
}

} // namespace orbisk::app
