// The windows the main window opens besides the tables and plots: the project dialogs with their
// open flags, the about box and the export dialog.
#include "main_window.h"

#include <QDate>

#include "about_box.h"
#include "export_dlg.h"
#include "options_dialog.h"
#include "pile_properties_dialog.h"
#include "program_data.h"
#include "program_version.h"
#include "prompter.h"
#include "qw_factors_dialog.h"
#include "title_dialog.h"

namespace {

// A dialog command: while the open flag is clear a new dialog is made and the flag set; the
// dialog is then shown, and brought to the front when it was open already. A dialog that went
// without closing (its frame taken down) counts as closed.
template <class Dialog, class Make>
void OpenProjectDialog(bool& exists, QPointer<Dialog>& dialog, Make make)
{
    if (!exists || dialog.isNull()) {
        dialog = make();
        exists = true;
    }
    ShowProjectDialog(*dialog);
}

template <class Dialog>
Dialog* WhileOpen(bool exists, const QPointer<Dialog>& dialog)
{
    return exists ? dialog.data() : nullptr;
}

QDate ReleaseDate()
{
    const std::chrono::year_month_day date = GetReleaseDate();
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace

void TMainForm::CreateHiddenDialogs()
{
    fAboutBox = new TAboutBox(fSettings, QString::fromStdString(GetVersion()), ReleaseDate(), this);
    const TMainMenus& m = fMenus;
    fDlgExport = new TDlgExport({{{&fPlots.pltLoad, m.mLoad},
                                  {&fPlots.pltDisp, m.mDisp},
                                  {&fPlots.pltDispDown, m.mDispDown},
                                  {&fPlots.pltAxial, m.mAxial},
                                  {&fPlots.pltTZcurves, m.mtzcurves},
                                  {&fPlots.PltQW, m.mTip}}},
                                [] { return ProgramData ? QString::fromStdString(ProgramData->FileName()) : QString(); },
                                prompter(), this);
}

void TMainForm::DataTitleClick()
{
    OpenProjectDialog(TitleExists, fTitleDialog, [this] { return new TdlgTitle(*this); });
}

void TMainForm::materialClick()
{
    OpenProjectDialog(cPPExists, fPilePropertiesDialog, [this] { return new TfrmMaterial(*this, fTables.TblAE2); });
}

void TMainForm::QwFactorTableClick()
{
    OpenProjectDialog(SPExists, fQwFactorsDialog, [this] { return new TfrmQwFactors(*this); });
}

void TMainForm::CompTextClick()
{
    OpenProjectDialog(OptionsExists, fOptionsDialog, [this] { return new TDlgOptions(*this); });
}

void TMainForm::DialogClosed(ProjectDialogKind kind)
{
    switch (kind) {
    case ProjectDialogKind::Title:
        TitleExists = false;
        fTitleDialog = nullptr;
        break;
    case ProjectDialogKind::PileProperties:
        cPPExists = false;
        fPilePropertiesDialog = nullptr;
        break;
    case ProjectDialogKind::QwFactors:
        SPExists = false;
        fQwFactorsDialog = nullptr;
        break;
    case ProjectDialogKind::Options:
        OptionsExists = false;
        fOptionsDialog = nullptr;
        break;
    }
}

TdlgTitle* TMainForm::TitleDialog() const
{
    return WhileOpen(TitleExists, fTitleDialog);
}

TfrmMaterial* TMainForm::PilePropertiesDialog() const
{
    return WhileOpen(cPPExists, fPilePropertiesDialog);
}

TfrmQwFactors* TMainForm::QwFactorsDialog() const
{
    return WhileOpen(SPExists, fQwFactorsDialog);
}

TDlgOptions* TMainForm::OptionsDialog() const
{
    return WhileOpen(OptionsExists, fOptionsDialog);
}

void TMainForm::HelpAboutClick()
{
    fAboutBox->exec();
}

void TMainForm::ExportExcelClick()
{
    // The dialog offers the plots whose Graphics items are enabled: the items follow the
    // project's results as they are now, as when the Graphics menu opens.
    GraphicsMenuClick();
    fDlgExport->exec();
}
