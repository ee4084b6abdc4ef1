#pragma once
// What the main window tests share: settings and projects in a temporary folder, a recording
// prompter, the process's current folder restored after each test, and a main window started as
// the program starts it.

#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "main_window.h"
#include "recording_prompter.h"
#include "settings_store.h"

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : fSettings(QStringLiteral("Marlek"), QStringLiteral("QUARVO"), QStringLiteral("2021.4.1"))
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, fFolder.filePath(QStringLiteral("settings")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, fFolder.filePath(QStringLiteral("settings")));
        QDir(fFolder.path()).mkpath(QStringLiteral("projects"));
    }

    ~MainWindowTest() override
    {
        fWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::filesystem::current_path(fStartFolder);
    }

    // The main window as the program starts it, with the command line's arguments, in the folder
    // of the computation library built beside the tests or in the program folder given.
    TMainForm& Start(const QStringList& arguments = {}, const std::string& programFolder = QUARVO_LIBRARY_DIR)
    {
        fWindow.reset();
        fWindow = std::make_unique<TMainForm>(fSettings, arguments, programFolder);
        fWindow->show();
        return *fWindow;
    }

    // The main window started, with the elevation view of program start closed, so that the
    // workspace holds only the windows a test opens.
    TMainForm& StartWithEmptyWorkspace(const QStringList& arguments = {})
    {
        TMainForm& window = Start(arguments);
        window.Workspace().closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window;
    }

    // The path of a file in the test's project folder.
    std::string Project(const std::string& name) const
    {
        return fFolder.filePath(QStringLiteral("projects/") + QString::fromStdString(name)).toStdString();
    }

    // A fixture of the test data copied into the project folder under name.
    std::string CopyFixture(const std::string& fixture, const std::string& name) const
    {
        const std::string target = Project(name);
        std::filesystem::copy_file(std::filesystem::path(QUARVO_TEST_DATA_DIR) / fixture, target,
                                   std::filesystem::copy_options::overwrite_existing);
        return target;
    }

    // A value as the settings hold it.
    static QString Setting(const QString& name)
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marlek"),
                           QStringLiteral("QUARVO"));
        return settings.value(QStringLiteral("2021.4.1/") + name).toString();
    }
    static void SetSetting(const QString& name, const QString& value)
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marlek"),
                           QStringLiteral("QUARVO"));
        settings.setValue(QStringLiteral("2021.4.1/") + name, value);
    }

    QTemporaryDir fFolder;
    SettingsStore fSettings;
    ScopedRecordingPrompter fPrompter;
    std::unique_ptr<TMainForm> fWindow;
    std::filesystem::path fStartFolder = std::filesystem::current_path();
};
