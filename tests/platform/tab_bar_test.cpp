#include "platform/tab_bar.h"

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

} // namespace
