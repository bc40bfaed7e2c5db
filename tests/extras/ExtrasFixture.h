#pragma once

#include "TestLeague.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <vector>

namespace orbisk::test {

// `days` match days of `points` each.
inline std::vector<int> every(int points, int days = 34)
{
    return std::vector<int>(static_cast<std::size_t>(days), points);
}

// An empty file at `relative` below `dir`, folders created as needed.
inline void touch(const QString &dir, const char *relative)
{
    const QString path = QDir(dir).filePath(QString::fromUtf8(relative));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative;
}

// Writes `text` as the league's ini/orbisk.ini.
inline void writeIni(const QString &dir, const QByteArray &text)
{
    QDir(dir).mkpath(QStringLiteral("ini"));
    QFile file(QDir(dir).filePath(QStringLiteral("ini/orbisk.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace orbisk::test
