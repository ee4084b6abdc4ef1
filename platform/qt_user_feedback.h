#pragma once

#include "user_feedback.h"

// Messages through the program's Prompter (so tests record them) and the wait cursor as Qt's
// application-wide override cursor.
class QtUserFeedback : public IUserFeedback {
public:
    void Information(const std::string& text) override;
    void Plain(const std::string& text) override;
    void ShowWaitCursor() override;
    void RestoreCursor() override;
};
