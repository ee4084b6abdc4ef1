#pragma once
// The pictures of the toolbar buttons, drawn here so that they look the same on every desktop,
// whatever icon theme it has. One of them is the program's own icon.

#include <QIcon>
#include <QImage>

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

// The picture drawn at size × size pixels.
QImage ToolbarIconPicture(ToolbarIcon icon, int size);
QIcon ToolbarIconImage(ToolbarIcon icon);

// The program's icon: its windows show it, and the installed program gives it to the desktop.
inline constexpr ToolbarIcon ProgramIcon = ToolbarIcon::SoilProfile;
