/*
 * Floods a running client with random messages of the numbered classes for a set time and checks
 * that it goes on hearing them. WildFiller fills a message by reflection and may damage its
 * encoded frame; Wild writes the frames whole or split, runs game time, toggles screens and
 * answers some of the client's own requests. All random choices come from one seeded generator, so
 * adding, removing or reordering a draw changes everything after it for the same seed. Frames sent
 * are finally weighed against frames delivered or reported as not parsed.
 */
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include <fmt/format.h>

#include "framework/core/events/world_events.h"
#include "framework/resources/config_records.h"
#include "protocol/frame.h"
#include "protocol/proto.h"
#include "session/screens/agreement_panel.h"
#include "social/stars/celebrity_panel.h"
#include "support/environment.h"
#include "world/components/foot_ball_field_com.h"
#include "world/components/player_interaction_trigger.h"
#include "world/square_fixture.h"

namespace vantoro {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

/// Fills messages at random with what a server might say, and with what no server should: absent records, unknown
/// and own uids, codes of spaces and props, huge and negative numbers, markup, long text, records by the dozen and
/// fields of a newer schema.
class WildFiller {
public:
    /// Stands for a text that is not UTF-8, which the message itself cannot hold: `Damage` puts the bytes in its place.
    static constexpr std::string_view NOT_UTF8_MARK = "~not-utf-8~";
    static constexpr std::string_view NOT_UTF8 = "\xc3\x28\xa0\xa1\xe2\x28\xa1\xf0\x28\x8c\xbc";
    // The mark is replaced inside an encoded frame, where the lengths of the text, of the records
    // around it and of the frame are already written. With equal sizes they all stay right, and
    // only the text is bad.
    static_assert(NOT_UTF8_MARK.size() == NOT_UTF8.size());

    // The seed fixes the whole sequence of draws, so the same calls in the same order yield the
    // same messages.
    WildFiller(unsigned seed, std::string ownUid) : _random(seed), _ownUid(std::move(ownUid)) {}

    // Walks the fields that the descriptor lists and leaves about three in ten unset. Records are
    // filled by calling this again one level deeper, and SetOne and AddOne stop that at depth 4,
    // so a schema whose records contain themselves still comes to an end.
    void Fill(IMessage& message, int depth = 0) {
        const auto& type = *message.GetDescriptor();
        const Reflection& reflection = *message.GetReflection();
        for (int i = 0; i < type.field_count(); ++i) {
            const FieldDescriptor& field = *type.field(i);
            if (Chance(0.3)) continue;
            if (!field.is_repeated()) {
                SetOne(message, reflection, field, depth);
                continue;
            }
            // One list in twenty gets 60 entries. Of the others, one in ten gets 12 to 48, but
            // only at depths 0 and 1, as long lists inside long lists would multiply; the rest get
            // 0 to 4.
            const int count = Chance(0.05) ? 60 : depth < 2 && Chance(0.1) ? Pick(12, 48) : Pick(0, 4);
            for (int n = 0; n < count; ++n) AddOne(message, reflection, field, depth);
        }
        if (Chance(0.2)) AddUnknownFields(*reflection.MutableUnknownFields(&message), type, depth);
    }

