#pragma once

#include <future>
#include <optional>
#include <vector>

#include "Classes/common/NetworkTime.h"
#include "Classes/home/HomePart.h"

/// Sets the shared clock while it is unset, from the network or from the device. Play itself never needs this, since
/// every home scene starts with the device's time.
class NetworkClock : public HomePart {
public:
    using HomePart::HomePart;

    static bool isSet(std::int64_t time) { return time >= 100; }

    /// Asks several public time servers at once, and takes the first answer.
    void startQueries();
    void startFromDevice();
    /// Asks one server, in the background.
    void ntpdate(const std::string& host, std::uint16_t port = ntpPort);

private:
    using Answer = std::future<std::optional<std::int64_t>>;

    bool wantsQuery() const;
    void awaitAnswer(const std::shared_ptr<Answer>& answer);
};
