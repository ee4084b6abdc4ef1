#include "project_dialog.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "data_edit_field.h"
#include "guarded_handler.h"
#include "program_data.h"

ProjectDialog::ProjectDialog(IProjectDialogHost& host, ProjectDialogKind kind) : fHost(host), fKind(kind) {}

TProgramData* ProjectDialog::Project()
{
    return ProgramData.get();
}

QMdiSubWindow* ProjectDialog::SubWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void ProjectDialog::FormActivate()
{
    RunGuarded([this] { Load(); });
}

bool ProjectDialog::FormDeactivate()
{
    if (!FocusedFieldAccepts()) {
        // The dialog comes back to the front once the change of windows is over.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QMdiSubWindow* window = SubWindow();
                if (window != nullptr && window->mdiArea() != nullptr && !fClosed)
                    window->mdiArea()->setActiveSubWindow(window);
            },
            Qt::QueuedConnection);
        return false;
    }
    bool written = false;
    RunGuarded([&] {
        WriteBack();
        written = true;
    });
    return written;
}

long double ProjectDialog::ValueOf(const DataEditField& field, long double current)
{
    if (field.text().toStdString() == field.Model().FormatNumber(current))
        return current;
    return field.Number();
}

bool ProjectDialog::FocusedFieldAccepts()
{
    auto* field = dynamic_cast<DataEditField*>(focusWidget());
    return field == nullptr || !field->isEnabled() || field->CloseQuery();
}

bool ProjectDialog::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        WatchSubWindowActivation();
    return QWidget::event(event);
}

void ProjectDialog::closeEvent(QCloseEvent* event)
{
    if (fClosed) {
        event->accept();
        return;
    }
    // While a new project replaces the old one, the dialogs close before the new project exists:
    // the entries belonged to the project that is gone, so nothing holds the close.
    const bool projectGone = fKind != ProjectDialogKind::Options && Project() == nullptr;
    if (!projectGone && !FocusedFieldAccepts()) {
        event->ignore();
        return;
    }
    RunGuarded([this] { WriteBack(); });
    fClosed = true;
    event->accept();
    fHost.DialogClosed(fKind);
}

void ProjectDialog::WatchSubWindowActivation()
{
    disconnect(fActivationWatch);
    QMdiSubWindow* window = SubWindow();
    if (window == nullptr || window->mdiArea() == nullptr)
        return;
    fActivationWatch = connect(window->mdiArea(), &QMdiArea::subWindowActivated, this,
                               [this](QMdiSubWindow* activated) { SubWindowActivated(activated); });
}

void ProjectDialog::SubWindowActivated(QMdiSubWindow* activated)
{
    // No sub-window is active while the whole main window is inactive (another program in front);
    // that is no change between the dialogs.
    QMdiSubWindow* own = SubWindow();
    if (fClosed || activated == nullptr || own == nullptr)
        return;
    if (activated == own) {
        if (!fActive) {
            fActive = true;
            FormActivate();
        }
        return;
    }
    // A refused write-back keeps the dialog active: it comes back to the front with the user's
    // entry, which the next activation must not overwrite.
    if (fActive && FormDeactivate())
        fActive = false;
}

QMdiSubWindow* ShowProjectDialog(QMdiArea& area, ProjectDialog& dialog)
{
    QMdiSubWindow* window = dialog.SubWindow();
    if (window == nullptr) {
        // A single border: the dialog keeps the size of its contents.
        if (dialog.layout() != nullptr)
            dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
        window = area.addSubWindow(&dialog, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                Qt::WindowCloseButtonHint);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    area.setActiveSubWindow(window);
    return window;
}
