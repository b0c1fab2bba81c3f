// The owner of the limits in force, and the process-wide pointer through which every check finds them.
#pragma once

#include <memory>

#include "stx/data/limits.hpp"

namespace morw::stx::data {

class LimitsChannel;

class DataEnvironment {
public:
    /// Starts with `DefaultLimits`.
    DataEnvironment();
    virtual ~DataEnvironment();

    /// Never null; valid until the next `setServiceChannel`.
    const Limits* limits() const { return limits_.get(); }

    /// Called at every device report, and when the device is forgotten: replaces the limits by fresh ones of the family
    /// that fits the channel's device class. A null channel changes nothing, nor does one that throws when it is asked
    /// for the class. The channel is not owned and must outlive its use here.
    void setServiceChannel(LimitsChannel* channel);

private:
    std::unique_ptr<Limits> limits_;
};

/// The environment is not owned; null leaves the process without a current one, as it starts.
void setCurrentDataEnvironment(DataEnvironment* environment);
DataEnvironment* currentDataEnvironment();

/// The limits of the current data environment. Throws `std::logic_error` when there is none.
const Limits& currentLimits();

/// `setServiceChannel` of the current data environment. Throws `std::logic_error` when there is none.
void updateDataEnvironment(LimitsChannel* channel);

}  // namespace morw::stx::data
