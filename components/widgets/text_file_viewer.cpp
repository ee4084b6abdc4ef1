#include "text_file_viewer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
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

// The largest report the library writes, every element of every tip movement and the head loads,
// stays well within the part of a file that is read. Far larger files (not ours, or damaged) would
// take the memory of the machine in the text's layout.
constexpr int ShownMegabytes = 16;
constexpr qint64 ShownBytes = qint64{ShownMegabytes} << 20;
// Report lines are some 80 characters long; a line of many thousands is laid out slowly and in
// much memory, and nobody reads on along it.
constexpr qsizetype LongestShownLine = 10000;

// What of a file the window shows, and whether that is all of it.
struct ShownText {
    QString text;
    bool beginningOnly = false;
    bool linesCut = false;
};

// Our files are ASCII, but a title typed by the user may have come in another encoding: a text
// that is no UTF-8 is taken byte for byte. A character cut off at the end of the part read is left
// out.
QString Decoded(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    // The files end their lines with CR LF; the window shows line ends, never the CR itself.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

// Cuts every line of text to LongestShownLine characters; true when one was longer.
bool CutLongLines(QString& text)
{
    QString cut;
    bool anyCut = false;
    for (qsizetype begin = 0; begin < text.size();) {
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), begin);
        const qsizetype contentEnd = lineEnd < 0 ? text.size() : lineEnd;
        const qsizetype next = lineEnd < 0 ? text.size() : lineEnd + 1;
        if (contentEnd - begin > LongestShownLine) {
            if (!anyCut)
                cut = text.left(begin);
            anyCut = true;
            cut += QStringView(text).mid(begin, LongestShownLine);
            if (lineEnd >= 0)
                cut += QLatin1Char('\n');
        } else if (anyCut) {
            cut += QStringView(text).mid(begin, next - begin);
        }
        begin = next;
    }
    if (anyCut)
        text = std::move(cut);
    return anyCut;
}

// Reads at most ShownBytes of the file. Of a larger one the part ends with the last whole line
// within them, unless what follows that is a line too long to be shown whole anyway.
ShownText ReadShownText(QFile& file)
{
    QByteArray bytes = file.read(ShownBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw Exception((file.fileName() + ": " + file.errorString()).toStdString());
    ShownText shown;
    shown.beginningOnly = bytes.size() > ShownBytes;
    if (shown.beginningOnly) {
        bytes.truncate(ShownBytes);
        const qsizetype lastLineEnd = bytes.lastIndexOf('\n');
        if (lastLineEnd >= 0 && bytes.size() - (lastLineEnd + 1) <= LongestShownLine)
            bytes.truncate(lastLineEnd + 1);
    }
    shown.text = Decoded(bytes);
    shown.linesCut = CutLongLines(shown.text);
    return shown;
}

QString PartNoticeText(const ShownText& shown)
{
    QStringList parts;
    if (shown.beginningOnly)
        parts << QStringLiteral("Only the first %1 MB of this file are shown.").arg(ShownMegabytes);
    if (shown.linesCut)
        parts << QStringLiteral("Lines longer than %1 characters are shown cut off.").arg(LongestShownLine);
    if (!parts.isEmpty())
        parts << QStringLiteral("Open the file in a text editor to see all of it.");
    return parts.join(QLatin1Char(' '));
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
      PartNotice(new QLabel(this)),
      Text(new QPlainTextEdit(this)),
      fFilePath(filePath)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QFileInfo(filePath).fileName());
    Text->setReadOnly(true);
    Text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text->setFont(FixedPitchFont());
    PartNotice->setWordWrap(true);
    PartNotice->setMargin(PartNotice->fontMetrics().height() / 3);
    PartNotice->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PartNotice);
    layout->addWidget(Text);
}

void TTextFileViewer::ReadFile()
{
    QFile file(fFilePath);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception((fFilePath + ": " + file.errorString()).toStdString());
    const ShownText shown = ReadShownText(file);
    Text->setPlainText(shown.text);
    PartNotice->setText(PartNoticeText(shown));
    PartNotice->setVisible(!PartNotice->text().isEmpty());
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