    /// What a careless server does to a frame now and then: a byte changed at random, a body cut short, or the bytes of
    /// a text that is not UTF-8. True when the frame was changed.
    bool Damage(std::string& frame) {
        bool damaged = false;
        // The search goes on behind each replacement, so a frame with several marks has them all
        // replaced.
        for (std::size_t at = 0; (at = frame.find(NOT_UTF8_MARK, at)) != std::string::npos; at += NOT_UTF8.size()) {
            frame.replace(at, NOT_UTF8.size(), NOT_UTF8);
            damaged = true;
        }
        // A frame without a body has no byte to change or cut, and Pick would be given an upper
        // bound of -1. The result still tells whether a mark was replaced.
        if (frame.size() <= HEADER || !Chance(0.06)) return damaged;
        std::string body = frame.substr(HEADER);
        if (Chance(0.5)) {
            body[static_cast<std::size_t>(Pick(0, static_cast<int>(body.size()) - 1))] =
                static_cast<char>(Pick(0, 255));
        } else {
            // At least one byte is lost, and the body may end up empty.
            body.resize(static_cast<std::size_t>(Pick(0, static_cast<int>(body.size()) - 1)));
        }
        // The header's length is written anew, so a cut body still makes a whole frame and the
        // frames behind it are found. It counts the two bytes of the id and the body, high byte
        // first: a body of 298 bytes gives 300, written as 1 and 44. The id is copied from the old
        // header.
        const std::size_t length = HEADER - 2 + body.size();
        frame =
            std::string{static_cast<char>(length >> 8), static_cast<char>(length & 0xff)} + frame.substr(2, 2) + body;
        return true;
    }

    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }
    // Both bounds are included, and lower must not exceed upper.
    int Pick(int lower, int upper) { return std::uniform_int_distribution(lower, upper)(_random); }
    template <class T>
    const T& Among(const std::vector<T>& values) {
        // The list must not be empty, or the upper bound would be -1.
        return values[static_cast<std::size_t>(Pick(0, static_cast<int>(values.size()) - 1))];
    }

private:
    /// The length and the id of a frame.
    static constexpr std::size_t HEADER = 4;

    /// Fields that the class does not know, of every wire type: numbers it has not given out, and now and then one
    /// of its own numbers with whatever wire type comes, as a damaged byte makes.
    void AddUnknownFields(google::protobuf::UnknownFieldSet& unknown, const google::protobuf::Descriptor& type,
                          int depth) {
        for (int n = Pick(1, 4); n > 0; --n) {
            // Numbers that the class has are stepped over, so the field is truly unknown to it.
            // One time in ten the next line but one then takes one of the class's own numbers
            // instead, so that the number fits but the wire type may not.
            int number = Pick(1, 3000);
            while (type.FindFieldByNumber(number)) ++number;
            if (type.field_count() > 0 && Chance(0.1)) number = type.field(Pick(0, type.field_count() - 1))->number();
            switch (Pick(0, 4)) {
                case 0:
                    // A negative number turns into a huge unsigned one here: -1 sets all 64 bits
                    // and takes the longest varint, ten bytes.
                    unknown.AddVarint(number, static_cast<std::uint64_t>(Integer()));
                    break;
                case 1:
                    unknown.AddFixed32(number, static_cast<std::uint32_t>(Integer()));
                    break;
                case 2:
                    unknown.AddFixed64(number, static_cast<std::uint64_t>(Integer()));
                    break;
                case 3: {
                    // Mostly up to 20 bytes, one time in twenty some thousands. The bytes are
                    // arbitrary, so they need not be text or a record.
                    std::string bytes(static_cast<std::size_t>(Chance(0.05) ? Pick(1000, 5000) : Pick(0, 20)), '\0');
                    for (char& byte : bytes) byte = static_cast<char>(Pick(0, 255));
                    unknown.AddLengthDelimited(number, bytes);
                    break;
                }
                default:
                    // A group holds unknown fields of its own. From depth 3 on nothing is added,
                    // which ends the recursion.
                    if (depth < 3) AddUnknownFields(*unknown.AddGroup(number), type, depth + 1);
            }
        }
    }

    // Seven in ten are small, 0 to 12, where counts, states and enum values are likely to be met;
    // the others come from the list of odd ones. Callers narrow the result to the width of their
    // field.
    std::int64_t Integer() {
        static const std::vector<std::int64_t> odd = {-1,
                                                      std::numeric_limits<std::int32_t>::max(),
                                                      std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int64_t>::max(),
                                                      100,
                                                      101,
                                                      200,
                                                      4555,
                                                      NOW,
                                                      NOW * 1000};
        return Chance(0.7) ? Pick(0, 12) : Among(odd);
    }

