/*
 * The "Control Options" dialog: one row holding a labelled entry for the path of the external text
 * editor and a Browse button. Load copies the host's stored path into the entry, and WriteBack
 * hands the entry's text back to the host; the base class decides when each of them runs.
 */
#include "options_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "prompter.h"

namespace {
// Programs on this platform carry no extension of their own, so the filter shows every file.
const char* const ProgramFilter = "Programs|*";
}  // namespace

TDlgOptions::TDlgOptions(IProjectDialogHost& host)
    : ProjectDialog(host, ProjectDialogKind::Options), EdtWord(new EntryField), BtnBrowse(new QPushButton("&Browse..."))
{
    setWindowTitle("Control Options");
    auto* layout = new QHBoxLayout(this);
    auto* label = new QLabel("&Text Editor:");
    label->setBuddy(EdtWord);
    // Sized to about forty average characters of the entry's own font.
    EdtWord->setMinimumWidth(QFontMetrics(EdtWord->font()).horizontalAdvance(QString(40, 'n')));
    layout->addWidget(label);
    layout->addWidget(EdtWord);
    layout->addWidget(BtnBrowse);
    connect(BtnBrowse, &QPushButton::clicked, this, [this] { BtnBrowseClick(); });
}

void TDlgOptions::Load()
{
    EdtWord->setText(Host().WordProcessorPath());
}

void TDlgOptions::WriteBack()
{
    Host().SetWordProcessorPath(EdtWord->text());
}

void TDlgOptions::BtnBrowseClick()
{
    const QString chosen = prompter().openFileName(ProgramFilter, EdtWord->text());
    // An empty answer from the prompt leaves the current path in place.
    if (!chosen.isEmpty())
        EdtWord->setText(chosen);
}
