#include "Command.h"
#include "ShowViews.h"

#include "Error.h"
#include "grid/ViewWriters.h"
#include "store/SeasonYear.h"

#include <QStringList>

#include <algorithm>

#include <sys/ioctl.h>
#include <unistd.h>

namespace orbisk::cli {

static std::vector<ShowViewInfo> &registry()
{
    static std::vector<ShowViewInfo> list;
    return list;
}

const std::vector<ShowViewInfo> &showViews()
{
    return registry();
}

void registerShowView(const QString &name, ShowScope scope, ShowBuilder build)
{
    registry().push_back({name, scope, std::move(build)});
    std::sort(registry().begin(), registry().end(),
              [](const ShowViewInfo &a, const ShowViewInfo &b) { return a.name < b.name; });
}

ShowViewRegistration::ShowViewRegistration(const char *name, ShowScope scope, ShowBuilder build)
{
    registerShowView(QString::fromUtf8(name), scope, std::move(build));
}

static QString knownViews()
{
    QStringList names;
    for (const ShowViewInfo &info : showViews())
        names << info.name;
    return names.join(QStringLiteral(", "));
}

static const ShowViewInfo &findView(const QString &name)
{
    for (const ShowViewInfo &info : showViews()) {
        if (info.name == name)
            return info;
    }
    throw Error(
        Error::Kind::Input,
        QStringLiteral("Unbekannte Ansicht „%1“; bekannt sind: %2.").arg(name, knownViews()));
}

static int seasonOf(TDatenmodul1 &store, const QString &option)
{
    const std::vector<int> years = store.SeasonYears();
    if (option.isEmpty()) {
        if (years.empty())
            throw Error(Error::Kind::Input, QStringLiteral("Die Datenbank enthält keine Saison."));
        return years.front();
    }
    const int year = parseSeasonYear(option);
    if (std::find(years.begin(), years.end(), year) == years.end())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Saison %1 gibt es in dieser Datenbank nicht.").arg(year));
    return year;
}

// Colours and the terminal's width only when a person reads the output.
static WriteOptions terminalOptions()
{
    WriteOptions options;
    if (!isatty(STDOUT_FILENO))
        return options;
    options.terminalColours = qEnvironmentVariableIsEmpty("NO_COLOR");
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        options.width = size.ws_col;
    else if (const int columns = qEnvironmentVariableIntValue("COLUMNS"); columns > 0)
        options.width = columns;
    return options;
}

static int runShow(Context &context)
{
    const QString season = context.takeOption(QStringLiteral("--season"));
    const QString player = context.takeOption(QStringLiteral("--player"));
    QString format = context.takeOption(QStringLiteral("--format"));
    if (context.args.isEmpty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("show braucht den Namen einer Ansicht: %1.").arg(knownViews()));
    const QString name = context.args.takeFirst();
    context.expectNoMoreArgs();
    if (format.isEmpty())
        format = QStringLiteral("text");
    if (format != QLatin1String("json") && format != QLatin1String("csv") &&
        format != QLatin1String("text"))
        throw Error(Error::Kind::Input,
                    QStringLiteral("Unbekanntes Format „%1“; möglich sind json, csv und text.")
                        .arg(format));
    const ShowViewInfo &view = findView(name);
    if (view.scope != ShowScope::Season && !season.isEmpty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Ansicht %1 gilt für alle Saisons und kennt kein --season.")
                        .arg(name));
    if (view.scope == ShowScope::Player && player.isEmpty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Ansicht %1 braucht --player NAME.").arg(name));
    if (!season.isEmpty())
        parseSeasonYear(season); // a malformed year fails before the database is opened

    auto store = context.openStore();
    ShowRequest request{*store, 0, player, QLocale(), context.leaguePath(QString())};
    if (view.scope == ShowScope::Season)
        request.seasonYear = seasonOf(*store, season);
    const View content = view.build(request);

    WriteOptions options = format == QLatin1String("text") ? terminalOptions() : WriteOptions();
    if (view.scope != ShowScope::Player && !player.isEmpty()) {
        const bool found =
            std::any_of(content.grids.begin(), content.grids.end(),
                        [&](const Grid &grid) { return SelectedRowOf(grid, player) > 0; });
        if (!found)
            throw Error(
                Error::Kind::Input,
                QStringLiteral("„%1“ steht in keiner Zeile der Ansicht %2.").arg(player, name));
        options.selectedPlayer = player;
    }

    if (format == QLatin1String("json"))
        context.out << ViewToJson(content, options);
    else if (format == QLatin1String("csv"))
        context.out << ViewToCsv(content, options);
    else
        context.out << ViewToText(content, options);
    return 0;
}

static Registration
    show("show",
         "show ANSICHT [--season JAHR] [--player NAME] [--format json|csv|text]\n"
         "                                        eine Ansicht ausgeben, wie das Programm sie nach "
         "der Menüwahl zeigt",
         runShow);

} // namespace orbisk::cli
