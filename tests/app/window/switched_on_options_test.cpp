// An option switched on from the menu for a project whose file has no table for it: the rows its
// table shows are saved, the project reads back with the option on, and the computation library
// computes with it.
#include <QAction>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "main_window_fixture.h"
#include "program_data.h"
#include "run_files.h"

namespace {

const char* const Completed = "Computations are completed. Please, check output file for results or error messages.";

std::string ReadFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct SwitchedOnOption {
    const char* option;
    std::function<QAction*(const TMainMenus&)> menuItem;
    std::function<bool(const TProgramData&)> isOn;
    // What the report shows of the option's input when the library computes with it.
    const char* reportSection;
};

const SwitchedOnOption Options[] = {
    {"user-specified tip movements", [](const TMainMenus& m) { return m.LoadMethod[1]; },
     [](const TProgramData& p) { return p.Nloadmethod == 1; }, "USER-DEFINED TIP MOVEMENTS"},
    {"user-specified loads at the pile head", [](const TMainMenus& m) { return m.LoadMethod[2]; },
     [](const TProgramData& p) { return p.Nloadmethod == 2; }, "RESULTS DUE TO APPLIED LOADS"},
    {"down-drag from the soil settlement", [](const TMainMenus& m) { return m.Downdrag1; },
     [](const TProgramData& p) { return p.downdrag == 1; }, "SOIL SETTLEMENT PROFILE"},
    {"modification factors on the t-z curves", [](const TMainMenus& m) { return m.ApplyFactors; },
     [](const TProgramData& p) { return p.ModTZ == 1; }, "t-Multiplier"},
    {"modification factors on the Q-w curve", [](const TMainMenus& m) { return m.ApplyQwFactors; },
     [](const TProgramData& p) { return p.ModQw == 1; }, "Q-Multiplier"},
};

using SwitchedOnOptionTest = MainWindowTest;

TEST_F(SwitchedOnOptionTest, IsSavedReadBackAndComputedWith)
{
    int number = 0;
    for (const SwitchedOnOption& c : Options) {
        SCOPED_TRACE(c.option);
        // A project whose file gives no tip movements, loads, settlements or factors.
        const std::string pile = CopyFixture("minimal_clay.qv4d", "pile" + std::to_string(++number) + ".qv4d");
        TMainForm& window = Start({QString::fromStdString(pile)});
        ASSERT_FALSE(c.isOn(*ProgramData));

        c.menuItem(window.Menus())->trigger();
        window.Menus().FileSave->trigger();
        ASSERT_TRUE(window.OpenFileName(pile, 1));
        EXPECT_TRUE(c.isOn(*ProgramData));

        fPrompter->messages.clear();
        window.Menus().CompRun->trigger();
        EXPECT_EQ(fPrompter->messages, QStringList{Completed});
        EXPECT_NE(ReadFile(ReportFileName(pile)).find(c.reportSection), std::string::npos);
    }
}

}  // namespace
