#pragma once
// Exception classes shared by the model code. Each carries the text that the user finally sees,
// so callers catch by class and show what() unchanged.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A broken precondition where the caller named no class of its own.
class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
};

// An index or count outside an owning list.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// A text that should have been a number, or a format that does not fit its arguments.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A typed accessor used on a value of another kind.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

// A value outside the range of the integer that should hold it.
class ERangeError : public Exception {
public:
    using Exception::Exception;
};

// A stored value stream that is truncated or holds a value of an unexpected kind.
class EReadError : public Exception {
public:
    using Exception::Exception;
};
