#pragma once
#include "radio_data/document.h"

namespace m52t {

// RadioInfo from the image tail and the radio-information area.
void decodeRadioInfo(Workspace &ws);

} // namespace m52t
