// Slot setup pose.
#include "platform/skeleton/Slot.h"

#include "platform/skeleton/Skeleton.h"

namespace skel {

Slot::Slot(SlotData& slotData, Skeleton& owner, Bone& slotBone) : data(&slotData), skeleton(&owner), bone(&slotBone) {}

void Slot::SetToSetupPose()
{
    r = data->r;
    g = data->g;
    b = data->b;
    a = data->a;
    // The slot only borrows this pointer. A slot with no setup name is emptied, even if an
    // animation had filled it.
    attachment = data->attachmentName ? skeleton->GetAttachment(data->index, *data->attachmentName) : nullptr;
}

} // namespace skel
