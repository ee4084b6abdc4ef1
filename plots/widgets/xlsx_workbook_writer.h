#pragma once
// Writes a workbook plan as an Office Open XML spreadsheet (.xlsx) that any spreadsheet program opens.

#include "workbook_plan.h"

#include <stdexcept>
#include <string>

class WorkbookWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the plan to fileName, replacing a file of that name. Throws WorkbookWriteError with the
// reason when a sheet, cell or chart is refused, a number among them that a double does not hold
// (then no file is written), or when the file cannot be written (then what is left of it is
// incomplete and must be discarded).
void WriteXlsxWorkbook(const WorkbookPlan& plan, const std::string& fileName);
