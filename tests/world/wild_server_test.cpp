#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

#include "protocol/frame.h"
#include "protocol/proto.h"
#include "world/square_fixture.h"

namespace vantoro {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

/// Fills messages at random with what a server might say, and with what no server should: absent records, unknown
/// and own uids, codes of spaces and props, huge and negative numbers, markup and long text.
class WildFiller {
public:
    WildFiller(unsigned seed, std::string ownUid) : _random(seed), _ownUid(std::move(ownUid)) {}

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
            const int count = Chance(0.05) ? 60 : Pick(0, 4);
            for (int n = 0; n < count; ++n) AddOne(message, reflection, field, depth);
        }
    }

    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }
    int Pick(int lower, int upper) { return std::uniform_int_distribution(lower, upper)(_random); }
    template <class T>
    const T& Among(const std::vector<T>& values) {
        return values[static_cast<std::size_t>(Pick(0, static_cast<int>(values.size()) - 1))];
    }

private:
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
        if (Chance(0.03)) return std::string(static_cast<std::size_t>(Pick(1000, 20000)), 'x');
        return Chance(0.15) ? _ownUid : Among(texts);
    }

    void SetOne(IMessage& message, const Reflection& reflection, const FieldDescriptor& field, int depth) {
        switch (field.cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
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
                reflection.SetEnumValue(&message, &field, static_cast<int>(Integer()));
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                reflection.SetString(&message, &field, Text());
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                if (depth < 4) Fill(*reflection.MutableMessage(&message, &field), depth + 1);
                break;
        }
    }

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
        if (const IMessage* type = Proto::GetProtoType(ids.value(i)->number())) classes.push_back(type);
    }
    return classes;
}

/// From the environment, for a longer or another run: VANTORO_WILD_SECONDS and VANTORO_WILD_SEED.
unsigned Setting(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

using Opener = std::function<void(UIRoot&)>;
template <class Panel>
Opener Toggle(PanelData data = {}) {
    return [data](UIRoot& ui) { ui.GetTargetPanelIsOpen<Panel>() ? ui.Hide<Panel>() : ui.Show<Panel>(data); };
}

using WildServerTest = InTheSquareTest;

TEST_F(WildServerTest, MessagesOfEveryClassFilledAtRandomBreakNothing) {
    const unsigned seed = Setting("VANTORO_WILD_SEED", 5), seconds = Setting("VANTORO_WILD_SECONDS", 20);
    SCOPED_TRACE("seed " + std::to_string(seed));
    WildFiller wild(seed, UID);
    const auto classes = EveryMessageClass();
    ASSERT_GT(classes.size(), 50u);
    const std::vector<Opener> screens = {
        Toggle<class CommentBoardPanel>(),
        Toggle<class CelebrityPanel>(),
        Toggle<class MapPanel>(),
        Toggle<class FriendListPanel>({{"IsShowAllFriend", true}}),
        Toggle<class MinePanel>(),
        Toggle<class ChoiceSquarePanel>(),
        Toggle<class HireTentPanel>(),
        Toggle<class SettingPanel>(),
        Toggle<class CommandPanel>({{"UID", std::string("u2")}}),
        Toggle<class EditTentPanel>({{"TentID", std::string(TENT)}}),
        Toggle<class SettingTentNamePanel>(),
        Toggle<class CelebrityApplyStarPanel>(),
        Toggle<class GamePanel>({{"NeedMap", true}}),
    };

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int sent = 0;
    while (std::chrono::steady_clock::now() < end) {
        const std::unique_ptr<IMessage> message(wild.Among(classes)->New());
        wild.Fill(*message);
        if (msg::CodeMsg* status = Proto::MutableCodeMsg(*message); status && wild.Chance(0.7)) {
            status->set_code(wild.Chance(0.8) ? STATUS_OK : wild.Among(std::vector{0, 500, 4404, 4555}));
        }
        if (!peer.IsConnected() || !Root().Net->IsConnect()) Connect();
        // One that no frame can hold could not come from a server either.
        const auto frame = EncodeFrame(*message);
        if (!frame) continue;
        peer.SendBytes(*frame);
        ++sent;
        if (sent % 8 == 0) Advance(0.05f);
        if (wild.Chance(0.01)) wild.Among(screens)(*Root().UIRoot);
        log.TakeErrors();
    }
    Advance(0.5f);
    log.TakeErrors();
    RecordProperty("messages", sent);
    EXPECT_GT(sent, 0);
}

}  // namespace
}  // namespace vantoro
