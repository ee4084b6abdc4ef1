#include "plot_data_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "format_settings.h"
#include "general_format.h"
#include "in_out_error.h"
#include "input_tables.h"
#include "program_data.h"
#include "result_plots.h"
#include "word_reader.h"

namespace {

// The largest counts the computation library writes. A larger count is damage, refused before
// anything is kept for it.
constexpr int MaxTzCurves = 100;
constexpr int MaxTzCurvePoints = 100;
constexpr int MaxQwPoints = 50;
constexpr int MaxTipMovements = 100;
constexpr int MaxRowsPerTipMovement = 500;  // the increments of the pile
constexpr int MaxHeadLoads = 50;            // rows after the summary, not read
constexpr long double InchesPerFoot = 12.0L;
constexpr long double PoundsPerKip = 1000.0L;
constexpr long double MillimetresPerMetre = 1000.0L;

// The largest file the library writes, about 2.6 MB: every line at its fixed width with its CR LF,
// at the largest counts.
constexpr std::size_t LineEnd = 2;
constexpr std::size_t LargestFileWritten =
    (12 + LineEnd)                                                                      // curve count
    + std::size_t{MaxTzCurves} * ((34 + LineEnd) + MaxTzCurvePoints * (61 + LineEnd))  // t-z curves
    + (12 + LineEnd) + MaxQwPoints * (37 + LineEnd)                                     // tip curve
    + (36 + LineEnd)                                                                    // counts
    + std::size_t{MaxTipMovements} * MaxRowsPerTipMovement * (37 + LineEnd)            // element rows
    + std::size_t{MaxTipMovements + MaxHeadLoads} * (65 + LineEnd);                    // summary, head loads
// A file laid out otherwise by hand may be somewhat larger. One far larger is no plot data: it is
// refused by its size before its text takes memory and time.
constexpr std::uintmax_t LargestFile = std::uintmax_t{64} << 20;
static_assert(LargestFile >= 16 * LargestFileWritten);

// The library computes in single precision. The plots hand their values on as doubles (to the
// spreadsheet, for one), an SI movement in millimetres at a thousand times the file's figure: a
// number beyond what that leaves room for is damage.
constexpr long double LargestNumber = std::numeric_limits<double>::max() / MillimetresPerMetre;

struct TzCurve {
    long double depth = 0;
    std::vector<TFloatPoint> points;
};

[[noreturn]] void Fail(const char* what)
{
    throw EInOutError(what);
}

class PlotDataReader {
public:
    PlotDataReader(const std::string& fileName, TResultPlots& plots, const TProgramData& project,
                   const TInputTables& tables)
        : fWords(fileName, LargestFile, "The plot data file is larger than any the computation writes."),
          fPlots(plots), fProject(project), fTables(tables)
    {
    }

    void Read()
    {
        PresetCounts();
        ReadTzCurves();
        ReadQwCurve();
        ReadCounts();
        ReadElementRows();
        if (fProject.downdrag == 1)
            AddSoilSettlement();
        ReadSummary();
        for (TGraphPlot* plot : fPlots.All())
            plot->SetUnits(fUnitFlag);
    }

private:
    static long double InRange(long double value)
    {
        if (std::fabs(value) > LargestNumber)
            Fail("The plot data hold a number beyond the range the computation writes.");
        return value;
    }

    long double ReadNumber() { return InRange(fWords.ReadFloat()); }

    void PresetCounts()
    {
        for (TGraphPlot* plot : {&fPlots.pltLoad, &fPlots.pltDisp, &fPlots.pltDispDown, &fPlots.pltTZcurves,
                                 &fPlots.PltExtraTZ})
            plot->LimitActive = false;
        // The plots of the tip movements get their curve count from the file's counts. Preset to
        // the nine movements of an internal generation, a project run again with more of its own
        // would lose the names and visibility that the user gave its later curves.
        for (TGraphPlot* plot : {&fPlots.pltSkin, &fPlots.pltUSkin, &fPlots.pltTip, &fPlots.pltTotal})
            plot->SetLineCount(9);
        fPlots.pltAxial.SetLineCount(1);
        fPlots.pltCombine.SetLineCount(3);
        fPlots.PltQW.SetLineCount(1);
    }

