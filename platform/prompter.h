#pragma once
// Message boxes and file dialogs behind one interface, so that tests record the texts instead of
// blocking on a modal box.

#include <QString>

#include <memory>

class QWidget;

class Prompter {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompter() = default;

    // A box with the information icon and one OK button.
    virtual void information(const QString& text) = 0;
    // A box without icon and one OK button.
    virtual void plain(const QString& text) = 0;
    // A box with the confirmation icon and Yes, No and Cancel.
    virtual Answer confirm(const QString& text) = 0;
    // An open-file dialog; an empty result means the user cancelled. The filter is in the form
    // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*".
    virtual QString openFileName(const QString& filter, const QString& startFile) = 0;

    // A file chosen in an open-file dialog with a title, and the 1-based position of the filter
    // it was chosen under; an empty name means the user cancelled.
    struct FileChoice {
        QString fileName;
        int filterIndex = 0;
    };
    virtual FileChoice chooseFileToOpen(const QString& title, const QString& filter, const QString& startFile) = 0;
    // A save-file dialog with a title, proposing a file; it asks before an existing file is
    // replaced and gives a name typed without extension the default suffix. An empty result means
    // the user cancelled.
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& proposedFile,
                                 const QString& defaultSuffix) = 0;
};

// The prompter of the running program (message boxes parented to the active window unless set).
Prompter& prompter();
// Replaces the program's prompter, returning the previous one (tests install a recorder).
std::unique_ptr<Prompter> setPrompter(std::unique_ptr<Prompter> replacement);
