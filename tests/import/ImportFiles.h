#pragma once

// Files for the import tests: the fixtures' paths and workbooks written on the fly.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace orbisk::test {

// A file below tests/import/fixtures.
inline QString fixture(const char *name)
{
    return QDir(qEnvironmentVariable("ORBISK_TEST_DATA"))
        .filePath(QStringLiteral("fixtures/") + QString::fromUtf8(name));
}

// Writes `content` to `path`, making its folder; returns the path.
inline QString writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    return path;
}

// Library texts that belong in an error's detail, never in the line a member reads.
inline const char *const kLibraryTexts[] = {
    "FreeXL", "rror",  "zip archive", "Zip archive", "CRC",
    "Zlib",   "std::", "offset=",     "Signal",      "Status"};

} // namespace orbisk::test
