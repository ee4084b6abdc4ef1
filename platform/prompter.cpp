/*
 * Keeps the program's prompter in a function-local static, created as a QtPrompter on first use;
 * setPrompter moves it out and installs another, which prompter() then returns.
 */
#include "prompter.h"

#include "qt_prompter.h"

namespace {
std::unique_ptr<Prompter>& currentPrompter()
{
    static std::unique_ptr<Prompter> instance = std::make_unique<QtPrompter>();
    return instance;
}
}  // namespace

Prompter& prompter() { return *currentPrompter(); }

std::unique_ptr<Prompter> setPrompter(std::unique_ptr<Prompter> replacement)
{
    std::unique_ptr<Prompter> previous = std::move(currentPrompter());
    currentPrompter() = std::move(replacement);
    return previous;
}
