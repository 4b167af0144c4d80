// The program starts with the title page alone; each hidden screen is built when first shown, once,
// and is then the same screen for the rest of the run.
#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/data_input.h"
#include "ui/display_screen.h"
#include "ui/title_page.h"
#include "ui_support.h"

namespace {

class BuiltOnFirstShow : public testing::Test, public ProgramFixture {};

TEST_F(BuiltOnFirstShow, TheHiddenScreensWaitUntilTheyAreNeeded) {
    EXPECT_EQ(app.Forms(), (std::vector<TForm*>{screens.TitlePage}));
    EXPECT_FALSE(screens.DataInput.Built());
    EXPECT_FALSE(screens.DisplayScreen.Built());

    screens.TitlePage->Show();
    Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
    ASSERT_TRUE(screens.DataInput.Built());
    TDataInput* const input = screens.DataInput;
    EXPECT_TRUE(input->isVisible());
    EXPECT_EQ(app.Forms(), (std::vector<TForm*>{screens.TitlePage, input}));
    EXPECT_FALSE(screens.DisplayScreen.Built());

    // Back to the title page and on again: the same Data Input screen, not a second one.
    Click(Control<QPushButton>(*input, "btnExit"));
    Click(Control<QPushButton>(*screens.TitlePage, "btnContinue"));
    EXPECT_EQ(static_cast<TDataInput*>(screens.DataInput), input);
    EXPECT_EQ(app.Forms().size(), 2u);
    EXPECT_EQ(app.MainForm(), screens.TitlePage);
}

} // namespace
