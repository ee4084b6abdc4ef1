/*
 * Keeps the page-setup options as a bit set, turns them into the dialog's flag word, and holds the
 * margins and their minimums so that each margin stays at or above its minimum. SetOptions is the
 * one place the options change: it settles the two exclusive pairs against the options held
 * before, then rebuilds the flags from the result, so Flags matches the last SetOptions call.
 * StoreDialogResult takes the dialog's answer and routes the margins through their setters. The
 * two Require functions make the checks before the dialog runs.
 */
#include "page_dialog_setup.h"

#include <algorithm>

#include "dax_const.h"

namespace {

// A member's bit is its position in the enumeration: poMargins, the third member (index 2), gives
// 1 << 2 = 4; the nine members fit in the 16 bits.
std::uint16_t Bit(TPageSetupFlags member)
{
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(member));
}

// SetOptions builds the flags by walking this list, so a member left out of it never adds its
// flag.
constexpr TPageSetupFlags AllMembers[] = {
    TPageSetupFlags::poDefaultMinMargins,     TPageSetupFlags::poDisableMargins,
    TPageSetupFlags::poMargins,               TPageSetupFlags::poMinMargins,
    TPageSetupFlags::poDisableOrientation,    TPageSetupFlags::poDisablePaper,
    TPageSetupFlags::poDisablePrinter,        TPageSetupFlags::poHundredthsOfMillimeters,
    TPageSetupFlags::poThousandthsOfInches,
};

// Removes partner when member is in the new set but was not in the old one.
void PushOutPartner(TPageOptions& options, const TPageOptions& old, TPageSetupFlags member,
                    TPageSetupFlags partner)
{
    // A member that was already set pushes nothing out, so a set that keeps its old member while
    // adding the partner ends up with the partner alone.
    if (options.Contains(member) && !old.Contains(member))
        options.Exclude(partner);
}

}  // namespace

TPageOptions::TPageOptions(std::initializer_list<TPageSetupFlags> members)
{
    for (TPageSetupFlags member : members)
        Include(member);
}

bool TPageOptions::Contains(TPageSetupFlags member) const { return (bits_ & Bit(member)) != 0; }
void TPageOptions::Include(TPageSetupFlags member) { bits_ |= Bit(member); }
// The complement is cast back because ~ works on the promoted int.
void TPageOptions::Exclude(TPageSetupFlags member) { bits_ &= static_cast<std::uint16_t>(~Bit(member)); }

// poDefaultMinMargins maps to 0, so including it adds no bit to the flags.
int PageSetupFlag(TPageSetupFlags member)
{
    switch (member) {
    case TPageSetupFlags::poDefaultMinMargins: return 0x0000;
    case TPageSetupFlags::poDisableMargins: return 0x0010;
    case TPageSetupFlags::poMargins: return 0x0002;
    case TPageSetupFlags::poMinMargins: return 0x0001;
    case TPageSetupFlags::poDisableOrientation: return 0x0100;
    case TPageSetupFlags::poDisablePaper: return 0x0200;
    case TPageSetupFlags::poDisablePrinter: return 0x0020;
    case TPageSetupFlags::poHundredthsOfMillimeters: return 0x0008;
    case TPageSetupFlags::poThousandthsOfInches: return 0x0004;
    }
    // Reached only for a value outside the enumerators, such as one cast from an int.
    return 0;
}

// Created with default minimum margins in hundredths of millimetres; the flags stay 0 until the
// options are written.
TPageDialogSetup::TPageDialogSetup()
    : fOptions{TPageSetupFlags::poDefaultMinMargins, TPageSetupFlags::poHundredthsOfMillimeters}
{
}

// Example: the old options hold poHundredthsOfMillimeters and the new ones both units. That member
// was already set, so the first unit call removes nothing, but poThousandthsOfInches is new and
// pushes it out, leaving inches.
void TPageDialogSetup::SetOptions(const TPageOptions& options)
{
    using enum TPageSetupFlags;
    TPageOptions adjusted = options;
    // Each call compares against fOptions, so fOptions must still hold the old set until all four
    // pairs are settled.
    PushOutPartner(adjusted, fOptions, poDefaultMinMargins, poMinMargins);
    PushOutPartner(adjusted, fOptions, poMinMargins, poDefaultMinMargins);
    PushOutPartner(adjusted, fOptions, poHundredthsOfMillimeters, poThousandthsOfInches);
    PushOutPartner(adjusted, fOptions, poThousandthsOfInches, poHundredthsOfMillimeters);
    fOptions = adjusted;
    // Cleared first so that the flag of an option just removed does not survive the rebuild.
    fFlags = 0;
    for (TPageSetupFlags member : AllMembers)
        if (fOptions.Contains(member))
            fFlags |= PageSetupFlag(member);
}

bool TPageDialogSetup::InThousandthsOfInches() const
{
    return fOptions.Contains(TPageSetupFlags::poThousandthsOfInches);
}

// Example: with a minimum of 250, a value of 100 stores 250.
void TPageDialogSetup::SetMarginLeft(int value) { FMarginLeft = std::max(value, FMinMarginLeft); }
void TPageDialogSetup::SetMarginTop(int value) { FMarginTop = std::max(value, FMinMarginTop); }
void TPageDialogSetup::SetMarginRight(int value) { FMarginRight = std::max(value, FMinMarginRight); }
void TPageDialogSetup::SetMarginBottom(int value) { FMarginBottom = std::max(value, FMinMarginBottom); }

// Example: with a margin of 1000, a value of 1200 stores 1000. Setting minimums before the margins
// clamps them to the old margins.
void TPageDialogSetup::SetMinMarginLeft(int value) { FMinMarginLeft = std::min(value, FMarginLeft); }
void TPageDialogSetup::SetMinMarginTop(int value) { FMinMarginTop = std::min(value, FMarginTop); }
void TPageDialogSetup::SetMinMarginRight(int value) { FMinMarginRight = std::min(value, FMarginRight); }
void TPageDialogSetup::SetMinMarginBottom(int value) { FMinMarginBottom = std::min(value, FMarginBottom); }

// The paper size is stored unchecked; only the margins are clamped.
void TPageDialogSetup::StoreDialogResult(int paperWidth, int paperLength, int left, int top, int right,
                                         int bottom)
{
    FPaperWidth = paperWidth;
    FPaperLength = paperLength;
    SetMarginLeft(left);
    SetMarginTop(top);
    SetMarginRight(right);
    SetMarginBottom(bottom);
}

void RequirePrinterAssigned(bool assigned)
{
    // The %s of the message takes the name GetPrinter.
    RequireFmt<Exception>(assigned, "Error in %s\rPrinter not Assigned", "GetPrinter");
}

void RequireDeviceMode(bool hasDeviceMode)
{
    RequireFmt<Exception>(hasDeviceMode, "DeviceMode equals 0", "GetPrinter");
}
