/*
 * Fills a league store with invented seasons and can write one of them out again as a
 * semicolon-separated sheet with further match days. CreateDemoLeague draws a pool of members,
 * lets them come and go between seasons, stores each season's points and then the title holders,
 * and collects in a DemoLeague what it stored. DemoHonoursSettings takes names from that result,
 * while DemoWorkbookCsv reads the season back from the store. Each of the two random parts uses
 * one generator seeded by the caller, so adding, dropping or reordering a draw changes everything
 * drawn after it.
 */
#include "demo/DemoLeague.h"

#include "Error.h"
#include "SeasonYear.h"
#include "grid/NamedRows.h"
#include "store/Datenmodul.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace orbisk {

namespace {

const char *const kFirstNames[] = {
    "Anna",  "Jürgen",  "Björn",    "Sören",  "Günter", "Käthe",  "Lena",   "Matthias",
    "Jörg",  "Uwe",     "Sabine",   "Heike",  "Frank",  "Dörte",  "Tobias", "Özlem",
    "Kai",   "Petra",   "Ralf",     "Svenja", "Holger", "Britta", "Max",    "Jana",
    "Dirk",  "Mareike", "Thorsten", "Ute",    "Lars",   "Bärbel", "Nils",   "Gesine",
    "Hauke", "Wiebke",  "Jens",     "Frauke", "Malte",  "Insa",   "Arne",   "Tomke"};
const char *const kSurnames[] = {
    "Berg",     "Müller",   "Schäfer", "Weiß",   "Köhler",  "Hoffmann", "Krüger",   "Böhm",
    "Schröder", "Wagner",   "Becker",  "Fuchs",  "Jäger",   "Lange",    "Brückner", "Voß",
    "Hansen",   "Petersen", "Öztürk",  "Nowak",  "Lorenz",  "Günther",  "Wendt",    "Möller",
    "Franke",   "Thiele",   "Große",   "Kühn",   "Sommer",  "Ahrens",   "Dierks",   "Rademacher",
    "Heinze",   "Ebert",    "Schulte", "Friese", "Tönnies", "Haack",    "Claußen",  "Behrens"};

// Three set names come first, then random pairs until count is reached. The caller asks for 4 to
// 127 names and the two tables give 40 x 40 = 1600 pairs, so the loop can always find enough
// different ones.
QStringList memberNames(int count, std::mt19937 &random)
{
    QStringList names;
    std::set<QString> used;
    // One member with a two-word surname, as a workbook may hold, and the two contenders for
    // the Weltherrschaft title, named with the endings the league's settings know.
    names << QStringLiteral("Karl Heinz Böhm") << kDemoFirstContender << kDemoSecondContender;
    used.insert(names.cbegin(), names.cend());
    // Both bounds of this distribution are inclusive, hence size - 1.
    std::uniform_int_distribution<int> first(0, std::size(kFirstNames) - 1);
    std::uniform_int_distribution<int> last(0, std::size(kSurnames) - 1);
    while (names.size() < count) {
        const QString name = QString::fromUtf8(kFirstNames[first(random)]) + QLatin1Char(' ') +
                             QString::fromUtf8(kSurnames[last(random)]);
        // Members are later looked up in the store by name alone, so a pair drawn twice is dropped
        // and another one drawn.
        if (used.insert(name).second)
            names << name;
    }
    return names;
}

// Holders of the Weltherrschaft in the finished seasons: both contenders, in turn with one
// other member, and a season now and then without a holder.
void storeWeltherrschaft(TDatenmodul1 &store, DemoLeague &league)
{
    // front() needs a member; the first season seats at least two, so the list is filled by now.
    const QString other = league.members.front();
    const QString pattern[] = {kDemoFirstContender, kDemoSecondContender, other,
                               QString(),           kDemoSecondContender, kDemoFirstContender};
    for (std::size_t i = 0; i < league.finished.size(); ++i) {
        // The six entries repeat: season 0 gets the first contender, season 3 nobody, season 6 the
        // first contender again. The membership test covers all seasons together, not the one
        // being given a holder.
        const QString &holder = pattern[i % std::size(pattern)];
        // Only members who played are in the league's player table.
        if (holder.isEmpty() || !league.members.contains(holder))
            continue;
        const int year = league.finished[i];
        store.StoreWeltherrschaft(seasonName(year), store.FindOrAddPlayer(holder));
        league.weltherrschaft.emplace_back(year, holder);
    }
}

} // namespace

// Names are taken from the fourth member on and wrap around: with 5 members the slots get members
// 3, 4, 0 and so on. Without members the loop does not run, which also keeps the remainder from
// dividing by zero.
HonoursSettings DemoHonoursSettings(const DemoLeague &league)
{
    HonoursSettings settings;
    // The trophy's makers are members, so pointing at a name shows a member's photo.
    for (std::size_t i = 0; i < settings.trophyPeople.size() && !league.members.isEmpty(); ++i)
        settings.trophyPeople[i] =
            league.members[static_cast<qsizetype>(i + 3) % league.members.size()];
    settings.webAddress = QStringLiteral("https://www.example.org/orbisk");
    return settings;
}

