/*
 * Keeps three pools of widgets, keyed by uid, in step with the avatars of the entity world. The
 * bridge system passes the current avatars to UpdateCareEntity, which reconciles the pools and
 * rebuilds the list of heads when the set has a new version. It then reads the touch and after
 * that updates each head, so a tap that opens or closes the buttons already decides in that frame
 * whether the own name, mood and chat give way. Chat comes in outside this pass, from the server
 * and from a local event, and finds its stack in the pool by uid.
 */
#include "social/hud/player_head_ui.h"

#include <optional>
#include <unordered_set>

#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/touch.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/social_events.h"
#include "framework/core/vantoro.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_root.h"
#include "session/account/account_manager.h"
#include "session/net/net.h"
#include "session/screens/bugly_panel.h"
#include "social/bubbles/bubble_msg_root_ui.h"
#include "social/hud/character_name_ui.h"
#include "social/hud/player_head_feature_ui.h"
#include "social/moderation/command_panel.h"
#include "social/moods/mood_bubble_ui.h"
#include "social/moods/mood_msg_input_panel.h"
#include "world/components/avatar_markers.h"
#include "world/components/chair_pos_com.h"
#include "world/components/character_ani_com.h"
#include "world/components/character_info_com.h"
#include "world/components/character_model_com.h"
#include "world/components/foot_ball_field_com.h"
#include "world/components/interaction_info_com.h"
#include "world/components/place_com.h"
#include "world/screens/ray_detection_tool.h"

