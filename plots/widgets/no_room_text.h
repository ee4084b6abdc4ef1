#pragma once
// What the user reads when the margins leave a plot's picture no room on the paper: the two
// margins of the direction that lacks it, the paper's length that way and the least room the
// graph needs between them, each length written with its unit as the user sees it.

#include <QString>

struct TNoRoomLengths {
    QString Near;   // the left or top margin
    QString Far;    // the right or bottom margin
    QString Paper;  // the paper's width or height
    QString Least;  // the least room between the margins
};

// across: the left and right margins and the paper's width, else the top and bottom margins and
// its height.
QString NoRoomText(bool across, const TNoRoomLengths& lengths);
