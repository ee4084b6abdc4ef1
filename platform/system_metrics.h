#pragma once
// Sizes of the desktop's standard controls that window layouts reserve room for.

int verticalScrollBarWidth();
int horizontalScrollBarHeight();