    // Block a. Every curve ends up with the point count of the longest, a shorter one repeating
    // its last point.
    void ReadTzCurves()
    {
        const int count = fWords.ReadInteger();
        if (count < 0)
            Fail("The plot data hold a negative number of t-z curves.");
        if (count > MaxTzCurves)
            Fail("The plot data hold more t-z curves than the computation writes.");
        std::vector<TzCurve> curves(static_cast<std::size_t>(count));
        std::size_t longest = 2;
        for (TzCurve& curve : curves) {
            fWords.ReadInteger();  // the curve's number
            const int points = fWords.ReadInteger();
            if (points < 1)
                Fail("A t-z curve of the plot data has no points.");
            if (points > MaxTzCurvePoints)
                Fail("A t-z curve of the plot data has more points than the computation writes.");
            curve.depth = ReadNumber();
            curve.points.reserve(static_cast<std::size_t>(points));
            for (int j = 0; j < points; ++j) {
                const long double t = ReadNumber();
                const long double z = ReadNumber();
                curve.points.push_back({z, t});
            }
            longest = std::max(longest, curve.points.size());
        }
        TGraphPlot& plot = fPlots.pltTZcurves;
        plot.SetLineCount(count);
        plot.SetCount(static_cast<int>(longest));
        const std::string unit = fProject.Units() == 1 ? " in" : " m";
        for (int i = 0; i < count; ++i) {
            const TzCurve& curve = curves[static_cast<std::size_t>(i)];
            TLine& line = *plot.GetLines(i);
            line.SetLineName(FormatGeneral(curve.depth, 15, DecimalSeparator()) + unit);
            for (int j = 0; j < static_cast<int>(longest); ++j)
                line.GetPoint(j) = curve.points[std::min(static_cast<std::size_t>(j), curve.points.size() - 1)];
        }
    }

    // Block b: none when no tip curve was generated.
    void ReadQwCurve()
    {
        const int count = fWords.ReadInteger();
        if (count < 0)
            Fail("The plot data hold a negative point count.");
        if (count > MaxQwPoints)
            Fail("The plot data hold more Q-w points than the computation writes.");
        std::vector<TFloatPoint> points;
        points.reserve(static_cast<std::size_t>(count));
        for (int j = 0; j < count; ++j) {
            const long double q = ReadNumber();
            const long double w = ReadNumber();
            points.push_back({q, w});
        }
        TGraphPlot& plot = fPlots.PltQW;
        plot.SetCount(count);
        for (int j = 0; j < count; ++j)
            plot.GetData(0, j) = points[static_cast<std::size_t>(j)];
    }

    // Block c: tip movements, rows per tip movement, unit system.
    void ReadCounts()
    {
        fTipMovements = fWords.ReadInteger();
        fRows = fWords.ReadInteger();
        fUnitFlag = fWords.ReadInteger();
        if (fTipMovements < 1)
            Fail("The plot data hold no tip movements.");
        if (fTipMovements > MaxTipMovements)
            Fail("The plot data hold more tip movements than the computation writes.");
        if (fRows < 1)
            Fail("The plot data hold no rows per tip movement.");
        if (fRows > MaxRowsPerTipMovement)
            Fail("The plot data hold more rows per tip movement than the computation writes.");
        if (fUnitFlag != 1 && fUnitFlag != 2)
            Fail("The plot data name no unit system.");
    }

