/*
 * Checks what avatars show and report: the body object below the entity, the state of its
 * animator, and the status requests that reach the peer. A test changes a component, moves the
 * stick or fires an event, lets frames pass so that the systems take it up, and then looks at the
 * body or at the next request. Requests are read one after another, so their order is part of what
 * is checked.
 */
#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/walk_fixture.h"

namespace vantoro {
namespace {

class AvatarBodyTest : public WalkTest {
protected:
    // The avatar must have appeared already: entity and component are dereferenced without a
    // check.
    static CharacterModelCom& ModelOf(const std::string& uid) {
        return *Root().EcsWorld->GetEntityByNetID(uid)->GetComponent<CharacterModelCom>();
    }
    // Looked up afresh on each call, because a change of model replaces the body and its animator
    // with it.
    static Animator& AnimatorOf(const std::string& uid) {
        return *ModelOf(uid).body->GetComponentInChildren<Animator>();
    }

    /// The state block of an animation status request: type, key, value, about whom, seat and place.
    static std::string Block(const msg::MsgStatusReq& request) {
        const auto& b = request.ssb();
        return fmt::format("{} {}/{}/{} {} {} {}", request.req().uid(), b.ssbtype(), b.key(), b.value(), b.originid(),
                           b.targetid(), b.extraint());
    }
};

TEST_F(AvatarBodyTest, EachAvatarWearsTheLightBodyOfItsModelAndANewModelReplacesIt) {
    AppearInSpace({Player("mia")});  // model 101
    Frames();
    for (const auto* uid : {UID, "mia"}) {
        SCOPED_TRACE(uid);
        const auto& model = ModelOf(uid);
        ASSERT_TRUE(model.body);
        EXPECT_FALSE(model.IsNeedReload);
        // A child at zero offset follows the entity's object without being moved itself.
        EXPECT_EQ(model.body->Parent(), &Root().EcsWorld->GetEntityByNetID(uid)->GetSceneObject());
        EXPECT_EQ(model.body->LocalPosition(), Vec3(0));
        EXPECT_EQ(model.body->Name(), "mei_light");
    }

    // A busy avatar is drawn half see-through, and a new body of it too.
    auto& model = ModelOf("mia");
    // Reads model.body at each call, so after the reload it measures the new body and not the old
    // one.
    const auto opacity = [&] { return model.body->GetComponentInChildren<MeshRenderer>()->opacity; };
    model.ModelState = CharacterModelCom::ModelStateEnum::Transparent;
    Frames();
    EXPECT_FLOAT_EQ(opacity(), 0.5f);
    model.ModelState = CharacterModelCom::ModelStateEnum::Normal;
    Frames();
    EXPECT_FLOAT_EQ(opacity(), 1);
    // No frame runs between this and the reload request, so the new body has to take on the 0.5
    // itself.
    model.ModelState = CharacterModelCom::ModelStateEnum::Transparent;

    const Ref<SceneObject> old = model.body;
    model.bodyID = 100;
    model.IsNeedReload = true;
    Frames();
    EXPECT_EQ(model.body->Name(), "tao_light");
    // The reference is either empty already or points to an object on its way out; both count as
    // destroyed.
    EXPECT_TRUE(!old || old->IsDying()) << "the old body is destroyed, not parked";
    EXPECT_FLOAT_EQ(opacity(), 0.5f);

    // A model that the table does not know: no body, and one line, until the model changes again.
    model.bodyID = 999;
    model.IsNeedReload = true;
    // Several frames, so that an attempt repeated on each of them would log more than the one
    // expected line.
    Frames(5);
    EXPECT_FALSE(model.body);
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("人物模型: 999")).Times(1));
    model.bodyID = 101;
    model.IsNeedReload = true;
    Frames();
    EXPECT_EQ(model.body->Name(), "mei_light");
}