DemoLeague CreateDemoLeague(TDatenmodul1 &store, const DemoOptions &options, Progress *progress)
{
    if (options.seasons < 1 || options.players < 2 || options.players > 127)
        throw Error(
            Error::Kind::Input,
            QStringLiteral("Eine Demo-Liga braucht mindestens eine Saison und 2 bis 127 Spieler."));
    // The results are not used. Should seasonName throw for the first or last year, it does so
    // here, before anything is written.
    seasonName(options.firstYear);
    seasonName(options.firstYear + options.seasons - 1);

    std::mt19937 random(options.seed);
    DemoLeague league;
    // More members than seats: some join later, some leave.
    const int pool = options.players + std::max(2, options.players / 4);
    // 30 players give a pool of 30 + 7 = 37. With 127 players the cap leaves no spare members, so
    // only those who left can fill a seat.
    const QStringList candidates = memberNames(std::min(pool, 127), random);

    // skill is a fixed number of points added to a member's ordinary day scores in every season;
    // active says whether he has a seat in the current one.
    struct Member {
        QString name;
        double skill;
        bool active;
    };
    std::vector<Member> members;
    std::normal_distribution<double> skillSpread(0.0, 9.0);
    for (qsizetype i = 0; i < candidates.size(); ++i)
        members.push_back({candidates[i], skillSpread(random), i < options.players});

    if (progress)
        progress->start(options.seasons * 34, QStringLiteral("Demo-Liga anlegen"));
    TDatenmodul1::Transaction transaction(store);
    store.CreateFixedTables();
    std::normal_distribution<double> dayPoints(68.0, 22.0);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    for (int s = 0; s < options.seasons; ++s) {
        const int year = options.firstYear + s;
        const QString season = seasonName(year);
        // Between seasons a few members leave and newcomers take their seats.
        if (s > 0) {
            // A chance is drawn only for active members, so who is seated also affects the later
            // draws.
            for (Member &m : members) {
                if (m.active && chance(random) < 0.08)
                    m.active = false;
            }
            // The seats are counted anew for each member because the loop itself fills them. There
            // is a single pass with an even chance each, so a season may start with seats left
            // empty, and a member who has just left may return at once.
            for (Member &m : members) {
                const auto active = std::count_if(members.begin(), members.end(),
                                                  [](const Member &x) { return x.active; });
                if (active >= options.players)
                    break;
                if (!m.active && chance(random) < 0.5)
                    m.active = true;
            }
        }
        const bool newest = s == options.seasons - 1;
        // Only the newest season can stop early: 14 stays 14, 40 becomes 34 and -1 becomes 0, a
        // season without a match day.
        const int lastDay = newest ? std::clamp(options.newestSeasonMatchday, 0, 34) : 34;
        store.CreateSeasonTable(season);
        for (const Member &m : members) {
            if (!m.active)
                continue;
            // Match day 1 is at index 0; days after lastDay keep their 0.
            TArrayOfInteger points(34, 0);
            for (int day = 0; day < lastDay; ++day) {
                double value = dayPoints(random) + m.skill;
                // A drawn 72 turns into -12 on a bad day. The second chance is drawn only if the
                // first one misses.
                if (chance(random) < 0.03)
                    value = -std::abs(value) / 6.0; // a bad day: the team lost points
                else if (chance(random) < 0.01)
                    value = 0; // forgot to set the line-up
                // Limiting comes before rounding, so 171.3 is stored as 160 and the result fits
                // the integer type.
                points[static_cast<std::size_t>(day)] =
                    static_cast<qint32>(std::lround(std::clamp(value, -25.0, 160.0)));
            }
            store.InsertSeasonRow(store.FindOrAddPlayer(m.name), points, season, lastDay);
            // Names enter once, in the order of their first season; candidates who never got a
            // seat stay out.
            if (!league.members.contains(m.name))
                league.members << m.name;
        }
        store.StoreLastMatchday(season, lastDay);
        league.years.push_back(year);
        if (lastDay == 34)
            league.finished.push_back(year);
        // A season counts 34 steps even if it stops early, to match the total given to start.
        if (progress)
            progress->advance(34);
    }
    // This needs the complete lists of members and finished seasons, so it follows the loop, but
    // it stays before the commit to belong to the same transaction.
    storeWeltherrschaft(store, league);
    transaction.commit();
    if (progress)
        progress->finish();
    return league;
}

QString DemoWorkbookCsv(TDatenmodul1 &store, int year, int matchdays, quint32 seed)
{
    // The reads below name no season, so the current table has to be chosen first. It is not set
    // back afterwards.
    store.setCurrentSeasonTable(seasonName(year));
    const int stored = store.ReadLastMatchday();
    const PlayerNames names = store.PlayerDisplayNames();
    std::mt19937 random(seed);
    std::normal_distribution<double> dayPoints(68.0, 22.0);

    QStringList heading{QStringLiteral("Name")};
    for (int day = 1; day <= matchdays; ++day)
        heading << QString::number(day);
    QString csv = heading.join(QLatin1Char(';')) + QLatin1Char('\n');
    for (const SeasonTableRow &row : store.ReadSeasonTable()) {
        QStringList cells{PlayerNameOf(names, static_cast<int>(row.spielerNr))};
        for (int day = 1; day <= matchdays; ++day) {
            // With 14 stored days and matchdays 16, days 1 to 14 are copied and 15 and 16 are
            // drawn; with matchdays 10 the stored points are cut after day 10. New points take no
            // account of a member's skill.
            const qint64 points = day <= stored
                                      ? row.points[static_cast<std::size_t>(day - 1)]
                                      : std::lround(std::clamp(dayPoints(random), -10.0, 160.0));
            cells << QString::number(points);
        }
        csv += cells.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    return csv;
}

} // namespace orbisk
