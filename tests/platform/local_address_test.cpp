/*
 * Checks localIP against faked interface lists. Each case installs a FakeInterfaces source through
 * setNetworkInterfaces, which returns the source it replaced, and TearDown puts that source back.
 * The expected answer is the first IPv4 address on an interface that is up and not loopback, or an
 * empty string when no address qualifies.
 */
#include "fake_network_interfaces.h"
#include "local_address.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>

namespace {

NetworkInterfaceAddresses Interface(bool up, bool loopback, const QStringList& addresses)
{
    NetworkInterfaceAddresses entry;
    entry.up = up;
    entry.loopback = loopback;
    for (const QString& address : addresses)
        entry.addresses << QHostAddress(address);
    return entry;
}

struct AddressCase {
    const char* name;
    QList<NetworkInterfaceAddresses> interfaces;
    QString expected;
};

// Lets gtest print a case by its name instead of the struct's raw bytes.
void PrintTo(const AddressCase& c, std::ostream* out)
{
    *out << c.name;
}

class LocalIPTest : public ::testing::TestWithParam<AddressCase> {
protected:
    void TearDown() override { setNetworkInterfaces(std::move(fPrevious)); }
    std::unique_ptr<NetworkInterfaces> fPrevious;
};

TEST_P(LocalIPTest, ChoosesTheFirstUsableIPv4Address)
{
    fPrevious = setNetworkInterfaces(std::make_unique<FakeInterfaces>(GetParam().interfaces));
    EXPECT_EQ(localIP(), GetParam().expected);
}

// In LoopbackSkipped the IPv6 address comes before the IPv4 one on the same interface and is
// passed over; the last argument turns each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Machines, LocalIPTest,
    ::testing::Values(
        AddressCase{"NoInterfaces", {}, ""},
        AddressCase{"OnlyLoopback", {Interface(true, true, {"127.0.0.1"})}, ""},
        AddressCase{"InterfaceDown", {Interface(false, false, {"192.168.1.5"})}, ""},
        AddressCase{"OnlyIPv6", {Interface(true, false, {"fe80::1"})}, ""},
        AddressCase{"LoopbackSkipped",
                    {Interface(true, true, {"127.0.0.1"}), Interface(true, false, {"fe80::1", "10.0.0.7"})},
                    "10.0.0.7"},
        AddressCase{"FirstOfSeveral",
                    {Interface(true, false, {"192.168.1.5"}), Interface(true, false, {"10.0.0.7"})},
                    "192.168.1.5"}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

}  // namespace
