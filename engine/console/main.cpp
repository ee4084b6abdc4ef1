// Console data entry: asks for the data of a pile analysis on standard input and writes the data
// file named in the first answer.

#include "interactive_input.h"

#include <iostream>

int main()
{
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
