// A data environment for the tests of the data model, with a device that only knows its class and its header limits.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "stx/data/data_environment.hpp"
#include "stx/data/limits_channel.hpp"
#include "stx/link/exceptions.hpp"
#include "stx/stx_test_support.hpp"

namespace morw::stx::data {

struct FakeChannel : LimitsChannel {
    EcrClass ecrClass() const override {
        if (deviceClass == ecrNotConnected) {
            throw ecr::ex::NotConnected("ecrClass", "");
        }
        return deviceClass;
    }

    res::SystemConsts6::ptr YYR(const req::SystemConsts6::ptr& request) override {
        groupsAsked += request->descriptor()->value();
        if (!answer) {
            throw ecr::ex::QuerySendError("YYR", "");
        }
        return answer;
    }

    EcrClass deviceClass = ecrNotIdentified;
    /// Null makes the read fail.
    res::SystemConsts6::ptr answer = res::SystemConsts6::create(5, 200, 30, 15, 12, 6, 25, 20);
    std::string groupsAsked;
};

class DataFixture : public testing::Test {
protected:
    static constexpr EcrClass onlineDevice = 30;

    DataFixture() { setCurrentDataEnvironment(&environment); }
    ~DataFixture() override { setCurrentDataEnvironment(previous_); }

    void reportDevice(EcrClass ecrClass) {
        channel.deviceClass = ecrClass;
        updateDataEnvironment(&channel);
    }

    FakeChannel channel;
    DataEnvironment environment;

private:
    DataEnvironment* previous_ = currentDataEnvironment();
};

inline std::string textOf(size_t length) {
    return std::string(length, 'x');
}

/// What `create` makes of the arguments: "ok", or the value's name and the failed condition of its `BadValue`.
template <typename Class, typename... Arguments>
std::string verdict(const Arguments&... arguments) {
    try {
        Class::create(arguments...);
        return "ok";
    } catch (const ex::BadValue& failure) {
        return failure.valueName() + ": " + failure.message();
    }
}

/// The name of the value that `create` refuses, or "ok".
template <typename Class, typename... Arguments>
std::string refused(const Arguments&... arguments) {
    const std::string text = verdict<Class>(arguments...);
    return text.substr(0, text.find(':'));
}

template <typename Class, typename Exception = ex::BadValue, typename... Arguments>
Exception refusalOf(const Arguments&... arguments) {
    return thrownBy<Exception>([&] { Class::create(arguments...); });
}

}  // namespace morw::stx::data
