#pragma once
// The "About QUARVO" box of the Help menu: product, version, description, the machine's network
// address, today's date, the release date of this version, and links to the maker's web page and
// support mailbox. The program makes it once and runs it modally; it fills its variable labels
// each time it becomes active.

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class SettingsStore;

class TAboutBox : public QDialog {
public:
    // The program's version ("2021.4.1") and the release date of this version; the settings hold
    // the addresses behind the two links ("Web Address", "Support Address").
    TAboutBox(const SettingsStore& settings, const QString& version, const QDate& releaseDate,
              QWidget* parent = nullptr);

    // Where today's date comes from (the system clock unless a test sets another).
    void SetClock(std::function<QDate()> today) { fToday = std::move(today); }

    // Fills the version, today's date, the release date, the network address and the links. A
    // link whose setting holds no usable address is not shown.
    void FormActivate();

    QLabel* const ProductName;
    QLabel* const Version;
    QLabel* const Comments;
    QLabel* const ProgramIcon;
    QLabel* const lblIPAddress;
    QLabel* const lbltoday;
    QLabel* const lblrelease;
    QLabel* const WebLink;
    QLabel* const MailLink;
    QPushButton* const OKButton;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const SettingsStore& fSettings;
    QString fVersion;
    QDate fReleaseDate;
    std::function<QDate()> fToday = [] { return QDate::currentDate(); };
};

// The settings of the two links, beside the program's other settings.
inline constexpr const char* WebAddressSetting = "Web Address";
inline constexpr const char* SupportAddressSetting = "Support Address";
