// Keys typed at once into a project dialog as it opens, or as it comes back to the front: the
// first key replaces the value shown in the text field that has the focus, and what the dialog
// writes back is the typed text alone.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>

#include "main_window_fixture.h"
#include "program_data.h"

namespace {

class FirstKeyInDialogsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        TMainForm& window = StartWithEmptyWorkspace();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_NE(ProgramData, nullptr);
    }

    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

public:
    // A command as the user gives it from a menu or the toolbar.
    void Choose(QAction* (*command)(const TMainMenus&)) const
    {
        command(fWindow->Menus())->trigger();
        Settle();
    }

    // Keys as the keyboard sends them: through the main window, to whatever has the focus there.
    void UserTypes(const QString& keys) const
    {
        for (const QChar key : keys)
            QTest::keyClick(fWindow->windowHandle(), key.toLatin1());
    }
    void UserPresses(Qt::Key key) const { QTest::keyClick(fWindow->windowHandle(), key); }

protected:

    // The user closes the dialog in front, which writes its fields back.
    void CloseDialogInFront() const
    {
        QMdiSubWindow* frame = fWindow->Workspace().activeSubWindow();
        ASSERT_NE(frame, nullptr);
        frame->close();
        Settle();
    }
};

QAction* TextEditorCommand(const TMainMenus& m)
{
    return m.CompText;
}
QAction* TitleCommand(const TMainMenus& m)
{
    return m.DataTitle;
}
QAction* PilePropertiesCommand(const TMainMenus& m)
{
    return m.material;
}

struct FieldCase {
    const char* name;
    // Stores the value the field shows, then opens its dialog and moves the focus into the field
    // the way the user does.
    std::function<void(TMainForm&, const FirstKeyInDialogsTest&)> reach;
    QString typed;
    // What the dialog wrote back.
    std::function<std::string(const TMainForm&)> stored;
};

void PrintTo(const FieldCase& c, std::ostream* out)
{
    *out << c.name;
}

class TypingAtOnce : public FirstKeyInDialogsTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(TypingAtOnce, ReplacesTheValueShown)
{
    const FieldCase& c = GetParam();
    c.reach(*fWindow, *this);

    UserTypes(c.typed);
    CloseDialogInFront();

    EXPECT_EQ(c.stored(*fWindow), c.typed.toStdString());
    EXPECT_TRUE(fPrompter->messages.isEmpty()) << fPrompter->messages.join('|').toStdString();
}

// The designer's name and the date are reached with Tab from the title; the user leaves the
// dialog for another one and brings it back to the front with its command.
void ReachTitleField(const FirstKeyInDialogsTest& test, int tabs)
{
    test.Choose(TitleCommand);
    for (int i = 0; i < tabs; ++i)
        test.UserPresses(Qt::Key_Tab);
    test.Choose(PilePropertiesCommand);
    test.Choose(TitleCommand);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TypingAtOnce,
    ::testing::Values(
        FieldCase{"EditorPathAsTheDialogOpens",
                  [](TMainForm& w, const FirstKeyInDialogsTest& t) {
                      w.SetWordProcessor("/usr/bin/gedit");
                      t.Choose(TextEditorCommand);
                  },
                  "/opt/x", [](const TMainForm& w) { return w.WordProcessor().toStdString(); }},
        FieldCase{"EditorPathBackInFront",
                  [](TMainForm& w, const FirstKeyInDialogsTest& t) {
                      w.SetWordProcessor("/usr/bin/gedit");
                      t.Choose(TextEditorCommand);
                      t.Choose(TitleCommand);
                      t.Choose(TextEditorCommand);
                  },
                  "/opt/x", [](const TMainForm& w) { return w.WordProcessor().toStdString(); }},
        FieldCase{"DesignerBackInFront",
                  [](TMainForm&, const FirstKeyInDialogsTest& t) {
                      ProgramData->Name1 = "J. Doe";
                      ReachTitleField(t, 1);
                  },
                  "A. Smith", [](const TMainForm&) { return ProgramData->Name1; }},
        FieldCase{"DateBackInFront",
                  [](TMainForm&, const FirstKeyInDialogsTest& t) {
                      ProgramData->Date1 = "01.02.2020";
                      ReachTitleField(t, 2);
                  },
                  "2024-05-06", [](const TMainForm&) { return ProgramData->Date1; }}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// The title is a memo: its caret stands at the start as the dialog opens, so that typing puts
// words in front of the title rather than replacing it.
TEST_F(FirstKeyInDialogsTest, TitleMemoTakesTheKeysAtItsStart)
{
    ProgramData->Title = "Pile A";
    Choose(TitleCommand);

    UserTypes("Test ");
    CloseDialogInFront();

    EXPECT_EQ(ProgramData->Title, "Test Pile A");
}

}  // namespace
