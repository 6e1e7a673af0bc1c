#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace vantoro {

/// Fills a stretch of sky with clouds as the scene starts, each drifting to and fro along x for ever. A decoration of
/// the scenes, with its values in the scene's data. At a desk, the R key blows them away and fills the sky anew:
/// every child of `parent` goes, so each creator needs a parent of its own.
class CloudCreator final : public Behaviour {
public:
    /// Half the width and depth of the area, round `centerPoint` (x, z).
    float X = 0;
    float Y = 0;
    /// Unused.
    float i = 1;
    Ref<SceneObject> parent;
    int count = 300;
    float maxHeight = 0;
    float minHeight = 0;
    /// Along x, in units.
    int distance = 0;
    /// The seconds of one drift lie between these.
    float minSpeed = 0;
    float maxSpeed = 0;
    Vec2 centerPoint{0};
    std::vector<TemplatePtr> CloudTemplates;

private:
    void Configure(const Fields& fields) override;
    void Start() override { Spawn(); }
    void Update() override;
    void Spawn();
};

}  // namespace vantoro
