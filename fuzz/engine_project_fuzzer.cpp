// Feeds arbitrary bytes to the computation library as a project file, through its only entry.
#include "iquarvo.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const char* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One folder for the whole fuzzing process; the engine reads names.dat from the current folder.
const fs::path& runFolder()
{
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / ("quarvo-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path);
        fs::current_path(path);
        const std::string base = (path / "fuzz").string();
        const std::string names = "2021.4.1\r\n\r\n\r\n0\r\n" + base + ".qv4d\r\n" + base + ".qv4o\r\n" + base
                                  + ".qv4p\r\n" + base + ".qv4r\r\n";
        writeFile(path / "names.dat", names.data(), names.size());
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path& folder = runFolder();
    writeFile(folder / "fuzz.qv4d", reinterpret_cast<const char*>(data), size);
    const std::int32_t status = IQUARVO(QuarvoGuardValue, 1);
    // Every outcome is one of the documented statuses, and a run that stops says why in its
    // report: a refusal without its message is a fault as much as a crash.
    if (status == QuarvoStatusSound)
        return 0;
    const std::string report = readFile(folder / "fuzz.qv4o");
    if (status == QuarvoStatusFileError || status == QuarvoStatusDataError) {
        if (report.find("ERROR ****") == std::string::npos)
            std::abort();
    } else if (status >= QuarvoStatusUnitWeightBeyondTable && status <= QuarvoStatusOtherPropertyBeyondTable) {
        if (report.find("**** WARNING ****") == std::string::npos)
            std::abort();
    } else {
        std::abort();
    }
    return 0;
}
