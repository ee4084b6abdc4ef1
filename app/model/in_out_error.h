#pragma once
// The exception of file reading: a file that cannot be opened, or one whose content is not what
// its reader expects. The message is the text shown to the user.

#include <stdexcept>

class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a reader reports when the memory for a file or its values runs out: a read error like any
// other, which leaves the project as read so far.
inline constexpr const char* OutOfMemoryText = "There is not enough memory to read this file.";