    // Seven in ten lie between -50 and 50. The odd ones include infinity and not-a-number, which
    // pass through arithmetic and make comparisons behave unlike those of ordinary numbers.
    double Real() {
        static const std::vector<double> odd = {-1,           1e9,   -1e9, std::numeric_limits<double>::infinity(),
                                                std::nan(""), 24000, 0.5,  1e-9};
        return Chance(0.7) ? std::uniform_real_distribution(-50.0, 50.0)(_random) : Among(odd);
    }

    std::string Text() {
        static const std::vector<std::string> texts = {"",
                                                       "u2",
                                                       "u9",
                                                       "nobody",
                                                       SQUARE_CODE,
                                                       TENT,
                                                       "101-03-01",
                                                       "102-02-02",
                                                       "201-01-u1",
                                                       "201-01-u2",
                                                       "01",
                                                       "-",
                                                       "--",
                                                       BENCH,
                                                       "bench-a-9",
                                                       "100",
                                                       "-1",
                                                       "1e9",
                                                       "#FF0000",
                                                       "<b>粗</b><color=red>红</color><size=200>大",
                                                       "</i>&amp;<a href='x'>点</a>",
                                                       "😀👍🏽👨‍👩‍👧",
                                                       "名字",
                                                       "{\"a\":1}",
                                                       "[1,2",
                                                       "%s%n%d"};
        // The draws come one after the other, so each share is taken from what the earlier ones
        // left: the own uid makes up about 0.97 * 0.99 * 0.15, or 14 in a hundred texts, besides
        // its chance of being in the list.
        if (Chance(0.03)) return LongText();
        if (Chance(0.01)) return std::string(NOT_UTF8_MARK);
        return Chance(0.15) ? _ownUid : Among(texts);
    }

    /// Thousands of characters, of one or several bytes each.
    std::string LongText() {
        static const std::vector<std::string> units = {"x", "名字", "😀👍🏽", "<b>粗</b>", "\n", " ", "\u3000"};
        const std::string& unit = Among(units);
        std::string text;
        // Counts copies of the unit, not bytes. A unit of 12 bytes taken 6000 times makes 72000,
        // more than the two bytes of a frame's length can tell, and WildFrame has to cope with
        // such a message.
        for (int n = Pick(1000, 6000); n > 0; --n) text += unit;
        return text;
    }

    // Reflection demands the setter that fits the field's type in C++ and ends the program on a
    // wrong one, hence the long switch. It is for single fields; repeated ones go through AddOne.
    void SetOne(IMessage& message, const Reflection& reflection, const FieldDescriptor& field, int depth) {
        switch (field.cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                // Narrowing keeps the low 32 bits, so the largest 64-bit number arrives as -1.
                reflection.SetInt32(&message, &field, static_cast<std::int32_t>(Integer()));
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                reflection.SetInt64(&message, &field, Integer());
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                reflection.SetUInt32(&message, &field, static_cast<std::uint32_t>(Integer()));
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                reflection.SetUInt64(&message, &field, static_cast<std::uint64_t>(Integer()));
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                reflection.SetDouble(&message, &field, Real());
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                reflection.SetFloat(&message, &field, static_cast<float>(Real()));
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                reflection.SetBool(&message, &field, Chance(0.5));
                break;
            case FieldDescriptor::CPPTYPE_ENUM:
                // The number need not be one that the enum names.
                reflection.SetEnumValue(&message, &field, static_cast<int>(Integer()));
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                // Fields of raw bytes come here too, since they share the C++ type of strings.
                reflection.SetString(&message, &field, Text());
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                // At depth 4 the record is not even created, so it stays absent rather than empty.
                if (depth < 4) Fill(*reflection.MutableMessage(&message, &field), depth + 1);
                break;
        }
    }

