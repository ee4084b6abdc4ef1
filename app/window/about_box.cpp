#include "about_box.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include "local_address.h"
#include "process_start.h"

namespace {

QString SettingOrDefault(const char* name, const char* fallback)
{
    QSettings settings("Marlek", "QUARVO");
    settings.beginGroup("2021.4.1");
    const QString value = settings.value(name).toString().trimmed();
    return value.isEmpty() ? QString(fallback) : value;
}

QString Link(const QString& target, const QString& text)
{
    return QString("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}

}  // namespace

QString MakerWebAddress()
{
    return SettingOrDefault("Web Address", "https://www.marlek.com");
}

QString SupportMailAddress()
{
    return SettingOrDefault("Support Address", "support@marlek.com");
}

TAboutBox::TAboutBox(const QString& version, const QString& releaseDate, QWidget* parent)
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
    const QIcon icon = QApplication::windowIcon();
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
    for (QLabel* link : {WebLink, MailLink}) {
        link->setTextFormat(Qt::RichText);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        panelLayout->addWidget(link, 0, Qt::AlignHCenter);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Comments->setFixedWidth(Comments->fontMetrics().horizontalAdvance(QString(48, 'n')));

    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(WebLink, &QLabel::linkActivated, this, [](const QString& address) { openAddressWithDesktop(address); });
    connect(MailLink, &QLabel::linkActivated, this, [](const QString& address) { openAddressWithDesktop(address); });
}

void TAboutBox::FormActivate()
{
    const QLocale locale;
    Version->setText("Version " + fVersion);
    lbltoday->setText(locale.toString(fToday(), QLocale::ShortFormat));
    lblrelease->setText(fReleaseDate);
    lblIPAddress->setText(localIP());
    const QString web = MakerWebAddress();
    const QString mail = SupportMailAddress();
    WebLink->setText(Link(web, web));
    MailLink->setText(Link("mailto:" + mail, mail));
}

void TAboutBox::showEvent(QShowEvent* event)
{
    FormActivate();
    if (QScreen* shown = screen())
        move(shown->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(event);
}

void TAboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}
