#include "ops/hot_update_test.h"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

class InterruptionTest : public HotUpdateTest {
protected:
    /// Starting each time from the data folder as it is now, kills `work` at its first write, then at its second, and
    /// so on until it gets through. Each time the next launch must end with the published set.
    void KillAtEachWrite(const std::function<void()>& work) {
        Quit();
        const auto before = folder / "before";
        fs::copy(options.dataFolder, before, fs::copy_options::recursive);
        int writes = 0;
        for (; !HasFailure(); ++writes) {
            SCOPED_TRACE(writes);
            fs::remove_all(options.dataFolder);
            fs::copy(before, options.dataFolder, fs::copy_options::recursive);
            Relaunch();
            const bool wasKilled = RunAndKillAfter(writes, work);

            Relaunch();
            EXPECT_TRUE(Boot());
            ExpectCompleteSet();
            EXPECT_THAT(Errors(), IsEmpty());
            Quit();
            if (!wasKilled) break;
        }
        EXPECT_GT(writes, 10);
    }

private:
    /// The code runs on to the end of its frame, but nothing more reaches the disk.
    bool RunAndKillAfter(int writes, const std::function<void()>& work) {
        const files::ChangeHook kill([&](const fs::path&) {
            if (--writes < 0) throw std::runtime_error("killed");
        });
        stopped = [&] { return writes < 0; };
        work();
        Quit();
        stopped = [] { return false; };
        log.TakeErrors();
        return writes < 0;
    }
};

TEST_F(InterruptionTest, FirstCopy) {
    KillAtEachWrite([&] { Boot(); });
}

TEST_F(InterruptionTest, Update) {
    ASSERT_TRUE(Boot());
    Publish(SecondEdition());
    KillAtEachWrite([&] { Boot() && Enter("garden"); });
}

TEST_F(InterruptionTest, UpdateThatIsThenWithdrawn) {
    ASSERT_TRUE(Boot());
    const auto old = Stored("common");
    Publish(SecondEdition());
    stopped = [&] { return Stored("common") != old; };
    EXPECT_FALSE(Boot());

    stopped = [] { return false; };
    Publish(packaged);
    Relaunch();
    EXPECT_TRUE(Boot());
    ExpectCompleteSet();
}

TEST_F(InterruptionTest, Reset) {
    ASSERT_TRUE(Boot());
    Publish(SecondEdition());
    KillAtEachWrite([&] { Reset(); });
}

}  // namespace
}  // namespace vantoro
