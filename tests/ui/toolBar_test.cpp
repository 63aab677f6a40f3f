/*
 * Checks that themed icons come from a theme and that the tool bar turns its actions into fixed
 * buttons with the text under the icon.
 */
#include "platform/ui/LargeButtonsToolBar.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QStyle>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(LargeButtonsToolBar, ShowsActionsAsLargeButtonsWithThemeIcons)
{
    for (const char* name : {"list-add", "edit-delete", "document-properties", "window-close"}) {
        // The trash picture is the fallback; an icon taken from the style would not carry the
        // requested name.
        const QIcon icon = ui::themeIcon(name, QStyle::SP_TrashIcon);
        EXPECT_EQ(icon.name(), name) << "from a theme, not the style's picture";
        EXPECT_FALSE(icon.pixmap(32, 32).isNull()) << name;
    }
    ui::LargeButtonsToolBar bar("Operators");
    QAction add("&Add operator"), edit("&Edit operator"), close("&Close");
    bar.addGroup({&add, &edit});
    bar.addAtRightEnd({&close});
    // The bar makes the button itself, so it has to be looked up through its action.
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(&add));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(button->defaultAction(), &add);
    EXPECT_FALSE(bar.isMovable());
}

} // namespace