namespace vantoro {
namespace {

constexpr char BUSY_MARK[] = "(在忙)";

EcsWorld* World() {
    return Vantoro::Init().EcsWorld.Get();
}

/// Removes the widgets of avatars that have gone and makes those of avatars that have come. One pass over the avatars,
/// and one look-up for each: a crowd costs in proportion to its size.
template <class Pool, class Add, class Remove>
void Reconcile(const Pool& pool, std::vector<std::string>& gone, const EntitySet& entities, Add add, Remove remove) {
    // The set holds views and not copies, so the strings behind NetID() have to stay alive until
    // the last look-up.
    std::unordered_set<std::string_view> present;
    for (const IEntity& entity : entities) present.insert(entity.NetID());
    for (const auto& [uid, widget] : pool) {
        // Only noted here, since remove erases from this same pool and would break the loop over
        // it. With widgets for A and B and avatars B and C, A is noted and removed, B keeps its
        // widget and C gets a new one.
        if (!present.contains(uid)) gone.push_back(uid);
    }
    while (!gone.empty()) {
        // The uid passed on lives in `gone` and not in the pool, so it stays valid while remove
        // erases the pool's entry; it is popped only afterwards.
        remove(gone.back());
        gone.pop_back();
    }
    for (const IEntity& entity : entities) {
        // An avatar whose widget could not be made is not in the pool, so it is tried again when
        // the avatars next change.
        if (!pool.contains(entity.NetID())) add(entity);
    }
}

/// The side of a player on the pitch, red or not, as the roster on the own avatar lists it.
std::optional<bool> SideOnThePitch(const std::string& uid) {
    const auto* own = World() ? World()->GetPlayerEntity() : nullptr;
    const auto* roster = own ? own->GetComponent<FootBallFieldCom>() : nullptr;
    if (!roster) return std::nullopt;
    const auto found = roster->FootBallFieldTeam->find(uid);
    // A uid that is listed without team info counts as not listed. The empty result keeps "not
    // known" apart from false, which means the side that is not red.
    if (found == roster->FootBallFieldTeam->end() || !found->second) return std::nullopt;
    return found->second->IsRed;
}

bool IsOwn(const IEntity& entity) {
    return entity.NetID() == AccountManager::Instance().Uid();
}

/// The actions on another user's avatar, once; none while the report form is open.
void OpenCommands(const IEntity& entity) {
    auto& ui = *Vantoro::Init().UIRoot;
    if (!entity.HasComponent<CharacterInfoCom>() || ui.GetTargetPanelIsOpen<BuglyPanel>() ||
        ui.GetTargetPanelIsOpen<CommandPanel>()) {
        return;
    }
    ui.Show<CommandPanel>({{"UID", entity.NetID()}});
}

}  // namespace

void PlayerHeadUI::OnInit() {
    userNameText = Root().FindTemplate("userNameText");
    PlayerHeadFeatureBut = Root().FindTemplate("playerHeadFeatureBut");
    userNameRoot = Bind("userNameRoot");
    featureButRoot = Bind("featureButRoot");
    moodBubble = Root().FindTemplate("moodBubble");
    moodBubbleRoot = Bind("moodBubbleRoot");
    bubbleMsgPanel = Root().FindTemplate("bubbleMsgPanel");
    bubbleMsgRoot = Bind("bubbleMsgRoot");
    InitFeatureUI();
    // Added after the templates and roots are found, because its callback loads widgets from them.
    // Without a world no system is added and nothing is updated per frame.
    if (auto* world = World()) {
        HeadUIBridgeSystem =
            world->AddBridgeSystem(&PlayerHeadUI::IsCareEntity, {this, &PlayerHeadUI::UpdateCareEntity});
    }
    auto& root = Vantoro::Init();
    AutoClear(root.Net->Listen<msg::MsgBubblePush>(
                  this, [this](const msg::MsgBubblePush& push) { AddBubbleMsg(push.uid(), push.content()); }),
              _eventGroup);
    AutoClear(root.Event->Subscribe<AddPlayerBubbleMsgEvent>(
                  this, [this](const AddPlayerBubbleMsgEvent& own) { AddBubbleMsg(own.uid, own.msgInfo); }),
              _eventGroup);
    // Uses up one tap: the flag stays set, over however many frames, until
    // UserInputOnClickByScreen meets a touch short enough to be a tap.
    AutoClear(root.Event->Subscribe<InteractionPlayerEvent>(this, [this] { _isSkipFrame = true; }), _eventGroup);
}

void PlayerHeadUI::InitFeatureUI() {
    auto* object = TemplateLoad::Instance().Load(PlayerHeadFeatureBut, &featureButRoot.Object());
    // May end up null when the template does not load or lacks the component. The methods that use
    // it test for that, and the avatars then have their labels and bubbles but taps do nothing.
    featureUI = object ? object->GetComponent<PlayerHeadFeatureUI>() : nullptr;
    if (featureUI && featureUI->isOpen) featureUI->SetFunctionButtonPanelState(false);
}

void PlayerHeadUI::OnHide() {
    UIBase::OnHide();
    // Ends the frame updates before the widgets go. The world itself may already be gone, in which
    // case there is nothing to take the system out of.
    if (auto* world = World()) world->DestroyBridgeSystem(HeadUIBridgeSystem);
    HeadUIBridgeSystem = nullptr;
}

void PlayerHeadUI::OnDisable() {
    // Back to the starting value, so a set with any other version is reconciled from scratch
    // rather than taken as already done.
    _reconciled = 0;
    // The heads hold plain pointers to entities, so they are dropped together with the widgets
    // they refer to.
    _heads.clear();
    RemoveAllNamePanel();
    DestroyFeatureUI();
    RemoveAllEntityMoodBubble();
}

bool PlayerHeadUI::IsCareEntity(const IEntity& entity) {
    return entity.HasComponent<CharacterInfoCom>();
}

void PlayerHeadUI::UpdateCareEntity(const EntitySet& entities) {
    // Stores the new version and compares the old one in one step. With 4 stored and a set at 5
    // the block runs and 5 is kept; in the next frame 5 equals 5 and it is skipped. The entity
    // pointers in the heads rely on this: the version has to change whenever an avatar comes or
    // goes.
    if (std::exchange(_reconciled, entities.Version()) != entities.Version()) {
        NamePanelDetectionEntity(entities);
        MoodBubbleDetectionEntity(entities);
        BubbleMsgRootDetectionEntity(entities);
        // The new heads start with their flags false, so the widgets of other users are shown or
        // closed once more after each change.
        _heads.clear();
        // Gives a null reference for an avatar without a widget, which the update methods skip.
        const auto find = [](const auto& pool, const std::string& uid) {
            const auto found = pool.find(uid);
            return found == pool.end() ? nullptr : found->second;
        };
        for (const IEntity& entity : entities) {
            const auto& uid = entity.NetID();
            _heads.push_back({&entity, find(namePool, uid), find(moodBubblePool, uid), find(bubbleMsgRootPool, uid)});
        }
    }
    UserInputOnClickByScreen();
    for (auto& head : _heads) {
        // Comes before the widgets: when the own avatar starts to run, the buttons close here and
        // its name and chat return in the same frame.
        UpdateFeatureUI(*head.entity);
        UpdateNamePanel(head);
        // The mood goes before the chat, because its result tells the stack whether it has to make
        // room.
        const bool uplift = UpdateMoodBubble(head);
        UpdateBubbleMsg(*head.entity, head.bubbles.Get(), uplift, std::exchange(head.bubblesShown, true));
    }
}

void PlayerHeadUI::NamePanelDetectionEntity(const EntitySet& entities) {
    Reconcile(
        namePool, destroyName, entities, [this](const IEntity& entity) { AddNamePanel(entity); },
        [this](const std::string& uid) { RemoveNamePanel(uid); });
}

void PlayerHeadUI::AddNamePanel(const IEntity& entity) {
    auto* object = TemplateLoad::Instance().Load(userNameText, &userNameRoot.Object());
    auto* label = object ? object->GetComponent<CharacterNameUI>() : nullptr;
    if (!label) return;
    label->Init(entity.NetID());
    label->Offset = PlayerOffset(entity);
    label->SetPanelShowState(true);
    namePool.emplace(entity.NetID(), label);
}

void PlayerHeadUI::RemoveNamePanel(const std::string& uid) {
    const auto found = namePool.find(uid);
    if (found == namePool.end()) return;
    // Copied before the erase, which destroys the entry that `found` points to. The reference may
    // also be null by now, if the label was destroyed elsewhere; then only the entry goes.
    const Ref<CharacterNameUI> label = found->second;
    namePool.erase(found);
    if (!label) return;
    label->Hide();
    label->Offset = Vec2(0);
    label->SetPanelShowState(false);
    TemplateLoad::Instance().UnLoad(&label->Object());
}

void PlayerHeadUI::RemoveAllNamePanel() {
    std::vector<Ref<CharacterNameUI>> labels;
    // The pool is emptied before the first label is unloaded, so a look-up made during the
    // unloading finds no label that is on its way out.
    for (const auto& [uid, label] : std::exchange(namePool, {})) labels.push_back(label);
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        if (!*label) continue;
        (*label)->Hide();
        TemplateLoad::Instance().UnLoad(&(*label)->Object());
    }
}

