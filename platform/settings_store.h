#pragma once
// The settings of the current user: one group of named text values that outlive the program.
// Kept by QSettings under an organisation and an application; the group is usually the program's
// version, so that each version keeps its own values.

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class SettingsStore {
public:
    SettingsStore(QString organisation, QString application, QString group);

    // Whether the group holds any value (false before the program first wrote its settings).
    bool Exists() const;
    // The named values in the order asked for, a missing one empty; nothing when the settings
    // cannot be read.
    std::optional<std::vector<QString>> Read(const std::vector<QString>& names) const;
    // Writes the values and makes them reach the disk; false when they could not be written.
    bool Write(const std::vector<std::pair<QString, QString>>& values);

private:
    QString fOrganisation;
    QString fApplication;
    QString fGroup;
};
