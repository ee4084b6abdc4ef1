#include "title_dialog.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "program_data.h"

namespace {

constexpr int TitleLength = 80;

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
        fAccepted = title;
    }

    // The title as it stands in the memo. The document's plain text would give a non-breaking
    // space as a blank and a line separator as a line break: its raw text changes no character.
    QString Title() const { return document()->toRawText(); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

private:
    void KeepOneLine()
    {
        const QString text = Title();
        QString line = text;
        for (QChar& c : line) {
            if (c == '\n' || c == '\r' || c == '\t' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
                c = ' ';
        }
        // Typing fills the memo up to its limit; a longer stored title may shrink but never grows.
        line.truncate(std::max(TitleLength, static_cast<int>(fAccepted.size())));
        fAccepted = line;
        if (line == text)
            return;
        const int position = std::min(textCursor().position(), static_cast<int>(line.size()));
        setPlainText(line);
        QTextCursor cursor = textCursor();
        cursor.setPosition(position);
        setTextCursor(cursor);
    }

    QString fAccepted;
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
