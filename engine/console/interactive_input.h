#pragma once
// The console session that collects the data of an analysis and writes them as a data file.

#include <istream>
#include <ostream>

namespace engine {

enum class EntryOutcome {
    Written,         // the dialogue is complete and the data file written
    EndOfInput,      // the input ended first; no file was written
    FileNotWritten,  // the dialogue is complete but the data file could not be written
};

// Asks every question on out, reads the answers from in and writes the data file named in the
// first answer. The file appears only whole: it is written beside its final name and then moved
// there. Problems that end the session are told on err; a data file that cannot be written is
// named there with the system's reason.
EntryOutcome InteractiveInput(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace engine
