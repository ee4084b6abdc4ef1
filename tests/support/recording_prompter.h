#pragma once
// A prompter that records every message instead of showing a box, and answers from a script.

#include "prompter.h"

#include <QStringList>

#include <utility>

class RecordingPrompter : public Prompter {
public:
    QStringList messages;
    Answer nextAnswer = Answer::Yes;
    QString nextFileName;

    void information(const QString& text) override { messages << text; }
    void plain(const QString& text) override { messages << text; }
    Answer confirm(const QString& text) override
    {
        messages << text;
        return nextAnswer;
    }
    QString openFileName(const QString&, const QString&) override { return std::exchange(nextFileName, QString()); }
    // The dialogs' titles in the order asked, and what the next open dialog answers.
    QStringList dialogTitles;
    int nextFilterIndex = 1;
    FileChoice chooseFileToOpen(const QString& title, const QString&, const QString&) override
    {
        dialogTitles << title;
        return {std::exchange(nextFileName, QString()), nextFilterIndex};
    }
    // The file each save dialog proposed.
    QStringList proposedFiles;
    QString saveFileName(const QString& title, const QString&, const QString& proposedFile, const QString&) override
    {
        dialogTitles << title;
        proposedFiles << proposedFile;
        return std::exchange(nextFileName, QString());
    }
};

// Installs a recorder for the life of a test and restores the program's prompter afterwards.
class ScopedRecordingPrompter {
public:
    ScopedRecordingPrompter()
    {
        auto recorder = std::make_unique<RecordingPrompter>();
        recorder_ = recorder.get();
        previous_ = setPrompter(std::move(recorder));
    }
    ~ScopedRecordingPrompter() { setPrompter(std::move(previous_)); }
    RecordingPrompter* operator->() { return recorder_; }

private:
    RecordingPrompter* recorder_;
    std::unique_ptr<Prompter> previous_;
};
