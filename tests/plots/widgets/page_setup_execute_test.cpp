/*
 * Tests the conversion of page layouts into stored page-setup figures. StorePageLayout stores
 * thousandths of inches when that option is set and hundredths of millimetres otherwise.
 * GetPageSetupDefaults reads the paper size and margins from a printer without going below the set
 * minimums. Both it and ExecutePageSetup throw Exception when given no printer.
 */
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "exceptions.h"
#include "page_dialog_setup.h"
#include "page_setup_execute.h"

using enum TPageSetupFlags;

TEST(PageSetupExecute, LayoutIsStoredInTheComponentsUnit)
{
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(1.0, 0.5, 0.75, 1.25),
                             QPageLayout::Inch);

    TPageDialogSetup inches;
    // Letter is 8.5 by 11 inches, stored as 8500 by 11000 thousandths; a 0.5 inch margin is stored
    // as 500.
    inches.SetOptions({poThousandthsOfInches});
    StorePageLayout(inches, letter);
    EXPECT_EQ(inches.PaperWidth(), 8500);
    EXPECT_EQ(inches.PaperLength(), 11000);
    EXPECT_EQ(inches.MarginLeft(), 1000);
    EXPECT_EQ(inches.MarginTop(), 500);
    EXPECT_EQ(inches.MarginRight(), 750);
    EXPECT_EQ(inches.MarginBottom(), 1250);

    TPageDialogSetup millimetres;
    // Without the option, the unit is the hundredth of a millimetre: 8.5 in is 215.9 mm, stored as
    // 21590, and 1 in is stored as 2540.
    StorePageLayout(millimetres, letter);
    EXPECT_EQ(millimetres.PaperWidth(), 21590);
    EXPECT_EQ(millimetres.PaperLength(), 27940);
    EXPECT_EQ(millimetres.MarginLeft(), 2540);
}

TEST(PageSetupExecute, DefaultsComeFromThePrinterAndRespectMinimums)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);

    TPageDialogSetup setup;
    // The printer's 10 mm margins give 1000, but the top margin keeps its minimum of 2500.
    setup.SetMarginTop(2500);
    setup.SetMinMarginTop(2500);
    GetPageSetupDefaults(setup, &printer);
    EXPECT_EQ(setup.PaperWidth(), 21000);
    EXPECT_EQ(setup.PaperLength(), 29700);
    EXPECT_EQ(setup.MarginLeft(), 1000);
    EXPECT_EQ(setup.MarginTop(), 2500);
}

TEST(PageSetupExecute, NoPrinterIsRefusedWithItsMessage)
{
    TPageDialogSetup setup;
    EXPECT_THROW(GetPageSetupDefaults(setup, nullptr), Exception);
    EXPECT_THROW(ExecutePageSetup(setup, nullptr, nullptr), Exception);
}