void PlayerHeadUI::UpdateNamePanel(Head& head) {
    auto* shown = head.name.Get();
    if (!shown) return;
    auto& label = *shown;
    const IEntity& entity = *head.entity;
    const bool own = IsOwn(entity);
    // Returns before the text and position are set; they are brought up to date in the first frame
    // after the buttons close.
    if (own && featureUI && featureUI->isOpen) return label.SetPanelShowState(false);
    if (own || !std::exchange(head.nameShown, true)) label.SetPanelShowState(true);

    const auto* info = entity.GetComponent<CharacterInfoCom>();
    std::string name = info ? info->name : "";
    const auto* model = entity.GetComponent<CharacterModelCom>();
    // A transparent model marks the player as busy: "Li" is shown as "Li(在忙)".
    if (model && model->ModelState == CharacterModelCom::ModelStateEnum::Transparent) name += BUSY_MARK;
    const auto* place = entity.GetComponent<PlaceCom>();
    if (place && place->CurPlayerPlace == PlayerPlace::FootBall) {
        // In the side's colour; a player whom the roster does not list yet keeps the label as it is.
        if (const auto isRed = SideOnThePitch(entity.NetID()))
            label.FootBallFieldEntityName(entity.NetID(), name, *isRed);
    } else {
        label.WriteEntityName(entity.NetID(), name);
    }
    label.ChangeCelebrity(entity.HasComponent<CelebrityCom>());
    label.ChangeStateIcon(entity.HasComponent<PlayerBannedPostCom>());
    label.UpdateNameUIPos(entity.GetSceneObject().Position());
}

void PlayerHeadUI::MoodBubbleDetectionEntity(const EntitySet& entities) {
    Reconcile(
        moodBubblePool, destroyMoodBubble, entities, [this](const IEntity& entity) { AddEntityMoodBubble(entity); },
        [this](const std::string& uid) { RemoveEntityMoodBubble(uid); });
}

void PlayerHeadUI::AddEntityMoodBubble(const IEntity& entity) {
    auto* object = TemplateLoad::Instance().Load(moodBubble, &moodBubbleRoot.Object());
    auto* bubble = object ? object->GetComponent<MoodBubbleUI>() : nullptr;
    if (!bubble) return;
    // Held as a Ref because the bubble keeps the function below and may call it after the avatar
    // has gone; it then gets zero. While the avatar lives, each call reads its seat afresh.
    const Ref<const IEntity> avatar(&entity);
    bubble->Offset = PlayerOffset(entity);
    bubble->OnOpen(true, [avatar] { return avatar ? PlayerOffset(*avatar) : Vec2(0); });
    bubble->uid = entity.NetID();
    moodBubblePool.emplace(entity.NetID(), bubble);
}

void PlayerHeadUI::RemoveEntityMoodBubble(const std::string& uid) {
    const auto found = moodBubblePool.find(uid);
    if (found == moodBubblePool.end()) return;
    const Ref<MoodBubbleUI> bubble = found->second;
    moodBubblePool.erase(found);
    if (!bubble) return;
    bubble->OnClose();
    bubble->Offset = Vec2(0);
    TemplateLoad::Instance().UnLoad(&bubble->Object());
}

