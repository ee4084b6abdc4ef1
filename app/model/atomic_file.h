#pragma once
// Writing files so that a failure never leaves a truncated one behind. Errors are raised as
// EInOutError naming the file with the system's text.

#include <functional>
#include <string>
#include <string_view>

// Replaces the file's content. Where the file name is a symbolic link, its target is written and
// the link stays. The content normally goes to a new file beside the old one, under a name of its
// own that no leftover of an earlier save can block, readable by the user alone until it is
// complete; it reaches the disk, takes the old file's owner and permissions (as far as the system
// allows) and is then renamed over the old one, and the folder is flushed. A failure removes the
// new file. A file of several hard-linked names, and a file in a folder that lets no new file be
// made, are overwritten in place instead, and only once a backup copy of the old content is on the
// disk; a failed overwrite puts the old content back, or says where the copy is. A file that may
// not be written is refused as a plain write would be. Every failure raises EInOutError naming the
// file with the system's reason.
void WriteFileAtomically(const std::string& fileName, std::string_view content);

// Creates an empty file when no file of that name exists; an existing file is left as it is.
void CreateFileIfMissing(const std::string& fileName);

// The steps of a save, in the order they run. Tests make any of them fail, or end the process
// there as a crash would, to show that every outcome leaves the project whole.
enum class SaveStep {
    CreateTemporary,
    WriteTemporary,
    SetPermissions,
    FlushTemporary,
    CloseTemporary,
    Rename,
    ReadPrevious,
    CreateBackup,
    WriteBackup,
    FlushBackup,
    Overwrite,
    FlushOverwrite,
    Restore,
};
// Called before each step; a result other than 0 is the system error the step then fails with.
using SaveStepHook = std::function<int(SaveStep)>;
// Installs the hook (an empty one removes it) and returns the previous one.
SaveStepHook SetSaveStepHook(SaveStepHook hook);
