// .csv files: one sheet, UTF-8, fields separated by commas or semicolons, RFC 4180 quoting.

#include "import/ReaderSupport.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace orbisk::readers {
namespace {

// The separator is the one of ',' and ';' that occurs more often in the first record.
QChar detectSeparator(const QString &text)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote inside a quoted field flips the flag twice and so changes nothing. In
        // "a;b",c the semicolon is quoted, which leaves one comma and no semicolon.
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
    }
    // A tie goes to the comma, also for a single column without either character.
    return semicolons > commas ? QChar(u';') : QChar(u',');
}

class CsvReader final : public WorkbookReader {
public:
    CsvReader(const QString &path, const QByteArray &content) : WorkbookReader(path), m_sheet(path)
    {
        QStringDecoder decoder(QStringConverter::Utf8); // also drops a byte-order mark
        const QString text = decoder(content);
        // The decoder knows of errors only once the conversion to QString above has run.
        if (decoder.hasError())
            throw unreadable(path, QStringLiteral("sie ist nicht UTF-8-kodiert"));
        parse(text);
    }

    QStringList sheetNames() const override { return {QFileInfo(path()).completeBaseName()}; }

protected:
    // A CSV file is a single sheet, whatever name it is asked for.
    int findSheet(const QString &) const override { return 0; }
    Worksheet readSheet(int) const override { return m_sheet; }

private:
    // Goes through the text once, character by character, and writes each field to m_sheet as it
    // ends. `quoted` is true between the quotes of a field, where separators and line ends are
    // plain text; `fieldStarted` tells an empty field from one that has begun.
    void parse(const QString &text)
    {
        const QChar separator = detectSeparator(text);
        int row = 1;
        int column = 1;
        QString field;
        bool quoted = false;
        bool fieldStarted = false;
        auto endField = [&] {
            m_sheet.setCell(row, column, field);
            field.clear();
            fieldStarted = false;
            ++column;
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (quoted) {
                if (c != u'"') {
                    field += c;
                } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                    // Two quotes within a quoted field stand for one; the second is skipped so
                    // that it does not close the field.
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == u'"' && !fieldStarted) {
                // A quote opens a quoted field only at its very start: in 5"x it is kept as a
                // character.
                quoted = true;
                fieldStarted = true;
            } else if (c == separator) {
                endField();
            } else if (c == u'\r' || c == u'\n') {
                // CR LF ends one row, not two.
                if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
                // A blank line also passes here: it gives an empty first cell and still counts as
                // a row, so later rows keep their numbers.
                endField();
                // Rows past what a sheet keeps are not read.
                if (++row > kSheetRows)
                    return;
                column = 1;
            } else {
                field += c;
                fieldStarted = true;
            }
        }
        if (quoted)
            throw unreadable(path(),
                             QStringLiteral("ein Anführungszeichen wird nicht geschlossen"));
        // The last row may lack its line end. After a final line end the column is 1 and nothing
        // has started, so no extra row appears; a text ending in "a," still gets its empty second
        // field.
        if (fieldStarted || !field.isEmpty() || column > 1)
            endField();
    }

    Worksheet m_sheet;
};

} // namespace

std::unique_ptr<WorkbookReader> openCsv(const QString &path, const QByteArray &content)
{
    return std::make_unique<CsvReader>(path, content);
}

} // namespace orbisk::readers
