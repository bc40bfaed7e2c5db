/*
 * Gives pages their default path: fill has the descriptor's builder compute the content, and
 * setContent stores it before showContent runs, so that the hook and the receivers of filled() see
 * the new content.
 */
#include "pages/ViewPage.h"

namespace orbisk::app {

ViewPage::ViewPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : QWidget(parent), m_descriptor(descriptor), m_host(host)
{
    setObjectName(descriptor.page);
}

void ViewPage::fill(const ViewContext &context)
{
    m_leagueDir = context.leagueDir;
    setContent(m_descriptor.buildContent(context));
}

void ViewPage::setContent(View content)
{
    m_content = std::move(content);
    m_hasContent = true;
    showContent();
    emit filled();
}

void ViewPage::picked(int) {}

} // namespace orbisk::app