    // Block d: depth, load and movement of every element, from the tip up, per tip movement.
    void ReadElementRows()
    {
        // Depth, load and movement of every row in one run of values, each written once.
        const std::size_t count = 3 * static_cast<std::size_t>(fTipMovements) * static_cast<std::size_t>(fRows);
        const auto storage = std::make_unique_for_overwrite<long double[]>(count);
        const std::span<long double> values(storage.get(), count);
        fWords.ReadFloats(values);
        TGraphPlot& load = fPlots.pltLoad;
        TGraphPlot& disp = fPlots.pltDisp;
        TGraphPlot& dispDown = fPlots.pltDispDown;
        for (TGraphPlot* plot : {&load, &disp, &dispDown}) {
            plot->SetLineCount(fTipMovements);
            plot->SetCount(fRows);
        }
        if (fProject.downdrag == 1)
            dispDown.SetLineCount(fTipMovements + 1);
        const bool english = fUnitFlag == 1;
        const long double* row = storage.get();
        for (int i = 0; i < fTipMovements; ++i) {
            const std::span<TFloatPoint> loadPoints = load.GetLines(i)->WritablePoints();
            const std::span<TFloatPoint> dispPoints = disp.GetLines(i)->WritablePoints();
            const std::span<TFloatPoint> dispDownPoints = dispDown.GetLines(i)->WritablePoints();
            for (std::size_t j = 0; j < loadPoints.size(); ++j, row += 3) {
                long double depth = InRange(row[0]);
                long double axialLoad = InRange(row[1]);
                long double movement = InRange(row[2]);
                if (english) {
                    depth /= InchesPerFoot;
                    axialLoad /= PoundsPerKip;
                } else {
                    movement *= MillimetresPerMetre;
                }
                loadPoints[j] = {axialLoad, depth};
                dispPoints[j] = {movement, depth};
                dispDownPoints[j] = {movement, depth};
            }
        }
    }

    // The soil settlement profile from the project's table, beside the pile's movements.
    void AddSoilSettlement()
    {
        const TGridTableChart& table = fTables.TblSettlement2;
        TLine& line = *fPlots.pltDispDown.GetLines(fTipMovements);
        line.SetCount(table.RowCount());
        for (int r = 0; r < table.RowCount(); ++r) {
            long double depth = table.GetFloatValue(0, r);
            long double settlement = table.GetFloatValue(1, r);
            if (table.Units() == 1)
                depth /= InchesPerFoot;
            else
                settlement *= MillimetresPerMetre;
            line.GetPoint(r) = {settlement, depth};
        }
        line.SetLineName("Soil Settl.");
    }

    // Block e: head load against head movement, one point per tip movement, starting at the
    // origin when the first head load is positive.
    void ReadSummary()
    {
        std::vector<TFloatPoint> points;
        points.reserve(static_cast<std::size_t>(fTipMovements));
        for (int j = 1; j <= fTipMovements; ++j) {
            long double headLoad = ReadNumber();
            const long double headMovement = ReadNumber();
            ReadNumber();  // tip movement
            ReadNumber();  // tip load
            if (fUnitFlag == 1)
                headLoad /= PoundsPerKip;
            points.push_back({headLoad, headMovement});
        }
        TGraphPlot& plot = fPlots.pltAxial;
        plot.SetCount(fTipMovements + 1);
        for (int j = 1; j <= fTipMovements; ++j)
            plot.GetData(0, j) = points[static_cast<std::size_t>(j - 1)];
        plot.GetData(0, 0) = plot.GetData(0, 1).x > 0 ? TFloatPoint{0, 0} : plot.GetData(0, 1);
    }

    TWordReader fWords;
    TResultPlots& fPlots;
    const TProgramData& fProject;
    const TInputTables& fTables;
    int fTipMovements = 0;
    int fRows = 0;
    int fUnitFlag = 1;
};

}  // namespace

bool ReadPlotData(const std::string& fileName, TResultPlots& plots, const TProgramData& project,
                  const TInputTables& tables, std::string* error)
{
    try {
        PlotDataReader reader(fileName, plots, project, tables);
        reader.Read();
    } catch (const EInOutError& failure) {
        if (error != nullptr)
            *error = failure.what();
        return false;
    } catch (const std::bad_alloc&) {
        if (error != nullptr)
            *error = OutOfMemoryText;
        return false;
    }
    return true;
}
