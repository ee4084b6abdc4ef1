/*
 * A std::exception from the handler becomes an information message; other throws pass on.
 */
#include "guarded_handler.h"

#include <QString>

#include <exception>

#include "prompter.h"

void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        prompter().information(QString::fromStdString(error.what()));
    }
}