void PlayerHeadUI::RemoveAllEntityMoodBubble() {
    std::vector<Ref<MoodBubbleUI>> bubbles;
    for (const auto& [uid, bubble] : std::exchange(moodBubblePool, {})) bubbles.push_back(bubble);
    for (auto bubble = bubbles.rbegin(); bubble != bubbles.rend(); ++bubble) {
        if (*bubble) TemplateLoad::Instance().UnLoad(&(*bubble)->Object());
    }
}

bool PlayerHeadUI::UpdateMoodBubble(Head& head) {
    auto* shown = head.mood.Get();
    if (!shown) return false;
    auto& bubble = *shown;
    const IEntity& entity = *head.entity;
    const auto* info = entity.GetComponent<CharacterInfoCom>();
    const std::string text = info ? info->emotionContent : "";
    const bool own = IsOwn(entity);
    // The own mood gives way to the panel in which a mood is entered as well as to the buttons;
    // the name and the chat give way to the buttons alone.
    const bool giveWay =
        own && ((featureUI && featureUI->isOpen) || Vantoro::Init().UIRoot->GetTargetPanelIsOpen<MoodMsgInputPanel>());
    // A mood without text is never shown, whatever its emoji.
    if (text.empty() || giveWay) {
        // For another user the first frame without a text closes the bubble and sets the flag, and
        // later frames skip the call.
        if (own || !std::exchange(head.moodClosed, true)) bubble.OnClose();
        return false;
    }
    // Lets the next loss of the text close the bubble again: "hi" that becomes empty is closed
    // once more.
    head.moodClosed = false;
    bubble.OnOpen(false);
    bubble.SetBubbleMoodInfo(own, text, info->emoji);
    bubble.UpdateMoodBubbleUIPos(entity.GetSceneObject().Position());
    return true;
}

void PlayerHeadUI::BubbleMsgRootDetectionEntity(const EntitySet& entities) {
    Reconcile(
        bubbleMsgRootPool, destroyBubbleMsgRoot, entities,
        [this](const IEntity& entity) { AddEntityBubbleMsgRoot(entity); },
        [this](const std::string& uid) { RemoveEntityBubbleMsgRoot(uid); });
}

void PlayerHeadUI::AddEntityBubbleMsgRoot(const IEntity& entity) {
    auto* object = TemplateLoad::Instance().Load(bubbleMsgPanel, &bubbleMsgRoot.Object());
    auto* stack = object ? object->GetComponent<BubbleMsgRootUI>() : nullptr;
    if (!stack) return;
    stack->uid = entity.NetID();
    stack->Offset = PlayerOffset(entity);
    bubbleMsgRootPool.emplace(entity.NetID(), stack);
}

void PlayerHeadUI::RemoveEntityBubbleMsgRoot(const std::string& uid) {
    const auto found = bubbleMsgRootPool.find(uid);
    if (found == bubbleMsgRootPool.end()) return;
    const Ref<BubbleMsgRootUI> stack = found->second;
    bubbleMsgRootPool.erase(found);
    if (!stack) return;
    stack->Offset = Vec2(0);
    TemplateLoad::Instance().UnLoad(&stack->Object());
}

void PlayerHeadUI::UpdateBubbleMsg(const IEntity& entity, BubbleMsgRootUI* stack, bool isUplift, bool shown) {
    if (!stack) return;
    const bool own = IsOwn(entity);
    if (own && featureUI && featureUI->isOpen) return stack->SetBubbleMsgRootShowState(false);
    // AddBubbleMsg leaves `shown` at false, so a new message shows the stack whatever the frame
    // pass has done before.
    if (own || !shown) stack->SetBubbleMsgRootShowState(true);
    stack->UpdateNameUIPos(entity.GetSceneObject().Position(), isUplift);
}

void PlayerHeadUI::AddBubbleMsg(const std::string& uid, const std::string& content) {
    const auto found = bubbleMsgRootPool.find(uid);
    if (found == bubbleMsgRootPool.end() || !found->second) return;
    found->second->AddBubbleMsg(content);
    // Placed at once, since an empty stack is left where it was.
    const auto* entity = World() ? World()->GetEntityByNetID(uid) : nullptr;
    const auto mood = moodBubblePool.find(uid);
    // Asks the widget itself, since no result of UpdateMoodBubble is at hand outside the frame
    // pass.
    const bool uplift = mood != moodBubblePool.end() && mood->second && mood->second->IsShown();
    if (entity) UpdateBubbleMsg(*entity, found->second.Get(), uplift);
}

