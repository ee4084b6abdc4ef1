#include "dynamic_library.h"

#include <dlfcn.h>
#include <locale.h>

#include <filesystem>

#include "user_feedback.h"

namespace {

// The loader's text of its last failure. It is formatted in the C locale's words, whatever the
// user's language, so that the kind of failure can be told from it.
std::string LastLoaderError()
{
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t previous = cLocale != locale_t{} ? uselocale(cLocale) : locale_t{};
    const char* text = dlerror();
    std::string result = text != nullptr ? text : "unknown error";
    if (cLocale != locale_t{}) {
        uselocale(previous);
        freelocale(cLocale);
    }
    return result;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The library or one it depends on does not exist.
bool IsFileNotFound(const std::string& loaderError) { return Contains(loaderError, "No such file or directory"); }

// The library was mapped but could not be bound: a symbol it needs is missing.
bool IsInitialisationFailure(const std::string& loaderError)
{
    return Contains(loaderError, "undefined symbol") || Contains(loaderError, "symbol lookup error")
           || Contains(loaderError, "relocation error");
}

}  // namespace

TDynamicLibrary::TDynamicLibrary(IUserFeedback& feedback) : fFeedback(feedback) {}

TDynamicLibrary::~TDynamicLibrary() { Close(); }

void TDynamicLibrary::SetFileName(const std::string& fileName)
{
    Close();
    fFileName = fileName;
}

void TDynamicLibrary::Open()
{
    if (IsOpen())
        return;
    // A name with a folder in it is loaded from exactly there, never looked up on the search path.
    std::error_code ignored;
    const std::string path = std::filesystem::absolute(fFileName.empty() ? "." : fFileName, ignored).string();
    // Every symbol is bound now, so a library that cannot be made ready fails here rather than at
    // its first call.
    hLibModule = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (hLibModule != nullptr)
        return;
    const std::string error = LastLoaderError();
    if (IsFileNotFound(error))
        throw EFileNotFoundError("Library could not be located");
    if (IsInitialisationFailure(error))
        throw EInitError("Library failed to properly initialize");
    fFeedback.Plain("Error Loading Library, error code = " + error);
}

void* TDynamicLibrary::FindProcedure(const std::string& name)
{
    if (!IsOpen())
        throw EDLLNotOpenError("Library is not open");
    dlerror();
    void* procedure = dlsym(hLibModule, name.c_str());
    if (procedure == nullptr)
        fFeedback.Plain("Error Getting Function, error code = " + LastLoaderError());
    return procedure;
}

void TDynamicLibrary::Close()
{
    if (!IsOpen())
        return;
    dlclose(hLibModule);
    hLibModule = nullptr;
}
