/*
 * Implements the prompter with Qt's modal message boxes and file dialogs, each parented to the
 * active window, and boxes titled with the application's display name. Filters arrive in the
 * paired "text|patterns|text|patterns" form, and qtFileFilter turns them into Qt's name filters
 * joined by ";;". nameFilterSuffix reads a suffix back from the Qt filter the user picks in the
 * save dialog, so that a name typed without an extension gets it.
 */
#include "qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace {
QString applicationTitle() { return QApplication::applicationDisplayName(); }
}  // namespace

void QtPrompter::information(const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), applicationTitle(), text);
}

void QtPrompter::plain(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

Prompter::Answer QtPrompter::confirm(const QString& text)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::activeWindow());
    // Any result other than Yes or No, such as a box closed without pressing a button, counts as
    // Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtPrompter::openFileName(const QString& filter, const QString& startFile)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), startFile, qtFileFilter(filter));
}

Prompter::FileChoice QtPrompter::chooseFileToOpen(const QString& title, const QString& filter, const QString& startFile)
{
    const QStringList filters = qtFileFilter(filter).split(";;");
    QFileDialog dialog(QApplication::activeWindow(), title, startFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The chosen filter's position in the converted list is 0-based, so 1 is added: with "Text
    // Files (*.txt)|*.txt|All Files (*.*)|*.*", choosing All Files gives 1 + 1 = 2, and a filter
    // that is not found gives -1 + 1 = 0.
    return {dialog.selectedFiles().constFirst(), static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

QString QtPrompter::saveFileName(const QString& title, const QString& filter, const QString& proposedFile,
                                 const QString& defaultSuffix)
{
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(qtFileFilter(filter).split(";;"));
    dialog.setDefaultSuffix(defaultSuffix);
    // A name typed without extension takes the extension of the file type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, defaultSuffix](const QString& chosen) {
        // A filter without one fixed suffix, such as all files, gives an empty suffix, and the
        // suffix passed by the caller is used again.
        const QString suffix = nameFilterSuffix(chosen);
        dialog.setDefaultSuffix(suffix.isEmpty() ? defaultSuffix : suffix);
    });
    dialog.selectFile(proposedFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString qtFileFilter(const QString& pairedFilter)
{
    const QStringList parts = pairedFilter.split('|');
    QStringList filters;
    // Parts are taken in pairs of text and patterns, and an odd last part is dropped. A text that
    // already holds "(" is kept as it is; otherwise its patterns follow in parentheses, with ";"
    // turned into spaces, so "Data|*.dat;*.txt" gives "Data (*.dat *.txt)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << parts[i] + (parts[i].contains('(') ? QString() : " (" + patterns + ")");
    }
    return filters.join(";;");
}

QString nameFilterSuffix(const QString& nameFilter)
{
    const qsizetype open = nameFilter.lastIndexOf('(');
    // The patterns are what follows the last "(", without a closing ")", or the whole filter when
    // it has no "(". The suffix is the first pattern after its "*.": "Text (*.txt *.log)" gives
    // "txt", while "All Files (*.*)" gives "*", which is a wildcard and so comes back empty.
    const QString patterns = open < 0 ? nameFilter : nameFilter.mid(open + 1).chopped(nameFilter.endsWith(')') ? 1 : 0);
    const QString first = patterns.section(' ', 0, 0, QString::SectionSkipEmpty);
    if (!first.startsWith(QStringLiteral("*.")))
        return {};
    const QString suffix = first.mid(2);
    return suffix.contains('*') || suffix.contains('?') ? QString() : suffix;
}
