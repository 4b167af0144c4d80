/*
 * Exercises buttons, radio buttons, group boxes, labels and edits on a live form, then reads the
 * outcome from the Qt widgets underneath. Fixture tests place controls on a form that is shown
 * before the test body starts, send mouse and key events or call setters, and compare text,
 * geometry, focus and handler counts. One test builds a second form, kept hidden at first, to
 * watch tab order and first focus. The font test uses no form, but its QFontInfo checks depend on
 * the fonts installed on the machine.
 */
#include <string>
#include <vector>

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/font_spec.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/radio_button.h"
#include "test_form.h"

namespace {

class ControlsFixture : public testing::Test, public AppFixture {
protected:
    // Members are initialized before this body runs, so form already exists although it is
    // declared below.
    ControlsFixture() { form.Show(); }
    TestForm& form = app.CreateForm<TestForm>("DataInput");
};

TEST_F(ControlsFixture, ButtonIsPressedByMouseAndKeyboard) {
    TButton button(form, "btnShowData", "&Show Results Table", 160, 296, 137, 25);
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    EXPECT_EQ(button.Widget()->objectName(), "btnShowData");
    EXPECT_EQ(button.Widget()->geometry(), QRect(160, 296, 137, 25));
    // The ampersand marks the access key and is not part of the spoken name.
    EXPECT_EQ(button.AccessibleName(), "Show Results Table");
    QTest::mouseClick(button.Button(), Qt::LeftButton);
    button.SetFocus();
    QTest::keyClick(button.Button(), Qt::Key_Space);
    // Return is a separate case from Space, because QPushButton reacts to it when it is a default
    // or auto-default button.
    QTest::keyClick(button.Button(), Qt::Key_Return);
    // One click each from the mouse, Space and Return.
    EXPECT_EQ(clicks, 3);
}

TEST_F(ControlsFixture, AccessibleNameCanBeGivenForAnUnclearCaption) {
    TButton up(form, "btn1000Up", "Up", 232, 264, 57, 25);
    up.SetAccessibleName("Raise IRA withdrawal by 1000");
    EXPECT_EQ(up.AccessibleName(), "Raise IRA withdrawal by 1000");
    EXPECT_EQ(up.Button()->text(), "Up");
    TButton other(form, "btnExit", "E&nd", 0, 0, 50, 20);
    EXPECT_EQ(other.AccessibleName(), "End") << "a default name is the caption";
    // A doubled ampersand stands for a literal one and is kept as "&", while the single one before
    // "Chips" is dropped.
    EXPECT_EQ(StripAccessKey("Fish && &Chips"), "Fish & Chips");
}

TEST_F(ControlsFixture, RadioButtonClickRunsOnlyWhenItBecomesChecked) {
    TRadioButton mfj(form, "RadioBtnMFJ", "Married Filing Joint", 80, 24, 129, 17);
    TRadioButton single(form, "RadioBtnSingle", "Single", 80, 40, 113, 17);
    int mfjClicks = 0;
    int singleClicks = 0;
    mfj.OnClick = [&] { ++mfjClicks; };
    single.OnClick = [&] { ++singleClicks; };

    mfj.SetChecked(true);
    EXPECT_EQ(mfjClicks, 1) << "a program check runs the handler";
    // The button is already checked, so nothing changes state and the count stays at 1.
    mfj.SetChecked(true);
    EXPECT_EQ(mfjClicks, 1);

    // The point is 5 in from the left and 8 down on a control 17 high, which aims at the round
    // mark; without a position QTest would click the centre of the widget.
    QTest::mouseClick(single.Radio(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(single.Checked());
    EXPECT_FALSE(mfj.Checked()) << "one group per form";
    EXPECT_EQ(singleClicks, 1);
    EXPECT_EQ(mfjClicks, 1) << "becoming unchecked runs nothing";

    QTest::mouseClick(single.Radio(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(singleClicks, 1) << "clicking the checked button does nothing";

    // The click on single unchecked mfj, so Space makes it checked afresh and its count goes from
    // 1 to 2.
    mfj.SetFocus();
    QTest::keyClick(mfj.Radio(), Qt::Key_Space);
    EXPECT_TRUE(mfj.Checked());
    EXPECT_EQ(mfjClicks, 2) << "by keyboard too";

    // Qt itself refuses setChecked(false) on the checked button of an exclusive group, so this
    // checks that SetChecked can leave the group with nothing checked.
    mfj.SetChecked(false);
    EXPECT_FALSE(mfj.Checked());
    EXPECT_EQ(mfjClicks, 2);
}

TEST_F(ControlsFixture, GroupBoxAndLabelsShowTheirCaptions) {
    TGroupBox group(form, "RadioGroup1", "Federal Income Tax Filing Status", 64, 8, 233, 49,
                    FontSpec{"Times New Roman", 16, true, false});
    EXPECT_EQ(group.Box()->title(), "Federal Income Tax Filing Status");
    EXPECT_EQ(group.Box()->focusPolicy(), Qt::NoFocus);

    // Leaving out width and height makes the label size itself; the arrow label below is given
    // both and keeps them.
    TLabel autoSized(form, "Label18", "Age Data", 144, 72);
    EXPECT_TRUE(autoSized.AutoSize());
    const int shortWidth = autoSized.Width();
    EXPECT_GT(shortWidth, 0);
    autoSized.SetCaption("Age Data and more words");
    EXPECT_GT(autoSized.Width(), shortWidth) << "an auto-sized label follows its caption";
    EXPECT_EQ(autoSized.AccessibleName(), "Age Data and more words");

    TLabel arrow(form, "lbltotalUpDown", "/\\", 392, 276, 12, 24);
    EXPECT_FALSE(arrow.AutoSize());
    EXPECT_EQ(arrow.Widget()->size(), QSize(12, 24));
    // QLabel guesses the format by default and could take this caption for markup, so plain text
    // is needed for it to appear as written.
    arrow.SetCaption("<b>");
    EXPECT_EQ(arrow.Label()->textFormat(), Qt::PlainText);
    EXPECT_EQ(arrow.Caption(), "<b>");
}

TEST_F(ControlsFixture, SizedLabelsCentreAndFitTheirCaptions) {
    TLabel title(form, "lblProgramTitle", "PELLADON", 112, 16, 396, 31);
    EXPECT_EQ(title.Label()->alignment(), Qt::AlignLeft | Qt::AlignTop);
    title.SetCentred(true);
    EXPECT_EQ(title.Label()->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    title.SetCentred(false);
    EXPECT_EQ(title.Label()->alignment(), Qt::AlignLeft | Qt::AlignTop);

    // A sized label wider than its caption keeps its width; a narrower one grows to the right.
    title.FitCaptionWidth();
    // The caption needs less than 396, so the fit must leave the geometry alone.
    EXPECT_EQ(title.Widget()->geometry(), QRect(112, 16, 396, 31));
    TLabel cut(form, "lblChangeBy1000", " Change IRA Withdraw by:", 176, 240, 40, 19);
    const int needed = cut.Label()->sizeHint().width();
    // Guards the premise: if the font let the caption fit in 40, the growth below would prove
    // nothing.
    ASSERT_GT(needed, 40);
    cut.FitCaptionWidth();
    // Position and height stay at 176, 240 and 19; the width alone changes.
    EXPECT_EQ(cut.Widget()->geometry(), QRect(176, 240, needed, 19));
    EXPECT_GE(cut.Width(),
              cut.Label()->fontMetrics().horizontalAdvance(" Change IRA Withdraw by:"));
}

TEST_F(ControlsFixture, SpouseControlsHideAndShow) {
    TLabel spouse(form, "lblSpouse", "Spouse", 224, 96);
    TEdit year(form, "editBirthYrSp", "1935", 224, 112, 41, 17);
    spouse.Hide();
    year.SetVisible(false);
    EXPECT_FALSE(spouse.IsVisible());
    EXPECT_FALSE(year.IsVisible());
    year.SetText("1940");
    EXPECT_EQ(year.Text(), "1940") << "a hidden edit is written like the others";
    // Qt reports a widget as visible when its ancestors are shown too, so this relies on the
    // fixture having shown the form.
    spouse.Show();
    EXPECT_TRUE(spouse.Widget()->isVisible());
}

TEST_F(ControlsFixture, TabOrderFollowsTheGivenList) {
    TestForm& other = app.CreateForm<TestForm>("DisplayScreen");
    // The controls are created in a different order from the list below, and this one is left out
    // of it, so creation order cannot pass for the requested order.
    TEdit first(other, "editFirstMade", "", 10, 10, 41, 17);
    TButton show(other, "btnShowData", "&Show Results Table", 160, 296, 137, 25);
    TEdit birth(other, "editBirthYr", "", 168, 112, 41, 17);
    TButton exit(other, "btnExit", "&Exit", 344, 296, 57, 25);
    TLabel label(other, "Label1", "Birth Year", 64, 112);
    other.SetTabOrder({&show, &birth, &label, &exit});
    // What Tab visits, round the ring from the list's first.
    std::vector<QWidget*> visits{show.Widget()};
    // The focus chain is a ring, so the walk ends when it comes back to its start. It also holds
    // widgets that Tab passes over, which the policy test filters out.
    for (QWidget* w = show.Widget()->nextInFocusChain(); w != show.Widget();
         w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            visits.push_back(w);
        }
    }
    EXPECT_EQ(visits,
              (std::vector<QWidget*>{show.Widget(), birth.Widget(), exit.Widget(), first.Widget()}))
        << "a label in the list is skipped, a control left out comes after it";

    other.Show();
    EXPECT_TRUE(show.HasFocus()) << "the first in tab order has the focus on the first show";
    // Moves the focus off the first control, so a second show that reset it to btnShowData would
    // be noticed.
    birth.SetFocus();
    form.Show();
    other.Show();
    EXPECT_TRUE(birth.HasFocus()) << "afterwards the focus stays where it was";
}

TEST(Fonts, DesignedFacesMapToInstalledOnes) {
    EXPECT_EQ(ResolveFontFamily("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(ResolveFontFamily("Times New Roman Special G1"), "Liberation Serif");
    EXPECT_EQ(ResolveFontFamily("System"), "Liberation Sans");
    // A family without a substitute comes back under its own name.
    EXPECT_EQ(ResolveFontFamily("DejaVu Sans"), "DejaVu Sans");

    const QFont font = ToQFont(FontSpec{"Times New Roman Special G1", 11, true, true});
    EXPECT_EQ(font.pixelSize(), 11) << "sizes are pixel heights";
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    // QFont holds the family asked for, while QFontInfo tells which one was really matched, so
    // this fails where the font is not installed.
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Serif") << "fonts-liberation2 installed?";
    EXPECT_EQ(QFontInfo(ToQFont(FontSpec{"System", 13, false, false})).family(), "Liberation Sans");
}

} // namespace
