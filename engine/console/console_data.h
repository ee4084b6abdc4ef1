#pragma once
// The answers of one console session, in the units the user chose.

#include <string>
#include <vector>

namespace engine {

struct ConsoleData {
    std::string dataFileName, outputFileName, plotFileName;
    std::string title;
    int unitSystem = 1;  // 1 English, 2 SI
    float pileLength = 0.0f, outerDiameter = 0.0f, tipArea = 0.0f;

    struct AeRow {
        float depth, ae;  // depth below the pile top
    };
    std::vector<AeRow> aeRows;

    int curveSource = 1;  // 1 curves entered here, 2 curves generated from the soil

    // Curves entered.
    struct CurvePoint {
        float loadTransfer, movement;
    };
    struct UserCurve {
        float depth;
        std::vector<CurvePoint> points;
    };
    std::vector<UserCurve> curves;
    struct TipPoint {
        float load, movement;
    };
    std::vector<TipPoint> tipCurve;

    // Curves generated.
    struct Layer {
        int soilCode;
        float bottom;  // each layer starts at the previous one's bottom, the first at 0
    };
    std::vector<Layer> layers;
    struct StrengthRow {
        float depth, strength, frictionAngle, e50, unitSide, unitTip;
    };
    std::vector<StrengthRow> strengthRows;
    struct UnitWeightRow {
        float depth, unitWeight;
    };
    std::vector<UnitWeightRow> unitWeightRows;

    std::vector<float> tipMovements;
    int increments = 0;
    float tolerance = 0.0f;
    int printSwitch = 0;  // 1 load-settlement only, 0 everything along the pile
};

}  // namespace engine
