/*
 * Runs the whole data-entry dialogue and saves its result. Session asks the questions in a fixed
 * order through ConsoleIo and fills one ConsoleData; the unit question comes early because its
 * labels appear in later questions. InteractiveInput runs the session, turns the data into text
 * with DataFileText and hands it to writeWhole, which writes the file under a temporary name and
 * renames it only when every byte is written and the file closed. If the input ends during the
 * dialogue, the function returns before anything is written.
 */
#include "interactive_input.h"

#include "console_data.h"
#include "console_io.h"
#include "data_file_text.h"
#include "engine_state.h"
#include "line_format.h"
#include "unit_labels.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

namespace {

// Names and the title may hold at most 255 bytes; the title is cut further to its column width
// when the file is written.
constexpr std::size_t MaxNameLength = 255;

// The limits that the questions state are advice: an answer is refused only when it cannot be
// written into the data file, when it leaves no pile to compute (a pile length that is not
// greater than zero), or when it would make a depth list go back up (the analysis searches the
// layers, the AE rows, the curves and the soil rows from the top down). Counts are written in five
// characters and may not be negative; the choices in five characters and the soil codes in four.
AnswerField CountField() { return IntegerField(0, 99999); }
// Five columns hold at most 99999, or -9999 with its sign; four columns hold at most 9999, or
// -999.
AnswerField ChoiceField() { return IntegerField(-9999, 99999); }
AnswerField SoilCodeField() { return IntegerField(-999, 9999); }

using Question = std::vector<std::string>;

struct PromptLabels {
    std::string length, force, stress, area, unitWeight;
};

// The report's unit labels, plus the unit weight that only the questions name.
PromptLabels labelsFor(int unitSystem)
{
    // Sets the labels on the shared engine state as a side effect, so they stay set there after
    // the session.
    EngineState& s = state();
    SetUnitLabels(s, unitSystem);
    // Any choice other than 1 gets the SI unit weight label.
    return {s.lengthLabel, s.forceLabel, s.stressLabel, s.areaLabel, unitSystem == 1 ? "LB/IN**3" : "kN/M**3"};
}

// The number fills four columns, so numbered("POINT", 3) gives "POINT   3".
std::string numbered(const std::string& text, int number) { return text + formatInteger(number, 4); }

// The depth of the next row of a list: any for the first row, else at or below the last one.
template <typename Row>
AnswerField NextDepthField(const std::vector<Row>& rows)
{
    // The DepthDown field lets the next depth equal the last one, so a repeated depth is accepted.
    return rows.empty() ? RealField() : DepthBelowField(rows.back().depth);
}

float real(double value) { return static_cast<float>(value); }

class Session {
public:
    Session(std::istream& in, std::ostream& out) : io_(in, out) {}

    ConsoleData run()
    {
        // The order matters: askUnits must run before any question that shows labels_, and each
        // list is filled in the order asked so that NextDepthField sees the row before.
        askNames();
        askUnits();
        askPile();
        askAeRows();
        data_.curveSource = io_.askInteger({"ENTER  1  IF YOU LIKE TO INPUT F-W AND Q-W CURVES EXTERNALLY;",
                                            "ENTER  2  IF YOU LIKE TO HAVE THEM GENERATED INTERNALLY"},
                                           ChoiceField());
        // Any answer other than 1 leads to the generated curves, matching the branch in
        // DataFileText.
        if (data_.curveSource == 1)
            askEnteredCurves();
        else
            askGeneratedCurves();
        askTipMovements();
        askSolutionControl();
        io_.writeLine("     COMPUTATION IS PROCEEDING......");
        return data_;
    }

private:
    void askNames()
    {
        // Empty names are refused; only the title may be empty.
        data_.dataFileName = io_.askText({"ENTER A NAME FOR YOUR DATA FILE : "}, MaxNameLength, false);
        data_.outputFileName = io_.askText({"ENTER A NAME FOR YOUR OUTPUT FILE : "}, MaxNameLength, false);
        data_.plotFileName = io_.askText({"ENTER A NAME FOR PLOT DATA FILE :"}, MaxNameLength, false);
        data_.title = io_.askText({"ENTER A TITLE FOR YOUR ANALYSES "}, MaxNameLength, true);
    }

