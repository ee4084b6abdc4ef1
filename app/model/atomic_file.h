#pragma once
// Writing files so that a failure never leaves a truncated one behind. Errors are raised as
// EInOutError with the system's text.

#include <string>
#include <string_view>

// Replaces the file's content. Where the file name is a symbolic link, its target is written and
// the link stays. The content normally goes to a new file beside the old one, reaches the disk,
// takes the old file's owner and permissions (as far as the system allows) and is then renamed
// over it, and the folder is flushed. A file of several hard-linked names, and a file in a folder
// that lets no new file be made, are overwritten in place instead, after a backup copy of the old
// content is on the disk where one can be made; a failed overwrite puts the old content back. A
// file that may not be written is refused as a plain write would be.
void WriteFileAtomically(const std::string& fileName, std::string_view content);

// Creates an empty file when no file of that name exists; an existing file is left as it is.
void CreateFileIfMissing(const std::string& fileName);
