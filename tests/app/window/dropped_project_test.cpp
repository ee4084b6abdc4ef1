// Files dragged from another program onto the main window: which are taken, and that a dropped
// project opens as File › Open opens one, with the entry being typed committed and the question
// whether to save the changed project first.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>

#include "data_edit_field.h"
#include "main_window_fixture.h"
#include "modal_prompter.h"
#include "pile_properties_dialog.h"
#include "program_data.h"
#include "table_chart_form.h"
#include "title_dialog.h"

namespace {

namespace fs = std::filesystem;
using Answer = Prompter::Answer;

const QString SaveQuestion = QStringLiteral("Do you want to save any changes?");

class DroppedProjectTest : public MainWindowTest {
protected:
    // The program with a new project, active, and a project on disk to drop on it.
    void SetUp() override
    {
        TMainForm& window = StartWithEmptyWorkspace();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        fDropped = CopyFixture("minimal_clay.qv4d", "dropped.qv4d");
    }

    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::unique_ptr<QMimeData> Files(const std::string& path)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        return data;
    }

    // Hands the event of a drag to the window itself. (The application passes moves and drops only
    // to the widget that took the drag as it entered, so a refusal would not be seen again.)
    void Deliver(QEvent& event) { static_cast<QObject*>(fWindow.get())->event(&event); }

    // Whether the window takes the drag of the file as it enters and as it moves over the window.
    bool TakesTheDragOf(const std::string& path)
    {
        const std::unique_ptr<QMimeData> data = Files(path);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        Deliver(enter);
        QDragMoveEvent move(QPoint(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        Deliver(move);
        EXPECT_EQ(enter.isAccepted(), move.isAccepted()) << path;
        return enter.isAccepted();
    }

    // The user goes from the program to a file manager, drags the file from there and drops it
    // on the window.
    void DropFromAnotherProgram(const std::string& path)
    {
        fWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fWindow.get()));
        LoseTheActivationToAnotherProgram();
        ASSERT_EQ(fWindow->Workspace().activeSubWindow(), nullptr);
        const std::unique_ptr<QMimeData> data = Files(path);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        Deliver(enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        Deliver(drop);
        Settle();
    }

    // What the program is told when another program takes the activation: none of its windows
    // is active any more, nor is any child window of the workspace.
    static void LoseTheActivationToAnotherProgram()
    {
        QApplication::setActiveWindow(nullptr);
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivate);
    }

    static void TypeInto(QLineEdit* field, const QString& text)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    std::string fDropped;
};

// An entry begun in a child window of the workspace and what the project holds once it is
// committed.
struct PendingEntry {
    const char* name;
    std::function<void(TMainForm&)> begin;
    std::function<bool(const TProgramData&, TMainForm&)> committed;
};

void PrintTo(const PendingEntry& entry, std::ostream* out)
{
    *out << entry.name;
}

const PendingEntry PendingEntries[] = {
    {"title being typed",
     [](TMainForm& window) {
         window.Menus().DataTitle->trigger();
         QPlainTextEdit* memo = window.TitleDialog()->TitleMemo;
         memo->selectAll();
         QTest::keyClicks(memo, QStringLiteral("Bridge pier 4"));
     },
     [](const TProgramData& project, TMainForm&) { return project.Title == "Bridge pier 4"; }},
    {"pile length left with Tab",
     [](TMainForm& window) {
         window.Menus().material->trigger();
         DataEditField* length = window.PilePropertiesDialog()->DataPL;
         QTest::mouseClick(length, Qt::LeftButton);
         length->selectAll();
         QTest::keyClicks(length, QStringLiteral("2*600"));
         QTest::keyClick(length, Qt::Key_Tab);
     },
     [](const TProgramData& project, TMainForm&) { return project.PLength == 1200; }},
    {"grid cell not left",
     [](TMainForm& window) {
         window.Tables().TblAE2.Show();
         auto* stiffness = dynamic_cast<TTableChartForm*>(window.Tables().TblAE2.Form());
         ASSERT_NE(stiffness, nullptr);
         stiffness->Grid->edit(stiffness->Grid->currentIndex());
         QLineEdit* editor = stiffness->Grid->Editor();
         ASSERT_NE(editor, nullptr);
         editor->selectAll();
         QTest::keyClicks(editor, QStringLiteral("12.5"));
     },
     [](const TProgramData&, TMainForm& window) { return window.Tables().TblAE2.GetFloatValue(0, 0) == 12.5L; }},
};

