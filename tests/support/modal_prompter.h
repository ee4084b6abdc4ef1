#pragma once
// A prompter whose messages are real modal boxes: each takes the activation and the focus from
// the program's windows as a user's message box does, is recorded, and is closed with Enter as
// soon as it has become the active window. The program then goes on as after a user's OK, with
// the activation back at the window that was active before.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "recording_prompter.h"

class ModalPrompter : public RecordingPrompter {
public:
    void information(const QString& text) override
    {
        RecordingPrompter::information(text);
        QPointer<QWidget> owner = QApplication::activeWindow();
        QMessageBox box(QMessageBox::Information, QStringLiteral("QUARVO"), text, QMessageBox::Ok, owner);
        QTimer::singleShot(0, &box, [&box] {
            if (QTest::qWaitForWindowActive(&box, 2000))
                QTest::keyClick(&box, Qt::Key_Return);
            if (box.isVisible())
                box.accept();
        });
        box.exec();
        // The window manager gives the activation back to the window the box belonged to.
        if (owner != nullptr) {
            owner->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(owner, 2000));
        }
    }
};

// Installs modal boxes for the life of a test and restores the prompter that was there before.
class ScopedModalPrompter {
public:
    ScopedModalPrompter()
    {
        auto prompter = std::make_unique<ModalPrompter>();
        prompter_ = prompter.get();
        previous_ = setPrompter(std::move(prompter));
    }
    ~ScopedModalPrompter() { setPrompter(std::move(previous_)); }
    ModalPrompter* operator->() { return prompter_; }

private:
    ModalPrompter* prompter_;
    std::unique_ptr<Prompter> previous_;
};
