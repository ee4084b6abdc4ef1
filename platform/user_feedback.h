#pragma once
// What code without windows of its own shows the user while it works: message boxes and the wait
// cursor. Plain C++, so that model code can report through it and tests can record it; the
// program's implementation shows Qt message boxes (qt_user_feedback.h).

#include <string>

class IUserFeedback {
public:
    virtual ~IUserFeedback() = default;

    // A box with the information icon and one OK button.
    virtual void Information(const std::string& text) = 0;
    // A box without icon and one OK button.
    virtual void Plain(const std::string& text) = 0;
    // The wait cursor over the whole program, until RestoreCursor.
    virtual void ShowWaitCursor() = 0;
    virtual void RestoreCursor() = 0;
};

// Shows the wait cursor for the life of the object.
class TWaitCursor {
public:
    explicit TWaitCursor(IUserFeedback& feedback) : fFeedback(feedback) { fFeedback.ShowWaitCursor(); }
    ~TWaitCursor() { fFeedback.RestoreCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    IUserFeedback& fFeedback;
};
