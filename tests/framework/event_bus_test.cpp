/*
 * Checks how an EventComponent hands events to its listeners: queued by Fire until the next frame,
 * or at once by FireNow, while listeners join, leave or throw in the middle of a delivery. Most
 * listeners append their letter to one shared string, so an expected value such as "abn" states
 * both who was called and in what order. The remaining tests need no bus: they check the fields of
 * a seat request and the order and node reuse of two containers.
 */
#include <thread>

#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_exception.h"
#include "support/engine_test.h"

namespace vantoro {
namespace {

class EventBusTest : public EngineTest {
protected:
    /// Notes its name, then does its deed.
    UnSubscribe Listen(char name, std::function<void()> deed = [] {}) {
        // The closure copies name and deed, because it runs long after this call has returned;
        // heard is reached through the fixture.
        return bus.Subscribe<NoticeEvent>(&scope, [=, this] {
            heard += name;
            deed();
        });
    }
    std::string Deliver() {
        bus.FireNow(NoticeEvent{});
        // Empties heard as it returns it, so each result covers a single delivery.
        return std::exchange(heard, {});
    }

    EventComponent& bus = SceneObject::Create("Bus").AddComponent<EventComponent>();
    Scope scope;
    std::string heard;
};

TEST_F(EventBusTest, QueuedEventsArriveInOrderWithTheNextFrameAlsoFromOtherThreads) {
    bus.Subscribe<AddFriendCommand>(&scope, [&](const AddFriendCommand& e) {
        heard += e.uid;
        // This Fire happens while the queue is being drained: "c" lands behind the waiting "b" and
        // is still delivered in the same frame.
        if (e.uid == "a") bus.Fire(AddFriendCommand{.uid = "c"});
    });
    bus.Fire(DeleteFriendCommand{.uid = "nobody listens"});
    bus.Fire(AddFriendCommand{.uid = "a"});
    // Joining at once fixes the order a, b.
    std::thread([&] { bus.Fire(AddFriendCommand{.uid = "b"}); }).join();
    EXPECT_EQ(heard, "");
    Frames();
    EXPECT_EQ(heard, "abc");
}

TEST_F(EventBusTest, AListenerThatLeavesDuringADeliveryIsNotCalled) {
    UnSubscribe a, b, c;
    // The handles are captured by reference since they are assigned only after Listen returns.
    // Here a removes itself and b, whose turn would be next, so the round reads "ac"; c then
    // removes itself and the second round is empty.
    a = Listen('a', [&] { a(), b(); });
    b = Listen('b');
    c = Listen('c', [&] { c(); });
    EXPECT_EQ(Deliver(), "ac");
    EXPECT_EQ(Deliver(), "");
    EXPECT_THAT(a, ThrowsMessage<VantoException>(HasSubstr("not exists specified handler.")));

    // The whole run of listeners is recycled under the delivery, its terminal included.
    a = Listen('a', [&] { b(), a(), Listen('x')(), Listen('y'); });
    b = Listen('b');
    // x leaves before its turn, and y joins after the last listener of the running delivery has
    // gone, so y is first heard in the next one.
    EXPECT_EQ(Deliver(), "a");
    EXPECT_EQ(Deliver(), "y");
}

TEST_F(EventBusTest, AListenerThatJoinsDuringADeliveryIsCalledUnlessTheLastOneAddedIt) {
    bool once = true;
    // b still follows when n is added, so n is reached in the same round. Further down z is last
    // when it adds m, and m is not called.
    Listen('a', [&] {
        if (once) Listen('n');
    });
    Listen('b');
    EXPECT_EQ(Deliver(), "abn");
    once = false;
    Listen('z', [&] { Listen('m'); });
    EXPECT_EQ(Deliver(), "abnz");
}

TEST_F(EventBusTest, AFailingListenerEndsTheDrainAndTheRestWaitsForTheNextFrame) {
    bool fails = true;
    Listen('a', [&] {
        if (std::exchange(fails, false)) throw std::runtime_error("broken");
    });
    Listen('b');
    bus.Fire(NoticeEvent{});
    bus.Fire(NoticeEvent{});
    Frames();
    EXPECT_EQ(heard, "a");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
    Frames();
    // The event that failed is not delivered again, so b misses it: "a" from the first event, then
    // "ab" from the second.
    EXPECT_EQ(heard, "aab");
    EXPECT_THAT([&] { bus.Subscribe<NoticeEvent>(&scope, std::function<void(const NoticeEvent&)>()); },
                ThrowsMessage<VantoException>(StrEq("Event handler is invalid.")));
}

TEST(Events, ASeatRequestCarriesItsStateWhereAWalkCarriesAFlag) {
    EXPECT_EQ(AnimStatusReqEvent::ForState("u", CharacterAnimEnum::sit).IsPlay, 1);
    EXPECT_EQ(AnimStatusReqEvent::ForState("u", CharacterAnimEnum::idle).IsPlay, 0);
    auto seat = AnimStatusReqEvent::ForSeat("u", CharacterAnimEnum::sit, "bench", 1, {}, {});
    EXPECT_EQ(seat.IsPlay, 2);
    seat.OnRecycle();
    EXPECT_EQ(seat.SeatID, "");
}

TEST(MultiDictionary, KeepsEachKeysValuesInOrderAndReusesItsNodes) {
    MultiDictionary<char, int> values;
    const auto of = [&](char key) { return std::vector(values[key].begin(), values[key].end()); };
    for (const auto& [key, value] : {std::pair{'a', 1}, {'b', 2}, {'a', 3}, {'a', 1}}) values.Add(key, value);
    EXPECT_TRUE(values.Remove('a', 1));
    EXPECT_FALSE(values.Remove('a', 2));
    // The values were 1, 3, 1; removing 1 took the earliest of the two.
    EXPECT_THAT(of('a'), ElementsAre(3, 1));
    EXPECT_TRUE(values.Remove('b', 2));
    EXPECT_FALSE(values.Contains('b') || values.RemoveAll('b'));

    RecyclingLinkedList<int> list;
    const int* first = &*list.AddLast(1);
    list.Clear();
    EXPECT_THAT([&] { list.RemoveLast(); }, ThrowsMessage<std::logic_error>(StrEq("Last is invalid.")));
    // The equal address shows that Clear kept the node for the next value.
    EXPECT_EQ(&*list.AddFirst(2), first);
    list.AddAfter(list.First(), 2);
    EXPECT_EQ(list.FindLast(2), list.Last());
}

}  // namespace
}  // namespace vantoro
