#pragma once
// The exception of entry errors: a typed number or cell text that cannot be taken. Its message is
// the text shown to the user.

#include <stdexcept>

class EAssignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
