#include "import/SeasonImport.h"

#include "Error.h"
#include "Types.h"
#include "import/WorkbookReader.h"
#include "store/Datenmodul.h"
#include "store/SeasonYear.h"

#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace orbisk {
namespace {

const QString kSheetName = QStringLiteral("Tagespunkte");
constexpr int kFirstPlayerRow = 2;
constexpr int kFirstPointsColumn = 2;

struct PlayerRow {
    QString name;
    TArrayOfInteger points; // kMatchdays values, 0 where a cell is no whole number
    int matchdays = 0;
};

// A cell's text as a whole number, the way the season's points are read; nullopt otherwise.
std::optional<qint64> wholeNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    qsizetype i = (trimmed[0] == u'-' || trimmed[0] == u'+') ? 1 : 0;
    if (i == trimmed.size())
        return std::nullopt;
    for (qsizetype k = i; k < trimmed.size(); ++k) {
        if (trimmed[k] < u'0' || trimmed[k] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    // More digits than 64 bits hold is still a whole number, just far out of range.
    return ok ? value
              : (trimmed[0] == u'-' ? std::numeric_limits<qint64>::min()
                                    : std::numeric_limits<qint64>::max());
}

// Every player row, read and checked before the database is touched.
std::vector<PlayerRow> readPlayerRows(const QString &path, const Worksheet &sheet)
{
    std::vector<PlayerRow> rows;
    for (int r = kFirstPlayerRow; !sheet.cell(r, 1).isEmpty(); ++r) {
        PlayerRow row{sheet.cell(r, 1), TArrayOfInteger(kMatchdays, 0), 0};
        for (int day = 1; day <= kMatchdays; ++day) {
            const int column = kFirstPointsColumn + day - 1;
            const QString text = sheet.cell(r, column);
            if (text.isEmpty())
                break;
            row.matchdays = day;
            const std::optional<qint64> value = wholeNumber(text);
            if (!value)
                continue; // "-" or 12.5: the match day stores 0
            if (*value < std::numeric_limits<qint16>::min() ||
                *value > std::numeric_limits<qint16>::max())
                throw Error::range(QStringLiteral("Arbeitsmappe \"%1\", Zelle %2: %3 Punkte "
                                                  "liegen außerhalb von -32768 bis 32767.")
                                       .arg(path, cellName(r, column), text.trimmed()));
            row.points[static_cast<std::size_t>(day - 1)] = static_cast<qint32>(*value);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

SeasonImportResult importSeason(TDatenmodul1 &store, const QString &yearText,
                                const QString &workbookPath, Progress &progress)
{
    SeasonImportResult result;
    result.season = seasonName(parseSeasonYear(yearText));

    const Worksheet sheet = openWorkbook(workbookPath)->worksheet(kSheetName);
    const std::vector<PlayerRow> rows = readPlayerRows(workbookPath, sheet);
    if (rows.empty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Arbeitsmappe \"%1\" enthält im Tabellenblatt \"%2\" keine "
                                   "Spielerzeile (Zelle A%3 ist leer); die Saison %4 bleibt "
                                   "unverändert.")
                        .arg(workbookPath, kSheetName)
                        .arg(kFirstPlayerRow)
                        .arg(result.season));

    // The progress display ends also when the import fails.
    struct ProgressScope {
        Progress &progress;
        ~ProgressScope() { progress.finish(); }
    } scope{progress};
    progress.start(static_cast<int>(rows.size()) + 1,
                   QStringLiteral("Import der Saison %1").arg(result.season));

    TDatenmodul1::Transaction transaction(store);
    const int highestBefore = store.HighestPlayerNumber();
    store.CreateSeasonTable(result.season);
    progress.advance();
    std::set<int> added;
    for (const PlayerRow &row : rows) {
        const int spielerNr = store.FindOrAddPlayer(row.name);
        if (spielerNr > highestBefore)
            added.insert(spielerNr);
        store.InsertSeasonRow(spielerNr, row.points, result.season, row.matchdays);
        progress.advance();
    }
    result.rows = static_cast<int>(rows.size());
    result.newPlayers = static_cast<int>(added.size());
    result.lastMatchday = rows.back().matchdays;
    store.StoreLastMatchday(result.season, result.lastMatchday);
    transaction.commit();
    return result;
}

} // namespace orbisk
