#pragma once
// Writing files so that a failure never leaves a truncated one behind. Errors are raised as
// EInOutError with the system's text.

#include <string>
#include <string_view>

// Replaces the file's content in one step: the content goes to a new file beside it, reaches the
// disk, and is then renamed over the old file, whose permissions it takes. A file that may not be
// written is refused as a plain write would be. On failure the old file is untouched and the new
// one removed.
void WriteFileAtomically(const std::string& fileName, std::string_view content);

// Creates an empty file when no file of that name exists; an existing file is left as it is.
void CreateFileIfMissing(const std::string& fileName);
