#include "data_edit_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "modal_prompter.h"
#include "recording_prompter.h"

namespace {

// A window with the field under test, a second field to leave it for, and the field's label.
class DataEditFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        label = new QLabel(&window);
        field = new DataEditField(&window);
        next = new DataEditField(&window);
        layout->addWidget(label);
        layout->addWidget(field);
        layout->addWidget(next);
        field->SetEditLabel(label);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        Settle();
    }

    // Lets the events of the moment run, the field's taking back of the focus included.
    static void Settle() { QCoreApplication::processEvents(); }

    // Replaces the field's text as the user types it.
    void Type(const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    ScopedRecordingPrompter prompter;
    QWidget window;
    QLabel* label = nullptr;
    DataEditField* field = nullptr;
    DataEditField* next = nullptr;
};

struct LeaveCase {
    const char* name;
    bool integerOnly;
    std::optional<long double> minVal;
    QString typed;
    QString textLeft;
    QString message;  // empty: none
};

void PrintTo(const LeaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeavingTheField : public DataEditFieldTest, public ::testing::WithParamInterface<LeaveCase> {};

// Tab leaves the field: a good entry is rewritten and the focus moves on; a bad one is reported
// once and the field keeps the focus.
TEST_P(LeavingTheField, LeavesTextMessageAndFocus)
{
    const LeaveCase& c = GetParam();
    field->SetIntegerOnly(c.integerOnly);
    if (c.minVal)
        field->SetMinVal(*c.minVal);
    Type(c.typed);

    QTest::keyClick(field, Qt::Key_Tab);
    Settle();

    EXPECT_EQ(field->text(), c.textLeft);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(prompter->messages.isEmpty()) << prompter->messages.join('|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), next);
    } else {
        EXPECT_EQ(prompter->messages, QStringList{c.message});
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->selectedText(), field->text());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LeavingTheField,
    ::testing::Values(LeaveCase{"Third", false, std::nullopt, "1/3", "0.33333333", ""},
                      LeaveCase{"Product", false, std::nullopt, "2*3", "6", ""},
                      LeaveCase{"BelowLimit", false, 10, "5", "10", "Entry must be greater than or equal to 10"},
                      LeaveCase{"Fraction", true, std::nullopt, "2.5", "2.5", "Entry must be an integer."},
                      LeaveCase{"TextInIntegerField", true, std::nullopt, "abc", "abc", "Entry must be a valid integer."},
                      LeaveCase{"TextInRealField", false, std::nullopt, "abc", "abc",
                                "Entry could not be evaluated:\rinvalid character(s) in expression"},
                      LeaveCase{"DivisionByZero", false, std::nullopt, "1/0", "1/0", "Division by zero"}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

struct FocusCase {
    Qt::FocusReason reason;
    const char* name;
    bool wholeTextSelected;
};

void PrintTo(const FocusCase& c, std::ostream* out)
{
    *out << c.name;
}

class EnteringTheField : public DataEditFieldTest, public ::testing::WithParamInterface<FocusCase> {};

// The field is entered with its whole text selected, whether it is reached from the keyboard or
// takes the focus as its window opens or comes back to the front; so the first key replaces the
// value. A menu closing gives it back as it was.
TEST_P(EnteringTheField, SelectsTheWholeTextUnlessTheEntryGoesOn)
{
    field->SetNumber(125);
    next->setFocus();
    Settle();
    field->setCursorPosition(1);

    field->setFocus(GetParam().reason);

    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), GetParam().wholeTextSelected ? "125" : "");
    QTest::keyClick(field, '7');
    EXPECT_EQ(field->text(), GetParam().wholeTextSelected ? "7" : "1725");
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, EnteringTheField,
    ::testing::Values(FocusCase{Qt::TabFocusReason, "Tab", true}, FocusCase{Qt::BacktabFocusReason, "Backtab", true},
                      FocusCase{Qt::ShortcutFocusReason, "LabelAccessKey", true},
                      FocusCase{Qt::ActiveWindowFocusReason, "WindowActivated", true},
                      FocusCase{Qt::OtherFocusReason, "WindowOpenedOrBroughtToTheFront", true},
                      FocusCase{Qt::PopupFocusReason, "MenuClosed", false}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST_F(DataEditFieldTest, AClickPlacesTheCaretWhereTheUserClicked)
{
    field->SetNumber(125);
    next->setFocus();
    Settle();
    field->setCursorPosition(2);
    const QPoint betweenTwoAndFive = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    field->setCursorPosition(0);

    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, betweenTwoAndFive);

    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), "");
    EXPECT_EQ(field->cursorPosition(), 2);
    QTest::keyClick(field, '7');
    EXPECT_EQ(field->text(), "1275");
}

TEST_F(DataEditFieldTest, EnterCommitsAndSelectsTheWholeText)
{
    Type("2*3");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), "6");
    EXPECT_EQ(field->selectedText(), "6");
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(field->OK());
}

TEST_F(DataEditFieldTest, OperatorOnTheWholeSelectionContinuesTheEntry)
{
    Type("12");
    field->selectAll();
    QTest::keyClick(field, '-');
    EXPECT_EQ(field->text(), "12-");
    field->selectAll();
    QTest::keyClick(field, '*');
    EXPECT_EQ(field->text(), "12-*");
}

TEST_F(DataEditFieldTest, DigitOnTheWholeSelectionReplacesTheEntry)
{
    Type("12");
    field->selectAll();
    QTest::keyClick(field, '7');
    EXPECT_EQ(field->text(), "7");
}

