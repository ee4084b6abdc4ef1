#pragma once
// The largest project the program lets a user enter, as a project-file text.

#include <string>

// 500 increments, 100 tip movements, 30 soil layers of all six types with generated curves,
// 50 rows of axial stiffness, 100 settlement rows, 50 t-z factor rows, Q-w factors and the
// given number of head loads. printSwitch 0 prints every element of every tip movement.
std::string largestProjectText(int printSwitch, int headLoads);
