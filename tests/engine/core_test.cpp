#include <set>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/core/state_machine.h"
#include "engine/core/text.h"

namespace vantoro {
namespace {

TEST(Text, CountsAndCutsInUtf16UnitsWithoutSplittingAPair) {
    EXPECT_EQ(text::Length("a好😀"), 4);
    EXPECT_EQ(text::Cut("a好😀", 4), "a好😀");
    EXPECT_EQ(text::Cut("a好😀b", 3), "a好");
    EXPECT_EQ(text::Cut("abc", -1), "");
    EXPECT_EQ(text::Cut("a\xE5\xA5", 9), "a\uFFFD\uFFFD");
    EXPECT_EQ(text::Trim("\u3000\n 你 好\u00A0\t"), "你 好");
    EXPECT_EQ(text::Replace("a b  c", " ", "  "), "a  b    c");
}

TEST(Text, ReadsWholeNumbersAndColoursOrNothing) {
    EXPECT_EQ(text::ToNumber<int>(" +12 "), 12);
    EXPECT_EQ(text::ToNumber<float>("-1.5"), -1.5f);
    for (const auto* bad : {"", "1x", "1,5", "+-1", "nan", "inf"}) EXPECT_FALSE(text::ToNumber<float>(bad)) << bad;
    EXPECT_FALSE(text::ToNumber<int>("3000000000"));

    EXPECT_EQ(text::ToColor("#FF000033"), (Color{1, 0, 0, 0.2f}));
    EXPECT_EQ(text::ToColor("#0f0"), (Color{0, 1, 0, 1}));
    for (const auto* bad : {"", "#", "FF0000", "#FF000", "#GG0000"}) EXPECT_FALSE(text::ToColor(bad)) << bad;
}

TEST(Random, ASeedRepeatsItsRunAndTheUpperBoundIsLeftOut) {
    const auto draw = [] {
        random::Seed(7);
        std::vector<int> run(100);
        for (int& value : run) value = random::Range(2, 5);
        return run;
    };
    const auto run = draw();
    EXPECT_EQ(run, draw());
    EXPECT_EQ(std::set(run.begin(), run.end()), (std::set{2, 3, 4}));
}

template <char NAME>
struct NamedState : State {
    explicit NamedState(std::string* to) : trace(to) {}
    void Begin() override { *trace += {'+', NAME}; }
    void Update() override { *trace += {'.', NAME}; }
    void End() override { *trace += {'-', NAME}; }
    std::string* trace;
};

TEST(StateMachine, EndsOneStateBeforeItBeginsTheNext) {
    std::string trace;
    StateMachine machine;
    machine.Add<NamedState<'a'>>(&trace);
    machine.Add<NamedState<'b'>>(&trace);
    machine.Update();
    machine.Change<NamedState<'a'>>();
    machine.Change<NamedState<'b'>>();
    machine.Update();
    EXPECT_EQ(trace, "+a-a+b.b");
    EXPECT_TRUE(machine.Is<NamedState<'b'>>());
}

}  // namespace
}  // namespace vantoro
