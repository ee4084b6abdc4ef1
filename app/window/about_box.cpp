/*
 * Builds the dialog's widgets and layout once in the constructor, then fills its variable labels
 * in FormActivate, which runs on every show and each time the dialog becomes the active window.
 * The two links come from settings that are read again each time. Each link is shown only when its
 * address passes its check (a web page with a host, or a plain mailbox); otherwise it is hidden
 * and emptied. Activating a shown link hands its target to openAddressWithDesktop.
 */
#include "about_box.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <vector>

#include "local_address.h"
#include "process_start.h"
#include "settings_store.h"

namespace {

QString Link(const QString& target, const QString& text)
{
    // Both parts are HTML-escaped, so quotes or angle brackets in a setting cannot end the href
    // attribute or add markup to the label.
    return QString("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}

// Only a web page is opened from the web link, whatever else the setting names.
bool IsWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    // StrictMode rejects malformed input instead of correcting it. An address with another scheme,
    // or one whose host is empty after the scheme, fails here.
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

// A plain mailbox: the mail link adds no header, body or second recipient to the new message.
bool IsMailAddress(const QString& address)
{
    // The pattern requires exactly one @, no whitespace and none of ? & , ; : < > or quote, and a
    // dot after the @. A query such as ?cc= therefore fails on the ? character.
    static const QRegularExpression mailbox(R"(^[^@\s?&,;:<>"]+@[^@\s?&,;:<>"]+\.[^@\s?&,;:<>"]+$)");
    return mailbox.match(address).hasMatch();
}

void ShowLink(QLabel& label, const QString& target, const QString& text, bool usable)
{
    label.setVisible(usable);
    // The text is cleared as well as hidden, so a link shown at an earlier activation does not
    // linger once its setting stops passing the check.
    label.setText(usable ? Link(target, text) : QString());
}

}  // namespace

// The labels and the button are made without a parent; adding them to the layouts below makes the
// dialog their parent, so they are deleted with it.
TAboutBox::TAboutBox(const SettingsStore& settings, const QString& version, const QDate& releaseDate,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ProductName(new QLabel("QUARVO")),
      Version(new QLabel),
      Comments(new QLabel("A program for analysis of load vs. settlement for an axially loaded deep foundation "
                          "with t-z curve method.")),
      ProgramIcon(new QLabel),
      lblIPAddress(new QLabel),
      lbltoday(new QLabel),
      lblrelease(new QLabel),
      WebLink(new QLabel),
      MailLink(new QLabel),
      OKButton(new QPushButton("OK")),
      fSettings(settings),
      fVersion(version),
      fReleaseDate(releaseDate)
{
    setWindowTitle("About QUARVO");
    setModal(true);

    QFont bold = ProductName->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    ProductName->setFont(bold);
    Comments->setAlignment(Qt::AlignCenter);
    Comments->setWordWrap(true);
    // The main window's icon, else the application's.
    const QIcon icon = parent != nullptr && !parent->windowIcon().isNull() ? parent->windowIcon()
                                                                           : QApplication::windowIcon();
    // With neither icon set, the label is hidden rather than left blank beside the names.
    if (icon.isNull())
        ProgramIcon->hide();
    else
        ProgramIcon->setPixmap(icon.pixmap(48, 48));

    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* panelLayout = new QVBoxLayout(panel);
    auto* heading = new QHBoxLayout;
    heading->addWidget(ProgramIcon);
    auto* names = new QVBoxLayout;
    names->addWidget(ProductName);
    names->addWidget(Version);
    heading->addLayout(names, 1);
    panelLayout->addLayout(heading);
    panelLayout->addWidget(Comments);
    auto* facts = new QGridLayout;
    facts->addWidget(new QLabel("IP Address :"), 0, 0);
    facts->addWidget(lblIPAddress, 0, 1);
    facts->addWidget(new QLabel("Today's Date:"), 1, 0);
    facts->addWidget(lbltoday, 1, 1);
    facts->addWidget(new QLabel("Current Release Date:"), 2, 0);
    facts->addWidget(lblrelease, 2, 1);
    facts->setColumnStretch(1, 1);
    panelLayout->addLayout(facts);
    // Rich text makes the label interpret the markup from Link. Because the label does not open
    // links itself, activating one by mouse or keyboard emits linkActivated, which the constructor
    // connects below.
    for (QLabel* link : {WebLink, MailLink}) {
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        panelLayout->addWidget(link, 0, Qt::AlignHCenter);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The description wraps at about the width of 48 'n' glyphs in its own font, instead of
    // stretching the dialog to one long line.
    Comments->setFixedWidth(Comments->fontMetrics().horizontalAdvance(QString(48, 'n')));

    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(WebLink, &QLabel::linkActivated, this, [](const QString& address) { openAddressWithDesktop(address); });
    connect(MailLink, &QLabel::linkActivated, this, [](const QString& address) { openAddressWithDesktop(address); });
}

void TAboutBox::FormActivate()
{
    // A default-constructed QLocale formats both dates by the application's default locale.
    const QLocale locale;
    Version->setText("Version " + fVersion);
    lbltoday->setText(locale.toString(fToday(), QLocale::ShortFormat));
    lblrelease->setText(locale.toString(fReleaseDate, QLocale::ShortFormat));
    lblIPAddress->setText(localIP());
    const std::vector<QString> addresses =
        fSettings.Read({WebAddressSetting, SupportAddressSetting}).value_or(std::vector<QString>(2));
    // Trimming keeps stray spaces in a setting from failing the checks, since both checks reject
    // whitespace.
    const QString web = addresses[0].trimmed();
    const QString mail = addresses[1].trimmed();
    ShowLink(*WebLink, web, web, IsWebAddress(web));
    // The check is made on the bare mailbox, while the link's target carries the mailto: scheme
    // that the desktop needs.
    ShowLink(*MailLink, "mailto:" + mail, mail, IsMailAddress(mail));
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // The labels are filled before the base handler runs. The dialog is then centred on its
    // screen's available area; with no screen it stays where it is.
    FormActivate();
    if (QScreen* shown = screen())
        move(shown->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(event);
}

void TAboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // ActivationChange arrives on both gaining and losing the activation; only gaining it refills
    // the labels.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}
