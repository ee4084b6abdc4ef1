#pragma once
// Event handlers of the windows run through this: a failure is shown to the user in a message
// box instead of leaving the handler, where Qt cannot deal with it.

#include <functional>

void RunGuarded(const std::function<void()>& handler);
