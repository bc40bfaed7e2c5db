// Laying out an Access file's league as this program writes it: every value checked first.
#include "migrate/Migration.h"

#include "Error.h"
#include "SeasonYear.h"
#include "Types.h"
#include "import/PlayerNameRule.h"
#include "store/Datenmodul.h"
#include "store/Schema.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <set>

namespace orbisk {

using namespace schema;

namespace {

// The longest text a column of the league holds (Text(50) in the file's layout).
constexpr int kMaxText = 50;

enum class Kind { Integer, Text, Date };

// What a column must be called and may hold. The bounds are inclusive and are read for integers
// only; by default they span a signed 32-bit number.
struct ColumnRule {
    QString name;
    Kind kind = Kind::Integer;
    qint64 min = std::numeric_limits<qint32>::min();
    qint64 max = std::numeric_limits<qint32>::max();
};

ColumnRule integer(const QString &name)
{
    return {name, Kind::Integer};
}
// The zero bounds are never read for a text; value() limits its length by kMaxText instead.
ColumnRule text(const QString &name)
{
    return {name, Kind::Text, 0, 0};
}

// The columns each table of the league's layout must have, in the order it is written.
std::vector<ColumnRule> columnRules(LeagueTable table)
{
    // The positions matter as much as the names: copy() sorts a season by its column 0, checkKey()
    // and checkNames() take their columns by index, and the stored-statistics check does the same.
    // Reordering a list here means changing those readers too.
    switch (table) {
    case LeagueTable::Spieler:
        return {{SpielerNr, Kind::Integer, 1, std::numeric_limits<qint32>::max()},
                text(Spielername),
                text(Spielervorname)};
    case LeagueTable::StatistikPlatz:
    case LeagueTable::StatistikPunkte:
        // Only the player number is required here. The season columns differ from file to file, so
        // copy() appends a rule for each one it meets.
        return {integer(Spielernr)};
    case LeagueTable::Sieger:
        return {text(saison), integer(Spielernr), integer(punkte)};
    case LeagueTable::Weltherrschaft:
        return {text(saison), integer(WeltherrschaftSpielerNr)};
    case LeagueTable::letzteBerechnung:
        return {text(saison), integer(Spieltag), {Datum, Kind::Date, 0, 0}};
    case LeagueTable::Season: {
        std::vector<ColumnRule> rules{integer(lftNr), integer(Spielernr)};
        // Match day 1 lands at index 2, behind lftNr and Spielernr. Points are held to the signed
        // 16-bit range, so 32767 passes and 32768 is refused.
        for (int day = 1; day <= kMatchdays; ++day)
            rules.push_back({matchdayColumn(day), Kind::Integer, std::numeric_limits<qint16>::min(),
                             std::numeric_limits<qint16>::max()});
        return rules;
    }
    case LeagueTable::DayWinners:
    case LeagueTable::DayLosers: {
        std::vector<ColumnRule> rules;
        for (const QString &column : dayListColumns())
            rules.push_back(integer(column));
        return rules;
    }
    case LeagueTable::PlayerStats: {
        std::vector<ColumnRule> rules;
        for (const QString &column : playerStatsColumns())
            rules.push_back(integer(column));
        return rules;
    }
    }
    return {};
}

// Reads the file's tables into the layout, one table at a time.
class Preparer {
public:
    // Keeps a reference to the file, which must outlive this object. The result is collected in
    // m_copy and moved out at the end of run(), so one Preparer serves one run.
    Preparer(const AccessFile &file, const QString &path, bool cleanNames)
        : m_file(file), m_path(path), m_cleanNames(cleanNames)
    {
    }

    LeagueCopy run();

private:
    // Takes a row counted from 0 and reports it counted from 1.
    [[noreturn]] void fail(const QString &table, qsizetype row, const QString &column,
                           const QString &what) const
    {
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Datei \"%1\", Tabelle \"%2\", Zeile %3, Spalte %4: %5.")
                        .arg(m_path, table, QString::number(row + 1), column, what));
    }

    // The table's values in the rules' columns (and `extra` columns after them), checked.
    CopiedTable copy(const AccessTable &source, const LeagueTableName &name,
                     std::vector<ColumnRule> rules);
    QVariant value(const AccessTable &source, qsizetype row, int column, const ColumnRule &rule);
    void checkKey(const CopiedTable &table, const AccessTable &source, int column);
    void checkNames(CopiedTable &players, const AccessTable &source);

    const AccessFile &m_file;
    QString m_path;
    bool m_cleanNames;
    LeagueCopy m_copy;
};

