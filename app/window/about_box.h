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

class TAboutBox : public QDialog {
public:
    // The program's version ("2021.4.1") and the release date in the user's short date format.
    TAboutBox(const QString& version, const QString& releaseDate, QWidget* parent = nullptr);

    // Where today's date comes from (the system clock unless a test sets another).
    void SetClock(std::function<QDate()> today) { fToday = std::move(today); }

    // Fills the version, today's date, the release date, the network address and the links.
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
    QString fVersion;
    QString fReleaseDate;
    std::function<QDate()> fToday = [] { return QDate::currentDate(); };
};

// The settings that hold the two addresses behind the links (group "2021.4.1" of the program's
// settings), with the values used while none is set.
QString MakerWebAddress();
QString SupportMailAddress();
