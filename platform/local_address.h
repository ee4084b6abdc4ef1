#pragma once
// The machine's own network address, as the about box shows it. The interfaces come from a source
// that tests replace, so the choice of the address is tested without the machine's network.

#include <QHostAddress>
#include <QList>

#include <memory>

// One network interface as far as the address lookup needs it.
struct NetworkInterfaceAddresses {
    bool up = false;
    bool loopback = false;
    QList<QHostAddress> addresses;
};

class NetworkInterfaces {
public:
    virtual ~NetworkInterfaces() = default;
    virtual QList<NetworkInterfaceAddresses> interfaces() const = 0;
};

// The interfaces of the running machine (QNetworkInterface).
NetworkInterfaces& networkInterfaces();
// Replaces the source of interfaces, returning the previous one (tests install a fake).
std::unique_ptr<NetworkInterfaces> setNetworkInterfaces(std::unique_ptr<NetworkInterfaces> replacement);

// The first IPv4 address of an interface that is up and is not the loopback, in dotted form;
// empty when the machine has none.
QString localIP();
