#include "project_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

#include "child_deactivation.h"
#include "child_window_host.h"
#include "data_edit_field.h"
#include "guarded_handler.h"
#include "program_data.h"

ProjectDialog::ProjectDialog(IProjectDialogHost& host, ProjectDialogKind kind) : fHost(host), fKind(kind)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && isAncestorOf(now))
            fActiveControl = now;
    });
}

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
    RunGuarded([this] {
        Load();
        fLoaded = true;
    });
}

bool ProjectDialog::FormDeactivate()
{
    if (!FocusedFieldAccepts()) {
        // The dialog comes back to the front once the change of windows is over.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!fClosed)
                    BringChildWindowToFront(*this);
            },
            Qt::QueuedConnection);
        return false;
    }
    bool written = false;
    RunGuarded([&] {
        WriteBackLoaded();
        written = true;
    });
    return written;
}

long double ProjectDialog::ValueOf(const DataEditField& field, long double current)
{
    if (field.Model().Showing())
        return current;
    return field.Number();
}

bool ProjectDialog::FocusedFieldAccepts()
{
    // A field that has just refused its entry has told the user so; the control that took the
    // focus from it (a button of the dialog) holds it only until the field takes it back.
    // (The field class has no meta-object of its own: children are found as line edits.)
    const QList<QLineEdit*> edits = findChildren<QLineEdit*>();
    if (std::any_of(edits.begin(), edits.end(), [](QLineEdit* edit) {
            const auto* field = dynamic_cast<const DataEditField*>(edit);
            return field != nullptr && field->RefusalPending();
        }))
        return false;
    auto* field = dynamic_cast<DataEditField*>(fActiveControl.data());
    return field == nullptr || !field->isEnabled() || field->CloseQuery();
}

void ProjectDialog::WriteBackLoaded()
{
    if (fLoaded)
        WriteBack();
}

bool ProjectDialog::event(QEvent* event)
{
    // Only the main window's child deactivation asks for the values. Qt's own, when the whole
    // program loses the activation, leaves the dialog the active child with its entry pending.
    if (IsChildDeactivation(*event) && !fClosed) {
        if (FormDeactivate()) {
            fActive = false;
        } else {
            // Whoever sent the deactivation learns that the entry was refused.
            QWidget::event(event);
            event->ignore();
            return true;
        }
    }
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
    RunGuarded([this] { WriteBackLoaded(); });
    fClosed = true;
    event->accept();
    fHost.DialogClosed(fKind);
}

void ProjectDialog::WatchActivation()
{
    disconnect(fActivationWatch);
    QMdiSubWindow* frame = SubWindow();
    if (frame == nullptr || frame->mdiArea() == nullptr)
        return;
    // No child is active while the whole program is inactive; that is no change between children.
    // A dialog whose deactivation was refused is still active: its return to the front must not
    // overwrite the entry the user is correcting.
    fActivationWatch = connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        if (active != nullptr && active == SubWindow() && !fActive && !fClosed) {
            fActive = true;
            FormActivate();
        }
    });
}

void ShowProjectDialog(ProjectDialog& dialog)
{
    if (dialog.SubWindow() == nullptr) {
        // A single border: the dialog keeps the size of its contents.
        if (dialog.layout() != nullptr)
            dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
        dialog.adjustSize();
        HostChildWindow(dialog);
        dialog.WatchActivation();
    }
    dialog.show();
    BringChildWindowToFront(dialog);
    // Without a workspace there is no activation to load the fields.
    if (dialog.SubWindow() == nullptr)
        dialog.FormActivate();
}
