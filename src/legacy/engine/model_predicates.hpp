// Tests of the connected device's model number against the sets of models that behave alike.
#pragma once

#include "legacy/engine/device_data.hpp"
#include "legacy/engine/model_set.hpp"

namespace morw::legacy {

inline constexpr ModelSet extendedTypeGroup{117, 118, 127, {151, 153}, 156, 157};
inline constexpr ModelSet recoveryCapableModels{{151, 153}, 156, 157};

inline bool isModel(const ModelSet& models) {
    return models.contains(LegacyDeviceType);
}

inline bool isModelSince(const ModelSet& models, uint8_t firmwareVersion) {
    return isModel(models) && LegacyDeviceData.firmwareVersion.value >= firmwareVersion;
}

// clang-format off
inline bool IsExtendedTypeGroup() { return isModel(extendedTypeGroup); }
inline bool IsRecoveryCapableDevice() { return isModel(recoveryCapableModels); }

inline bool IsModelSet01() { return isModel({{100, ModelSet::onwards}}); }
inline bool IsModelSet02() { return isModel({116}); }
inline bool IsModelSet03() { return isModel({107, 132, 133}); }
inline bool IsModelSet04() { return isModel({43, 102, 136}); }
inline bool IsModelSet05() { return isModel({137, 138}); }
inline bool IsModelSet06() { return isModel({134, 135, 137, 138}); }
inline bool IsModelSet07() { return isModel({22, 23, 29, 32, 35, 38, 100, 101, 134, 135, 137, 138}); }
inline bool IsModelSet08() { return isModel({{166, 168}}); }
inline bool IsModelSet09() { return isModel({{140, 142}, {166, 168}}); }
inline bool IsModelSet10() { return isModel({121, 122, 126, {140, 142}, {166, 168}}); }
inline bool IsModelSet11() { return isModel({28, 31, 103, 104, 121, 122, 126, {140, 142}, {166, 168}}); }
inline bool IsModelSet12() { return isModel({119, 120}); }
inline bool IsModelSet13() { return isModel({39, 57}); }
inline bool IsModelSet14() { return isModel({109, 110, 146}); }
inline bool IsModelSet15() { return isModel({39, 57, 109, 110, 146}); }
inline bool IsModelSet16() { return isModel({39, 57, 109, 110, 119, 120, 146}); }
inline bool IsModelSet17() { return isModel({37, 61}); }
inline bool IsModelSet18() { return isModel({116, {119, 126}, {128, 150}, 154, 155, {158, ModelSet::onwards}}); }
inline bool IsModelSet19() { return isModelSince({{100, 104}}, 4) || isModelSince({107}, 3); }
inline bool IsModelSet20() { return isModel({116, {121, ModelSet::onwards}}); }
inline bool IsModelSet21() { return isModel({36}); }
inline bool IsModelSet22() { return isModel({108}); }
inline bool IsModelSet23() { return isModel({{128, 131}}); }
inline bool IsModelSet24() { return isModel({124, 125}); }
inline bool IsModelSet25() { return isModel({44, 105, 106}); }
inline bool IsModelSet26() { return isModel({106}); }
inline bool IsModelSet27() { return isModel({147, 163, 169, 170, 257}); }
inline bool IsModelSet28() { return isModel({154, 155, {164, 168}, 171}) || isModelSince({107}, 103); }
// clang-format on

}  // namespace morw::legacy
