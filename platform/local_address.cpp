/*
 * Supplies the network interfaces through one replaceable static source and picks the address that
 * localIP returns. By default the source is a QtNetworkInterfaces, which copies from
 * QNetworkInterface each interface's state and all its addresses. setNetworkInterfaces moves the
 * current source out and installs the given one, and networkInterfaces and localIP read whichever
 * is installed at the time of the call.
 */
#include "local_address.h"

#include <QNetworkInterface>

namespace {
class QtNetworkInterfaces : public NetworkInterfaces {
public:
    QList<NetworkInterfaceAddresses> interfaces() const override
    {
        QList<NetworkInterfaceAddresses> result;
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
            NetworkInterfaceAddresses entry;
            // An interface counts as up only when Qt reports it both up and running, so one that
            // is up but not running is skipped by localIP.
            entry.up = interface.flags().testFlag(QNetworkInterface::IsUp) &&
                       interface.flags().testFlag(QNetworkInterface::IsRunning);
            entry.loopback = interface.flags().testFlag(QNetworkInterface::IsLoopBack);
            for (const QNetworkAddressEntry& address : interface.addressEntries())
                entry.addresses << address.ip();
            result << entry;
        }
        return result;
    }
};

std::unique_ptr<NetworkInterfaces>& currentInterfaces()
{
    static std::unique_ptr<NetworkInterfaces> instance = std::make_unique<QtNetworkInterfaces>();
    return instance;
}
}  // namespace

NetworkInterfaces& networkInterfaces() { return *currentInterfaces(); }

std::unique_ptr<NetworkInterfaces> setNetworkInterfaces(std::unique_ptr<NetworkInterfaces> replacement)
{
    std::unique_ptr<NetworkInterfaces> previous = std::move(currentInterfaces());
    currentInterfaces() = std::move(replacement);
    return previous;
}

QString localIP()
{
    for (const NetworkInterfaceAddresses& interface : networkInterfaces().interfaces()) {
        if (!interface.up || interface.loopback)
            continue;
        // An interface that passed the check may still carry IPv6 or loopback addresses, so only a
        // non-loopback IPv4 address is taken: the first one, in the order the interfaces and their
        // addresses are listed.
        for (const QHostAddress& address : interface.addresses) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
    }
    return QString();
}
