/*
 * Drives a recycling list of numbers with simulated touches and checks where its rows end up on
 * the screen. Open makes the list and its numbers, each test then calls a refill to bind rows to
 * cells, and Edge turns a row's number into the height of its top or bottom. A test that changes
 * the numbers refills or rebinds before it looks at the rows again.
 */
#include "engine/ui/recycling_list.h"

#include <numeric>

#include "engine/io/built_in.h"
#include "support/engine_test.h"

namespace vantoro {
namespace {

/// Shows numbers in rows of three different heights.
class NumberList final : public ui::RecyclingList {
public:
    std::vector<int> numbers;
    int made = 0;

private:
    int CountItems() override { return static_cast<int>(numbers.size()); }
    ui::Item MakeCell() override {
        ++made;
        return ui::Item(&Root().FindTemplate("row")->Instantiate());
    }
    void FillCell(const ui::Item& cell, int index) override {
        cell.As<ui::Text>().SetText(std::to_string(numbers.at(index)));
        // Neighbouring rows differ in height: 3, 4 and 5 get 100, 170 and 240. A list that assumed
        // one height would misplace them.
        cell.SetHeight(100 + 70 * static_cast<float>(numbers[index] % 3));
    }
    void DestroyCell(const ui::Item& cell) override { cell.Object().Destroy(); }
};

class RecyclingListTest : public EngineTest {
protected:
    static constexpr float TOP = 2236, BOTTOM = 1236;

    NumberList& Open(int count) {
        // Comes before the template is instantiated, because the component is looked up and
        // dereferenced in the next statement.
        RegisterBehaviours<NumberList>();
        auto& list = *builtin::Load<Template>("fixtures/ui/List.qml")->Instantiate().GetComponent<NumberList>();
        list.numbers.resize(count);
        std::iota(list.numbers.begin(), list.numbers.end(), 0);
        return list;
    }
    float TopOf(int number) { return Edge(number, 1); }
    float BottomOf(int number) { return Edge(number, -1); }
    float Edge(int number, float side) {
        const auto name = std::to_string(number);
        return user.CentreOf(name).y + side * user.Find(name).Size().y / 2;
    }
};

TEST_F(RecyclingListTest, RefillsShowEitherEndAndAShortListStaysAtTheTop) {
    auto& list = Open(10000);
    EXPECT_EQ(list.NormalizedPosition(), 0.5f);
    list.RefillFromEnd();
    EXPECT_EQ(BottomOf(9999), BOTTOM);
    EXPECT_EQ(list.NormalizedPosition(), 1);
    list.RefillFromStart(500);
    EXPECT_EQ(TopOf(500), TOP);
    list.RefillFromStart(9998);
    // Rows 9998 and 9999 are 240 and 100 high, too little for the 1000 between TOP and BOTTOM, so
    // the list settles on its end instead of putting 9998 at the top.
    EXPECT_EQ(BottomOf(9999), BOTTOM);
    list.RefillFromStart();
    EXPECT_EQ(TopOf(0), TOP);
    EXPECT_EQ(list.NormalizedPosition(), 0);

    list.numbers.resize(2);
    list.RefillFromEnd();
    Advance(0.5f);
    EXPECT_EQ(TopOf(0), TOP);
    list.numbers.clear();
    list.RefillFromEnd();
    EXPECT_THAT(user.Texts(), IsEmpty());
}

TEST_F(RecyclingListTest, RowsFollowTheFingerExactlyAndAreReusedFromEndToEnd) {
    auto& list = Open(60);
    std::vector<float> positions;
    list.Scrolled().Add(&list, [&](float position) { positions.push_back(position); });
    list.RefillFromStart();
    const float before = TopOf(5);
    user.Drag({400, 1300}, {0, 640});
    EXPECT_NEAR(TopOf(5), before + 640, 0.1);

    for (int flick = 0; flick < 6; ++flick) {
        user.Flick({400, 1300}, {0, 800});
        Advance(0.3f);
    }
    Advance(1);
    EXPECT_NEAR(BottomOf(59), BOTTOM, 0.1);
    EXPECT_TRUE(std::ranges::is_sorted(positions));
    EXPECT_FLOAT_EQ(positions.back(), 1);
    // The sixty rows add up to a height of 10200, yet the whole way through them may make no more
    // than ten cells.
    EXPECT_LE(list.made, 10);

    for (int turn = 0; turn < 6; ++turn) user.TurnWheel({400, 1300}, -12);
    Advance(1);
    EXPECT_NEAR(TopOf(0), TOP, 0.1);
}

TEST_F(RecyclingListTest, ARebindShowsEveryCellItFillsEvenOneThatWasHidden) {
    auto& list = Open(3);
    list.RefillFromStart();
    user.Find("1").SetActive(false);  // as a screen hides a row the moment its item is removed
    list.numbers.erase(list.numbers.begin() + 1);
    // Index 1 now holds 2, and the cell that showed 1 is still hidden; the rebind has to activate
    // what it fills.
    list.Rebind(0);
    Frames();
    EXPECT_THAT(user.Texts(), ElementsAre("0", "2"));
}

}  // namespace
}  // namespace vantoro
