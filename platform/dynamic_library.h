#pragma once
// A shared library loaded at run time by its absolute path, and the procedures looked up in it.
// The library is released when the object ends, on every path.

#include <stdexcept>
#include <string>

class IUserFeedback;

// Failures of loading a library or of asking it for a procedure; the message is the user's text.
class EDLLError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The library was found but could not be made ready (a symbol it needs is missing).
class EInitError : public EDLLError {
public:
    using EDLLError::EDLLError;
};
// The library file, or a library it needs, was not found.
class EFileNotFoundError : public EDLLError {
public:
    using EDLLError::EDLLError;
};
// A procedure was asked for while no library is loaded.
class EDLLNotOpenError : public EDLLError {
public:
    using EDLLError::EDLLError;
};

class TDynamicLibrary {
public:
    // No file name and no library loaded. Load errors that are neither of the two raised ones are
    // shown through feedback as plain messages.
    explicit TDynamicLibrary(IUserFeedback& feedback);
    ~TDynamicLibrary();
    TDynamicLibrary(const TDynamicLibrary&) = delete;
    TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

    const std::string& FileName() const { return fFileName; }
    // Closes a loaded library first. A relative name is taken from the current folder when the
    // library is opened; the system's library search path is never consulted.
    void SetFileName(const std::string& fileName);
    bool IsOpen() const { return hLibModule != nullptr; }

    // Loads FileName when no library is loaded. A missing file raises EFileNotFoundError, a
    // library that cannot be made ready EInitError; any other failure is shown as "Error Loading
    // Library, error code = " with the loader's text, and no library is loaded afterwards.
    void Open();
    // The address of the named procedure. Raises EDLLNotOpenError when no library is loaded; a
    // name the library does not export is shown as "Error Getting Function, error code = " with
    // the loader's text, and gives nullptr.
    void* FindProcedure(const std::string& name);
    // Unloads the library, when one is loaded.
    void Close();

private:
    IUserFeedback& fFeedback;
    std::string fFileName;
    void* hLibModule = nullptr;
};
