#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "ui/title_page.h"
#include "ui_support.h"

namespace {

// The title page's help panel scrolls; its thumb must tell where the shown text lies in the
// whole of it from the moment a topic opens, not only once the person has paged through it.
class HelpScroll : public testing::Test, public ProgramFixture {
protected:
    QPlainTextEdit& Panel() { return Control<QPlainTextEdit>(*screens.TitlePage, "memoDisplay"); }
    QScrollBar& Bar() { return *Panel().verticalScrollBar(); }
    int TopLine() { return Panel().cursorForPosition(QPoint(4, 4)).blockNumber(); }

    // Pages to the end of the topic; the scroll range met on each page, from the first.
    std::vector<int> RangesWhilePaging() {
        std::vector<int> ranges{Bar().maximum()};
        for (int page = 0; page < 40 && Bar().value() < Bar().maximum(); ++page) {
            QTest::keyClick(&Panel(), Qt::Key_PageDown);
            ranges.push_back(Bar().maximum());
        }
        return ranges;
    }
};

TEST_F(HelpScroll, ThumbShowsThePositionOfTheTextFromTheStart) {
    screens.TitlePage->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screens.TitlePage));
    for (const char* item : {"mnuPurpose", "mnuDescription", "mnuDataEntry"}) {
        SCOPED_TRACE(item);
        screens.TitlePage->MainMenu1.Click(item);
        EXPECT_EQ(TopLine(), 0);
        EXPECT_EQ(Bar().value(), 0) << "the thumb at the top, with the first line";
        Panel().setFocus();
        const std::vector<int> ranges = RangesWhilePaging();
        EXPECT_GT(ranges.front(), 0) << "a long topic does not fit";
        EXPECT_EQ(ranges, std::vector<int>(ranges.size(), ranges.front()))
            << "the range was known when the topic opened";
        EXPECT_EQ(Bar().value(), Bar().maximum());
        EXPECT_GT(TopLine(), 0);
    }
}

} // namespace
