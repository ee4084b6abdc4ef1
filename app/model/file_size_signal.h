#pragma once
// What the program does when a file would grow beyond the user's file-size limit (ulimit -f).

// The system ends a process that writes past the limit, unless the process ignores the signal it
// sends: unsaved edits would be lost and a save or a run would leave its files half written. With
// the signal ignored, such a write fails with EFBIG ("File too large"), and the save and the run
// deal with it as with a full disk. Called once at the program's start.
void FailWritesBeyondFileSizeLimit();