void PlayerHeadUI::UpdateFeatureUI(const IEntity& entity) {
    if (!IsOwn(entity) || !featureUI || !featureUI->isOpen) return;
    const auto* ani = entity.GetComponent<CharacterAniCom>();
    // The buttons stay where they were opened, so a running avatar would leave them behind. Other
    // animation states do not close them.
    if (ani && ani->aniState == CharacterAnimEnum::run) featureUI->SetFunctionButtonPanelState(false);
}

void PlayerHeadUI::DestroyFeatureUI() {
    if (auto* object = featureUI ? &featureUI->Object() : nullptr) TemplateLoad::Instance().UnLoad(object);
    featureUI = nullptr;
}

void PlayerHeadUI::UserInputOnClickByScreen() {
    const auto touch = Touch::Current();
    if (!touch) return;
    // Sums the frames in which there is a touch, the last one included. At 0.05 seconds a frame,
    // 12 frames make 0.6 and count as a tap, while 25 make 1.25 and do not.
    OnClickTimer += Time::Delta();
    if (touch->phase != Touch::Phase::Ended) return;
    if (OnClickTimer <= MAX_TAP_SECONDS) {
        // A touch that lasted too long does not get here and so leaves the flag for the next tap.
        if (_isSkipFrame) {
            _isSkipFrame = false;
        } else if (!touch->beganOnUi) {
            // A touch that began on a screen is the screen's, wherever it ends: a drag through a list that leaves
            // it, or the window, does not pick the avatar that happens to stand there.
            DetectionPlayerEntityIsOnClick(touch->position, touch->secondOfADoubleTap);
        }
    }
    // Reset after a tap and after a long touch alike, or the next touch would start with the time
    // of this one.
    OnClickTimer = 0;
}

void PlayerHeadUI::DetectionPlayerEntityIsOnClick(Vec2 screenPosition, bool secondOfADoubleTap) {
    if (!featureUI) return;
    const bool overUi = RayDetectionTool::IsPointerOverSceneObject(screenPosition);
    // A double tap is one tap: once its first has opened or closed the buttons, its second does nothing more. A tap of
    // its own off the UI closes them, on the avatar too.
    if (std::exchange(_lastTapSwitchedTheButtons, false) && secondOfADoubleTap) return;
    if (featureUI->isOpen && !overUi) {
        // Without this mark the second half of a double tap would find the buttons closed, go on
        // to the ray and open them again.
        _lastTapSwitchedTheButtons = true;
        return featureUI->SetFunctionButtonPanelState(false);
    }
    const auto* camera = Camera::Main();
    // A tap on the UI ends here and leaves the buttons as they are, open or closed.
    if (!camera || overUi) return;
    for (const auto& hit : physics::RaycastAll(camera->ScreenToRay(screenPosition), RAY_DISTANCE)) {
        const auto* entity = hit.collider->Object().GetComponentInParent<IEntity>();
        // Colliders that belong to no entity are passed over and do not block the ray, so an
        // avatar behind a wall can still be picked.
        if (!entity) continue;
        if (!IsOwn(*entity)) {
            OpenCommands(*entity);
            // Goes on after another user's avatar, so the own avatar among the later hits can
            // still open its buttons.
            continue;
        }
        const auto* ani = entity->GetComponent<CharacterAniCom>();
        // Only a standing or sitting avatar opens them, as they are placed once, just below, at
        // its position of that moment.
        if (ani && (ani->aniState == CharacterAnimEnum::idle || ani->aniState == CharacterAnimEnum::sit)) {
            featureUI->OnOpen();
            featureUI->UpdateUIPos(entity->GetSceneObject().Position());
            _lastTapSwitchedTheButtons = true;
        }
        // The own avatar ends the search even when its state kept the buttons closed; later hits
        // are not looked at.
        return;
    }
}

// Follows the chair component to the seat's entity and from there to the offsets in its point
// info. If a link is missing the result is zero, the same as for an avatar that stands.
Vec2 PlayerHeadUI::PlayerOffset(const IEntity& entity) {
    const auto* chair = entity.GetComponent<ChairPosCom>();
    const auto* world = World();
    if (!chair || !world) return Vec2(0);
    const auto* seat = world->GetEntityByNetID(chair->InteractionID);
    const auto* info = seat ? seat->GetComponent<InteractionInfoCom>() : nullptr;
    if (!info || !info->PointInfo || !info->PointInfo->objectInteractions) return Vec2(0);
    return info->PointInfo->objectInteractions->Offsets;
}

}  // namespace vantoro
