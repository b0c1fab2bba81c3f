// How every typed command runs: a builder writes the request, the transport carries it, a parser reads the answer.
#pragma once

#include <algorithm>
#include <memory>

#include "stx/actions/action_environment.hpp"
#include "stx/actions/records.hpp"
#include "stx/link/data_builder.hpp"
#include "stx/link/data_parser.hpp"
#include "stx/link/transport.hpp"

namespace morw::stx::frame {

/// Turns one request record into a data section.
template <class Record>
class DataOutputBuilder {
public:
    using Request = std::shared_ptr<const Record>;

    DataOutputBuilder() { data_.reserve(usualSize); }
    DataOutputBuilder(const DataOutputBuilder&) = delete;
    DataOutputBuilder& operator=(const DataOutputBuilder&) = delete;
    virtual ~DataOutputBuilder() = default;

    /// States the request's items. The pointer is empty for a command without an argument.
    virtual void build(const Request& request) = 0;

    /// The finished data section.
    virtual const Buffer& data() {
        writer_.build();
        return data_;
    }

protected:
    const act::ActionEnvironment& environment() const { return *environment_; }
    DataBuilder& writer() { return writer_; }

private:
    static constexpr size_t usualSize = 128;

    const act::ActionEnvironment* environment_ = act::currentActionEnvironment();
    Buffer data_;
    DataBuilder writer_{data_};
};

/// Turns one answer into a result record. A missing item is an error; one without a value reads as zero or empty.
template <class Record>
class DataInputParser {
public:
    using DataInCPtr = std::shared_ptr<const Record>;

    DataInputParser() = default;
    DataInputParser(const DataInputParser&) = delete;
    DataInputParser& operator=(const DataInputParser&) = delete;
    virtual ~DataInputParser() = default;

    /// The answer's data section, for the transport to fill before `parse`.
    Buffer& response() { return response_; }

    virtual DataInCPtr parse() = 0;

protected:
    DataParser& reader() { return reader_; }

private:
    Buffer response_;
    DataParser reader_{response_};
};

/// For a command that is sent as its mnemonic alone.
struct EmptyDataBuilder : DataOutputBuilder<req::EmptyRequest> {
    void build(const Request&) override {}
};

/// For a command whose answer is not looked at.
struct EmptyDataParser : DataInputParser<res::EmptyResponse> {
    DataInCPtr parse() override { return res::EmptyResponse::create(); }
};

}  // namespace morw::stx::frame

namespace morw::stx::act {

/// A command's name on the wire, as a template argument.
template <size_t Size>
struct Mnemonic {
    constexpr Mnemonic(const char (&name)[Size]) { std::copy_n(name, Size, text); }

    char text[Size]{};
};

/// The root of every action.
class ActionAbstract {
public:
    virtual ~ActionAbstract() = default;
};

/// One run of one command. Nothing is caught and nothing repeated: a request that cannot be built is not sent.
template <Mnemonic command, class Builder, class Parser = frame::EmptyDataParser>
class Action final : public ActionAbstract {
public:
    explicit Action(ecr::Transport* transport) : transport_(transport) {}

    typename Parser::DataInCPtr run(const typename Builder::Request& request = {}) {
        builder_.build(request);
        transport_->execute(builder_.data(), parser_.response(), command.text);
        return result();
    }

    typename Parser::DataInCPtr result() { return parser_.parse(); }

private:
    ecr::Transport* transport_;
    Builder builder_;
    Parser parser_;
};

}  // namespace morw::stx::act
