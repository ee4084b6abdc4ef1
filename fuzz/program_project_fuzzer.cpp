// Feeds arbitrary bytes to the program's project-file readers, as the Open command does: the first
// byte chooses the format (current, ".qv3d" or ".qvd"), the rest is the file. Opening never throws;
// a refused file leaves exactly one message and marks the project as read incompletely; every
// table holds together within its row limits; and a project read completely saves to a file that
// reads back completely and saves to the same bytes.
#include "input_tables.h"
#include "main_window_hooks.h"
#include "program_data.h"
#include "table_checks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class RecordingHooks : public IMainWindowHooks {
public:
    void HideAll() override {}
    void ResetResultPlots() override {}
    void ReactivateProjectDialogs() override {}
    void ShowReadError(const std::string& message) override { readErrors.push_back(message); }

    std::vector<std::string> readErrors;
};

void Check(bool condition, unsigned line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken at line %u\n", line);
    std::abort();
}

const fs::path& RunFolder()
{
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / ("quarvo-fuzz-program-" + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

void WriteFile(const fs::path& path, const char* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class F>
void CheckTable(const BasicGridTable<F>& table)
{
    Check(TableHoldsTogether<F>(static_cast<const typename F::Table&>(table)));
    // The readers refuse counts beyond a table's limit; its minimum rows may only add to a count.
    Check(table.RowCount() >= table.MinRows() && table.RowCount() <= std::max(table.MaxRows(), table.MinRows()));
}

void CheckTables(const TInputTables& tables)
{
    tables.ForEachTable([](const auto& table) { CheckTable(table); });
    // Every layer has a soil type with a template, hence its layer data.
    for (int row = 0; row < tables.D2.RowCount(); ++row) {
        const std::int32_t soilType = tables.D2.GetIntValue(0, row);
        Check(soilType >= 1 && soilType <= 6);
        Check(tables.D2.GetDataValue(2, row) != nullptr);
    }
    for (int row = 0; row < tables.TblTZDepth2.RowCount(); ++row) {
        const TGridTableChart* curve = tables.TblTZDepth2.GetDataValue(1, row);
        Check(curve != nullptr && curve->RowCount() <= std::max(curve->MaxRows(), curve->MinRows()));
    }
}

std::unique_ptr<TProgramData> Open(TInputTables& tables, RecordingHooks& hooks, const fs::path& file, int version)
{
    hooks.readErrors.clear();
    std::unique_ptr<TProgramData> data = TProgramData::CreateFromFile(tables, &hooks, file.string(), version);
    Check(data->ReadIncomplete() == !hooks.readErrors.empty());
    Check(hooks.readErrors.size() <= 1 && (hooks.readErrors.empty() || !hooks.readErrors[0].empty()));
    Check(!tables.DataChanged());
    CheckTables(tables);
    return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const extensions[] = {".qv4d", ".qv3d", ".qvd"};
    const int version = data[0] % 3 + 1;
    const fs::path file = RunFolder() / (std::string("project") + extensions[version - 1]);
    WriteFile(file, reinterpret_cast<const char*>(data + 1), size - 1);

    // The main window's tables live as long as the program and outlive every project, and so they
    // do here: built once, each opened project starts from them emptied, in English units and
    // unchanged, whatever the input before left in them.
    static TInputTables tables;
    RecordingHooks hooks;
    std::unique_ptr<TProgramData> project = Open(tables, hooks, file, version);
    if (project->ReadIncomplete())
        return 0;

    const fs::path saved = RunFolder() / "saved.qv4d";
    project->SetFileName(saved.string());
    project->Save();
    const std::string firstSave = ReadFile(saved);
    project = Open(tables, hooks, saved, 1);
    Check(!project->ReadIncomplete());
    project->Save();
    Check(ReadFile(saved) == firstSave);
    return 0;
}
