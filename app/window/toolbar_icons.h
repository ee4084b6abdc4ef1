#pragma once
// The pictures of the toolbar buttons, drawn here so that they look the same on every desktop,
// whatever icon theme it has.

#include <QIcon>

enum class ToolbarIcon {
    NewFile,
    OpenFile,
    SaveFile,
    Title,
    PileProperties,
    SoilLayers,
    TzCurves,
    QwCurve,
    TipMovements,
    HeadLoads,
    Settlement,
    TzFactors,
    QwFactors,
    Run,
    OutputText,
    SoilProfile,
    LoadPlot,
    DisplacementPlot,
    SettlementPlot,
    AxialPlot,
    TzPlot,
    QwPlot,
};

QIcon ToolbarIconImage(ToolbarIcon icon);
