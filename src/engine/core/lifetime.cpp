#include "engine/core/lifetime.h"

#include <memory>
#include <mutex>
#include <vector>

namespace vantoro::detail {
namespace {

/// A crowd's worth of stages to a block.
constexpr std::size_t SLOTS_PER_BLOCK = 4096;

union Slot {
    Slot* next;
    alignas(std::max_align_t) std::byte room[StagePool::SLOT_BYTES];
};

struct Pool {
    std::mutex lock;
    Slot* free = nullptr;
    std::vector<std::unique_ptr<Slot[]>> blocks;
};

/// Never destroyed: stages held by objects with static storage are freed after everything else has gone.
Pool& ThePool() {
    static Pool* const pool = new Pool;
    return *pool;
}

}  // namespace

void* StagePool::Allocate() {
    Pool& pool = ThePool();
    const std::scoped_lock held(pool.lock);
    if (!pool.free) {
        auto& block = pool.blocks.emplace_back(std::make_unique_for_overwrite<Slot[]>(SLOTS_PER_BLOCK));
        // Handed out from the block's start, so that stages made one after another lie side by side.
        for (std::size_t i = SLOTS_PER_BLOCK; i-- > 0;) {
            block[i].next = pool.free;
            pool.free = &block[i];
        }
    }
    Slot* slot = pool.free;
    pool.free = slot->next;
    return slot;
}

void StagePool::Free(void* room) noexcept {
    Pool& pool = ThePool();
    auto* slot = static_cast<Slot*>(room);
    const std::scoped_lock held(pool.lock);
    slot->next = pool.free;
    pool.free = slot;
}

}  // namespace vantoro::detail
