#pragma once
// The plots' windows: once installed, a plot's Show opens its window over parent (the main
// window), which frees the open plot windows with itself. Their menus print, set up the page and
// save to disk.

class QWidget;

void InstallPlotWindows(QWidget* parent);
