#include "api/core/receipt_header.hpp"

#include <algorithm>

#include "api/facade/body.hpp"
#include "stx/actions/ecr.hpp"

namespace morw::api {
namespace {

/// The frame of the two bodies that read the name; `read` gives its text.
int32_t deliverName(Morwick& facade, std::string_view signature, char* buffer, int32_t bufferLength, int32_t* size,
                    auto read) {
    writeHostValue(size, 0);
    return runBody(facade, signature, Gate::Refuse, [&] {
        requirePointers(buffer, size);
        const std::string text = read();
        HostBuffer(buffer, static_cast<size_t>(std::max(bufferLength, 0))).writeText(text);
        writeHostValue(size, static_cast<int32_t>(text.size()));
    });
}

}  // namespace

int32_t GetHeaderAddress(Morwick& facade, char* postCode, char* postTown, char* town, char* street, char* houseNo,
                         char* apartmentNo) {
    constexpr std::string_view signature =
        "int GetHeaderAddress(morw::Morwick&, char*, char*, char*, char*, char*, char*)";
    return runBody(facade, signature, Gate::Refuse, [&] {
        requirePointers(postCode, postTown, town, street, houseNo, apartmentNo);
        const auto address = facade.ecr()->yHR_address();
        HostBuffer(postCode).writeText(address->postCode()->value());
        HostBuffer(postTown).writeText(address->postTown()->value());
        HostBuffer(town).writeText(address->town()->value());
        HostBuffer(street).writeText(address->street()->value());
        HostBuffer(houseNo).writeText(address->houseNo()->value());
        HostBuffer(apartmentNo).writeText(address->apartNo()->value());
    });
}

int32_t SetHeaderAddress(Morwick& facade, const char* postCode, const char* postTown, const char* town,
                         const char* street, const char* houseNo, const char* apartmentNo) {
    constexpr std::string_view signature =
        "int SetHeaderAddress(morw::Morwick&, const char*, const char*, const char*, const char*, const char*, "
        "const char*)";
    return runBody(facade, signature, Gate::Refuse, [&] {
        facade.ecr()->yHW_address(stx::entity::HeaderAddress::create(ownedText(postCode), ownedText(postTown),
                                                                     ownedText(town), ownedText(street),
                                                                     ownedText(houseNo), ownedText(apartmentNo)));
    });
}

int32_t GetHeaderNameLine(Morwick& facade, int32_t lineNo, char* buffer, int32_t bufferLength, int32_t* size) {
    constexpr std::string_view signature = "int GetHeaderNameLine(morw::Morwick&, int, char*, int, int*)";
    return deliverName(facade, signature, buffer, bufferLength, size,
                       [&] { return facade.ecr()->yHR_name(stx::req::HeaderNameLine::create(lineNo))->text(); });
}

int32_t GetHeaderName(Morwick& facade, char* buffer, int32_t bufferLength, int32_t* lastLine, int32_t* size) {
    constexpr std::string_view signature = "int GetHeaderName(morw::Morwick&, char*, int, int*, int*)";
    return deliverName(facade, signature, buffer, bufferLength, size, [&] {
        requirePointers(lastLine);
        const auto name = facade.ecr()->yHR_name();
        writeHostValue(lastLine, name->lastLineNo());
        return name->text();
    });
}

int32_t SetHeaderNameLine(Morwick& facade, int32_t lineNo, const char* text) {
    return runBody(facade, "int SetHeaderNameLine(morw::Morwick&, int, const char*)", Gate::Refuse,
                   [&] { facade.ecr()->yHW_name(stx::req::SetHeaderLine::create(lineNo, ownedText(text))); });
}

}  // namespace morw::api