    // Appends one entry to a repeated field, for which the single setters of SetOne are not
    // allowed. Fill calls it once for each entry.
    void AddOne(IMessage& message, const Reflection& reflection, const FieldDescriptor& field, int depth) {
        switch (field.cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                reflection.AddInt32(&message, &field, static_cast<std::int32_t>(Integer()));
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                reflection.AddInt64(&message, &field, Integer());
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                reflection.AddUInt32(&message, &field, static_cast<std::uint32_t>(Integer()));
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                reflection.AddUInt64(&message, &field, static_cast<std::uint64_t>(Integer()));
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                reflection.AddDouble(&message, &field, Real());
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                reflection.AddFloat(&message, &field, static_cast<float>(Real()));
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                reflection.AddBool(&message, &field, Chance(0.5));
                break;
            case FieldDescriptor::CPPTYPE_ENUM:
                reflection.AddEnumValue(&message, &field, static_cast<int>(Integer()));
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                reflection.AddString(&message, &field, Text());
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                // At depth 4 nothing is appended, so a list of records stays empty there whatever
                // count was drawn.
                if (depth < 4) Fill(*reflection.AddMessage(&message, &field), depth + 1);
                break;
        }
    }

    std::mt19937 _random;
    std::string _ownUid;
};

/// Every class that the schema numbers.
std::vector<const IMessage*> EveryMessageClass() {
    std::vector<const IMessage*> classes;
    const auto& ids = *msg::MsgType_descriptor();
    for (int i = 0; i < ids.value_count(); ++i) {
        // Ids without a class of their own are left out. The pointers are prototypes: the callers
        // make new messages from them and do not own them.
        if (const IMessage* type = Proto::GetProtoType(ids.value(i)->number())) classes.push_back(type);
    }
    return classes;
}

using Opener = std::function<void(UIRoot&)>;
template <class Panel>
Opener Toggle(PanelData data = {}) {
    // Looks at the panel's state at the moment of the call, so the same opener opens and closes by
    // turns. The data is held by copy and matters only when the panel is shown.
    return [data](UIRoot& ui) { ui.GetTargetPanelIsOpen<Panel>() ? ui.Hide<Panel>() : ui.Show<Panel>(data); };
}

/// Asks for a change of space, which the wild answers lead on or astray.
Opener GoTo(std::string colmar, std::string town, std::string space) {
    // The strings are captured by copy, because the opener is called long after GoTo has returned.
    return [=](UIRoot&) {
        Vantoro::Init().Event->FireNow(GoToSpaceCommand{.colmarID = colmar, .townId = town, .spaceId = space});
    };
}