    void askUnits()
    {
        data_.unitSystem = io_.askInteger({"ENTER 1, IF YOU ARE USING ENGLISH UNITS, LENGTH IN",
                                           "        INCHES AND FORCE IN POUNDS;",
                                           "OTHERWISE, ENTER 2, IF YOU ARE USING SI UNITS, LENGTH IN",
                                           "        METERS AND FORCE IN KILONEWTONS."},
                                          ChoiceField());
        labels_ = labelsFor(data_.unitSystem);
    }

    void askPile()
    {
        // Only the pile length must be greater than zero; the diameter and tip area may be any
        // finite numbers.
        const auto pile = io_.askValues(
            {"ENTER PILE LENGTH, OUTSIDE DIAMETER, AND THE BEARING AREA OF PILE TIP",
             "PILE LENGTH   OUTER DIAMETER,   TIP BEARING AREA",
             Line().blanks(4).text(labels_.length).blanks(12).text(labels_.length).blanks(13).text(labels_.area).str()},
            {PositiveRealField(), RealField(), RealField()});
        data_.pileLength = real(pile[0]);
        data_.outerDiameter = real(pile[1]);
        data_.tipArea = real(pile[2]);
    }

    void askAeRows()
    {
        // With a count of 0 no rows are asked, and the file gets an AE count of 0.
        const int count = io_.askInteger({"HOW MANY POINTS ARE NEEDED TO DEFINE YOUR AE VS. DEPTH CURVE ?",
                                          "(MINIMUM = 2, MAXIMUM = 50; THE FIRST POINT AT THE PILE TOP, THE LAST",
                                          " AT THE PILE TIP; TWO POINTS AT ONE DEPTH GIVE A STEP)"},
                                         CountField());
        for (int i = 1; i <= count; ++i) {
            const auto row = io_.askValues({numbered("ENTER DEPTH BELOW THE PILE TOP AND AE FOR POINT", i),
                                            "   DEPTH, " + labels_.length + "   AE, " + labels_.force},
                                           {NextDepthField(data_.aeRows), RealField()});
            data_.aeRows.push_back({real(row[0]), real(row[1])});
        }
    }

    void askEnteredCurves()
    {
        const int curveCount =
            io_.askInteger({"HOW MANY T-Z CURVE ARE YOU GOING TO INPUT ?", "(MINIMUM = 2, MAXIMUM = 50)"}, CountField());
        for (int k = 1; k <= curveCount; ++k) {
            const auto heading = io_.askValues(
                {numbered("ENTER THE DEPTH OF T-Z CURVE", k) + " AND ITS NUMBER OF POINTS",
                 "   DEPTH, " + labels_.length + "   POINTS (MINIMUM = 2, MAXIMUM = 100)"},
                {NextDepthField(data_.curves), CountField()});
            ConsoleData::UserCurve curve{real(heading[0]), {}};
            // The point count comes from a CountField, so it is never negative and the cast is
            // exact.
            const int pointCount = static_cast<int>(heading[1]);
            for (int i = 1; i <= pointCount; ++i) {
                const auto point = io_.askValues({numbered("ENTER LOAD TRANSFER AND PILE MOVEMENT FOR POINT", i),
                                                  "   LOAD TRANSFER, " + labels_.stress + "   MOVEMENT, " +
                                                      labels_.length},
                                                 {RealField(), RealField()});
                curve.points.push_back({real(point[0]), real(point[1])});
            }
            data_.curves.push_back(std::move(curve));
        }
        // The tip points are taken in any order; the stated first point of 0, 0 is not checked.
        const int tipCount = io_.askInteger({"HOW MANY POINTS ARE NEEDED TO DEFINE YOUR END LOAD VS. TIP MOVEMENT CURVE ?",
                                             "(MINIMUM = 2, MAXIMUM = 50; THE FIRST POINT IS 0, 0)"},
                                            CountField());
        for (int i = 1; i <= tipCount; ++i) {
            const auto point = io_.askValues({numbered("ENTER END LOAD AND TIP MOVEMENT FOR POINT", i),
                                              "   END LOAD, " + labels_.force + "   TIP MOVEMENT, " + labels_.length},
                                             {RealField(), RealField()});
            data_.tipCurve.push_back({real(point[0]), real(point[1])});
        }
    }

