// The skeletal-animation runtime in one include: what it reads, what it does, and what it leaves out.
//
// Reads the version-2 text forms: atlas text (pages and regions) and skeleton JSON (bones, slots,
// skins with region, bounding-box, mesh and skinned-mesh attachments, events, and animations with
// bone rotate/translate/scale, slot attachment/colour, draw-order and event timelines; linear,
// stepped and bezier curves). A bad file gives an error text and no data.
//
// Does: skeletons in setup pose, world transforms (Bone::SetYDown), skins and attachments, animation
// state with tracks and cross-fades, skeleton bounds and hit tests, attachment world vertices.
// The host installs its hooks (page textures, file reads) with SetHostHooks.
//
// Leaves out: the binary skeleton form, IK constraints, mesh deform (FFD) and flip timelines, and
// queued (delayed) animations; such sections of a file are skipped.
#pragma once

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/BoundingBoxAttachment.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonBounds.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonHost.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/SkinnedMeshAttachment.h"
