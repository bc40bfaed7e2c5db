#pragma once

#include "views/ViewRegistry.h"

class QWidget;

namespace orbisk::app {

class PageHost;
class ViewPage;

// The page class of a view's layout.
ViewPage *MakeViewPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent);

} // namespace orbisk::app
