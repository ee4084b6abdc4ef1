/*
 * Exercises TDynamicLibrary against the engine library and prepared fakes: opening a library,
 * finding its entry, telling load failures apart and releasing the library. Missing files and
 * missing symbols raise typed exceptions with fixed texts. Other loader errors go to the user
 * feedback, which the fixture records so the tests can count messages. IsLoaded asks the dynamic
 * loader directly, so a release is checked apart from the class's own IsOpen.
 */
#include "dynamic_library.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "iquarvo.h"
#include "recording_user_feedback.h"

namespace fs = std::filesystem;

namespace {

// Whether the process holds the library loaded (without loading it).
bool IsLoaded(const std::string& path)
{
    // RTLD_NOLOAD returns a handle only when the library is already mapped, and that handle adds a
    // reference, so it is closed again to leave the count as it was.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}

class DynamicLibrary : public testing::Test {
protected:
    RecordingUserFeedback feedback;
    // Declared after feedback, so the recorder is built before the library that is given it, and
    // outlives it.
    TDynamicLibrary library{feedback};
};

}  // namespace

TEST_F(DynamicLibrary, ComputationLibraryOpensAndGivesItsEntry)
{
    library.SetFileName(QUARVO_ENGINE_LIBRARY);
    library.Open();
    ASSERT_TRUE(library.IsOpen());
    auto entry = reinterpret_cast<IquarvoFunction>(library.FindProcedure("IQUARVO"));
    ASSERT_NE(entry, nullptr);
    // A wrong guard value makes the library do nothing and say so.
    EXPECT_EQ(entry(QuarvoGuardValue + 1, 1), QuarvoStatusGuardMismatch);
    EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(DynamicLibrary, LoadFailuresAreToldApartByKind)
{
    // The process id in the folder name keeps concurrent runs from sharing the file.
    const fs::path folder = fs::temp_directory_path() / ("quarvo-dynlib-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // A text file under a library's name exists on disk but can't be loaded, which gives the third
    // kind of failure.
    const fs::path notALibrary = folder / "QUARVO2021_DLL.so";
    std::ofstream(notALibrary) << "not a shared library\n";

    library.SetFileName((folder / "missing.so").string());
    try {
        library.Open();
        FAIL() << "a missing file loaded";
    } catch (const EFileNotFoundError& error) {
        EXPECT_STREQ(error.what(), "Library could not be located");
    }

    library.SetFileName(FAKE_ENGINE_WITH_MISSING_SYMBOL);
    try {
        library.Open();
        FAIL() << "a library with a missing symbol loaded";
    } catch (const EInitError& error) {
        EXPECT_STREQ(error.what(), "Library failed to properly initialize");
    }
    EXPECT_TRUE(feedback.messages.empty()) << "the two raised kinds show nothing themselves";

    // Any other failure is shown with the loader's text, and the library stays closed.
    library.SetFileName(notALibrary.string());
    EXPECT_NO_THROW(library.Open());
    EXPECT_FALSE(library.IsOpen());
    ASSERT_EQ(feedback.messages.size(), 1u);
    // rfind from position 0 can match only at the start, so this checks that the message begins
    // with the prefix.
    EXPECT_EQ(feedback.messages[0].rfind("Error Loading Library, error code = ", 0), 0u) << feedback.messages[0];
    EXPECT_NE(feedback.messages[0].find(notALibrary.string()), std::string::npos);
    fs::remove_all(folder);
}

TEST_F(DynamicLibrary, ProcedureNeedsAnOpenLibraryAndAnExportedName)
{
    try {
        library.FindProcedure("IQUARVO");
        FAIL() << "a procedure was found without a library";
    } catch (const EDLLNotOpenError& error) {
        EXPECT_STREQ(error.what(), "Library is not open");
    }

    library.SetFileName(FAKE_ENGINE_WITHOUT_ENTRY);
    library.Open();
    ASSERT_TRUE(library.IsOpen());
    EXPECT_EQ(library.FindProcedure("IQUARVO"), nullptr);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].rfind("Error Getting Function, error code = ", 0), 0u) << feedback.messages[0];
    // Finding another exported name afterwards shows that the library stayed open after the failed
    // lookup.
    EXPECT_NE(library.FindProcedure("SomethingElse"), nullptr);
}

TEST_F(DynamicLibrary, LibraryIsReleasedWhenRenamedClosedOrDestroyed)
{
    const std::string path = SILENT_FAKE_ENGINE;
    {
        TDynamicLibrary scoped(feedback);
        scoped.SetFileName(path);
        scoped.Open();
        scoped.Open();  // a second Open keeps the one library
        EXPECT_TRUE(IsLoaded(path));
    }
    EXPECT_FALSE(IsLoaded(path));

    library.SetFileName(path);
    library.Open();
    // Renaming an open library closes it, and the loader no longer holds the old file.
    library.SetFileName(FAKE_ENGINE_WITHOUT_ENTRY);
    EXPECT_FALSE(library.IsOpen());
    EXPECT_FALSE(IsLoaded(path));
    EXPECT_EQ(library.FileName(), FAKE_ENGINE_WITHOUT_ENTRY);

    library.SetFileName(path);
    library.Open();
    library.Close();
    EXPECT_FALSE(library.IsOpen());
    EXPECT_FALSE(IsLoaded(path));
}

TEST_F(DynamicLibrary, RelativeNameIsTakenFromTheCurrentFolderNotTheSearchPath)
{
    const fs::path previous = fs::current_path();
    // dlopen searches the library path for a name without a slash, so this bare name opens only if
    // the class resolves it against the current folder.
    fs::current_path(fs::path(SILENT_FAKE_ENGINE).parent_path());
    library.SetFileName(fs::path(SILENT_FAKE_ENGINE).filename().string());
    EXPECT_NO_THROW(library.Open());
    EXPECT_TRUE(library.IsOpen());
    fs::current_path(previous);
}