/// The screens that a user can open in any space, with the data that their callers give them.
std::vector<Opener> SpaceScreens() {
    auto star = std::make_shared<msg::StarDSV>();
    star->set_uid("u2");
    star->mutable_base()->set_nickname("星星");
    // Two friends, of whom only the first gets a uid; the second stays an empty record.
    auto friends = std::make_shared<std::vector<msg::friendPlayer>>(2);
    friends->front().mutable_base()->set_uid("u2");
    auto team = std::make_shared<FootBallFieldCom::Team>();
    for (const auto* uid : {"u1", "u2"}) {
        auto player = std::make_shared<FootBallFileldTeamInfo>(FootBallFileldTeamInfo{.IsRed = *uid == '2'});
        player->BasePlayer.set_uid(uid);
        (*team)[uid] = player;
    }
    // Some panels are listed more than once with different data. Their entries share one open
    // state, so an entry may close what another has opened, and the new data is then shown at a
    // later turn. The records built above are held by shared pointers and outlive this function
    // with the openers.
    return {
        Toggle<class CommentBoardPanel>(),
        Toggle<class CelebrityPanel>(),
        Toggle<class CelebrityInfoPanel>({{"curStarDSV", StarRecord(star)}, {"state", 1}}),
        Toggle<class CelebrityApplyStarPanel>(),
        Toggle<class MapPanel>(),
        Toggle<class FriendListPanel>({{"IsShowAllFriend", true}}),
        Toggle<class FriendListPanel>(
            {{"IsShowAllFriend", false}, {"Location", std::string("广场")}, {"Players", friends}}),
        Toggle<class MinePanel>(),
        Toggle<class MotifyAccountPanel>({{"MotifyType", std::string("MotifyName")}}),
        Toggle<class MotifyAccountPanel>({{"MotifyType", std::string("MotifyDesc")}}),
        Toggle<class ChoicePlayerModelPanel>({{"SwitchPlayerModel", true}}),
        Toggle<class ChoiceSquarePanel>(),
        Toggle<class HireTentPanel>(),
        Toggle<class SettingPanel>(),
        Toggle<class AboutUsPanel>(),
        Toggle<class DeleteAccountPanel>(),
        Toggle<class BuglyPanel>(),
        Toggle<class BuglyPanel>({{"isReport", true}, {"banUID", std::string("u2")}}),
        Toggle<class CommandPanel>({{"UID", std::string("u2")}}),
        Toggle<class CommandPanel>({{"UID", std::string("nobody")}}),
        Toggle<class PunishPanel>({{"Uid", std::string("u2")}, {"UserName", std::string("阿u2")}}),
        Toggle<class KickCharacterPanel>({{"TargetNetID", std::string("u2")}}),
        Toggle<class EditTentPanel>({{"TentID", std::string(TENT)}}),
        Toggle<class SettingTentNamePanel>(),
        Toggle<class EndHireTentPanel>(),
        Toggle<class EnterTentHintPanel>({{"HireInfo", HireTentEvent{.hireTentNetID = TENT, .Tname = "星星营地"}}}),
        Toggle<class MoodMsgInputPanel>(),
        Toggle<class BubbleMsgInputPanel>(),
        Toggle<class PlayerChatSystem>(),
        Toggle<class InteractionHintPanel>(
            {{"yesAct", Action{}}, {"closeAct", Action{}}, {"showText", std::string("站起?")}}),
        Toggle<class PlayerInteractionPanel>(
            {{"ObjectPos", Vec3(1, 0, 1)}, {"InteractionObj", InteractionObj::FootBall}}),
        Toggle<class PlayerInteractionPanel>(
            {{"ObjectPos", Vec3(1, 0, 1)}, {"InteractionObj", InteractionObj::Celebrity}}),
        Toggle<class ConfirmFootBallPanel>({{"teamData", team}}),
        Toggle<class FootBallChatPanel>({{"PlayerInfo", team}, {"Groundid", std::string("ground-1")}}),
        Toggle<class ChangeEffectPanel>(),
        Toggle<class GameBackgroundPanel>(),
        Toggle<class DebugPanel>(),
        Toggle<class UserGuidePanel>(),
        Toggle<class GamePanel>({{"NeedMap", true}}),
        Toggle<class GamePanel>(),
        GoTo("101", "02", "02"),
        GoTo("101", "03", "03"),
        GoTo("201", "01", "u1"),
        GoTo("101", "04", "5"),
        GoTo("999", "09", "x"),
    };
}

/// The screens of the boot, before the user has signed in.
std::vector<Opener> BootScreens() {
    // Unlike in the list for the spaces, no entry here asks for a change of space.
    return {
        Toggle<class LauncherUI>(),
        Toggle<class PrivacyPanel>({{"OnYesAction", Action{}}}),
        Toggle<class AgreementPanel>({{"AgreementType", AgreementPanel::AgreementType::PrivacyAgreement}}),
        Toggle<class AgreementPanel>({{"AgreementType", AgreementPanel::AgreementType::ServiceAgreement}}),
        Toggle<class UpdateVersionPanel>({{"LaunchConfig", LaunchConfig{}}}),
        Toggle<class LoginPanel>(),
        Toggle<class VerificationCodePanel>(),
        Toggle<class PwdLoginPanel>(),
        Toggle<class RealNameConfirmPanel>({{"RealNameSuc", Action{}}}),
        Toggle<class RealNamePanel>({{"RealNameSuc", Action{}}}),
        Toggle<class ChoicePlayerModelPanel>(),
        Toggle<class UserGuidePanel>(),
    };
}

