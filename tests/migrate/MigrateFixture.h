#pragma once

#include "TestLeague.h"
#include "migrate/Migration.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace orbisk::test {

// A fixture file of tests/migrate/fixtures.
QString migrateFixture(const QString &name);

// A table of a reader's answer that a test can change before it is sent again.
struct AnswerTable {
    QString name;
    bool sent = true;
    QStringList columns;
    std::vector<std::vector<std::optional<QByteArray>>> rows;

    int column(const QString &columnName) const;
    std::optional<QByteArray> &at(int row, const QString &columnName);
};

// The answer orbisk-reader gives for an Access file, to change and send again through
// a stand-in reader: the league of `fixture` (read by the real reader) as tables.
std::vector<AnswerTable> answerTables(const QString &fixture);
AnswerTable &tableOf(std::vector<AnswerTable> &tables, const QString &name);

// Writes the tables as the reader's answer into `folder`/name and returns that file's path; the
// reader options name a stand-in that sends the file as its answer.
class AnswerFiles {
public:
    AnswerFiles();
    QString write(const QString &name, const std::vector<AnswerTable> &tables);
    MigrationOptions options() const;

private:
    QTemporaryDir m_dir;
    QString m_reader;
};

// Every row of each table (sorted, "a|b|c"), with the table's columns first: two leagues with the
// same tables, columns and rows give the same text, whatever their engines.
QString leagueContent(TDatenmodul1 &store);

// The bytes of a file; empty when it is missing.
QByteArray fileBytes(const QString &path);

} // namespace orbisk::test