TEST_F(AvatarBodyTest, TheStickWalksTheBodyAndEachStartAndEndIsRequested) {
    Stick().moveStarted();
    Frames(2);
    EXPECT_EQ(Me().GetComponent<CharacterAniCom>()->AniState(), CharacterAnimEnum::run);
    EXPECT_EQ(AnimatorOf(UID).CurrentState(), "Walk");
    EXPECT_FLOAT_EQ(AnimatorOf(UID).GetFloat("WalkSpeed"), 1.2f);

    Stick().moveEnded();
    // A second end while the avatar already stands is requested too, hence three requests below:
    // one start and two ends.
    Stick().moveEnded();
    Frames(2);
    EXPECT_EQ(AnimatorOf(UID).CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(AnimatorOf(UID).GetFloat("IdleSpeed"), 2);
    // In "u1 2/1/1 u1  0" the sender is u1, the type 2, the key 1 and the value 1 for run; the
    // double space is the empty seat id, and 0 the place. A stop differs only in its value, 0.
    for (const auto* expected : {"u1 2/1/1 u1  0", "u1 2/1/0 u1  0", "u1 2/1/0 u1  0"}) {
        EXPECT_EQ(Block(NextRequest<msg::MsgStatusReq>()), expected);
    }
}

TEST_F(AvatarBodyTest, SeatRequestsRunTheirActionOnceAndARefusalIsShown) {
    int sat = 0;
    int refused = 0;
    // Declared after the counters, so it goes out of scope before the variables that its callbacks
    // write to.
    const Scope owner;
    const auto sit = [&] {
        // Fires the event and hands back the request it caused, so that each caller can answer its
        // own serial.
        Root().Event->FireNow(AnimStatusReqEvent::ForSeat(UID, CharacterAnimEnum::sit, "sofa", 2,
                                                          {&owner, [&] { ++sat; }}, {&owner, [&] { ++refused; }}));
        return NextRequest<msg::MsgStatusReq>();
    };
    const auto request = sit();
    EXPECT_EQ(Block(request), "u1 2/1/2 u1 sofa 2");
    Reply(request, msg::MsgStatusResp{});
    Reply(request, msg::MsgStatusResp{});  // a reply to the same serial is heard once
    EXPECT_EQ(std::tuple(sat, refused), std::tuple(1, 0));

    msg::MsgStatusResp taken;
    taken.mutable_codemsg()->set_codemsg("座位有人了");
    // A fresh request, refused: sat stays at 1 from the first round, refused rises to 1, and the
    // reply's text becomes the toast.
    Reply(sit(), taken, 4601);
    EXPECT_EQ(std::tuple(sat, refused), std::tuple(1, 1));
    EXPECT_THAT(Toasts(), ElementsAre("座位有人了"));
}

TEST_F(AvatarBodyTest, ASeatedAvatarPlaysThePoseOfItsSeatAndStandsIdle) {
    AppearInSpace({Player("mia")});
    Frames();
    auto& ani = *Root().EcsWorld->GetEntityByNetID("mia")->GetComponent<CharacterAniCom>();
    // None comes last, so it has to bring the avatar back from a seated pose to Idle.
    for (const auto& [style, state] : {std::pair{InteractionStyle::Square_Hammock, "LieDown"},
                                       {InteractionStyle::Home_Sofa, "Sit"},
                                       {InteractionStyle::Square_Swing, "Sitting_Waggle"},
                                       {InteractionStyle::None, "Idle"}}) {
        SCOPED_TRACE(state);
        ani.ChangeInteractionAnim(style);
        Frames(2);
        EXPECT_EQ(AnimatorOf("mia").CurrentState(), state);
    }

    // Neither the body's absence nor an animator's stops the others.
    ModelOf("mia").body->Destroy();
    // Set while the body is being destroyed, so the change of state meets an avatar without an
    // animator.
    ani.SetAniState(CharacterAnimEnum::run);
    Frames(2);
    EXPECT_TRUE(ModelOf("mia").body) << "rebuilt";
}

TEST_F(AvatarBodyTest, LeavingTheSpaceStandsTheAvatarIdleAndSaysSo) {
    Stick().moveStarted();
    // Takes the start's request off first, so that the next one read is what leaving caused; the
    // stick is never released here.
    EXPECT_EQ(NextRequest<msg::MsgStatusReq>().ssb().value(), 1);
    SceneStateTool::MsgEnterScenceReq(COFFEE_SHOP);
    Enter(COFFEE_SHOP, SceneState::CoffeeShopState);
    EXPECT_EQ(Block(NextRequest<msg::MsgStatusReq>()), "u1 2/1/0 u1  0");
}

}  // namespace
}  // namespace vantoro
