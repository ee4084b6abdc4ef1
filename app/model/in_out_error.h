#pragma once
// The exception of file reading: a file that cannot be opened, or one whose content is not what
// its reader expects. The message is the text shown to the user.

#include <stdexcept>

class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
