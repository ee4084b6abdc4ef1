/*
 * Drives the console entry, InteractiveInput, with scripted answers and checks the outcome it
 * returns, the dialogue and error text it writes, and the data file found under the RunFolder's
 * path, compared byte for byte with stored fixture files. Two answer lists, one whose curves are
 * generated from soil layers and one whose curves are entered point by point, are copied and
 * edited at fixed indexes to feed refused answers, after which the same file must still be
 * written. Some tests run the built program through /bin/sh to check how it uses standard input
 * and its exit status, and one runs it under a file-size limit.
 */
#include "console_io.h"
#include "interactive_input.h"
#include "run_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Each answer followed by "Y" to the confirmation question.
std::string confirmedAnswers(const std::vector<std::string>& answers)
{
    // A refused value is asked again before any confirmation, so a multi-line answer lists the
    // refused values first. The single Y after its last line confirms the value taken. An embedded
    // N declines that value instead.
    std::string text;
    for (const std::string& answer : answers)
        text += answer + "\nY\n";
    return text;
}

// The tests replace entries by index, so entries 0, 4, 5, 6, 8, 11, 12, 16, 20 and 21 onward are
// tied to the order of the questions. Moving or adding an entry shifts every test that edits a
// later one.
const std::vector<std::string> GeneratedCurvesAnswers = {
    "pile.dat", "pile.out", "pile.plt", "Test pile in clay",
    "1",                              // English units
    "480 24 452.5",                   // length, diameter, tip area
    "2", "0 1.2E10", "480 1.2E10",    // AE rows
    "2",                              // curves generated
    "2", "1 240", "3 480",            // layers
    "2", "0", "5 0 0.01 0.5 40", "480", "10 0 0.005 2 80",  // strength rows
    "2", "0 0.02", "480 0.03",        // unit-weight rows
    "3", "0.01", "0.125", "1.0",      // tip movements
    "50 0.0001", "1",                 // increments, tolerance, print switch
};

// Each entered curve takes a line with its depth and point count, then one line per point, so
// index 15 is the depth line of the second curve.
const std::vector<std::string> EnteredCurvesAnswers = {
    "shaft.dat", "shaft.out", "shaft.plt", "Shaft",
    "2",                                        // SI units
    "10, 0.5, 0.25",
    "2", "0 2.5E6", "10 2.5E6",
    "1",                                        // curves entered
    "2",
    "2 3", "0 0", "40 0.0078125", "50 0.03125",  // curve 1 at depth 2 with 3 points
    "8 2", "0 0", "80 0.015625",
    "3", "0 0", "500 0.025", "800 0.1",          // tip curve
    "2", "0.0625", "0.25",
    "20 0.00001", "0",
};

std::string expectedFile(const std::string& fixture)
{
    return readWholeFile(fs::path(QUARVO_TEST_DATA_DIR) / fixture);
}

struct Session {
    EntryOutcome outcome;
    std::string dialogue;
    std::string errors;
};

