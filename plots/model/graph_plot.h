#pragma once
// TGraphPlot: everything one result plot shows. Its curves as lists of points (graph 1, and
// graphs 2 and 3 of the three-graph layout), the bands of its soil-layer strip, its captions and
// units strings per axis, the unit system of its values and its display options. It owns at most
// one plot window, made on demand by Show (see plot_window_host.h).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "float_point.h"
#include "plot_line.h"

class TPlotWindow;

// Asked by the plot window for the legend text of curve index; value holds the curve's name.
using TGetCaptionEvent = std::function<void(int index, std::string& value)>;

class TGraphPlot {
public:
    TGraphPlot();
    // Frees the window when one exists, then every curve.
    ~TGraphPlot();
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    // Settings that the window definitions state, with their values at creation.
    std::string CurveName = "Curve #";  // prefix of default curve names
    std::string Caption;                // window caption, print job title, export name
    bool ShowLegend = true;
    bool ShowLayers = false;  // the soil-layer strip right of the graph
    bool ShowWall = false;    // the wall lines at the end of the layer list are drawn
    bool ShowThree = false;   // three graphs side by side
    bool ShowFontWidth = true;
    int WallLineCount = 0;  // how many lines at the end of the layer list are wall lines
    int Markers = 1;        // a marker at point 0 and every Markers-th point; 0 none
    int SizeFont = 10;      // text size factor in tenths
    int LegendFont = 11;
    int WidthLine = 1;      // factor of the curve pen width
    std::string XCaption, XUnits;
    bool XOnTop = true;     // x axis at the top and y growing downward, as for depths
    std::string YCaption, YUnits;
    std::string XCaption2, XUnits2, YCaption2, YUnits2;
    std::string XCaption3, XUnits3, YCaption3, YUnits3;
    TGetCaptionEvent onGetCaption;

    // 1 English, 2 SI, 3 the units strings shown as codes. Writing clamps to 1..3.
    int Units() const { return fUnits; }
    void SetUnits(int units);

    // Read by the window when it opens: with more than 20 curves, only the first 20 start active.
    bool LimitActive = true;
    std::string UserCaption;        // graph title typed in the window; empty = none
    bool UserCaptionOnTop = false;  // the title stands above the graph, else below
    long double LayersTop = 0;      // depth of the top of the first layer band
    bool Yreversed = false;         // graph 1's y range runs from the larger value to the smaller

    // Default names of curves by index, before the prefix-and-number name.
    std::vector<std::string>& DefLineNames() { return fDefLineNames; }
    const std::vector<std::string>& DefLineNames() const { return fDefLineNames; }

    // Curves of graph 1: the line count and the point count of curve 0 (0 without curves). A
    // negative count counts as 0. Writing LineCount frees curves from the end or appends new
    // ones (numbered on, with curve 0's point count); writing Count gives every curve that many
    // points. Curves may still differ in length: walk each by its own Count.
    //
    // Writing any line count starts a new set of curves, as the plot-data reader does before it
    // fills a plot anew: an open window, whose legend, curve menu and ranges belong to the old
    // curves, is closed first.
    int LineCount() const { return fData.Count(); }
    void SetLineCount(int count) { NewCurves(fData, count); }
    int Count() const { return fData.PointCount(); }
    void SetCount(int count) { fData.SetPointCount(count); }
    // The same for the soil-layer list and for graphs 2 and 3. New lines of any list take their
    // point count and number from graph 1's curves, as every new line does.
    int LayerLineCount() const { return gData.Count(); }
    void SetLayerLineCount(int count) { NewCurves(gData, count); }
    int LayerCount() const { return gData.PointCount(); }
    void SetLayerCount(int count) { gData.SetPointCount(count); }
    int LineCount2() const { return hData.Count(); }
    void SetLineCount2(int count) { NewCurves(hData, count); }
    int Count2() const { return hData.PointCount(); }
    void SetCount2(int count) { hData.SetPointCount(count); }
    int LineCount3() const { return jData.Count(); }
    void SetLineCount3(int count) { NewCurves(jData, count); }
    int Count3() const { return jData.PointCount(); }
    void SetCount3(int count) { jData.SetPointCount(count); }

    // Line index of a list; an index outside the list raises EListError.
    TLine* GetLines(int index) const { return fData.Line(index); }
    TLine* GetLayerLines(int index) const { return gData.Line(index); }
    TLine* GetLines2(int index) const { return hData.Line(index); }
    TLine* GetLines3(int index) const { return jData.Line(index); }
    // Point index2 of line index, for reading and writing.
    TFloatPoint& GetData(int index, int index2) const { return fData.Line(index)->GetPoint(index2); }
    TFloatPoint& GetLayerData(int index, int index2) const { return gData.Line(index)->GetPoint(index2); }
    TFloatPoint& GetData2(int index, int index2) const { return hData.Line(index)->GetPoint(index2); }
    TFloatPoint& GetData3(int index, int index2) const { return jData.Line(index)->GetPoint(index2); }

    // Position of line among graph 1's curves, -1 when it is not one of them.
    int IndexOfLine(const TLine* line) const { return fData.IndexOf(line); }

    bool HasSomethingToDraw() const { return LineCount() > 0; }

    // The window: made by the installed host on the first Show and after every close, then shown
    // and restored when minimized. Show without an installed host raises EAssertionFailed.
    bool FormExists() const { return fForm != nullptr; }
    TPlotWindow* Form() const { return fForm; }
    void Show();
    // Frees the window when one exists.
    void Hide();
    // The window's notice that it is going away.
    void FormClosed() { fForm = nullptr; }
    // The same from a given window: ignored unless it is the plot's current window, so that a
    // closed window whose destruction comes late cannot forget the window made after it.
    void FormClosed(const TPlotWindow* window)
    {
        if (fForm == window)
            fForm = nullptr;
    }

private:
    // One of the four owning lists of lines.
    class LineList {
    public:
        int Count() const { return static_cast<int>(fLines.size()); }
        void SetLineCount(TGraphPlot& owner, int count);
        int PointCount() const { return fLines.empty() ? 0 : fLines.front()->Count(); }
        void SetPointCount(int count);
        TLine* Line(int index) const;
        int IndexOf(const TLine* line) const;

    private:
        std::vector<std::unique_ptr<TLine>> fLines;
    };

    void NewCurves(LineList& list, int count)
    {
        Hide();
        list.SetLineCount(*this, count);
    }

    int fUnits = 1;
    std::vector<std::string> fDefLineNames;
    LineList fData;  // graph 1
    LineList gData;  // soil-layer bands, then the wall lines
    LineList hData;  // graph 2
    LineList jData;  // graph 3
    TPlotWindow* fForm = nullptr;
};
