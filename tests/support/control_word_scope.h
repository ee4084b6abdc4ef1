#pragma once
// Sets the x87 control word (rounding mode, precision) for the life of the object, so that a test
// can show that a conversion gives the same bits whatever mode the caller left the unit in.

#include <fpu_control.h>

class ControlWordScope {
public:
    explicit ControlWordScope(fpu_control_t word)
    {
        _FPU_GETCW(saved_);
        _FPU_SETCW(word);
    }
    ~ControlWordScope() { _FPU_SETCW(saved_); }
    ControlWordScope(const ControlWordScope&) = delete;
    ControlWordScope& operator=(const ControlWordScope&) = delete;

private:
    fpu_control_t saved_;
};
