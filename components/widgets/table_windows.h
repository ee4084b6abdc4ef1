#pragma once
// The windows of both table families: once installed, a table's Show opens its window.

void InstallTableWindows();
