#include "title_dialog.h"

#include <QFormLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "program_data.h"

namespace {

constexpr int TitleLength = 80;

// A line break, or a character that would start a new line in the memo.
bool BreaksTheLine(QChar c)
{
    return c == '\n' || c == '\r' || c == '\t' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The text with each line break as one blank, also one of two characters.
QString OnOneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text)
        if (BreaksTheLine(c))
            c = ' ';
    return text;
}

class TitleMemoEdit : public QPlainTextEdit {
public:
    TitleMemoEdit()
    {
        setTabChangesFocus(true);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QFontMetrics metrics(font());
        setFixedSize(metrics.horizontalAdvance(QString(TitleLength / 2, 'n')) + 16, 3 * metrics.lineSpacing() + 12);
        connect(this, &QPlainTextEdit::textChanged, this, [this] { KeepOneLine(); });
    }

    // The title as the project holds it. A project file may bring a longer title than can be
    // typed here; showing it must not change it.
    void ShowTitle(const QString& title)
    {
        const QSignalBlocker loading(this);
        setPlainText(title);
    }

    // The title as it stands in the memo. The document's plain text would give a non-breaking
    // space as a blank and a line separator as a line break: its raw text changes no character.
    QString Title() const { return document()->toRawText(); }

protected:
    // A typed character that does not fit is dropped, as a memo with a limit drops it; the
    // title already there is never cut for it.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        if (InsertsText(*event) && event->text().size() > Room()) {
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    // Pasted or dropped text goes in only as far as it fits, on one line.
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source == nullptr || !source->hasText())
            return;
        const QString text = OnOneLine(source->text()).left(Room());
        if (!text.isEmpty())
            textCursor().insertText(text);
    }

    // Text composed by an input method is committed as far as it fits.
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        const int room = Room();
        if (event->commitString().size() > room) {
            QInputMethodEvent fitting(event->preeditString(), event->attributes());
            fitting.setCommitString(event->commitString().left(room), event->replacementStart(),
                                    event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&fitting);
            return;
        }
        QPlainTextEdit::inputMethodEvent(event);
    }

private:
    // Whether the key types its text into the memo rather than moving, deleting or being a
    // shortcut, which the memo takes whatever room is left.
    static bool InsertsText(const QKeyEvent& event)
    {
        const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
        if (event.text().isEmpty() || modifiers == Qt::ControlModifier
            || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
            return false;
        const QString text = event.text();
        return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    }

    // How many characters may still go in where the selection is, which they replace. A longer
    // title from a file may shrink, but no edit makes it longer.
    int Room() const
    {
        const int length = static_cast<int>(Title().size());
        const QTextCursor cursor = textCursor();
        const int selected = cursor.selectionEnd() - cursor.selectionStart();
        return std::max(TitleLength, length) - (length - selected);
    }

    // Line breaks that reach the memo some other way become blanks, each in its place.
    void KeepOneLine()
    {
        const QString text = Title();
        const QString line = OnOneLine(text);
        if (line == text)
            return;
        // A CR LF pair made one blank shortens the text.
        const int position = std::min(textCursor().position(), static_cast<int>(line.size()));
        setPlainText(line);
        QTextCursor cursor = textCursor();
        cursor.setPosition(position);
        setTextCursor(cursor);
    }
};

}  // namespace

TdlgTitle::TdlgTitle(IProjectDialogHost& host)
    : ProjectDialog(host, ProjectDialogKind::Title),
      TitleMemo(new TitleMemoEdit),
      DataEdit1(new EntryField),
      DataEdit2(new EntryField)
{
    setWindowTitle("Project Title");
    auto* layout = new QVBoxLayout(this);
    auto* memoLabel = new QLabel("Enter line of text for project description:");
    memoLabel->setBuddy(TitleMemo);
    layout->addWidget(memoLabel);
    layout->addWidget(TitleMemo);
    auto* fields = new QFormLayout;
    fields->addRow("Name of the Designer : ", DataEdit1);
    fields->addRow("Date : ", DataEdit2);
    layout->addLayout(fields);
}

void TdlgTitle::Load()
{
    TProgramData* data = Project();
    if (data == nullptr)
        return;
    static_cast<TitleMemoEdit*>(TitleMemo)->ShowTitle(QString::fromStdString(data->Title));
    DataEdit1->setText(QString::fromStdString(data->Name1));
    if (!data->Date1.empty())
        DataEdit2->setText(QString::fromStdString(data->Date1));
}

void TdlgTitle::WriteBack()
{
    TProgramData* data = Project();
    if (data == nullptr)
        return;
    const std::string title = static_cast<TitleMemoEdit*>(TitleMemo)->Title().toStdString();
    if (title != data->Title) {
        data->Title = title;
        Host().SetDataChanged(true);
    }
    data->Name1 = DataEdit1->text().toStdString();
    data->Date1 = DataEdit2->text().toStdString();
}