QVariant Preparer::value(const AccessTable &source, qsizetype row, int column,
                         const ColumnRule &rule)
{
    // Cells lie row after row: with 3 columns, row 2 and column 1 is cell 2 * 3 + 1 = 7. The index
    // uses the source's column count, not that of the laid-out table.
    const AccessTable::Value &cell =
        source.values[static_cast<std::size_t>(row * source.columns.size() + column)];
    // An empty cell skips the type and range checks and stays a null value. Where a number is
    // mandatory, checkKey() has to catch the null afterwards.
    if (m_file.isNull(cell)) {
        // An empty name field is the empty text, as the import stores a missing first name.
        if (rule.name == Spielername || rule.name == Spielervorname)
            return QStringLiteral("");
        return QVariant();
    }
    // Dates take this path as well: they are kept as the text the file shows, and only their
    // length is checked.
    if (rule.kind != Kind::Integer) {
        const QString text = m_file.text(cell);
        if (text.size() > kMaxText)
            fail(source.name, row, source.columns[column],
                 QStringLiteral("der Text ist länger als %1 Zeichen").arg(kMaxText));
        return text;
    }
    const std::string_view bytes = m_file.bytes(cell);
    qint64 number = 0;
    const char *end = bytes.data() + bytes.size();
    // The parser stops at the first character it cannot use, so `stop` tells whether the whole
    // cell was a number.
    auto [stop, error] = std::from_chars(bytes.data(), end, number);
    // A number column of another type may show decimals; only a whole number is taken.
    if (error == std::errc() && stop != end && *stop == '.' &&
        std::all_of(stop + 1, end, [](char c) { return c == '0'; }))
        stop = end;
    // Two cases share this message: a number too large even for 64 bits, and a fully read number
    // outside the rule's bounds. Requiring the full read sends a cell such as "70000x" to the
    // message about whole numbers instead.
    if (error == std::errc::result_out_of_range ||
        (error == std::errc() && stop == end && (number < rule.min || number > rule.max)))
        fail(source.name, row, source.columns[column],
             QStringLiteral("der Wert %1 liegt außerhalb von %2 … %3")
                 .arg(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())),
                      QString::number(rule.min), QString::number(rule.max)));
    if (error != std::errc() || stop != end)
        fail(source.name, row, source.columns[column],
             QStringLiteral("der Wert „%1“ ist keine ganze Zahl")
                 .arg(m_file.text(cell).left(kMaxText)));
    return number;
}

