#include "entry_field.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct EntryCase {
    Qt::FocusReason reason;
    const char* name;
    bool wholeTextSelected;
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.name;
}

// A window with the field under test and a second field to come from.
class EntryFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        field = new EntryField(&window);
        other = new EntryField(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QCoreApplication::processEvents();
    }

    QWidget window;
    EntryField* field = nullptr;
    EntryField* other = nullptr;
};

class EnteringATextField : public EntryFieldTest, public ::testing::WithParamInterface<EntryCase> {};

// Reached from the keyboard, or given the focus as its window opens or comes back to the front,
// the field has its whole text selected, even when a part of it was selected before: the first key
// replaces the value. A menu closing, or the menu bar being left, gives it back as it was.
TEST_P(EnteringATextField, SelectsTheWholeTextUnlessTheEntryGoesOn)
{
    field->setText("/usr/bin/gedit");
    field->setSelection(0, 4);

    field->setFocus(GetParam().reason);

    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), GetParam().wholeTextSelected ? "/usr/bin/gedit" : "/usr");
    QTest::keyClicks(field, "/opt/x");
    EXPECT_EQ(field->text(), GetParam().wholeTextSelected ? "/opt/x" : "/opt/x/bin/gedit");
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, EnteringATextField,
    ::testing::Values(EntryCase{Qt::TabFocusReason, "Tab", true}, EntryCase{Qt::BacktabFocusReason, "Backtab", true},
                      EntryCase{Qt::ShortcutFocusReason, "LabelAccessKey", true},
                      EntryCase{Qt::ActiveWindowFocusReason, "WindowActivated", true},
                      EntryCase{Qt::OtherFocusReason, "WindowOpenedOrBroughtToTheFront", true},
                      EntryCase{Qt::PopupFocusReason, "MenuClosed", false},
                      EntryCase{Qt::MenuBarFocusReason, "MenuBarLeft", false}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(EntryFieldTest, AClickPlacesTheCaretWhereTheUserClicked)
{
    field->setText("/usr/bin/gedit");
    field->setCursorPosition(4);
    const QPoint afterUsr = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    field->setCursorPosition(0);

    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, afterUsr);

    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), "");
    QTest::keyClicks(field, "/local");
    EXPECT_EQ(field->text(), "/usr/local/bin/gedit");
}

}  // namespace
