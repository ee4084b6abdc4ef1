// The main window's life: its making, first showing and closing, the workspace of child windows,
// the settings, the recent files and files dropped on the window.
#include "main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>

#include <cmath>
#include <filesystem>

#include "child_deactivation.h"
#include "guarded_handler.h"
#include "mdi_child_frame.h"
#include "pile_properties_dialog.h"
#include "plot_windows.h"
#include "program_data.h"
#include "program_version.h"
#include "project_file_names.h"
#include "prompter.h"
#include "qw_factors_dialog.h"
#include "settings_store.h"
#include "status_line.h"
#include "table_windows.h"
#include "toolbar_icons.h"
#include "text_editor_setting.h"

namespace {

const QString WordProcessorSetting = QStringLiteral("Word Processor");
const QString UpdateAddressSetting = QString::fromLatin1(UpdateCheckAddressSetting);

QString RecentFileSetting(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

// A menu shows "&" as the mark of an access key; a file name shows it as it is.
QString MenuText(const std::string& text)
{
    return QString::fromStdString(text).replace('&', QStringLiteral("&&"));
}

// The first project file among the dragged ones; empty when none. A project is a regular local
// file of one of the kinds the program reads: a folder or a device named like one is not, and
// reading a pipe would never end.
QString FirstDraggedProject(const QMimeData* data)
{
    if (data == nullptr)
        return {};
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const std::string name = QFileInfo(url.toLocalFile()).absoluteFilePath().toStdString();
        std::error_code notThere;
        if (ProjectFormatVersion(name) != 0 && std::filesystem::is_regular_file(name, notThere))
            return QString::fromStdString(name);
    }
    return {};
}

// A drag is taken only when it carries a project, so that the pointer tells the user whether the
// files can be dropped.
void TakeDragOfProject(QDropEvent& event)
{
    if (FirstDraggedProject(event.mimeData()).isEmpty())
        event.ignore();
    else
        event.acceptProposedAction();
}

// The child's deactivation handler; false when it refused its pending entry.
bool Deactivate(QMdiSubWindow* child)
{
    QWidget* window = child != nullptr ? child->widget() : nullptr;
    if (window == nullptr)
        return true;
    ChildDeactivateEvent deactivate;
    QCoreApplication::sendEvent(window, &deactivate);
    return deactivate.isAccepted();
}

}  // namespace

TMainForm::TMainForm(SettingsStore& settings, QStringList arguments, std::string programFolder, QWidget* parent)
    : QMainWindow(parent), fSettings(settings), fArguments(std::move(arguments)),
      fProgramFolder(std::move(programFolder)), fMenus(BuildMainMenus(*this)), fWorkspace(new QMdiArea(this)),
      fSideView(*fWorkspace, fTables)
{
    setAcceptDrops(true);
    setWindowIcon(ToolbarIconImage(ProgramIcon));
    setCentralWidget(fWorkspace);
    setStatusBar(new StatusLine);
    statusBar()->setSizeGripEnabled(true);
    fWorkspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fWorkspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(fWorkspace, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* child) { RunGuarded([&] { ChildActivated(child); }); });
    InstallTableWindows();
    InstallPlotWindows(this);
    SetChildWindowHost(this);
    CreateHiddenDialogs();
    ConnectCommands();

    // A window wider than 1.25 times its height is narrowed to that.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        const int height = available.height() * 85 / 100;
        const int width = std::min(available.width() * 9 / 10, static_cast<int>(std::nearbyint(1.25 * height)));
        resize(width, height);
        move(available.center() - rect().center());
    }
}

TMainForm::~TMainForm()
{
    SetChildWindowHost(nullptr);
    // The child windows edit the tables and the project: they go first.
    delete fWorkspace;
    ProgramData.reset();
}

void TMainForm::HideAll()
{
    fWorkspace->closeAllSubWindows();
    for (TGraphPlot* plot : fPlots.All())
        plot->Hide();
}

void TMainForm::ReactivateProjectDialogs()
{
    // The open dialogs show the converted values and the new unit labels.
    if (TfrmQwFactors* dialog = QwFactorsDialog())
        dialog->FormActivate();
    if (TfrmMaterial* dialog = PilePropertiesDialog())
        dialog->FormActivate();
}

