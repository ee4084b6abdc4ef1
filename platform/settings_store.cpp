/*
 * Reads and writes one group of text values in the user's native-format QSettings. Each call opens
 * its own QSettings for the organisation and application, so only the stored values are shared
 * between calls.
 */
#include "settings_store.h"

#include <QSettings>

SettingsStore::SettingsStore(QString organisation, QString application, QString group)
    : fOrganisation(std::move(organisation)), fApplication(std::move(application)), fGroup(std::move(group))
{
}

bool SettingsStore::Exists() const
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, fOrganisation, fApplication);
    // The group counts only if it is among the top-level child groups; an unreadable store gives
    // false.
    return settings.status() == QSettings::NoError && settings.childGroups().contains(fGroup);
}

std::optional<std::vector<QString>> SettingsStore::Read(const std::vector<QString>& names) const
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, fOrganisation, fApplication);
    // Only a bad status fails the read; a missing name yields an empty string from the invalid
    // QVariant.
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    settings.beginGroup(fGroup);
    std::vector<QString> values;
    for (const QString& name : names)
        values.push_back(settings.value(name).toString());
    return values;
}

bool SettingsStore::Write(const std::vector<std::pair<QString, QString>>& values)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, fOrganisation, fApplication);
    settings.beginGroup(fGroup);
    for (const auto& [name, value] : values)
        settings.setValue(name, value);
    settings.endGroup();
    // sync forces the write now, so the status checked next reports its outcome.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
