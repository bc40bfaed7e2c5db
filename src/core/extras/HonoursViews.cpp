/*
 * Turns the prepared content of the honours pages and the rulebook into views made of labels,
 * grids and pictures. Each builder fills a local grid row by row and moves it into the view last,
 * so rows have to be complete before that step. Pictures are passed on even with an empty path,
 * except those of the trophy's makers. HasTrophyContent therefore tests paths instead of counting
 * pictures, and it depends on the grid name that TrophyView gives.
 */
#include "extras/HonoursViews.h"

#include "SeasonYear.h"
#include "extras/Rulebook.h"
#include "grid/NamedRows.h"

#include <algorithm>

namespace orbisk {

namespace {

// A list of lines without a header row: every cell in the window colour, nothing selectable.
Grid listGrid(const char *name, std::vector<int> columnWidths)
{
    Grid grid = MakeNamedRowsGrid(name, std::move(columnWidths), 0, 0);
    grid.selection = Grid::Selection::None;
    return grid;
}

} // namespace

View WinnersGalleryView(const WinnersGallery &gallery)
{
    View view;
    Grid grid = MakeNamedRowsGrid("Grid_Sieger", {90, 240, 80}, 1, 1);
    AppendHeaderRow(grid,
                    {QStringLiteral("Saison"), QStringLiteral("Sieger"), QStringLiteral("Punkte")});
    for (const GalleryEntry &e : gallery.entries) {
        // Row and picture are added together, so the n-th picture belongs to the n-th season below
        // the header, even if its path is empty.
        AppendNamedRow(grid, {e.caption, e.winner, QString::number(e.pointCount)});
        view.pictures.push_back({QStringLiteral("Sieger%1").arg(e.year), e.picture,
                                 QStringLiteral("%1: %2").arg(e.caption, e.winner)});
    }
    view.grids.push_back(std::move(grid));
    return view;
}

View WeltherrschaftView(const WeltherrschaftContent &content)
{
    View view;
    Grid grid = MakeNamedRowsGrid("Grid_Weltherrschaft", {90, 240}, 1, 1);
    AppendHeaderRow(grid, {QStringLiteral("Saison"), QStringLiteral("Weltherrschaft")});
    for (const WeltherrschaftPanel &panel : content.panels) {
        // The season text is made from the year because the panel's caption already joins season
        // and holder.
        AppendNamedRow(grid, {seasonCaption(panel.year), panel.holder});
        view.pictures.push_back({panel.objectName, panel.picture, panel.caption});
    }
    view.grids.push_back(std::move(grid));
    // These two follow the panels' pictures, so the first of them sits at index
    // content.panels.size().
    view.pictures.push_back({QStringLiteral("Image_Jorvo"), content.firstRestPicture, QString()});
    view.pictures.push_back({QStringLiteral("Image_Brenn"), content.secondRestPicture, QString()});
    return view;
}

View TrophyView(const TrophyContent &content)
{
    View view;
    view.labels.push_back({QStringLiteral("lbPokal"), content.title});
    Grid technical = listGrid("Grid_Pokal_Angaben", {160, 200});
    for (const auto &[caption, value] : content.technical)
        AppendNamedRow(technical, {caption, value});
    view.grids.push_back(std::move(technical));
    Grid makers = listGrid("Grid_Pokal_Macher", {160, 200});
    for (const TrophyPerson &person : content.people)
        AppendNamedRow(makers, {person.role, person.name});
    view.grids.push_back(std::move(makers));
    for (const auto *list : {&content.strip, &content.drawings}) {
        for (const TrophyPicture &p : *list)
            view.pictures.push_back({p.objectName, p.picture, QString()});
    }
    // The number is the maker's position among all makers, not among those with a picture: if only
    // the third has one, it is still Pokal_Macher3.
    for (std::size_t i = 0; i < content.people.size(); ++i) {
        const TrophyPerson &person = content.people[i];
        if (person.pointable && !person.picture.isEmpty())
            view.pictures.push_back(
                {QStringLiteral("Pokal_Macher%1").arg(i + 1), person.picture, person.name});
    }
    return view;
}

bool HasTrophyContent(const View &trophy)
{
    const bool picture = std::any_of(trophy.pictures.begin(), trophy.pictures.end(),
                                     [](const ViewPicture &p) { return !p.path.isEmpty(); });
    if (picture)
        return true;
    // The title, the technical data and the roles are filled in for every league, so they prove
    // nothing; only a name in column 1 of the makers' grid counts.
    for (const Grid &grid : trophy.grids) {
        if (grid.name != QLatin1String("Grid_Pokal_Macher"))
            continue;
        for (int r = 0; r < grid.rowCount(); ++r) {
            if (grid.columnCount() > 1 && !grid.text(1, r).isEmpty())
                return true;
        }
    }
    return false;
}

View RulebookView(int paragraph)
{
    // Pointers are enough here, since the rulebook they point into is a static that outlives the
    // view's construction.
    std::vector<const RulebookParagraph *> paragraphs;
    if (paragraph == 0) {
        for (const RulebookParagraph &p : Rulebook())
            paragraphs.push_back(&p);
    } else {
        // Only 0 means all paragraphs. Other values outside 1 to 9, such as -3, show § 1.
        paragraphs.push_back(&RulebookParagraphFor(paragraph));
    }
    View view;
    for (const RulebookParagraph *shown : paragraphs) {
        const RulebookParagraph &p = *shown;
        view.labels.push_back({QStringLiteral("lbParagraph%1").arg(p.number), p.heading});
        Grid grid = listGrid("", {40, kRulebookTextWidth});
        grid.name = QStringLiteral("Grid_MSTGB%1").arg(p.number);
        grid.fixedColumns = 1;
        for (const RulebookSubparagraph &sub : p.subparagraphs) {
            AppendNamedRow(grid, {sub.label, sub.text});
            // This reference to the row just added holds only until the next row is appended. Both
            // colours are set so that the number cell looks the same in either state.
            GridCell &label = grid.rows.back().front();
            label.colour = Colour::fixed();
            label.selectedColour = Colour::fixed();
        }
        view.grids.push_back(std::move(grid));
    }
    return view;
}

} // namespace orbisk