    void askGeneratedCurves()
    {
        const int layerCount =
            io_.askInteger({"HOW MANY LAYERS ARE YOU GOING TO USE ?", "(MINIMUM = 1, MAXIMUM = 10)"}, CountField());
        const Question soilCodes = {
            "THE SOIL CODES ARE:",
            "   1 = CLAY - COYLE AND REESE (1966) FOR DRIVEN PILES;",
            "   2 = SAND - MOSHER (1984) FOR DRIVEN PILES.  ",
            "   3 = CLAY - REESE AND O'Neill (1988) FOR DRILLED SHAFTS;",
            "   4 = SAND - REESE AND O'Neill (1984) FOR DRILLED SHAFTS.",
        };
        for (const std::string& line : soilCodes)
            io_.writeLine(line);
        for (int i = 1; i <= layerCount; ++i) {
            // Shows which layer out of how many is being asked, with the numbers in five columns.
            ReportDataSetCount(io_.out(), i, layerCount);
            // The first layer starts at the ground surface, each further one at the bottom of the
            // layer before it.
            const float top = data_.layers.empty() ? 0.0f : data_.layers.back().bottom;
            // With a previous bottom of 5, a new bottom of 4 is refused and 5 is accepted, which
            // gives a layer of zero thickness.
            const auto layer = io_.askValues({"ENTER THE SOIL CODE AND THE DEEPEST COORDINATE OF THE LAYER",
                                              "   CODE (1 TO 4)   DEEPEST COORDINATE, " + labels_.length},
                                             {SoilCodeField(), DepthBelowField(top)});
            data_.layers.push_back({static_cast<int>(layer[0]), real(layer[1])});
        }
        // Strength rows and unit weight rows are separate depth lists, each checked only against
        // itself.
        askStrengthRows();
        askUnitWeightRows();
    }

    void askStrengthRows()
    {
        const int count = io_.askInteger({"HOW MANY POINTS ARE NEEDED TO DEFINE THE STRENGTH PARAMETERS VS. DEPTH ?",
                                          "(MINIMUM = 2, MAXIMUM = 20)"},
                                         CountField());
        // The E50 table is shown in LB/IN**2 whatever unit system was chosen.
        for (const char* line : {"TYPICAL VALUES OF E50:", "   Cu (LB/IN**2)      E50", "    1.7 -  3.5       0.020",
                                 "    3.5 -  6.9       0.010", "    6.9 - 13.9       0.007", "   13.9 - 27.8       0.005",
                                 "   27.8 - 55.6       0.004"})
            io_.writeLine(line);
        for (int i = 1; i <= count; ++i) {
            // The depth and the five values are confirmed as two answers; refusing the values asks
            // again for them alone and keeps the depth.
            const auto depth = io_.askValues({numbered("POINT", i), "DEPTH ?"}, {NextDepthField(data_.strengthRows)});
            const auto values = io_.askValues(
                {"ENTER Cu, PHI, E50, SKIN AND TIP",
                 "   Cu, " + labels_.stress + "   PHI, DEG.   E50   SKIN, " + labels_.stress + "   TIP, " + labels_.stress},
                {RealField(), RealField(), RealField(), RealField(), RealField()});
            data_.strengthRows.push_back(
                {real(depth[0]), real(values[0]), real(values[1]), real(values[2]), real(values[3]), real(values[4])});
        }
    }

    void askUnitWeightRows()
    {
        const int count = io_.askInteger({"HOW MANY POINTS ARE NEEDED TO DEFINE THE UNIT WEIGHT VS. DEPTH ?",
                                          "(MINIMUM = 2, MAXIMUM = 20)"},
                                         CountField());
        for (int i = 1; i <= count; ++i) {
            const auto row = io_.askValues({numbered("ENTER DEPTH AND UNIT WEIGHT FOR POINT", i),
                                            "   DEPTH, " + labels_.length + "   UNIT WEIGHT, " + labels_.unitWeight},
                                           {NextDepthField(data_.unitWeightRows), RealField()});
            data_.unitWeightRows.push_back({real(row[0]), real(row[1])});
        }
    }

