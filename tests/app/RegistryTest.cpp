// Every view of the registry has its page, its menu entries and a unique name in the window.
#include "WindowFixture.h"

#include "calc/Calculation.h"
#include "pages/ViewPage.h"
#include "views/ViewRegistry.h"

#include <QMenu>
#include <QStackedWidget>

#include <set>

namespace orbisk::test {
namespace {

// Checks the view registry against a real window, first by structure and then by use. One test
// looks up the page, the menu and the menu entries of each view by the names its descriptor gives.
// The other triggers the first entry of each view that has a builder and reads back the shown page
// and title. Both fill the league before the window opens.
class RegistryTest : public WindowFixture {};

TEST_F(RegistryTest, EveryViewHasItsPageAndMenuEntries)
{
    addTwoSeasons(league);
    openWindow();
    std::set<QString> slugs;
    std::set<QString> pages;
    for (const ViewDescriptor &view : ViewRegistry()) {
        SCOPED_TRACE(view.slug.toStdString());
        // insert() reports false in second when the value was already in the set, so a repeated
        // slug or page name fails here.
        EXPECT_TRUE(slugs.insert(view.slug).second) << "slug twice";
        EXPECT_TRUE(pages.insert(view.page).second) << "page twice";
        // Compares addresses: the lookup has to return the registry's own element, not an equal
        // copy.
        EXPECT_EQ(FindView(view.slug), &view);

        app::ViewPage *page = window->viewPage(view.slug);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), view.page);
        EXPECT_EQ(&page->descriptor(), &view);
        EXPECT_EQ(page->parentWidget()->objectName(), QStringLiteral("Saisons"));

        auto *menu = window->findChild<QMenu *>(view.menu);
        ASSERT_NE(menu, nullptr) << view.menu.toStdString();
        const std::vector<QAction *> &entries = window->menus().entriesOf(view.slug);
        // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(entries.size(), view.entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i]->objectName(), view.entries[i].name);
            EXPECT_TRUE(menu->actions().contains(entries[i]));
            EXPECT_EQ(entries[i]->isCheckable(), view.checkable);
        }
    }
}

TEST_F(RegistryTest, EveryViewWithABuilderShowsItsPageWhenPicked)
{
    addTwoSeasons(league);
    RunAllCalculations(league.store()); // the all-time views show calculated seasons
    openWindow();
    // Taken after the calculations and the opening of the window, so that only writes made by
    // showing views can change it.
    const QString before = league.dump();
    for (const ViewDescriptor &view : ViewRegistry()) {
        const std::vector<QAction *> &entries = window->menus().entriesOf(view.slug);
        if (!view.build || entries.empty())
            continue;
        SCOPED_TRACE(view.slug.toStdString());
        entries.front()->trigger();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        // Emptied for each view, so one view's message does not fail the views after it.
        errors.clear();
        EXPECT_EQ(shownPage(), view.page);
        EXPECT_EQ(text("lbinfo"), view.title);
    }
    // Showing a view never writes.
    EXPECT_EQ(league.dump(), before);
}

} // namespace
} // namespace orbisk::test
