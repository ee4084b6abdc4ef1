#pragma once
// The page-setup component a plot window holds: the options that become the page-setup dialog's
// flags, the page margins with their minimums, and the paper size the dialog reports back.
// Margins are in thousandths of an inch or hundredths of a millimetre, as the options choose.

#include <cstdint>
#include <initializer_list>

enum class TPageSetupFlags {
    poDefaultMinMargins,
    poDisableMargins,
    poMargins,
    poMinMargins,
    poDisableOrientation,
    poDisablePaper,
    poDisablePrinter,
    poHundredthsOfMillimeters,
    poThousandthsOfInches,
};

// A set of page-setup options, one bit per member in the order of the enumeration.
class TPageOptions {
public:
    TPageOptions() = default;
    TPageOptions(std::initializer_list<TPageSetupFlags> members);

    bool Contains(TPageSetupFlags member) const;
    void Include(TPageSetupFlags member);
    void Exclude(TPageSetupFlags member);
    bool operator==(const TPageOptions&) const = default;

private:
    std::uint16_t bits_ = 0;
};

// The dialog flag that one option adds.
int PageSetupFlag(TPageSetupFlags member);

class TPageDialogSetup {
public:
    TPageDialogSetup();

    const TPageOptions& Options() const { return fOptions; }
    // Of the pairs default/given minimum margins and millimetres/inches only one member may be
    // set; a member newly added pushes out its partner. Both arriving together keep the first.
    void SetOptions(const TPageOptions& options);
    int Flags() const { return fFlags; }
    bool InThousandthsOfInches() const;

    int MarginLeft() const { return FMarginLeft; }
    int MarginTop() const { return FMarginTop; }
    int MarginRight() const { return FMarginRight; }
    int MarginBottom() const { return FMarginBottom; }
    // A margin is never below its minimum.
    void SetMarginLeft(int value);
    void SetMarginTop(int value);
    void SetMarginRight(int value);
    void SetMarginBottom(int value);

    int MinMarginLeft() const { return FMinMarginLeft; }
    int MinMarginTop() const { return FMinMarginTop; }
    int MinMarginRight() const { return FMinMarginRight; }
    int MinMarginBottom() const { return FMinMarginBottom; }
    // A minimum margin is never above its margin.
    void SetMinMarginLeft(int value);
    void SetMinMarginTop(int value);
    void SetMinMarginRight(int value);
    void SetMinMarginBottom(int value);

    int PaperLength() const { return FPaperLength; }
    int PaperWidth() const { return FPaperWidth; }

    // What the page-setup dialog (or the printer's defaults) returned: the paper size is taken
    // as it is, the margins through their setters so they stay at least the minimums.
    void StoreDialogResult(int paperWidth, int paperLength, int left, int top, int right, int bottom);

private:
    TPageOptions fOptions;
    int fFlags = 0;
    int FMarginLeft = 0;
    int FMarginTop = 0;
    int FMarginRight = 0;
    int FMarginBottom = 0;
    int FMinMarginLeft = 0;
    int FMinMarginTop = 0;
    int FMinMarginRight = 0;
    int FMinMarginBottom = 0;
    int FPaperLength = 0;
    int FPaperWidth = 0;
};

// The checks made before the dialog runs; each raises the user's text through the contract helpers.
void RequirePrinterAssigned(bool assigned);
void RequireDeviceMode(bool hasDeviceMode);