    void askTipMovements()
    {
        // The stated ascending order and positive first movement are not checked here.
        const int count = io_.askInteger({"HOW MANY TIP MOVEMENT WILL BE ASSUMED FOR YOUR ANALYSES ?",
                                          "(MAXIMUM = 100; IN ASCENDING ORDER, THE FIRST ONE POSITIVE)"},
                                         CountField());
        for (int i = 1; i <= count; ++i) {
            const auto movement =
                io_.askValues({numbered("ENTER TIP MOVEMENT", i) + ", " + labels_.length}, {RealField()});
            data_.tipMovements.push_back(real(movement[0]));
        }
    }

    void askSolutionControl()
    {
        // Increments are limited here to 0 to 99999, not to the stated 300.
        const auto control = io_.askValues({"ENTER THE NUMBER OF INCREMENTS (MAXIMUM = 300) AND THE TOLERANCE, " +
                                            labels_.length},
                                           {CountField(), RealField()});
        data_.increments = static_cast<int>(control[0]);
        data_.tolerance = real(control[1]);
        // The print switch takes any choice in range; only 0 and 1 have stated meanings.
        data_.printSwitch = io_.askInteger({"ENTER 1, IF LOAD-SETTLEMENT DATA ONLY ARE TO BE PRINTED;",
                                            "ENTER 0, IF ALL THE DATA ALONG THE PILE ARE TO BE PRINTED"},
                                           ChoiceField());
    }

    ConsoleIo io_;
    ConsoleData data_;
    PromptLabels labels_;
};

// Writes the file whole or not at all; gives the system's error of the step that failed.
std::error_code writeWhole(const std::filesystem::path& path, const std::string& text)
{
    // Written beside its final name first, so that a failed write never leaves half a file there.
    std::filesystem::path partial = path;
    // The temporary name is the final name with ".partial" appended, so "run.dat" is first written
    // as "run.dat.partial".
    partial += ".partial";
    // Binary mode keeps the CR LF endings exactly as DataFileText made them.
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return {errno, std::generic_category()};
    // errno is cleared so that a value left by an earlier call is not reported as the reason this
    // write failed.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    int failure = written ? 0 : errno;
    // A close failure is recorded only when no earlier step failed, so the first error is the one
    // reported.
    if (std::fclose(file) != 0 && failure == 0)
        failure = errno;
    // When the write failed but errno was left at 0, EIO is reported so that a failure never gives
    // an empty error code.
    if (!written && failure == 0)
        failure = EIO;
    std::error_code error(failure, std::generic_category());
    if (!error)
        std::filesystem::rename(partial, path, error);
    if (error) {
        std::error_code ignored;
        // The partial file is removed after any failure, and a failed removal is ignored so that
        // the first error is the one returned.
        std::filesystem::remove(partial, ignored);
    }
    return error;
}

}  // namespace

EntryOutcome InteractiveInput(std::istream& in, std::ostream& out, std::ostream& err)
{
    ConsoleData data;
    try {
        // The answers are copied out only when the dialogue completes; on EndOfInput, data stays
        // empty and unused.
        data = Session(in, out).run();
    } catch (const EndOfInput&) {
        // Output is flushed before the message on err so that the two streams appear in order when
        // they share a terminal.
        out.flush();
        err << "END OF INPUT: THE DATA FILE IS NOT WRITTEN" << std::endl;
        return EntryOutcome::EndOfInput;
    }
    out.flush();
    // The path is the first answer as typed, so a relative name is taken from the working
    // directory.
    if (const std::error_code error = writeWhole(data.dataFileName, DataFileText(data))) {
        err << "THE DATA FILE " << data.dataFileName << " CANNOT BE WRITTEN: " << error.message() << std::endl;
        return EntryOutcome::FileNotWritten;
    }
    return EntryOutcome::Written;
}

}  // namespace engine
