#include "excel_column.h"

#include <algorithm>

std::string GetExcelCol(int index)
{
    constexpr int letters = 26;
    if (index < 1 || index > MaxSheetColumns)
        return {};
    // Counting in base 26 with digits "A" (1) to "Z" (26) and no zero.
    std::string name;
    for (int rest = index; rest > 0; rest = (rest - 1) / letters)
        name.push_back(static_cast<char>('A' + (rest - 1) % letters));
    std::reverse(name.begin(), name.end());
    return name;
}