/// Sends wild messages for as long as the settings say, on whatever the client shows, and opens or closes one of the
/// screens now and then. The frames come one to a write, several to a write, or split over writes with frames of the
/// client between them.
template <class Base>
class Wild : public Base {
protected:
    using Base::Base;

    // Each round writes one burst of frames and may then run game time, toggle a screen or answer
    // a request. The rounds go on until the time is up, and the balance of frames is drawn at the
    // end.
    void SendWildMessages(const std::vector<Opener>& screens) {
        const unsigned seed = EnvironmentNumber("VANTORO_WILD_SEED", 5),
                       seconds = EnvironmentNumber("VANTORO_WILD_SECONDS", 20);
        SCOPED_TRACE("seed " + std::to_string(seed));
        WildFiller wild(seed, Base::UID);
        const auto classes = EveryMessageClass();
        // With few classes found, the run would pass while testing next to nothing.
        ASSERT_GT(classes.size(), 50u);
        const Scope listening;
        std::vector<UnListen> releases;
        for (const IMessage* type : classes) {
            // One listener for each class, all raising the same counter: this is how a delivered
            // frame is known to have been heard.
            releases.push_back(Base::Root().Net->ListenMessage(
                type->GetDescriptor(), {&listening, [this](const IMessage&) { ++_counts.heard; }}));
        }
        // Real time, not game time. The number of rounds therefore depends on the machine, even
        // with the same seed.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (!IsConnected()) Reconnect();
            std::string bytes;
            // One burst in five joins 2 to 6 frames into a single run of bytes. A frame that could
            // not be encoded adds nothing, so the run may be empty, which is checked before the
            // write.
            for (int n = wild.Chance(0.2) ? wild.Pick(2, 6) : 1; n > 0; --n) bytes += WildFrame(wild, classes);
            if (wild.Chance(0.1)) {
                SendSplit(wild, bytes);
            } else if (!bytes.empty() && this->peer.SendBytesIfConnected(bytes)) {
                ++_counts.writes;
            }
            // Game time runs once each time the count passes a multiple of 8: going from 7 to 12
            // changes 0 to 1 and advances once. A burst has at most 6 frames, so no multiple is
            // jumped over.
            if (_counts.sent / 8 != _advancedAt) {
                _advancedAt = _counts.sent / 8;
                this->Advance(0.05f);
            }
            if (wild.Chance(0.01)) wild.Among(screens)(*Base::Root().UIRoot);
            if (wild.Chance(0.05) && IsConnected()) AnswerWildly(wild);
            CountParseFailures();
        }
        this->Advance(0.5f);
        // On one connection that lasted, every frame is heard: delivered, or reported as not parsed.
        if (this->peer.ConnectionCount() == 1 && IsConnected()) {
            EXPECT_TRUE(this->WaitFor([&] {
                // Counted inside the wait, as failures may still be logged while it lasts.
                CountParseFailures();
                return _counts.heard + _counts.parseFailures == _counts.sent + _counts.answers;
            }));
        }
        CountParseFailures();
        for (const auto& release : releases) release();
        Report(seed, seconds);
        // Holds after reconnects too, where the exact sum is not checked.
        EXPECT_GT(_counts.heard, 0);
    }

