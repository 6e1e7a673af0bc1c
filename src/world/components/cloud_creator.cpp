/*
 * Scatters randomly chosen cloud templates over an area and starts an endless tween on each.
 * Configure must have run before Spawn, which takes the area, heights and templates from the
 * fields. Update reruns Spawn on demand after destroying the old clouds through `parent`.
 */
#include "world/components/cloud_creator.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/ui/keys.h"

namespace vantoro {

void CloudCreator::Configure(const Fields& fields) {
    X = fields["X"].Or(0.0f);
    Y = fields["Y"].Or(0.0f);
    i = fields["i"].Or(1.0f);
    parent = fields["parent"].Object();
    count = fields["count"].Or(300);
    maxHeight = fields["maxHeight"].Or(0.0f);
    minHeight = fields["minHeight"].Or(0.0f);
    distance = fields["distance"].Or(0);
    minSpeed = fields["minSpeed"].Or(0.0f);
    maxSpeed = fields["maxSpeed"].Or(0.0f);
    centerPoint = fields["centerPoint"].Or(Vec2(0));
    for (const auto& cloud : fields["CloudTemplates"].List()) {
        // Entries that yield no template are dropped, so Spawn can dereference whichever one it
        // draws.
        if (auto made = cloud.AsTemplate()) CloudTemplates.push_back(std::move(made));
    }
}

void CloudCreator::Update() {
    if (!Keys::WentDown('R')) return;
    if (parent) {
        for (auto* cloud : parent->Children()) cloud->Destroy();
    }
    Spawn();
}

void CloudCreator::Spawn() {
    // With no templates there is no valid index to draw below.
    if (CloudTemplates.empty()) return;
    for (int n = 0; n < count; ++n) {
        // With X 50 and a centre x of 10, clouds start between -40 and 60; the centre's y serves
        // as world z.
        const float x = random::Range(-X, X) + centerPoint.x;
        const float z = random::Range(-Y, Y) + centerPoint.y;
        const float height = random::Range(minHeight, maxHeight);
        const int shape = random::Range(0, static_cast<int>(CloudTemplates.size()));
        auto& cloud = CloudTemplates[shape]->Instantiate(parent.Get());
        cloud.SetPosition({x, height, z});
        cloud.SetRotation(NO_ROTATION);
        // The drift runs from the start point to `distance` beyond it and back: x 5 and distance
        // 20 swing between 5 and 25, so clouds can leave the area on that side.
        Tween::Move(cloud, {x + static_cast<float>(distance), height, z}, random::Range(minSpeed, maxSpeed))
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::FOREVER, Loop::Yoyo);
    }
}

}  // namespace vantoro
