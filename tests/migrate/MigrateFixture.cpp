/*
 * Reads Access fixtures into tables a test can edit, writes edited tables back in the reader's
 * answer format, and turns a league store into comparable text. A test usually calls answerTables,
 * changes cells through tableOf and AnswerTable::at, passes the result to AnswerFiles::write and
 * migrates the returned path with AnswerFiles::options. That path takes the place of an Access
 * file, because the configured reader is a shell script that prints the file unchanged. Script and
 * answers lie in the temporary directory of AnswerFiles, so this object has to outlive the
 * migration.
 */
#include "MigrateFixture.h"

#include "import/ReaderProcess.h"
#include "migrate/AccessTransfer.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

namespace orbisk::test {

QString migrateFixture(const QString &name)
{
    return QDir(QStringLiteral(ORBISK_MIGRATE_FIXTURES)).filePath(name);
}

int AnswerTable::column(const QString &wanted) const
{
    // The match is exact, including case. A missing name gives -1, which has to be caught here,
    // before at() turns it into an unsigned index.
    const int at = static_cast<int>(columns.indexOf(wanted));
    if (at < 0)
        throw std::runtime_error("no column " + wanted.toStdString());
    return at;
}

std::optional<QByteArray> &AnswerTable::at(int row, const QString &columnName)
{
    // Both lookups are bounds-checked: a negative row becomes a huge index and throws
    // std::out_of_range. The reference points into rows, so adding or erasing rows can invalidate
    // it.
    return rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column(columnName)));
}

std::vector<AnswerTable> answerTables(const QString &fixture)
{
    const AccessFile file = readAccessDatabase(migrateFixture(fixture));
    std::vector<AnswerTable> tables;
    for (const AccessTable &source : file.tables) {
        AnswerTable table{source.name, source.sent, source.columns, {}};
        for (qsizetype row = 0; row < source.rowCount(); ++row) {
            std::vector<std::optional<QByteArray>> values;
            for (int c = 0; c < source.columns.size(); ++c) {
                // Values lie row after row in one flat list: with 3 columns, row 2, column 1 is at
                // 2 * 3 + 1 = 7.
                const AccessTable::Value &v =
                    source.values[static_cast<std::size_t>(row * source.columns.size() + c)];
                // NULL becomes an empty optional and so stays distinct from a value of length 0.
                // Other values are deep-copied out of the answer buffer, which ends with this
                // function.
                if (file.isNull(v))
                    values.emplace_back();
                else
                    values.emplace_back(QByteArray(file.answer.constData() + v.offset, v.length));
            }
            table.rows.push_back(std::move(values));
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

AnswerTable &tableOf(std::vector<AnswerTable> &tables, const QString &name)
{
    // The first match wins. The reference points into the vector, so a later push_back on it can
    // leave the reference dangling.
    for (AnswerTable &table : tables) {
        if (table.name == name)
            return table;
    }
    throw std::runtime_error("no table " + name.toStdString());
}

AnswerFiles::AnswerFiles()
{
    // Says it started, then sends the file it was given as its answer.
    m_reader = m_dir.filePath(QStringLiteral("reader.sh"));
    QFile script(m_reader);
    if (!script.open(QIODevice::WriteOnly))
        throw std::runtime_error("no reader script");
    // The second argument is the file to send. With exec, cat takes the shell's place, so its exit
    // status is the reader's.
    script.write("#!/bin/sh\nprintf 'ORBISK-READER START\\n'\nexec cat \"$2\"\n");
    // Closing flushes the text, which must be in the file before anyone runs it. A newly created
    // file is not executable, hence the permissions afterwards.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

static void appendTo(std::string_view bytes, void *context)
{
    static_cast<QByteArray *>(context)->append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString AnswerFiles::write(const QString &name, const std::vector<AnswerTable> &tables)
{
    QByteArray answer;
    AccessAnswerWriter out(appendTo, &answer);
    // The announced count includes the tables that are not sent, since the loop writes an entry
    // for those too.
    out.begin(static_cast<int>(tables.size()));
    for (const AnswerTable &table : tables) {
        const QByteArray tableName = table.name.toUtf8();
        if (!table.sent) {
            out.skippedTable(tableName.toStdString());
            continue;
        }
        std::vector<QByteArray> columnNames;
        for (const QString &column : table.columns)
            columnNames.push_back(column.toUtf8());
        // These views borrow the bytes that columnNames owns, so columnNames has to stay alive
        // through beginTable.
        std::vector<std::string_view> columns;
        for (const QByteArray &column : columnNames)
            columns.emplace_back(column.constData(), static_cast<std::size_t>(column.size()));
        out.beginTable(
            std::string_view(tableName.constData(), static_cast<std::size_t>(tableName.size())),
            columns);
        for (const auto &row : table.rows) {
            out.beginRow();
            // Length -1 with a null pointer stands for NULL, length 0 for an empty value.
            for (const std::optional<QByteArray> &value : row)
                out.value(value ? value->constData() : nullptr,
                          value ? static_cast<int>(value->size()) : -1);
            out.endRow();
        }
        out.endTable();
    }
    out.end();
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A short write throws as well, so a test does not go on with a truncated answer.
    if (!file.open(QIODevice::WriteOnly) || file.write(answer) != answer.size())
        throw std::runtime_error("cannot write the answer");
    return path;
}

MigrationOptions AnswerFiles::options() const
{
    MigrationOptions options;
    options.reader.program = m_reader;
    return options;
}

QString leagueContent(TDatenmodul1 &store)
{
    QString text;
    QStringList tables;
    store.ListTables(tables);
    for (const QString &table : std::as_const(tables)) {
        QSqlQuery query(store.database());
        // Table names need quoting because some start with a digit, such as 1998Siege_Letzter.
        if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(store.dialect().quote(table))))
            throw std::runtime_error("cannot read " + table.toStdString());
        // Taken before the first row is fetched, so a table without rows still lists its columns.
        const QSqlRecord record = query.record();
        QStringList columns;
        for (int c = 0; c < record.count(); ++c)
            columns << record.fieldName(c);
        QStringList rows;
        while (query.next()) {
            QStringList cells;
            for (int c = 0; c < record.count(); ++c)
                cells << (query.value(c).isNull() ? QStringLiteral("NULL")
                                                  : query.value(c).toString());
            rows << cells.join(QLatin1Char('|'));
        }
        // Without ORDER BY the engine may return rows in any order. Sorting removes that
        // difference but keeps duplicates, so a doubled row still shows.
        rows.sort();
        // The three-argument arg() substitutes in one pass, so a "%1" inside a cell stays as it
        // is.
        text += QStringLiteral("== %1 (%2)\n%3\n")
                    .arg(table, columns.join(QLatin1Char(',')), rows.join(QLatin1Char('\n')));
    }
    return text;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace orbisk::test