private:
    // Frames and answers are counted apart when sent, but together in heard, parseFailures and
    // damaged. A frame enters sent when it is built, an answer enters answers once it is written,
    // and writes leaves the answers out.
    struct Counts {
        int sent = 0;
        int writes = 0;
        int splits = 0;
        int damaged = 0;
        int heard = 0;
        int parseFailures = 0;
        int answers = 0;
    };

    // Asks both ends, as one may notice a loss before the other.
    bool IsConnected() { return this->peer.IsConnected() && Base::Root().Net->IsConnect(); }

    /// Once the client has taken in the loss: a fatal status restarts it, and the restart would close a connection
    /// made before it.
    void Reconnect() {
        this->Advance(0.1f);
        this->Connect();
    }

    /// A message of a class at random, filled at random, mostly with a successful status so that the client goes on
    /// listening; now and then damaged. Empty when no frame can hold it, which no server could send either.
    std::string WildFrame(WildFiller& wild, const std::vector<const IMessage*>& classes) {
        const std::unique_ptr<IMessage> message(wild.Among(classes)->New());
        wild.Fill(*message);
        // Where the class has a status, about 81 in a hundred are set to success and 9 get a code
        // from the list, which may be success as well; the remaining 10 keep what Fill gave them.
        if (msg::CodeMsg* status = Proto::MutableCodeMsg(*message); status && wild.Chance(0.9)) {
            status->set_code(wild.Chance(0.9) ? STATUS_OK : wild.Among(std::vector{0, 500, 4404, 4555}));
        }
        auto frame = EncodeFrame(*message);
        // Returns before counting, so that a message which was not sent does not upset the final
        // sum.
        if (!frame) return {};
        if (wild.Damage(*frame)) ++_counts.damaged;
        ++_counts.sent;
        return *frame;
    }

    /// In two to four writes, with a frame or two of the client between them. What is left once the client has gone is
    /// not sent: its next connection starts afresh.
    void SendSplit(WildFiller& wild, std::string_view bytes) {
        if (!bytes.empty()) ++_counts.splits;
        for (int parts = wild.Pick(2, 4); !bytes.empty(); --parts) {
            // A piece other than the last may already take all that is left, which ends the loop
            // early: with three parts, 100 bytes may go as 40 and 60. The last part takes the
            // whole rest, so nothing remains unsent on a lasting connection.
            const std::size_t size =
                parts > 1 ? static_cast<std::size_t>(wild.Pick(1, static_cast<int>(bytes.size()))) : bytes.size();
            if (!this->peer.SendBytesIfConnected(bytes.substr(0, size))) return;
            ++_counts.writes;
            bytes.remove_prefix(size);
            // One or two frames at 60 a second, in which the client meets an unfinished frame.
            this->Advance(static_cast<float>(wild.Pick(1, 2)) / 60);
            if (!IsConnected()) return;
        }
    }

    /// Frames that the client could not read as a message of their class, as it logs them.
    void CountParseFailures() {
        // Takes all errors out of the log; those of other kinds are dropped without being counted.
        for (const auto& error : this->log.TakeErrors()) {
            // The text has to match the client's log line. If that line changed, frames not parsed
            // would be missing from the final sum.
            if (error.find("内容解析失败") != std::string::npos) ++_counts.parseFailures;
        }
    }

    void Report(unsigned seed, unsigned seconds) {
        const int connections = this->peer.ConnectionCount();
        this->RecordProperty("frames", _counts.sent);
        this->RecordProperty("heard", _counts.heard);
        this->RecordProperty("connections", connections);
        this->RecordProperty("parseFailures", _counts.parseFailures);
        this->RecordProperty("damaged", _counts.damaged);
        this->RecordProperty("answers", _counts.answers);
        // The first number after "heard" is the sum of delivered and not parsed, whereas the
        // property of that name holds the delivered ones alone.
        std::cout << fmt::format(
            "seed {}, {} s: {} frames and {} answers sent in {} writes ({} split), {} of them damaged; {} heard: {} "
            "delivered, {} not parsed; {} connections\n",
            seed, seconds, _counts.sent, _counts.answers, _counts.writes, _counts.splits, _counts.damaged,
            _counts.heard + _counts.parseFailures, _counts.heard, _counts.parseFailures, connections);
    }

    /// Answers the newest request that the client has sent since the last answer, with its serial and a wild reply of
    /// its class, so that the steps which wait for a reply go on, or go wrong.
    void AnswerWildly(WildFiller& wild) {
        const std::string bytes = this->peer.ReceivedBytes();
        // Bytes of an earlier connection that are gone from the peer start the count afresh.
        if (bytes.size() < _readUpTo) _readUpTo = 0;
        std::string_view unread = std::string_view(bytes).substr(_readUpTo);
        // The mark moves to the very end, even if the last frame there is incomplete. The cutter
        // is a member for that reason: it is the same object at the next call, which passes on
        // only the new bytes.
        _readUpTo = bytes.size();
        std::optional<std::pair<int, std::string>> newest;
        while (const auto frame = _cutter.Next(unread)) {
            // Each frame with an id replaces the one before, so older requests stay without an
            // answer.
            if (frame->id) newest.emplace(*frame->id, std::string(frame->body));
        }
        if (!newest) return;
        const IMessage* requestType = Proto::GetProtoType(newest->first);
        // The id of a reply is that of its request plus one.
        const IMessage* replyType = Proto::GetProtoType(newest->first + 1);
        if (!requestType || !replyType) return;
        const std::unique_ptr<IMessage> request(requestType->New());
        const std::unique_ptr<IMessage> reply(replyType->New());
        msg::CodeMsg* status = Proto::MutableCodeMsg(*reply);
        // The serial is read from the request's header and goes back in the reply's status, so
        // without either there is no answer to give.
        if (!request->ParseFromString(newest->second) || !Proto::GetReq(*request) || !status) return;
        // Three replies in ten carry nothing but their serial and status.
        if (wild.Chance(0.7)) wild.Fill(*reply);
        // Set after the filling, which would otherwise overwrite it with a random serial, and the
        // reply would not belong to the request.
        status->set_mid(Proto::GetReq(*request)->mid());
        status->set_code(wild.Chance(0.8) ? STATUS_OK : wild.Among(std::vector{0, 500, 4404, 4555}));
        if (auto frame = EncodeFrame(*reply)) {
            if (wild.Damage(*frame)) ++_counts.damaged;
            if (this->peer.SendBytesIfConnected(*frame)) ++_counts.answers;
        }
    }

    FrameCutter _cutter;
    // How many of the peer's received bytes have already gone to the cutter.
    std::size_t _readUpTo = 0;
    // The number of full eights of sent frames at the last advance.
    int _advancedAt = 0;
    Counts _counts;
};

