/*
 * Checks the tab bar from three sides: mouse clicks, calls from the program and the accessibility
 * interface. All three change the same current tab, and the fixture's OnChange handler appends the
 * new index to changes, so a test sees both the tab reached and the number of events.
 */
#include "platform/tab_bar.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/platform_error.h"
#include "test_form.h"

namespace {

class TabBarFixture : public testing::Test, public AppFixture {
protected:
    TabBarFixture() {
        form.Show();
        // Reading TabIndex inside the event also proves that the index is already the new one when
        // OnChange runs.
        tabs.OnChange = [this] { changes.push_back(tabs.TabIndex()); };
    }

    TestForm& form = app.CreateForm<TestForm>("frmTabs", 0, 0, 400, 300);
    TTabBar tabs{form, "tabViews", {"&Income", "&Tax", "&Balances"}, 0, 0, 400, 28};
    std::vector<int> changes;
};

TEST_F(TabBarFixture, PersonAndProgramChangeTheTabOnceEach) {
    EXPECT_EQ(tabs.TabCount(), 3);
    EXPECT_EQ(tabs.TabCaption(2), "&Balances");
    EXPECT_EQ(tabs.TabIndex(), 0);

    QTabBar* bar = tabs.Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tabs.TabIndex(), 1);
    EXPECT_EQ(changes, (std::vector<int>{1}));

    tabs.SetTabIndex(2);
    tabs.SetTabIndex(2);
    EXPECT_EQ(changes, (std::vector<int>{1, 2})) << "the same tab again changes nothing";

    // The three tabs have indexes 0 to 2; a refused index leaves the tab as it was.
    EXPECT_THROW(tabs.SetTabIndex(3), PlatformError);
    EXPECT_THROW(tabs.SetTabIndex(-1), PlatformError);
    EXPECT_EQ(tabs.TabIndex(), 2);
}

TEST_F(TabBarFixture, AnErrorInThePersonsChangeIsReported) {
    tabs.OnChange = [] { throw PlatformError("No view"); };
    QTabBar* bar = tabs.Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Text, "No view.");
}

TEST_F(TabBarFixture, AScreenReaderHearsTheListsOwnNameAndEachTab) {
    tabs.SetAccessibleName("Chart views");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tabs.Bar());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Chart views")
        << "not the current tab's caption";
    // Exactly the three tabs: a bar that also listed other parts, such as scroll buttons, would
    // fail here.
    ASSERT_EQ(list->childCount(), 3);
    const char* const names[] = {"Income", "Tax", "Balances"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* tab = list->child(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        // The spoken name drops the "&" of the access key, which TabCaption keeps.
        EXPECT_EQ(tab->text(QAccessible::Name).toStdString(), names[i]);
        EXPECT_EQ(tab->state().selected, i == 0) << i;
        EXPECT_EQ(list->indexOfChild(tab), i);
        EXPECT_EQ(tab->parent(), list);
    }
    // A screen reader's press picks the tab as a click does.
    QAccessibleActionInterface* press = list->child(2)->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tabs.TabIndex(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_TRUE(list->child(2)->state().selected);
    // Asked again after the switch, because a name taken from the current tab would have changed
    // by now.
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Chart views");
}

} // namespace
