#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/routine.h"

namespace vantoro {

/// Holds the started routines and resumes them, in the order they were started.
class Scheduler final : public Service {
public:
    RoutineHandle Start(Owner owner, Routine routine);
    void StopAll();

    void Animate() override { ResumeDue(false); }
    void EndFrame() override { ResumeDue(true); }

private:
    void ResumeDue(bool atEndOfFrame);

    std::vector<std::shared_ptr<detail::Run>> _runs;
};

}  // namespace vantoro
