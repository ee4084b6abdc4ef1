#include "excel_column.h"

std::string GetExcelCol(int index)
{
    constexpr int letters = 26;
    if (index < 1 || index > letters + letters * letters)
        return {};
    if (index <= letters)
        return std::string(1, static_cast<char>('A' + index - 1));
    const int first = (index - 1) / letters;  // 1 for "A"
    const int second = (index - 1) % letters;  // 0 for "A"
    return {static_cast<char>('A' + first - 1), static_cast<char>('A' + second)};
}