// The whole dialogue runs on string streams, so the answers are fed and the dialogue and errors
// are captured without a console.
Session runSession(const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const EntryOutcome outcome = InteractiveInput(in, out, err);
    return {outcome, out.str(), err.str()};
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // Each search restarts one character past the last match, so overlapping matches count too:
    // "aa" is found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}  // namespace

TEST(ConsoleEntry, ScriptedSessionsWriteTheDataFile)
{
    struct Case {
        const std::vector<std::string>& answers;
        const char* fileName;
        const char* fixture;
    };
    for (const Case& c : {Case{GeneratedCurvesAnswers, "pile.dat", "console_generated_curves.dat"},
                          Case{EnteredCurvesAnswers, "shaft.dat", "console_entered_curves.dat"}}) {
        SCOPED_TRACE(c.fileName);
        RunFolder folder;
        const Session session = runSession(confirmedAnswers(c.answers));
        EXPECT_EQ(session.outcome, EntryOutcome::Written);
        EXPECT_EQ(readWholeFile(folder.path() / c.fileName), expectedFile(c.fixture));
        EXPECT_NE(session.dialogue.find("     COMPUTATION IS PROCEEDING......\n"), std::string::npos);
        // Once the data file is written, no file with its name plus .partial may remain beside it.
        EXPECT_FALSE(fs::exists(folder.path() / (std::string(c.fileName) + ".partial")));
        EXPECT_EQ(session.errors, "");
    }
}

TEST(ConsoleEntry, TheProgramReadsStandardInputAndWritesTheFileItNames)
{
    RunFolder folder;
    writeWholeFile(folder.path() / "session.txt", confirmedAnswers(GeneratedCurvesAnswers));
    // The redirections and the data file use bare names, and the checks read them back from
    // folder.path().
    const std::string command = "\"" QUARVO_CONSOLE_ENTRY "\" < session.txt > dialogue.txt 2> errors.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readWholeFile(folder.path() / "pile.dat"), expectedFile("console_generated_curves.dat"));
    EXPECT_NE(readWholeFile(folder.path() / "dialogue.txt").find("ENTER A NAME FOR YOUR DATA FILE : "),
              std::string::npos);
}

TEST(ConsoleEntry, AnswersBeyondTheLimitsStatedInTheQuestionsAreTaken)
{
    std::vector<std::string> answers = GeneratedCurvesAnswers;
    answers[4] = "3";              // a unit system other than 1 or 2
    answers[11] = "6 240";         // soil codes are stated from 1 to 4
    answers[21] = "0";             // tip movements are stated from 1 on
    // Removing indices 22 to 24, the three tip movements, agrees with the count 0 at index 21. The
    // increments line then moves to index 22 and the print switch to index 23.
    answers.erase(answers.begin() + 22, answers.begin() + 25);
    answers[22] = "400 0.0001";    // increments are stated up to 300
    answers[23] = "7";             // the print switch is stated as 0 or 1
    RunFolder folder;
    const Session session = runSession(confirmedAnswers(answers));
    ASSERT_EQ(session.outcome, EntryOutcome::Written);
    EXPECT_EQ(session.dialogue.find("OUT OF RANGE"), std::string::npos);
    const std::string file = readWholeFile(folder.path() / "pile.dat");
    // Increments 400, print switch 7 and unit system 3 are written as given. The layer line holds
    // layer 1 with code 6 from 0 to 240, and the file ends with the tip-movement count 0 in a
    // five-character field.
    EXPECT_NE(file.find("\r\n  400    7    3\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n    1    6  0.000E+00  0.240E+03\r\n"), std::string::npos);
    EXPECT_EQ(file.substr(file.size() - 7), "    0\r\n");
}

TEST(ConsoleEntry, NegativeOrUnwritableCountsAndTextsForNumbersAreAskedAgain)
{
    std::vector<std::string> answers = GeneratedCurvesAnswers;
    // The AE count: -1 is no count, 100000 does not fit the five characters of its field, "two"
    // and "1.5" are no whole numbers, then 2 is declined and given again.
    answers[6] = "-1\n100000\ntwo\n1.5\n2\nN\n2";
    answers[11] = "12345 240\n1 240";  // a soil code that does not fit its four characters
    RunFolder folder;
    const Session session = runSession(confirmedAnswers(answers));
    ASSERT_EQ(session.outcome, EntryOutcome::Written);
    EXPECT_EQ(readWholeFile(folder.path() / "pile.dat"), expectedFile("console_generated_curves.dat"));
    // The range 0 to 99999 is what fits the five-character count field.
    EXPECT_NE(session.dialogue.find("THE VALUE -1 IS OUT OF RANGE; IT MUST LIE BETWEEN 0 AND 99999"), std::string::npos);
    EXPECT_NE(session.dialogue.find("THE VALUE 100000 IS OUT OF RANGE; IT MUST LIE BETWEEN 0 AND 99999"),
              std::string::npos);
    // The range -999 to 9999 is what fits the four-character soil-code field.
    EXPECT_NE(session.dialogue.find("THE VALUE 12345 IS OUT OF RANGE; IT MUST LIE BETWEEN -999 AND 9999"),
              std::string::npos);
    EXPECT_EQ(occurrences(session.dialogue, "          ERROR OBTAINED IN THE ATTEMPTED\n"
                                            "          READING OF THE DATA. PLEASE TRY\n"
                                            "          THE SAME INFORMATION AGAIN, BUT\n"
                                            "          IN THE CORRECT FORMAT\n"),
              2u);  // "two" and "1.5" for a count
    // Six askings: the first one, plus one after each of -1, 100000, "two" and "1.5", plus one
    // after the declined 2.
    EXPECT_EQ(occurrences(session.dialogue, "HOW MANY POINTS ARE NEEDED TO DEFINE YOUR AE VS. DEPTH CURVE ?"), 6u);
}

// A pile without length leaves nothing to compute: the length must be greater than zero.
TEST(ConsoleEntry, APileLengthThatIsNotPositiveIsAskedAgain)
{
    std::vector<std::string> answers = GeneratedCurvesAnswers;
    // The lengths 0 and -5 are refused before 480 is taken, so the question is asked three times.
    answers[5] = "0 24 452.5\n-5 24 452.5\n480 24 452.5";
    RunFolder folder;
    const Session session = runSession(confirmedAnswers(answers));
    ASSERT_EQ(session.outcome, EntryOutcome::Written);
    EXPECT_EQ(readWholeFile(folder.path() / "pile.dat"), expectedFile("console_generated_curves.dat"));
    for (const char* length : {"0", "-5"})
        EXPECT_NE(session.dialogue.find(std::string("THE VALUE ") + length
                                        + " IS OUT OF RANGE; IT MUST BE GREATER THAN 0\n"),
                  std::string::npos)
            << length;
    EXPECT_EQ(occurrences(session.dialogue, "ENTER PILE LENGTH, OUTSIDE DIAMETER, AND THE BEARING AREA OF PILE TIP"),
              3u);
}

// The analysis searches the layers, the AE rows, the curves and the soil rows from the top down: a
// depth above the one before it (for the first layer: above the ground surface, where it starts)
// is asked again, while a depth equal to it, a step, is taken.
TEST(ConsoleEntry, DepthsAboveTheDepthBeforeAreAskedAgain)
{
    struct Case {
        const char* name;
        const std::vector<std::string>& answers;
        std::size_t answer;
        std::string given;    // the answers typed, the last one taken
        std::string refusal;  // empty: the first answer is taken
        const char* fixture;  // the data file written, when the answer taken is the original one
    };
    const std::string before = ", THE DEPTH BEFORE IT\n";
    const Case cases[] = {
        {"AE row", GeneratedCurvesAnswers, 8, "-10 1.2E10\n480 1.2E10",
         "-10 IS OUT OF RANGE; IT MUST BE AT LEAST 0" + before, "console_generated_curves.dat"},
        {"first layer", GeneratedCurvesAnswers, 11, "1 -5\n1 240", "-5 IS OUT OF RANGE; IT MUST BE AT LEAST 0" + before,
         "console_generated_curves.dat"},
        {"second layer", GeneratedCurvesAnswers, 12, "3 200\n3 480",
         "200 IS OUT OF RANGE; IT MUST BE AT LEAST 240" + before, "console_generated_curves.dat"},
        {"strength row", GeneratedCurvesAnswers, 16, "-1\n480", "-1 IS OUT OF RANGE; IT MUST BE AT LEAST 0" + before,
         "console_generated_curves.dat"},
        {"unit-weight row", GeneratedCurvesAnswers, 20, "-1 0.03\n480 0.03",
         "-1 IS OUT OF RANGE; IT MUST BE AT LEAST 0" + before, "console_generated_curves.dat"},
        {"entered curve", EnteredCurvesAnswers, 15, "1 2\n8 2", "1 IS OUT OF RANGE; IT MUST BE AT LEAST 2" + before,
         "console_entered_curves.dat"},
        {"AE row at the depth before", GeneratedCurvesAnswers, 8, "0 1.2E10", "", nullptr},
        {"layer of no thickness", GeneratedCurvesAnswers, 12, "3 240", "", nullptr},
        {"curve at the depth before", EnteredCurvesAnswers, 15, "2 2", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> answers = c.answers;
        answers[c.answer] = c.given;
        RunFolder folder;
        const Session session = runSession(confirmedAnswers(answers));
        // ADD_FAILURE with continue, not an assertion, lets the remaining cases run when one
        // session fails to write.
        if (session.outcome != EntryOutcome::Written) {
            ADD_FAILURE() << "the session did not write its data file";
            continue;
        }
        // When a depth equal to the one before is taken, the file no longer matches the fixture,
        // so only the absence of any refusal is checked.
        if (c.refusal.empty()) {
            EXPECT_EQ(session.dialogue.find("OUT OF RANGE"), std::string::npos);
            continue;
        }
        EXPECT_NE(session.dialogue.find("          THE VALUE " + c.refusal), std::string::npos) << session.dialogue;
        // answers[0] is the data file name of the list used, pile.dat or shaft.dat.
        EXPECT_EQ(readWholeFile(folder.path() / answers[0]), expectedFile(c.fixture));
    }
}

TEST(ConsoleEntry, RealsThatAreNotFiniteNumbersAreAskedAgain)
{
    std::vector<std::string> answers = GeneratedCurvesAnswers;
    // nan, inf and the trailing letter in 24x each draw the format error, so it appears three
    // times before 480 24 452.5 is taken.
    answers[5] = "480 24 nan\n480 inf 452.5\n480 24x 452.5\n480 24 452.5";
    RunFolder folder;
    const Session session = runSession(confirmedAnswers(answers));
    ASSERT_EQ(session.outcome, EntryOutcome::Written);
    EXPECT_EQ(readWholeFile(folder.path() / "pile.dat"), expectedFile("console_generated_curves.dat"));
    EXPECT_EQ(occurrences(session.dialogue, "ERROR OBTAINED IN THE ATTEMPTED"), 3u);
}

TEST(ConsoleEntry, ValuesMayRunOverSeveralLinesAndTheRestOfALineIsIgnored)
{
    std::vector<std::string> answers = GeneratedCurvesAnswers;
    // The three values are read across an empty line, and the 99 after the third value is dropped.
    answers[5] = "480\n\n24 452.5 99";
    // A leading plus sign and a comma as separator still read as 3 and 480.
    answers[12] = "+3, 480";
    RunFolder folder;
    ASSERT_EQ(runSession(confirmedAnswers(answers)).outcome, EntryOutcome::Written);
    EXPECT_EQ(readWholeFile(folder.path() / "pile.dat"), expectedFile("console_generated_curves.dat"));
}

TEST(ConsoleEntry, NamesMustBeGivenAndFitTheirField)
{
    std::vector<std::string> answers = GeneratedCurvesAnswers;
    // An empty name and a 256-character name are both refused, so the name question appears three
    // times.
    answers[0] = "\n" + std::string(256, 'a') + "\npile.dat";
    RunFolder folder;
    const Session session = runSession(confirmedAnswers(answers));
    ASSERT_EQ(session.outcome, EntryOutcome::Written);
    EXPECT_EQ(readWholeFile(folder.path() / "pile.dat"), expectedFile("console_generated_curves.dat"));
    EXPECT_EQ(occurrences(session.dialogue, "ENTER A NAME FOR YOUR DATA FILE : "), 3u);
}

TEST(ConsoleEntry, EndOfInputStopsWithoutWritingAFile)
{
    // Input is cut after 0, 3 and 15 confirmed answers, and after all but the last. Each cut must
    // end with EndOfInput and leave the folder empty.
    for (std::size_t answered : {std::size_t{0}, std::size_t{3}, std::size_t{15}, GeneratedCurvesAnswers.size() - 1}) {
        SCOPED_TRACE(answered);
        std::vector<std::string> answers(GeneratedCurvesAnswers.begin(), GeneratedCurvesAnswers.begin() + answered);
        RunFolder folder;
        const Session session = runSession(confirmedAnswers(answers));
        EXPECT_EQ(session.outcome, EntryOutcome::EndOfInput);
        EXPECT_EQ(session.errors, "END OF INPUT: THE DATA FILE IS NOT WRITTEN\n");
        EXPECT_TRUE(fs::is_empty(folder.path()));
    }
    // Input that ends between an answer and its confirmation.
    RunFolder folder;
    // The name is given, but the input ends before its confirmation.
    EXPECT_EQ(runSession("pile.dat\n").outcome, EntryOutcome::EndOfInput);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(ConsoleEntry, TheProgramEndsWithAnErrorAtEndOfInput)
{
    RunFolder folder;
    // Only the first two answers are given, so the program reaches end of input long before
    // writing.
    writeWholeFile(folder.path() / "session.txt", confirmedAnswers({"pile.dat", "pile.out"}));
    const std::string command = "\"" QUARVO_CONSOLE_ENTRY "\" < session.txt > dialogue.txt 2> errors.txt";
    const int result = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(result));
    EXPECT_EQ(WEXITSTATUS(result), 1);
    EXPECT_FALSE(fs::exists(folder.path() / "pile.dat"));
    EXPECT_EQ(readWholeFile(folder.path() / "errors.txt"), "END OF INPUT: THE DATA FILE IS NOT WRITTEN\n");
}

TEST(ConsoleEntry, ADataFileThatCannotBeWrittenIsReported)
{
    std::vector<std::string> answers = GeneratedCurvesAnswers;
    // The folder does not exist, so opening the file fails. The C library's text for that error
    // ends the message.
    answers[0] = "no-such-folder/pile.dat";
    RunFolder folder;
    const Session session = runSession(confirmedAnswers(answers));
    EXPECT_EQ(session.outcome, EntryOutcome::FileNotWritten);
    EXPECT_EQ(session.errors, "THE DATA FILE no-such-folder/pile.dat CANNOT BE WRITTEN: No such file or directory\n");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// Runs the shell command in a process whose files may grow to at most the given size, as under
// "ulimit -f" in a fresh shell, where writing past the limit sends the signal that ends a process
// by default. Returns the wait status.
int runUnderFileSizeLimit(const std::string& command, rlim_t bytes)
{
    const pid_t child = fork();
    if (child == 0) {
        // A disposition of SIG_IGN survives exec, so the child restores the default before exec to
        // match a fresh shell.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{bytes, bytes};
        // Soft and hard limits are both set to bytes, so the program cannot raise its own soft
        // limit above it.
        setrlimit(RLIMIT_FSIZE, &limit);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // This is reached only if execl fails. _exit skips the atexit handlers and stdio buffers
        // the child shares with the test process.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(ConsoleEntry, ADataFileBeyondTheFileSizeLimitIsReportedAndLeavesNoPartOfIt)
{
    RunFolder folder;
    writeWholeFile(folder.path() / "session.txt", confirmedAnswers(GeneratedCurvesAnswers));
    // exec makes the program replace the shell, so a death by SIGXFSZ shows in the wait status as
    // a signal rather than as the shell's exit code.
    const std::string command = "exec \"" QUARVO_CONSOLE_ENTRY "\" < session.txt > /dev/null 2> errors.txt";
    // The data file of these answers takes 558 bytes.
    const int result = runUnderFileSizeLimit(command, 300);
    // Under the default disposition a write past the limit ends the process. An exit here means
    // the program itself kept SIGXFSZ from ending it, so the write failed with EFBIG, whose text
    // is File too large.
    ASSERT_TRUE(WIFEXITED(result)) << "ended by signal " << WTERMSIG(result);
    // Exit status 2 marks a data file that cannot be written, while 1 marks end of input.
    EXPECT_EQ(WEXITSTATUS(result), 2);
    EXPECT_EQ(readWholeFile(folder.path() / "errors.txt"), "THE DATA FILE pile.dat CANNOT BE WRITTEN: File too large\n");
    // Only session.txt and errors.txt may remain, with neither pile.dat nor any partial piece of
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
        << "only the answers and the errors";
}

TEST(ConsoleEntry, SmallConsoleRoutinesWriteTheirTexts)
{
    std::ostringstream out;
    // The data set number 2 shows on the second line and the total 10 on the first, each in a
    // four-character field.
    ReportDataSetCount(out, 2, 10);
    EXPECT_EQ(out.str(), "\n"
                         "       THE TOTAL NUMBER OF DATA SETS NEEDED FOR THE\n"
                         "       FOLLOWING PARAMETERS IS SPECIFIED TO BE --   10\n"
                         "       THE CURRENT NUMBER OF THE DATA SET IS ----    2\n"
                         "\n");

    struct Case {
        const char* answer;
        int flag;
    };
    // Only the first character counts: a leading blank answers yes.
    for (const Case& c : {Case{"N\n", 1}, Case{"no\n", 1}, Case{"n", 1}, Case{"Y\n", 0}, Case{"\n", 0}, Case{"x\n", 0},
                          Case{" N\n", 0}}) {
        std::istringstream in(c.answer);
        std::ostringstream question;
        // Flag 1 means the input was declined, which happens only for an N or n as the first
        // character.
        EXPECT_EQ(ConfirmInput(in, question), c.flag) << c.answer;
        EXPECT_EQ(question.str(), " IS THIS THE INPUT YOU INTENDED ?\n ENTER >\n");
    }
    std::istringstream empty("");
    std::ostringstream question;
    // With no answer at all, ConfirmInput throws EndOfInput instead of returning a flag.
    EXPECT_THROW(ConfirmInput(empty, question), EndOfInput);
}
