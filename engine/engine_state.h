#pragma once
// The engine's whole state: one static block of fixed-size tables, zeroed at the start of every run.
// Tables are indexed from 1, as the analysis is written; entry 0 of each table stays unused.

#include "analysis_date_time.h"

#include <cstdint>
#include <type_traits>

namespace engine {

// Extents are sized for the largest project the program lets a user enter.
inline constexpr int MaxLayers = 30;
inline constexpr int MaxPropertyRows = 2 * MaxLayers;
inline constexpr int MaxIncrements = 500;
inline constexpr int MaxEchoCurves = 5 * MaxLayers;
inline constexpr int MaxUserCurves = 100;
inline constexpr int MaxCurves = MaxIncrements;  // solution curves overwrite the echo curves
inline constexpr int MaxCurvePoints = 100;
inline constexpr int MaxTipCurvePoints = 50;
inline constexpr int MaxAeRows = 50;
inline constexpr int MaxUserTipMovements = 100;
inline constexpr int MaxTipMovements = MaxUserTipMovements;  // the default list has 18 at most
inline constexpr int MaxHeadLoads = 50;
inline constexpr int MaxSettlementRows = 100;
inline constexpr int MaxFactorRows = 50;
inline constexpr int SoilTypeCount = 6;
inline constexpr int TitleLength = 72;
inline constexpr int VersionLength = 12;

// What the solution needs of one element, fixed for the whole run once the curves are final.
struct ElementSetup {
    float midpointDistance;  // below the pile head
    float midpointDepth;     // below the ground surface
    float soilSettlement;    // at the midpoint; 0 without a settlement profile
    float axialStiffness;    // AE at the midpoint
    // The load transfer is interpolated by depth between two curves of the curve table, from the
    // first by the midpoint's depth below it over the distance between the two; both are the
    // same curve where one curve alone applies.
    std::int32_t firstCurve, secondCurve;
    float depthBelowFirstCurve, curveSpacing;
};

// The values of one element from the last pass of the solution.
struct ElementResult {
    float loadTransfer;      // t
    float loadIncrement;     // side load dQ
    float averageLoad;       // mean axial load
    float shortening;        // elastic shortening of the element
    float midpointMovement;  // movement of the midpoint
};

struct EngineState {
    // Scalars of the project.
    std::int32_t NINC, LSO, IUNIT, METHODTZ, METHODQW;
    std::int32_t NTZ, NQW, NAE, NLAYER, NSTR, NG;
    std::int32_t NTIPMV, NLOAD, NSETT, IMULT, NMULT, IQMULT;
    float QM, WM, TOL, PLEN, HEAD, OD, AREA;
    float DXMIN;  // minimum property interval; no input sets it
    // Blend of the blow-count correlation between its three angle tables; no input sets it, so it
    // stays at its zero state and the correlation uses its first table throughout.
    float PHIBLEND;

    char title[TitleLength + 1];
    char version[VersionLength + 1];
    // When the run started: the report's date block and the run notes both tell this moment.
    LocalDateTime analysisMoment;

    // Unit labels of the report.
    char lengthLabel[4], movementLabel[4], forceLabel[4], stressLabel[4], areaLabel[6];

    char SOILNAME[SoilTypeCount + 1][25];

    // Soil layers.
    std::int32_t LTYPE[MaxLayers + 1];
    float XTOP[MaxLayers + 1], XBOT[MaxLayers + 1];

    // Layer-property rows: row 2i-1 at the top of layer i, row 2i at its bottom.
    float XSTR[MaxPropertyRows + 1], XG1[MaxPropertyRows + 1], GAM1[MaxPropertyRows + 1];
    float C1[MaxPropertyRows + 1], PHI1[MaxPropertyRows + 1], EE50[MaxPropertyRows + 1];
    float NBLOW[MaxPropertyRows + 1], ZPEAK[MaxPropertyRows + 1], TRES[MaxPropertyRows + 1];
    float USIDE[MaxPropertyRows + 1], UTIP[MaxPropertyRows + 1];

    // Curve table: echo curves first, then the solution curves (or the user's curves throughout).
    std::int32_t CURVENO[MaxCurves + 1], NPT[MaxCurves + 1], TZTYPE[MaxCurves + 1];
    float TZDEPTH[MaxCurves + 1], TZTMAX[MaxCurves + 1], TZPHI[MaxCurves + 1];
    float TVAL[MaxCurves + 1][MaxCurvePoints + 1], ZVAL[MaxCurves + 1][MaxCurvePoints + 1];

    // Tip Q-w curve.
    float QVAL[MaxTipCurvePoints + 1], WVAL[MaxTipCurvePoints + 1];

    // Axial stiffness against distance below the pile head.
    float AEVAL[MaxAeRows + 1], AEDEPTH[MaxAeRows + 1];

    float TIPMV[MaxTipMovements + 1];
    float HEADLOAD[MaxHeadLoads + 1];
    float LOADTIPMV[MaxHeadLoads + 1];

    float SDEPTH[MaxSettlementRows + 1], SETTLE[MaxSettlementRows + 1];
    float MDEPTH[MaxFactorRows + 1], TMULT[MaxFactorRows + 1], ZMULT[MaxFactorRows + 1];

    // One summary row per tip movement.
    float SUMTOPLOAD[MaxTipMovements + 1], SUMTOPMOVE[MaxTipMovements + 1];
    float SUMTIPLOAD[MaxTipMovements + 1];
    std::int32_t SUMUPLIFT[MaxTipMovements + 1];

    // Axial load and pile movement at each node, node 1 at the tip.
    float PNODE[MaxIncrements + 2], WNODE[MaxIncrements + 2];

    // The solution's elements, element 1 at the tip.
    float elementLength;    // dz
    float perimeterFactor;  // side area of one element
    ElementSetup elementSetup[MaxIncrements + 1];
    ElementResult elementResult[MaxIncrements + 1];
};

static_assert(std::is_trivially_copyable_v<EngineState>, "the engine state is reset by zero-filling");

// The single state of the library; only one run may be in progress at a time.
EngineState& state();

// Zero-fills the whole state, as at the start of every run.
void resetState();

}  // namespace engine
