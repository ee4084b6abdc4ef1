#include "printer_page.h"

#include <algorithm>

namespace {

// A border of pixels in thousandths of an inch, rounded up so that the margin made from it
// again covers the whole border.
int BorderThousandths(int pixels, int pixelsPerInch)
{
    if (pixels <= 0 || pixelsPerInch <= 0)
        return 0;
    const long long thousandths = static_cast<long long>(pixels) * 1000;
    return static_cast<int>((thousandths + pixelsPerInch - 1) / pixelsPerInch);
}

}  // namespace

TPrinterPage PrinterPage(TPixelPoint paper, const TPixelRect& printable, const TPageMargins& margins,
                         TPixelPoint pixelsPerInch)
{
    TPrinterPage page;
    page.Offset = {printable.Left, printable.Top};
    // The layout places the far edges at width - margin + offset; measured from the paper this
    // is the margin itself when width is the paper less twice the near border.
    page.Width = paper.x - 2 * printable.Left;
    page.Height = paper.y - 2 * printable.Top;
    page.Margins.Left = std::max(margins.Left, BorderThousandths(printable.Left, pixelsPerInch.x));
    page.Margins.Top = std::max(margins.Top, BorderThousandths(printable.Top, pixelsPerInch.y));
    page.Margins.Right = std::max(margins.Right, BorderThousandths(paper.x - printable.Right, pixelsPerInch.x));
    page.Margins.Bottom = std::max(margins.Bottom, BorderThousandths(paper.y - printable.Bottom, pixelsPerInch.y));
    return page;
}
