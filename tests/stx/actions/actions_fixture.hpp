// A holder, a service channel and both environments, wired to a transport that plays back scripted answers.
#pragma once

#include <deque>
#include <exception>
#include <variant>
#include <vector>

#include <gmock/gmock.h>

#include "stx/actions/action_environment.hpp"
#include "stx/actions/ecr.hpp"
#include "stx/actions/service_channel.hpp"
#include "stx/data/data_environment.hpp"
#include "stx/link/value_text.hpp"
#include "stx/stx_test_support.hpp"

namespace morw::stx::act {

/// Requests and answers are in the notation of `section`; a request reads "LCL RA1,00", or "fFM" without data.
class RecordingTransport : public ecr::Transport {
public:
    void execute(const Buffer& request, Buffer& response, const std::string& command) override {
        sent.push_back(request.empty() ? command : command + ' ' + readable(request));
        if (script.empty()) {
            return;
        }
        const auto next = script.front();
        script.pop_front();
        if (const auto* failure = std::get_if<std::exception_ptr>(&next)) {
            std::rethrow_exception(*failure);
        }
        response = section(std::get<std::string>(next));
    }

    std::deque<std::variant<std::string, std::exception_ptr>> script;
    std::vector<std::string> sent;
};

/// A device class of each family.
enum Family : EcrClass { Default = 46, Old = 5, Online = 30, Virtual = 35, EReceipt = 38 };

/// Starts on an online device whose limits have been read: 8 header lines, and post codes of 6 characters.
class ActionsTest : public testing::Test {
protected:
    ActionsTest() {
        data::setCurrentDataEnvironment(&dataEnvironment);
        setCurrentActionEnvironment(&environment);
        transport.setEcrClass(Online, 0);
        ecr.setTransport(&transport);
        channel.setTransport(&transport);
        dataEnvironment.setServiceChannel(&channel);
        transport.script = {"JA8;B320;C30;D10;E11;F6;G31;H32"};
        dataEnvironment.limits()->header_name_line_no_max_val();
        transport.sent.clear();
    }

    ~ActionsTest() override {
        data::setCurrentDataEnvironment(outerData_);
        setCurrentActionEnvironment(outerActions_);
    }

    /// The set of a device class, with nothing sent yet and `answer` waiting. The limits stay as they are.
    const ActionsSet& set(EcrClass ecrClass, const std::string& answer = "") {
        transport.setEcrClass(ecrClass, 0);
        transport.script = {answer};
        transport.sent.clear();
        ecr.refreshActionsSet();
        return *ecr.actionsSet();
    }

    RecordingTransport transport;
    ecr::v6::Ecr ecr;
    ecr::ServiceChannel channel;
    data::DataEnvironment dataEnvironment;
    ActionEnvironment environment;

private:
    data::DataEnvironment* outerData_ = data::currentDataEnvironment();
    ActionEnvironment* outerActions_ = currentActionEnvironment();
};

/// The values as one text, with a blank between them.
template <class First, class... Rest>
std::string listed(const First& first, const Rest&... rest) {
    return (ValueText(first).text() + ... + (' ' + ValueText(rest).text()));
}

}  // namespace morw::stx::act
