#pragma once
// Builds the text of a project file with user-defined curves, record by record, as the program
// writes it.

#include <array>
#include <string>
#include <utility>
#include <vector>

struct UserTzCurve {
    float depth;
    std::vector<std::pair<float, float>> points;  // (t, z)
};

struct UserCurveProject {
    std::string title = "User curve project";
    int increments = 10;
    int printSwitch = 1;
    int units = 1;
    std::vector<UserTzCurve> tzCurves;
    std::vector<std::pair<float, float>> qwCurve;        // (Q, w)
    std::vector<std::pair<float, float>> stiffness;      // (AE, depth below the head)
    float tolerance = 1e-5f;
    float length = 480.0f;
    float head = 0.0f;
    float diameter = 12.0f;
    float tipArea = 113.1f;
    std::vector<float> tipMovements;
    std::vector<float> headLoads;
    std::vector<std::pair<float, float>> settlement;     // (depth, settlement)
    std::vector<std::array<float, 3>> tzFactors;         // (depth, t-multiplier, z-multiplier)
    std::vector<std::pair<float, float>> qwFactors;      // at most one (Q-multiplier, w-multiplier)

    std::string text() const;
};

// A t-z curve that rises straight to tmax at the movement zPeak and stays there.
UserTzCurve plateauCurve(float depth, float tmax, float zPeak);