// A box that moves the focus as it opens, as a real message box may: the field does not validate
// again from inside its own message, and reports the entry once.
TEST_F(DataEditFieldTest, MessageBoxMovingTheFocusDoesNotValidateAgain)
{
    class FocusStealingPrompter : public RecordingPrompter {
    public:
        explicit FocusStealingPrompter(QWidget* thief) : fThief(thief) {}
        void information(const QString& text) override
        {
            RecordingPrompter::information(text);
            fThief->setFocus(Qt::MouseFocusReason);
        }

    private:
        QWidget* fThief;
    };
    auto stealing = std::make_unique<FocusStealingPrompter>(next);
    FocusStealingPrompter* recorder = stealing.get();
    std::unique_ptr<Prompter> previous = setPrompter(std::move(stealing));

    Type("abc");
    EXPECT_FALSE(field->CloseQuery());
    Settle();

    EXPECT_EQ(recorder->messages.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), field);
    setPrompter(std::move(previous));
}

TEST_F(DataEditFieldTest, RefusalIsReportedOncePerMomentAndAgainAfterwards)
{
    Type("abc");
    QTest::keyClick(field, Qt::Key_Tab);
    // The dialog asks in the same moment, as its deactivation does after the focus has left.
    EXPECT_FALSE(field->CloseQuery());
    EXPECT_EQ(prompter->messages.size(), 1);
    Settle();
    EXPECT_FALSE(field->CloseQuery());
    EXPECT_EQ(prompter->messages.size(), 2);
}

TEST_F(DataEditFieldTest, WindowLosingActivationIsNoLeavingOfTheField)
{
    Type("abc");
    QFocusEvent windowInactive(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(field, &windowInactive);
    QFocusEvent menuOpened(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(field, &menuOpened);
    EXPECT_TRUE(prompter->messages.isEmpty());
    EXPECT_EQ(field->text(), "abc");
}

// Real message boxes, each answered with Enter; after one, the window manager may hand the
// activation to another window of the program than the one the box belonged to.
class HandingOnPrompter : public ModalPrompter {
public:
    void information(const QString& text) override
    {
        ModalPrompter::information(text);
        if (activatedAfterwards != nullptr) {
            activatedAfterwards->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(activatedAfterwards));
        }
    }

    QPointer<QWidget> activatedAfterwards;
};

// A refused entry keeps the user in the field, whatever took the focus from it. A window with a
// menu bar and a toolbar whose commands first commit the entry, as a program's commands do.
class RefusalKeepsTheUserInTheField : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        auto installed = std::make_unique<HandingOnPrompter>();
        prompter = installed.get();
        previousPrompter = setPrompter(std::move(installed));

        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        field = new DataEditField;
        layout->addWidget(field);
        layout->addWidget(new DataEditField);
        window.setCentralWidget(central);
        menu = window.menuBar()->addMenu("&File");
        menu->addAction("&Save");
        QObject::connect(menu, &QMenu::aboutToShow, field, [this] { field->CloseQuery(); });
        QToolBar* toolbar = window.addToolBar("Commands");
        button = toolbar->widgetForAction(toolbar->addAction("Save", field, [this] { field->CloseQuery(); }));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, "abc");
    }

    void TearDown() override { setPrompter(std::move(previousPrompter)); }

    // Lets the refusal, its message and whatever the user's gesture opened have their events
    // handled, the field's taking back of the focus included.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    HandingOnPrompter* prompter = nullptr;
    std::unique_ptr<Prompter> previousPrompter;
    QMainWindow window;
    DataEditField* field = nullptr;
    QMenu* menu = nullptr;
    QWidget* button = nullptr;
};

TEST_P(RefusalKeepsTheUserInTheField, TheNextKeysMendTheEntry)
{
    const std::string gesture = GetParam();
    QWidget otherWindow;
    if (gesture == "MenuByMouse") {
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    } else if (gesture == "MenuByKey") {
        QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier);
    } else if (gesture == "ToolbarButton") {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        otherWindow.show();
        prompter->activatedAfterwards = &otherWindow;
        QTest::keyClick(field, Qt::Key_Tab);
    }
    Settle();

    EXPECT_EQ(prompter->messages, QStringList{"Entry could not be evaluated:\rinvalid character(s) in expression"});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &window);
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), "abc");
    QTest::keyClick(window.windowHandle(), '5');
    EXPECT_EQ(field->text(), "5");
}

INSTANTIATE_TEST_SUITE_P(Gestures, RefusalKeepsTheUserInTheField,
                         ::testing::Values("MenuByMouse", "MenuByKey", "ToolbarButton", "AnotherWindow"));

TEST_F(DataEditFieldTest, LabelShowsCaptionWithUnitAndFollowsTheEnabledState)
{
    field->SetCaption("Area of Pile Tip");
    field->SetUnitsString("L²");
    EXPECT_EQ(label->text(), "Area of Pile Tip (in²)");
    field->SetUnits(2);
    EXPECT_EQ(label->text(), "Area of Pile Tip (m²)");
    EXPECT_EQ(label->buddy(), field);
    field->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    field->setEnabled(true);
    EXPECT_TRUE(label->isEnabled());
}

TEST_F(DataEditFieldTest, SettingsOfTheModelShowInTheText)
{
    field->SetNumber(100);
    field->SetMaxVal(40);
    EXPECT_EQ(field->text(), "40");
    next->SetHex(true);
    next->SetNumber(255);
    EXPECT_EQ(next->text(), "$00FF");
    EXPECT_EQ(next->Number(), 255);
}

}  // namespace
