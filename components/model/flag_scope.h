#pragma once
// Sets a flag for the life of a scope and puts its old value back, also when the scope is left by
// an exception: the guard against a handler re-entering itself through a message box.

#include <utility>

class FlagScope {
public:
    explicit FlagScope(bool& flag) : fFlag(flag), fOld(std::exchange(flag, true)) {}
    ~FlagScope() { fFlag = fOld; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& fFlag;
    bool fOld;
};
