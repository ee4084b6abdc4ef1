#pragma once
// User feedback that records the messages and the wait cursor instead of showing them.

#include <functional>
#include <string>
#include <vector>

#include "user_feedback.h"

class RecordingUserFeedback : public IUserFeedback {
public:
    std::vector<std::string> messages;
    // Those of the messages shown in a box without icon.
    std::vector<std::string> plainMessages;
    int waitCursorsShown = 0;
    int cursorsRestored = 0;
    // Runs while the wait cursor is up, for tests that look at the state just before a call.
    std::function<void()> whileWaiting;

    void Information(const std::string& text) override { messages.push_back(text); }
    void Plain(const std::string& text) override
    {
        messages.push_back(text);
        plainMessages.push_back(text);
    }
    void ShowWaitCursor() override
    {
        ++waitCursorsShown;
        if (whileWaiting)
            whileWaiting();
    }
    void RestoreCursor() override { ++cursorsRestored; }
};
