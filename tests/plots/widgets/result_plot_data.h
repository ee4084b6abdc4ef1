#pragma once
// Curves shaped like a run's load distributions: load falling off with depth, one curve per tip
// movement, in kips against feet.

class TGraphPlot;

void FillLoadDistribution(TGraphPlot& plot, int curves, int points);
