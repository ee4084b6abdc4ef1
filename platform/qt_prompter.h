#pragma once

#include "prompter.h"

// Message boxes and file dialogs of Qt Widgets, parented to the active window.
class QtPrompter : public Prompter {
public:
    void information(const QString& text) override;
    void plain(const QString& text) override;
    Answer confirm(const QString& text) override;
    QString openFileName(const QString& filter, const QString& startFile) override;
    FileChoice chooseFileToOpen(const QString& title, const QString& filter, const QString& startFile) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& proposedFile,
                         const QString& defaultSuffix) override;
};

// Turns a filter of "Caption|pattern|Caption|pattern" pairs into Qt's ";;"-separated form.
QString qtFileFilter(const QString& pairedFilter);
// The extension a name filter such as "PNG (*.png)" gives a typed name without one; empty for a
// filter of any extension ("*.*", "*").
QString nameFilterSuffix(const QString& nameFilter);
