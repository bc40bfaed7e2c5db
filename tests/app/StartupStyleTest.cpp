// The style that loads the menu bar's overflow icon at its first use.
#include "widgets/StartupStyle.h"

#include <QPixmap>

#include <gtest/gtest.h>

using orbisk::app::StartupStyle;

// Compares drawn pixels instead of icon objects. The two extension buttons stand for the deferred
// icons and the message box warning for the ones passed through; all three must come out at 16 by
// 16 exactly as the base style draws them.
TEST(StartupStyle, DeferredIconsDrawLikeTheStylesOwnAndOthersPassThrough)
{
    StartupStyle style;
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning}) {
        SCOPED_TRACE(static_cast<int>(which));
        const QIcon icon = style.standardIcon(which);
        ASSERT_FALSE(icon.isNull());
        const QImage drawn = icon.pixmap(QSize(16, 16)).toImage();
        const QImage own = style.baseStyle()->standardIcon(which).pixmap(QSize(16, 16)).toImage();
        // Two null images would compare equal, so the base style has to deliver something first.
        ASSERT_FALSE(own.isNull());
        // One common format on both sides keeps a mere difference in pixel storage from failing
        // the comparison.
        EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32),
                  own.convertToFormat(QImage::Format_ARGB32));
    }
}