CopiedTable Preparer::copy(const AccessTable &source, const LeagueTableName &name,
                           std::vector<ColumnRule> rules)
{
    // Columns found without regard to case; the file's own further columns are left out,
    // except the season columns of the two all-time tables.
    const bool seasonColumns =
        name.table == LeagueTable::StatistikPlatz || name.table == LeagueTable::StatistikPunkte;
    // Runs parallel to `rules`: entry r is the source column that feeds rule r, or -1 while none
    // is found. Both vectors must grow together.
    std::vector<int> sourceColumn(rules.size(), -1);
    for (int c = 0; c < source.columns.size(); ++c) {
        const QString &column = source.columns[c];
        const auto rule = std::find_if(rules.begin(), rules.end(), [&](const ColumnRule &r) {
            return r.name.compare(column, Qt::CaseInsensitive) == 0;
        });
        if (rule != rules.end()) {
            // If the file has two columns that differ only in case, the first one feeds the rule
            // and the later one is passed over without an entry in leftOut.
            int &at = sourceColumn[static_cast<std::size_t>(rule - rules.begin())];
            if (at < 0)
                at = c;
            continue;
        }
        // A season column becomes a rule of its own as soon as it is met, so a second column of
        // the same year is caught by the search above and its year is not listed twice.
        if (seasonColumns && isSeasonYear(column)) {
            const int year = column.toInt();
            // A place is stored in a byte.
            if (name.table == LeagueTable::StatistikPlatz)
                rules.push_back({column, Kind::Integer, 0, 255});
            else
                rules.push_back(integer(column));
            sourceColumn.push_back(c);
            (name.table == LeagueTable::StatistikPlatz ? m_copy.placeColumns : m_copy.pointsColumns)
                .push_back(year);
            continue;
        }
        m_copy.leftOut << name.canonical + QLatin1Char('.') + column;
    }
    // Only the rules passed in can still be at -1, since an appended season rule gets its source
    // column at once.
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (sourceColumn[r] < 0)
            throw Error(Error::Kind::Input,
                        QStringLiteral("Die Datei \"%1\", Tabelle \"%2\": die Spalte %3 fehlt; "
                                       "die Spalten sind nicht die der Liga-Tabelle %4.")
                            .arg(m_path, source.name, rules[r].name, name.canonical));
    }
    CopiedTable table{name, {}, {}};
    // The columns take the rules' spelling rather than the file's, so later lookups by exact name
    // find them.
    for (const ColumnRule &rule : rules)
        table.columns << rule.name;
    const qsizetype rows = source.rowCount();
    // A season's rows in the order of their lftNr, numbered 1 … n: the season is read by lftNr
    // from 1 to the row count, so a gap would hide the rows after it.
    const bool season = name.table == LeagueTable::Season;
    // Maps each output row to its source row. It stays the identity except for a season, which is
    // why checkKey() and checkNames() can report an output row as the file's row.
    std::vector<qsizetype> order(static_cast<std::size_t>(rows));
    for (qsizetype row = 0; row < rows; ++row)
        order[static_cast<std::size_t>(row)] = row;
    // The keys are read through value(), so a malformed lftNr is still refused although the number
    // itself is replaced later. A missing one gets the largest 64-bit value, above anything the
    // rule admits, and sorts last.
    if (season) {
        std::vector<qint64> keys(static_cast<std::size_t>(rows));
        for (qsizetype row = 0; row < rows; ++row) {
            const QVariant key = value(source, row, sourceColumn[0], rules[0]);
            keys[static_cast<std::size_t>(row)] =
                key.isNull() ? std::numeric_limits<qint64>::max() : key.toLongLong();
        }
        // Rows with equal keys keep the file's order. With lftNr 7, empty, 2 in the file, `order`
        // becomes 2, 0, 1 and the rows are written as 1, 2, 3.
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
        });
    }
    table.values.reserve(static_cast<std::size_t>(rows) * rules.size());
    for (qsizetype i = 0; i < rows; ++i) {
        const qsizetype row = order[static_cast<std::size_t>(i)];
        for (std::size_t r = 0; r < rules.size(); ++r) {
            // The file's lftNr has done its work in the sort; the output position takes its place,
            // which closes gaps and separates duplicates.
            if (season && r == 0)
                table.values.emplace_back(qint64{i + 1});
            else
                table.values.push_back(value(source, row, sourceColumn[r], rules[r]));
        }
    }
    return table;
}

// A key column: present in every row, and each value once.
void Preparer::checkKey(const CopiedTable &table, const AccessTable &source, int column)
{
    // The null test must come before the insert, because a null would convert to 0 and be reported
    // as a repeated 0. The `source` argument only supplies the table name for the message.
    std::set<qint64> seen;
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        const QVariant &key = table.value(row, column);
        if (key.isNull())
            fail(source.name, row, table.columns[column], QStringLiteral("der Wert fehlt"));
        if (!seen.insert(key.toLongLong()).second)
            fail(source.name, row, table.columns[column],
                 QStringLiteral("der Wert %1 kommt mehrfach vor")
                     .arg(QString::number(key.toLongLong())));
    }
}

void Preparer::checkNames(CopiedTable &players, const AccessTable &source)
{
    for (qsizetype row = 0; row < players.rowCount(); ++row) {
        // Relies on checkKey() having run on column 0, so the number that identifies the player in
        // messages and in the change list is present and unique.
        const qint64 nr = players.value(row, 0).toLongLong();
        // CopiedTable::value() gives read access only, so this computes the same index into the
        // values to allow writing the cleaned names back.
        const auto at = [&](int column) -> QVariant & {
            return players.values[static_cast<std::size_t>(row * players.columns.size() + column)];
        };
        const QString surname = at(1).toString();
        const QString first = at(2).toString();
        const QString cleanSurname = CleanPlayerName(surname);
        const QString cleanFirst = CleanPlayerName(first);
        // A name that cleaning leaves as it is needs no entry and no error, whatever m_cleanNames
        // says.
        if (cleanSurname == surname && cleanFirst == first)
            continue;
        const QString name = PlayerDisplayNameOf(first, surname);
        if (!m_cleanNames) {
            // The problem is described for one field: the first name if cleaning would change it,
            // otherwise the surname, which must then be the changed one.
            const QString field = cleanFirst != first ? first : surname;
            throw Error(Error::Kind::Input,
                        QStringLiteral("Die Datei \"%1\", Tabelle \"%2\", Zeile %3: der Name des "
                                       "Spielers %4 „%5“ %6. Mit --clean-names werden solche "
                                       "Zeichen zu Leerzeichen.")
                            .arg(m_path, source.name, QString::number(row + 1), QString::number(nr),
                                 name, PlayerNameProblem(field).value_or(QString())));
        }
        // `name` was built from the old texts before this point, so the change list can show the
        // display name before and after.
        at(1) = cleanSurname;
        at(2) = cleanFirst;
        m_copy.namesChanged.push_back({nr, name, PlayerDisplayNameOf(cleanFirst, cleanSurname)});
    }
}