using WildServerTest = Wild<InTheSquareTest>;

TEST_F(WildServerTest, MessagesOfEveryClassFilledAtRandomBreakNothing) {
    SendWildMessages(SpaceScreens());
}

/// Where the client stands while the messages come: the launcher before anyone has signed in, or a real space.
struct Place {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    // Empty for the launcher; the fixture and the choice of screens both go by this.
    std::string code;
    SceneState state;

    friend void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }
};

class WildServerElsewhereTest : public Wild<SpaceChangeTest>, public testing::WithParamInterface<Place> {
protected:
    WildServerElsewhereTest() : Wild<SpaceChangeTest>(RealSpaceStates) {
        const Place& place = GetParam();
        // For the launcher the account is cleared and no space is entered, so the messages meet a
        // client without a user.
        if (place.code.empty()) {
            AccountManager::Instance().AccountInfo.Clear();
            return;
        }
        SceneStateTool::MsgEnterScenceReq(place.code);
        Enter(place.code, place.state);
        AppearInSpace({Player(UID)});
        Advance(1);
        // What building the space has logged is discarded, so the run starts with an empty log.
        log.TakeErrors();
    }
};

TEST_P(WildServerElsewhereTest, MessagesOfEveryClassFilledAtRandomBreakNothing) {
    // The same test of the code as in the constructor, so the screens fit the place where the
    // client stands.
    SendWildMessages(GetParam().code.empty() ? BootScreens() : SpaceScreens());
}

INSTANTIATE_TEST_SUITE_P(, WildServerElsewhereTest,
                         testing::Values(Place{"Launcher", "", SceneState::LauncherState},
                                         Place{"Home", HOME, SceneState::HomeState},
                                         Place{"CoffeeShop", COFFEE_SHOP, SceneState::CoffeeShopState},
                                         Place{"Tent", TENT, SceneState::TentInsideState}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vantoro
