/*
 * Plays the message board's server and drives the client that reads from it, in turns on one
 * thread. The constructor starts the client, connects it over loopback, opens the board and makes
 * it fetch page after page until the list holds every post. RunUntil ties the two sides together:
 * each turn runs a frame, then Answer reads what the client has sent and replies. Scroll runs its
 * frame without Answer, so no server work counts towards a scrolling run.
 */
#include "bench/long_board.h"

#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <iterator>
#include <stdexcept>

#include <asio/read.hpp>
#include <asio/write.hpp>

#include "app/client.h"
#include "bench/idle_launcher.h"
#include "engine/render/camera.h"
#include "engine/ui/internal/display.h"
#include "engine/ui/internal/node.h"
#include "engine/ui/screen.h"
#include "framework/core/app_const.h"
#include "framework/core/data_paths.h"
#include "framework/core/singleton.h"
#include "framework/core/vantoro.h"
#include "framework/resources/resources_manager.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/widgets/recycling_scroll_list.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/launch/scene_fsm_component.h"
#include "session/launch/scene_state_factory.h"
#include "session/net/net.h"
#include "social/board/comment_board_panel.h"

namespace vantoro::bench {
namespace {

// The game time each frame is told has passed, whatever the clock says; the deadline in RunUntil
// goes by real time.
constexpr float FRAME_SECONDS = 1.0f / 60;
/// Posts in one page reply, which must fit in one frame.
constexpr int PAGE = 200;
/// The newest post's time; each older one came a minute before the next.
constexpr std::int64_t NEWEST_POST = 1'800'000'000;
/// A wheel notch is 120; this one moves the list by 60 design units, a fifth of a row.
constexpr int WHEEL_ANGLE = 40;

/// Short and long, plain and with emoji, so that the rows differ in height.
constexpr const char* WORDS[] = {
    "傍晚的风好舒服",
    "有人一起去咖啡店听歌吗？今晚的歌手据说很好听🎶",
    "池塘里的小鸭子又在转圈圈了，看了半天都不腻。明天还来！",
    "第一次来，大家好呀👋",
    "踢球的来三个人！",
    "刚在长椅上坐了一会儿，想起小时候在外婆家院子里乘凉的夏天，蝉叫个不停，西瓜很甜。",
    "晚安🌙",
};
// Five names against seven texts, both picked by a post's age, so the same pair comes back only
// after 35 posts.
constexpr const char* AUTHORS[] = {"小满", "阿橙", "团子", "木木", "星河"};

// The newest post has age 0; age 199 gives 1'800'000'000 - 11'940 = 1'799'988'060. No two posts
// share a time, which the bound in Reply relies on.
std::int64_t CreatedAt(int age) {
    return NEWEST_POST - std::int64_t{60} * age;
}

template <class Resp>
void Send(asio::ip::tcp::socket& peer, const msg::reqMsg& request, Resp reply) {
    reply.mutable_codemsg()->set_code(200);
    reply.mutable_codemsg()->set_mid(request.mid());
    const auto frame = EncodeFrame(reply);
    if (!frame) throw std::runtime_error("a reply does not fit in a frame");
    asio::write(peer, asio::buffer(*frame));
}

}  // namespace

LongBoard::LongBoard(int posts) : _posts(posts) {
    SceneFsmComponent::MakeStates = StatesWithIdleLauncher;
    _engine.emplace(EngineOptions{
        .dataFolder = _folder.path / "data", .packagedFolder = VANTORO_BUILD_DIR "/packaged", .headless = false});
    StartClient();
    auto& root = Vantoro::Init();
    RunUntil([&] { return root.IsReady(); }, "the client's start");
    // Nothing 3-D behind the board, whose own cost would drown in it.
    if (auto* camera = Camera::Main()) camera->Object().SetActive(false);
    // The rows' portraits come from the bundles.
    std::filesystem::copy(VANTORO_BUILD_DIR "/packaged/AssetBundle/Android", paths::BundleFolder(),
                          std::filesystem::copy_options::recursive);
    root.Object().AddComponent<ResourcesManager>();
    AccountManager::Instance().AccountInfo.set_uid("reader");
    AccountManager::Instance().AccountInfo.set_nickname("读者");
    GameSpaceInfo::Instance().SetGameSpaceInfo("101", "02", "02", "春日广场");

    // The acceptor was bound to port 0, so the system chose the port and it has to be asked for
    // here, before the client connects.
    AppConst::ChangeNetAddr("127.0.0.1", _acceptor.local_endpoint().port());
    root.Net->Contect2Server(nullptr);
    RunUntil([&] { return root.Net->IsConnect(); }, "the connection");
    // The acceptor has listened since it was made, so the client can connect before it is
    // accepted. From here on `_peer` is open and RunUntil answers.
    _acceptor.accept(_peer);
    _peer.set_option(asio::ip::tcp::no_delay(true));

    root.UIRoot->Show<CommentBoardPanel>();
    // A board of 100 posts is complete with this page and skips the loop below; 10000 posts show
    // 200 here and need 49 more full pages.
    RunUntil([&] { return List().TotalCount() == std::min(_posts, PAGE); }, "the first page");
    // Older pages come as the user reaches the oldest end: it is brought there, and away again before the next.
    while (List().TotalCount() < _posts) {
        // Taken before the list moves, so that the wait below ends only once this round has added
        // posts.
        const int held = List().TotalCount();
        List().RefillFromEnd();
        TurnWheel(WHEEL_ANGLE);
        List().RefillFromStart();
        TurnWheel(-WHEEL_ANGLE);
        RunUntil([&] { return List().TotalCount() > held; }, "an older page");
    }
    List().RefillFromEnd();
    // RunUntil tests its condition after the frame, so this runs exactly one, with the list back
    // at its newest end.
    RunUntil([] { return true; }, "a frame");
}

// The engine goes while the singletons and the data folder still exist; the folder is removed with
// the members afterwards. `MakeStates` is static and outlives the board, so the usual states are
// put back for the next client in this process.
LongBoard::~LongBoard() {
    _engine.reset();
    Singletons::Reset();
    SceneFsmComponent::MakeStates = SceneStateFactory::GetSceneState;
}

void LongBoard::Scroll(bool towardsOlder) {
    const float before = List().NormalizedPosition();
    TurnWheel(towardsOlder ? WHEEL_ANGLE : -WHEEL_ANGLE);
    // The wheel event has been handled by now, so the position can be compared before the frame.
    // Without this check, frames of a list that stands still would be timed as scrolling.
    if (List().NormalizedPosition() == before) throw std::runtime_error("the wheel does not move the list");
    _engine->Frame(FRAME_SECONDS);
}

void LongBoard::SaveScreenshot(const std::filesystem::path& file) {
    screen::SaveScreenshot(file);
}

// Runs at least one frame, even if `done` holds already. Each call has its own 60 seconds, tested
// between frames. `what` completes the error, as in "waited for the first page".
void LongBoard::RunUntil(const std::function<bool()>& done, const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    do {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(std::string("waited for ") + what);
        _engine->Frame(FRAME_SECONDS);
        if (_peer.is_open()) Answer();
    } while (!done());
}

void LongBoard::Answer() {
    // Sized to what has already arrived, so the blocking read returns at once and a silent client
    // does not hold up the frames.
    std::string bytes(_peer.available(), '\0');
    if (bytes.empty()) return;
    asio::read(_peer, asio::buffer(bytes));
    std::string_view unread(bytes);
    // One read may bring several frames, so this goes on until the cutter gives none.
    while (const auto frame = _cutter.Next(unread)) {
        if (frame->id == Proto::GetProtoID<msg::MsgGetMessageBoardReq>()) {
            msg::MsgGetMessageBoardReq request;
            if (!request.ParseFromArray(frame->body.data(), static_cast<int>(frame->body.size()))) {
                throw std::runtime_error("an unreadable page request");
            }
            Reply(request);
        } else if (frame->id == Proto::GetProtoID<msg::MsgMesBoardTabReq>()) {
            msg::MsgMesBoardTabReq request;
            request.ParseFromArray(frame->body.data(), static_cast<int>(frame->body.size()));
            Send(_peer, request.req(), msg::MsgMesBoardTabResp());  // a board without tabs
        }
    }
}

// Index 0 is the oldest post, and `end` becomes the number of posts older than the bound. With
// 10000 posts and the bound 1'799'988'060, the time of index 9800, the loop stops at 9800 and the
// page holds 9600 to 9799. The comparison is strict, so the bound's own post is not sent again. A
// bound no later than the oldest post gives an empty page.
void LongBoard::Reply(const msg::MsgGetMessageBoardReq& request) {
    // The newest posts made before the bound, oldest first.
    int end = 0;
    while (end < _posts && CreatedAt(_posts - 1 - end) < request.lastindex()) ++end;
    msg::MsgGetMessageBoardResp page;
    for (int index = std::max(0, end - PAGE); index < end; ++index) {
        // Counted from the newest, so that the newest end looks the same however long the board is.
        const int age = _posts - 1 - index;
        auto& post = *page.add_meslist();
        post.set_mesid("m" + std::to_string(index));
        post.set_mescontent(WORDS[age % std::size(WORDS)]);
        post.set_mescreat(CreatedAt(age));
        post.set_meslikesnum(age % 13);
        auto& author = *post.mutable_author();
        author.set_uid("author-" + std::to_string(age % std::size(AUTHORS)));
        author.set_nickname(AUTHORS[age % std::size(AUTHORS)]);
        author.set_model(100 + age % 6);
    }
    Send(_peer, request.req(), page);
}

// Looked up anew on each call. The wait for the first page calls this after one frame, so the
// panel must have its list by then.
RecyclingScrollList& LongBoard::List() const {
    auto* list = SceneObject::FindInScene<RecyclingScrollList>();
    if (!list) throw std::runtime_error("the board's list is not there");
    return *list;
}

// The event goes to the window at the list's centre, so that Qt finds the receiver by position, as
// for a real wheel. It is delivered before this returns and can therefore live on the stack.
void LongBoard::TurnWheel(int angle) {
    auto& item = ui::Quick(List().Root());
    const QPointF centre = item.mapToScene({item.width() / 2, item.height() / 2});
    QWheelEvent wheel(centre, centre, {}, {0, angle}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Engine::Use<Display>().Window(), &wheel);
}

}  // namespace vantoro::bench
