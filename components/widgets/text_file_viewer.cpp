#include "text_file_viewer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "child_window_host.h"
#include "exceptions.h"

namespace {

// The page shown at first: wide enough for the lines of a report.
constexpr int PageColumns = 100;
constexpr int PageLines = 40;

// Our files are ASCII, but a title typed by the user may have come in another encoding: a text
// that is no UTF-8 is taken byte for byte.
QString Decoded(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // The files end their lines with CR LF; the window shows line ends, never the CR itself.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

// The desktop's fixed-pitch font; where the desktop names none that is, one that the font
// configuration matches to a fixed-pitch family.
QFont FixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    font.setFamilies({QStringLiteral("monospace"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Courier New")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

TTextFileViewer* OpenViewerOf(const QString& filePath)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* viewer = dynamic_cast<TTextFileViewer*>(widget); viewer != nullptr && viewer->FilePath() == filePath)
            return viewer;
    return nullptr;
}

}  // namespace

void TTextFileViewer::ShowFile(const QString& filePath)
{
    const QString path = QFileInfo(filePath).absoluteFilePath();
    if (TTextFileViewer* open = OpenViewerOf(path)) {
        open->ReadFile();
        BringChildWindowToFront(*open);
        return;
    }
    auto* viewer = new TTextFileViewer(path);
    try {
        viewer->ReadFile();
    } catch (...) {
        delete viewer;
        throw;
    }
    HostChildWindow(*viewer);
    viewer->FitToPage();
    viewer->show();
    BringChildWindowToFront(*viewer);
}

TTextFileViewer::TTextFileViewer(const QString& filePath)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      Text(new QPlainTextEdit(this)),
      fFilePath(filePath)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QFileInfo(filePath).fileName());
    Text->setReadOnly(true);
    Text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text->setFont(FixedPitchFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text);
}

void TTextFileViewer::ReadFile()
{
    QFile file(fFilePath);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception((fFilePath + ": " + file.errorString()).toStdString());
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception((fFilePath + ": " + file.errorString()).toStdString());
    Text->setPlainText(Decoded(content));
}

void TTextFileViewer::FitToPage()
{
    const QFontMetrics metrics(Text->font());
    const int frame = 2 * Text->frameWidth() + 2 * static_cast<int>(Text->document()->documentMargin());
    QSize page(metrics.horizontalAdvance(QLatin1Char('0')) * PageColumns + frame +
                   Text->verticalScrollBar()->sizeHint().width(),
               metrics.lineSpacing() * PageLines + frame + Text->horizontalScrollBar()->sizeHint().height());
    // Inside the main window's workspace the frame and the window stay within its visible part.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame != nullptr && frame->mdiArea() != nullptr) {
        const QSize chrome = frame->size() - size();
        page = page.boundedTo(frame->mdiArea()->viewport()->size() - chrome);
    }
    resize(page);
}
