/*
 * Reads a stage's id and ranges from the scene's fields, with the member defaults as fallback.
 */
#include "world/components/public_mic.h"

#include "engine/scene/fields.h"

namespace vantoro {

void PublicMic::Configure(const Fields& fields) {
    MicID = fields["MicID"].Or(MicID);
    ListenRange = fields["ListenRange"].Or(ListenRange);
    StageRange = fields["StageRange"].Or(StageRange);
}

}  // namespace vantoro
