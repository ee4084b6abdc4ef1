// Console data entry: asks for the data of a pile analysis on standard input and writes the data
// file named in the first answer.

#include "interactive_input.h"

#include <csignal>
#include <iostream>

int main()
{
    // A data file that would grow beyond the user's file-size limit must fail to write, not end
    // the program with the system's signal and leave half a file behind.
    std::signal(SIGXFSZ, SIG_IGN);
    switch (engine::InteractiveInput(std::cin, std::cout, std::cerr)) {
    case engine::EntryOutcome::Written:
        return 0;
    case engine::EntryOutcome::EndOfInput:
        return 1;
    case engine::EntryOutcome::FileNotWritten:
        return 2;
    }
    return 2;
}
