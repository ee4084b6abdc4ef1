#pragma once
// A machine's network interfaces as a test lays them out.

#include <QList>

#include <utility>

#include "local_address.h"

class FakeInterfaces : public NetworkInterfaces {
public:
    explicit FakeInterfaces(QList<NetworkInterfaceAddresses> list) : fList(std::move(list)) {}
    QList<NetworkInterfaceAddresses> interfaces() const override { return fList; }

private:
    QList<NetworkInterfaceAddresses> fList;
};
