/*
 * Builds a web site in a temporary folder beside its target and moves it into place at the end.
 * The constructor vets the target and creates that folder, write() and copy() fill it, and
 * commit() adds the marker and swaps the folders. m_new owns the temporary folder and deletes it
 * on destruction, so an Error thrown midway takes the half-built site with it. commit() can
 * release m_new, which pathOf() dereferences, so it has to be the last call.
 */
#include "site/SiteFolder.h"

#include "Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>

namespace orbisk {

namespace {

Error writeError(const QString &what, const QString &reason)
{
    // Both values go in with one arg() call, so a "%2" inside a path is not taken for the second
    // placeholder.
    return Error(Error::Kind::File,
                 QStringLiteral("Die Webseite konnte nicht geschrieben werden: %1 (%2).")
                     .arg(QDir::toNativeSeparators(what), reason));
}

bool isWithin(const QString &path, const QString &folder)
{
    // The added slash keeps "/srv/liga2" from counting as inside "/srv/liga". For the root it
    // would give "//", which matches nothing, so the constructor tests for the root itself.
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Renames with the system's own call, so that its reason can be told.
void renameOrThrow(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw writeError(to, QString::fromLocal8Bit(std::strerror(errno)));
}

// Exchanges two folders in one step where the system can; false where it cannot.
bool exchange(const QString &a, const QString &b)
{
#ifdef RENAME_EXCHANGE
    const QByteArray from = QFile::encodeName(a);
    const QByteArray to = QFile::encodeName(b);
    // Any failure counts as "cannot", so commit() then falls back to plain renames.
    return renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0;
#else
    Q_UNUSED(a);
    Q_UNUSED(b);
    return false;
#endif
}

} // namespace

QString SiteFolder::markerName()
{
    return QStringLiteral(".orbisk-site");
}

SiteFolder::SiteFolder(const QString &target, const QString &leagueDir)
{
    if (target.trimmed().isEmpty())
        throw Error(Error::Kind::Input, QStringLiteral("Für die Webseite fehlt der Zielordner."));
    // Cleaning drops a trailing slash: "/srv/www/" becomes "/srv/www", whose parent "/srv" and
    // name "www" are needed below.
    m_target = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    const QFileInfo info(m_target);
    const QString canonicalTarget = info.exists() ? info.canonicalFilePath() : m_target;
    const QString league = QFileInfo(leagueDir).canonicalFilePath();
    // Canonical paths see through symbolic links. A target that does not exist yet cannot hold the
    // league. Only a target equal to or above the league is refused; one inside the league folder
    // passes.
    if (QDir(m_target).isRoot() || (!league.isEmpty() && isWithin(league, canonicalTarget)))
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Webseite kann nicht nach %1 geschrieben werden: der Ordner "
                                   "enthält die Liga. Bitte einen eigenen Ordner wählen.")
                        .arg(QDir::toNativeSeparators(m_target)));
    if (info.exists()) {
        // isDir() follows links, hence the second test: a rename would act on the link and not on
        // the folder behind it.
        if (!info.isDir() || info.isSymLink())
            throw Error(Error::Kind::Input,
                        QStringLiteral("%1 ist kein Ordner; die Webseite braucht einen Ordner.")
                            .arg(QDir::toNativeSeparators(m_target)));
        const QDir dir(m_target);
        // Hidden and system entries count too, so a folder holding just a dot file is not empty.
        const bool empty =
            dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                .isEmpty();
        if (!empty && !QFileInfo(dir.filePath(markerName())).isFile())
            throw Error(Error::Kind::Input,
                        QStringLiteral("Der Ordner %1 ist nicht leer und enthält keine mit Orbisk "
                                       "geschriebene Webseite; bitte einen leeren oder neuen "
                                       "Ordner wählen.")
                            .arg(QDir::toNativeSeparators(m_target)));
    }
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent))
        throw writeError(parent, QStringLiteral("Ordner nicht angelegt"));
    m_new = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/.") + info.fileName() +
                                            QStringLiteral(".neu-XXXXXX"));
    if (!m_new->isValid())
        throw writeError(parent, m_new->errorString());
    // A temporary folder is its owner's alone; a web site is read by the web server.
    QFile::setPermissions(m_new->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                             QFile::ExeOther);
}

SiteFolder::~SiteFolder() = default;

QString SiteFolder::pathOf(const QString &relative) const
{
    return m_new->path() + QLatin1Char('/') + relative;
}

void SiteFolder::write(const QString &relative, const QByteArray &data)
{
    const QString path = pathOf(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The flush brings out a buffered write error, such as a full disk, while it can still be
    // reported. A folder that could not be made shows up as a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush())
        throw writeError(path, file.errorString());
}

void SiteFolder::copy(const QString &source, const QString &relative)
{
    const QString path = pathOf(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(source);
    // QFile::copy() never overwrites, so copying twice to the same `relative` throws.
    if (!file.copy(path))
        throw writeError(source, file.errorString());
}

void SiteFolder::commit()
{
    // Without the marker the next run would refuse this folder as not its own.
    write(markerName(), QByteArrayLiteral("Orbisk Statistik\n"));
    const QString fresh = m_new->path();
    if (!QFileInfo::exists(m_target)) {
        renameOrThrow(fresh, m_target);
        // Set only after the rename has worked, so that a failed one still cleans up the new
        // folder.
        m_new->setAutoRemove(false);
        return;
    }
    // The old site takes the new folder's place and goes with it.
    if (exchange(fresh, m_target)) {
        m_new.reset();
        return;
    }
    QTemporaryDir old(QFileInfo(m_target).absolutePath() + QStringLiteral("/.") +
                      QFileInfo(m_target).fileName() + QStringLiteral(".alt-XXXXXX"));
    if (!old.isValid())
        throw writeError(m_target, old.errorString());
    // The old site is parked inside `old`, whose destructor deletes it at the end of this
    // function.
    const QString parked = old.path() + QStringLiteral("/site");
    renameOrThrow(m_target, parked);
    try {
        renameOrThrow(fresh, m_target);
    } catch (const Error &) {
        // The move back has to happen before `old` is destroyed, because that deletes whatever is
        // parked in it.
        std::rename(QFile::encodeName(parked).constData(), QFile::encodeName(m_target).constData());
        throw;
    }
    m_new->setAutoRemove(false);
}

} // namespace orbisk
