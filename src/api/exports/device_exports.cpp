// Entry points: the device and its state.

#include "api/core/code_page.hpp"
#include "api/core/identification.hpp"
#include "api/core/status.hpp"
#include "api/exports/forms.hpp"
#include "api/facade/connection_state.hpp"

using morw::theMorwick;
namespace api = morw::api;

namespace {

const api::DeviceDescription& identifiedDevice() {
    api::DeviceDescription& device = api::connection.deviceDescription;
    api::remember(api::DeviceType(theMorwick(), &device.modelCode, &device.programVersion));
    return device;
}

}  // namespace

int32_t DeviceType(int32_t* modelCode, int32_t* programVersion) {
    return api::DeviceType(theMorwick(), modelCode, programVersion);
}

int32_t xDeviceType() {
    return identifiedDevice().modelCode;
}

int32_t xProgramVersion() {
    return identifiedDevice().programVersion;
}

int32_t IsCodePage1250(int32_t* codePage) {
    return api::IsCodePage1250(theMorwick(), codePage);
}

int32_t xIsCodePage1250() {
    return api::xNumber(api::IsCodePage1250);
}

int32_t ReadStatus(int32_t* status1, int32_t* status2, int32_t* status3, int32_t* status4) {
    return api::ReadStatus(theMorwick(), status1, status2, status3, status4);
}

int32_t xReadStatus(int32_t which) {
    std::array<int32_t, 4> status{};
    api::remember(api::ReadStatus(theMorwick(), &status[0], &status[1], &status[2], &status[3]));
    return which >= 0 && which < std::ssize(status) ? status[which] : 0;
}

int32_t pReadSoftwareIdAndHardwareId(char* softwareId, char* hardwareId) {
    return api::pReadSoftwareIdAndHardwareId(theMorwick(), softwareId, hardwareId);
}

int32_t isPrinterPharmacy(int32_t* pharmacy) {
    return api::isPrinterPharmacy(theMorwick(), pharmacy);
}

int32_t PrintControl(int32_t check) {
    return api::PrintControl(theMorwick(), check);
}