void TMainForm::ShowReadError(const std::string& message)
{
    prompter().information(QString::fromStdString(message));
}

bool TMainForm::DataChanged() const
{
    return fTables.DataChanged();
}

void TMainForm::SetDataChanged(bool changed)
{
    fTables.SetDataChanged(changed);
}

bool TMainForm::DeactivateActiveChild()
{
    // While another program holds the activation (the user drags a file from it, say) no child
    // is active, yet the child the user left keeps the entry: it is the current one.
    QMdiSubWindow* child = fWorkspace->currentSubWindow();
    fChildFocus.Remember(child);
    const bool committed = Deactivate(child);
    GiveChildFocusBackLater();
    return committed;
}

void TMainForm::GiveChildFocusBackLater()
{
    QMetaObject::invokeMethod(this, [this] { fChildFocus.Restore(*fWorkspace); }, Qt::QueuedConnection);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (fShown)
        return;
    fShown = true;
    RunGuarded([this] { FormShow(); });
}

void TMainForm::FormShow()
{
    RunGuarded([this] { ReadSettings(); });
    bool opened = false;
    RunGuarded([this, &opened] { opened = OpenCommandLineProject(); });
    // Every command works on a project: whatever the opening met, the window never stays without
    // one.
    if (!opened || ProgramData == nullptr) {
        NewProgramData(fTables, this);
        FileNewDone();
    }
    // Made after the first project, whose making closes every child window, so that one view
    // shows from the start.
    fSideView.CreateAtStart();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    // An entry that its child window refuses keeps the program open, like any command.
    RunGuarded([&] { mayClose = DeactivateActiveChild() && SaveChangesPrompt(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    RunGuarded([this] {
        UpdateRegister();
        HideAll();
    });
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    TakeDragOfProject(*event);
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event)
{
    TakeDragOfProject(*event);
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QString file = FirstDraggedProject(event->mimeData());
    if (file.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // A dropped project opens as a recent one does from the File menu.
    RunCommand([&] { OpenProjectFile(file.toStdString()); });
}

void TMainForm::Adopt(QWidget& window)
{
    auto* frame = new MdiChildFrame(window);
    frame->setWindowIcon(windowIcon());
    fWorkspace->addSubWindow(frame);
}

QSize TMainForm::Room(const QWidget& window) const
{
    if (const auto* frame = dynamic_cast<const MdiChildFrame*>(window.parentWidget()))
        return frame->RoomForChild();
    return fWorkspace->viewport()->size();
}

void TMainForm::ChildActivated(QMdiSubWindow* child)
{
    // None is active while the program has lost the focus: the child keeps its entry until the
    // user moves to another child.
    if (child == nullptr)
        return;
    QPointer<QMdiSubWindow> previous = std::exchange(fActiveChild, child);
    if (previous != child)
        Deactivate(previous);
}

bool TMainForm::OpenCommandLineProject()
{
    if (fArguments.isEmpty())
        return false;
    const std::string fileName = CommandLineProjectFile(fArguments.constFirst().toStdString());
    // A name that leads to nothing gives a new project without a word. Any other name of a
    // project's kind is opened, so that one that cannot be read (a loop of links, a folder the
    // user may not enter, too long a name) is told as the Open command tells it.
    std::error_code notThere;
    if (std::filesystem::status(fileName, notThere).type() == std::filesystem::file_type::not_found)
        return false;
    return OpenByExtension(fileName);
}

bool TMainForm::OpenByExtension(const std::string& fileName)
{
    const int version = ProjectFormatVersion(fileName);
    if (version == 0)
        return false;
    return OpenFileName(fileName, version);
}

void TMainForm::UpdateCaption()
{
    setWindowTitle(QString::fromStdString(MainWindowCaption(ProgramData->FileName())));
}

void TMainForm::ReadSettings()
{
    QString wordProcessor;
    fUpdateCheckAddress.clear();
    TRecentFiles::Entries entries;
    if (fSettings.Exists()) {
        std::vector<QString> names{WordProcessorSetting, UpdateAddressSetting};
        for (int i = 0; i < TRecentFiles::Capacity; ++i)
            names.push_back(RecentFileSetting(i));
        if (const auto values = fSettings.Read(names)) {
            wordProcessor = (*values)[0];
            fUpdateCheckAddress = (*values)[1];
            for (std::size_t i = 0; i < TRecentFiles::Capacity; ++i)
                entries[i] = (*values)[i + 2].toStdString();
        }
    }
    fRecentFiles.SetEntries(entries);
    SetWordProcessor(wordProcessor);
}

void TMainForm::SetWordProcessor(const QString& program)
{
    fWordProcessor = program;
    SetTextEditorProgram(program);
}

void TMainForm::UpdateRegister()
{
    std::vector<std::pair<QString, QString>> values{{WordProcessorSetting, fWordProcessor}};
    for (int i = 0; i < TRecentFiles::Capacity; ++i)
        values.emplace_back(RecentFileSetting(i),
                            QString::fromStdString(fRecentFiles.PrevFile()[static_cast<std::size_t>(i)]));
    // Settings that cannot be written are not worth a message: the project is what counts.
    fSettings.Write(values);
}

void TMainForm::UpdatePrevFile(const std::string& fileName)
{
    if (fRecentFiles.Update(fileName))
        UpdateRegister();
}

void TMainForm::FileMenuClick()
{
    DeactivateActiveChild();
    const std::string folder = QDir::currentPath().toStdString();
    for (int i = 0; i < TRecentFiles::Capacity; ++i) {
        QAction* item = fMenus.RecentFiles[static_cast<std::size_t>(i)];
        const bool used = i < fRecentFiles.NumberPrevFile();
        item->setVisible(used);
        if (used)
            item->setText(MenuText(RecentFileCaption(i, fRecentFiles.PrevFile()[static_cast<std::size_t>(i)], folder)));
    }
    fMenus.RecentFilesSeparator->setVisible(fRecentFiles.NumberPrevFile() > 0);
}

void TMainForm::MyFilePopupHandler(int index)
{
    const std::string fileName = fRecentFiles.PrevFile()[static_cast<std::size_t>(index)];
    if (!fileName.empty())
        OpenProjectFile(fileName);
}

void TMainForm::OpenProjectFile(const std::string& fileName)
{
    if (SaveChangesPrompt())
        OpenByExtension(fileName);
}

void TMainForm::WindowMenuClick()
{
    const QList<QMdiSubWindow*> children = fWorkspace->subWindowList(QMdiArea::CreationOrder);
    for (std::size_t i = 0; i < fMenus.WindowList.size(); ++i) {
        QAction* item = fMenus.WindowList[i];
        const bool used = static_cast<qsizetype>(i) < children.size();
        item->setVisible(used);
        item->setCheckable(used);
        if (used) {
            QMdiSubWindow* child = children[static_cast<qsizetype>(i)];
            item->setText(child->windowTitle().replace('&', QStringLiteral("&&")));
            item->setChecked(child == fWorkspace->activeSubWindow());
        }
    }
    fMenus.WindowListSeparator->setVisible(!children.isEmpty());
}

void TMainForm::ActivateMenuClick(int index)
{
    const QList<QMdiSubWindow*> children = fWorkspace->subWindowList(QMdiArea::CreationOrder);
    if (index < 0 || index >= children.size())
        return;
    QMdiSubWindow* child = children[index];
    if (child->isMinimized())
        child->showNormal();
    fWorkspace->setActiveSubWindow(child);
}

void TMainForm::ArrangeIcons()
{
    // Minimized children line up along the bottom edge of the workspace, left to right, in rows.
    const QRect area = fWorkspace->viewport()->rect();
    int x = area.left();
    int bottom = area.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow* child : fWorkspace->subWindowList(QMdiArea::CreationOrder)) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        if (x > area.left() && x + size.width() > area.right() + 1) {
            x = area.left();
            bottom -= rowHeight;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.height());
        child->move(x, bottom - size.height());
        x += size.width();
    }
}
