/*
 * Checks what the about dialog shows when it is shown: the product, version and release date it
 * was built with, today's date from a clock the test sets, the machine's address from a fake list
 * of network interfaces, and links for the web and support addresses kept in settings. Each test
 * keeps its settings in a temporary folder and swaps the network interfaces in SetUp, putting the
 * machine's own back in TearDown. AddressRecorder stands in for the desktop, so an activated link
 * is recorded instead of opened.
 */
#include "about_box.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "fake_network_interfaces.h"
#include "local_address.h"
#include "settings_store.h"

// Receives the addresses the desktop is asked to open, instead of a browser or mail program.
class AddressRecorder : public QObject {
    Q_OBJECT
public:
    // Every address in the order it came, so the link test can compare the whole list at once.
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds the handler's method by the name given to setUrlHandler, so this must
    // stay a slot under that name.
    void open(const QUrl& url) { opened << url; }
};

namespace {

// The settings in a folder of the test's own, the machine's network replaced by a fake.
class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsFolder.isValid());
        // Points native user-scope settings at the test's folder, so what SetAddresses writes
        // lands there and not in the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        UseInterfaces({});
    }
    void TearDown() override
    {
        if (previous)
            setNetworkInterfaces(std::move(previous));
    }

    void UseInterfaces(QList<NetworkInterfaceAddresses> list)
    {
        // setNetworkInterfaces gives back what it replaced, and only the first of these, the
        // machine's, is kept; a second call in the same test, as in ShowsTheMachinesAddress, drops
        // the empty fake from SetUp, and TearDown still restores the original.
        auto replaced = setNetworkInterfaces(std::make_unique<FakeInterfaces>(std::move(list)));
        if (!previous)
            previous = std::move(replaced);
    }

    static void SetAddresses(const QString& web, const QString& mail)
    {
        QSettings settings("Marlek", "QUARVO");
        // The group is the version given to the store and the box, so the box looks for the
        // addresses there; QSettings writes them out when the object goes out of scope.
        settings.beginGroup("2021.4.1");
        settings.setValue("Web Address", web);
        settings.setValue("Support Address", mail);
    }

    QTemporaryDir settingsFolder;
    std::unique_ptr<NetworkInterfaces> previous;
    // Members are built in the order declared, so the store exists before the box that is built
    // from it.
    SettingsStore settings{"Marlek", "QUARVO", "2021.4.1"};
    TAboutBox box{settings, "2021.4.1", QDate(2021, 1, 15)};
};

NetworkInterfaceAddresses Ethernet(const QString& address)
{
    NetworkInterfaceAddresses entry;
    entry.up = true;
    entry.addresses << QHostAddress(address);
    return entry;
}

TEST_F(AboutBoxTest, ShowsVersionReleaseAndTodayAtEachActivation)
{
    QDate today(2021, 3, 4);
    // The clock reads today by reference, so changing it between two showings checks that the date
    // is taken again at each show and not once at construction.
    box.SetClock([&] { return today; });
    box.show();
    EXPECT_EQ(box.windowTitle(), "About QUARVO");
    EXPECT_EQ(box.ProductName->text(), "QUARVO");
    EXPECT_EQ(box.Version->text(), "Version 2021.4.1");
    EXPECT_EQ(box.lblrelease->text(), QLocale().toString(QDate(2021, 1, 15), QLocale::ShortFormat));
    EXPECT_EQ(box.lbltoday->text(), QLocale().toString(QDate(2021, 3, 4), QLocale::ShortFormat));
    box.hide();

    today = QDate(2021, 3, 5);
    box.show();
    EXPECT_EQ(box.lbltoday->text(), QLocale().toString(QDate(2021, 3, 5), QLocale::ShortFormat));
}

TEST_F(AboutBoxTest, ShowsTheMachinesAddress)
{
    UseInterfaces({Ethernet("192.168.1.5")});
    box.show();
    EXPECT_EQ(box.lblIPAddress->text(), "192.168.1.5");
}

TEST_F(AboutBoxTest, OpensWithoutANetwork)
{
    box.show();
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(box.lblIPAddress->text().isEmpty());
}

TEST_F(AboutBoxTest, OkClosesWithTheResultOk)
{
    box.show();
    box.OKButton->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_TRUE(box.OKButton->isDefault());
}

TEST_F(AboutBoxTest, LinksOpenTheAddressesOfTheSettings)
{
    SetAddresses("https://example.org/quarvo", "help@example.org");
    AddressRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    QDesktopServices::setUrlHandler("mailto", &recorder, "open");
    box.show();

    EXPECT_TRUE(box.WebLink->isVisible());
    EXPECT_TRUE(box.MailLink->isVisible());
    EXPECT_TRUE(box.WebLink->text().contains("https://example.org/quarvo"));
    EXPECT_TRUE(box.MailLink->text().contains("help@example.org"));
    // Emitting linkActivated stands in for a click; the mail link hands on a mailto URL, the form
    // the recorder is expected to receive.
    emit box.WebLink->linkActivated("https://example.org/quarvo");
    emit box.MailLink->linkActivated("mailto:help@example.org");
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");

    EXPECT_EQ(recorder.opened,
              (QList<QUrl>{QUrl("https://example.org/quarvo"), QUrl("mailto:help@example.org")}));
}

struct AddressCase {
    const char* name;
    QString web;
    QString mail;
    bool webShown;
    bool mailShown;
};

class LinkSettings : public AboutBoxTest, public ::testing::WithParamInterface<AddressCase> {};

// A link is shown only for an address that opens a web page or a new message to one mailbox.
TEST_P(LinkSettings, ShowOnlyUsableAddresses)
{
    SetAddresses(GetParam().web, GetParam().mail);
    box.show();
    EXPECT_EQ(box.WebLink->isVisible(), GetParam().webShown);
    EXPECT_EQ(box.MailLink->isVisible(), GetParam().mailShown);
}

// Only Plain shows links: an http address and a mailbox with spaces around it both count, while
// other schemes, a script, extra message headers, an address without a server and a mailbox at
// localhost show none. The last lambda names each instance by its row, as in
// Addresses/LinkSettings.ShowOnlyUsableAddresses/Plain.
INSTANTIATE_TEST_SUITE_P(
    Addresses, LinkSettings,
    ::testing::Values(AddressCase{"Unset", "", "", false, false},
                      AddressCase{"Plain", "http://example.org", " support@example.org ", true, true},
                      AddressCase{"OtherSchemes", "file:///etc/passwd", "mailto:a@example.org", false, false},
                      AddressCase{"ScriptAndExtraHeaders", "javascript:alert(1)", "a@example.org?bcc=b@example.org",
                                  false, false},
                      AddressCase{"NoServerOrDomain", "https://", "support@localhost", false, false}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

}  // namespace

#include "about_box_test.moc"