// Works in two passes. The first sorts the file's tables into `found` and learns which seasons
// exist; the second copies and checks them. Deciding about statistic tables in the second pass
// makes the order of tables in the file irrelevant.
LeagueCopy Preparer::run()
{
    // Each table of the layout by its name; tables outside it are left out.
    std::map<std::pair<int, int>, std::pair<const AccessTable *, LeagueTableName>> found;
    // The years that have a season table of their own, as opposed to years known only from
    // statistic tables.
    std::set<int> seasons;
    for (const AccessTable &table : m_file.tables) {
        const std::optional<LeagueTableName> name = leagueTableName(table.name);
        if (!name || !table.sent) {
            m_copy.leftOut << table.name;
            continue;
        }
        // Access keeps names unique without regard to case; another file may not.
        if (!found.insert({{name->year, static_cast<int>(name->table)}, {&table, *name}}).second) {
            m_copy.leftOut << table.name;
            continue;
        }
        if (name->table == LeagueTable::Season)
            seasons.insert(name->year);
    }
    // This is the one table whose absence is an error; the other fixed ones are added empty
    // further down.
    if (!found.contains({0, static_cast<int>(LeagueTable::Spieler)}))
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Datei \"%1\" enthält keine Liga: es fehlt die Tabelle "
                                   "Spieler.")
                        .arg(m_path));

    for (const auto &entry : found) {
        const auto &[source, name] = entry.second;
        // A season's statistic tables without the season are no part of the league.
        if (name.year != 0 && !seasons.contains(name.year)) {
            m_copy.leftOut << source->name;
            continue;
        }
        CopiedTable table = copy(*source, name, columnRules(name.table));
        if (name.table == LeagueTable::Spieler) {
            // Keys come before names, because checkNames() uses the player number in its messages.
            checkKey(table, *source, 0);
            checkNames(table, *source);
        } else if (name.table == LeagueTable::PlayerStats) {
            checkKey(table, *source, 0);
        } else if (name.table == LeagueTable::Season) {
            // The map is walked by year, so the list comes out ascending without a sort.
            m_copy.seasons.push_back(name.year);
        }
        m_copy.tables.push_back(std::move(table));
    }
    // The fixed tables the file lacks are there, empty.
    for (const QString &fixed :
         {StatistikPlatz, StatistikPunkte, Sieger, Weltherrschaft, letzteBerechnung}) {
        // The dereference holds because these names are among the fixed ones leagueTableName()
        // knows.
        const LeagueTableName name = *leagueTableName(fixed);
        if (m_copy.find(name.table))
            continue;
        CopiedTable table{name, {}, {}};
        // An added StatistikPlatz or StatistikPunkte gets just the player number column, in step
        // with its empty list of season columns.
        for (const ColumnRule &rule : columnRules(name.table))
            table.columns << rule.name;
        m_copy.tables.push_back(std::move(table));
    }
    // Written in the catalogue's order: the fixed tables, then each season with its tables.
    std::stable_sort(m_copy.tables.begin(), m_copy.tables.end(),
                     [](const CopiedTable &a, const CopiedTable &b) {
                         // The tables just added stand behind the seasons; their year 0 moves them
                         // to the front. The order within a season follows the order of the
                         // LeagueTable enumerators, so rearranging that enum changes the order of
                         // writing.
                         return std::pair(a.name.year, static_cast<int>(a.name.table)) <
                                std::pair(b.name.year, static_cast<int>(b.name.table));
                     });
    // A member is not moved implicitly on return, so without std::move all the values would be
    // copied.
    return std::move(m_copy);
}

} // namespace

// The pointer leads into `tables` and holds only until that vector changes. Callers must expect
// nullptr for a season's statistic tables, which a file may lack.
const CopiedTable *LeagueCopy::find(LeagueTable table, int year) const
{
    for (const CopiedTable &t : tables) {
        if (t.name.table == table && t.name.year == year)
            return &t;
    }
    return nullptr;
}

LeagueCopy PrepareLeagueCopy(const AccessFile &file, const QString &path, bool cleanNames)
{
    return Preparer(file, path, cleanNames).run();
}

} // namespace orbisk