class PendingEntryDropTest : public DroppedProjectTest, public ::testing::WithParamInterface<PendingEntry> {};

TEST_P(PendingEntryDropTest, IsCommittedAndTheSaveQuestionAskedBeforeTheDroppedProjectOpens)
{
    TMainForm& window = *fWindow;
    GetParam().begin(window);
    Settle();
    const TProgramData* project = ProgramData.get();

    fPrompter->nextAnswer = Answer::Cancel;
    DropFromAnotherProgram(fDropped);

    EXPECT_EQ(fPrompter->messages, QStringList{SaveQuestion});
    EXPECT_EQ(ProgramData.get(), project);
    EXPECT_EQ(window.windowTitle(), "QUARVO 2021.4.1 - NewQUARVO");
    EXPECT_TRUE(GetParam().committed(*ProgramData, window));
    EXPECT_TRUE(window.DataChanged());

    // Saved as the answer asks, the entry is in the file and the dropped project opens.
    fPrompter->nextAnswer = Answer::Yes;
    fPrompter->nextFileName = QString::fromStdString(Project("pending.qv4d"));
    DropFromAnotherProgram(fDropped);
    EXPECT_EQ(ProgramData->FileName(), fDropped);
    window.OpenFileName(Project("pending.qv4d"), 1);
    EXPECT_TRUE(GetParam().committed(*ProgramData, window));
}

INSTANTIATE_TEST_SUITE_P(InAChildWindow, PendingEntryDropTest, ::testing::ValuesIn(PendingEntries));

TEST_F(DroppedProjectTest, AnEntryThatIsRefusedStopsTheDrop)
{
    ScopedModalPrompter modal;
    TMainForm& window = *fWindow;
    window.Menus().material->trigger();
    TfrmMaterial* pile = window.PilePropertiesDialog();
    ASSERT_NE(pile, nullptr);
    TypeInto(pile->DataOD, QStringLiteral("abc"));
    const TProgramData* project = ProgramData.get();

    DropFromAnotherProgram(fDropped);

    EXPECT_EQ(modal->messages, QStringList{"Entry could not be evaluated:\rinvalid character(s) in expression"});
    EXPECT_EQ(ProgramData.get(), project);
    EXPECT_EQ(window.windowTitle(), "QUARVO 2021.4.1 - NewQUARVO");
    ASSERT_EQ(window.PilePropertiesDialog(), pile);
    EXPECT_EQ(pile->DataOD->text(), "abc");
}

// Only the three kinds of project file that the program reads are taken; anything else is
// refused as the drag enters, so that the pointer shows that it cannot be dropped.
struct DraggedPath {
    const char* name;
    bool folder;
    bool taken;
};

void PrintTo(const DraggedPath& path, std::ostream* out)
{
    *out << path.name;
}

class DraggedPathTest : public DroppedProjectTest, public ::testing::WithParamInterface<DraggedPath> {};

TEST_P(DraggedPathTest, IsTakenOnlyWhenItIsAProjectFile)
{
    const std::string path = Project(GetParam().name);
    if (GetParam().folder)
        fs::create_directory(path);
    else
        CopyFixture("minimal_clay.qv4d", GetParam().name);
    EXPECT_EQ(TakesTheDragOf(path), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(Dragged, DraggedPathTest,
                         ::testing::Values(DraggedPath{"pile.qv4d", false, true},
                                           DraggedPath{"older.QV3D", false, true},
                                           DraggedPath{"oldest.qvd", false, true},
                                           DraggedPath{"notes.txt", false, false},
                                           DraggedPath{"pile", false, false},
                                           DraggedPath{"folder", true, false},
                                           DraggedPath{"folder.qv4d", true, false}));

TEST_F(DroppedProjectTest, AFileOfAnotherKindDroppedAnywayOpensNothingAndAsksNothing)
{
    fWindow->Tables().D2.SetChanged(true);
    DropFromAnotherProgram(CopyFixture("minimal_clay.qv4d", "notes.txt"));
    EXPECT_TRUE(fPrompter->messages.isEmpty()) << fPrompter->messages.join("|").toStdString();
    EXPECT_EQ(ProgramData->FileName(), "NewQUARVO.qv4d");
}

}  // namespace
