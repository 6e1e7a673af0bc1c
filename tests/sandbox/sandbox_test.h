#pragma once

#include <stdexcept>

#include <gmock/gmock.h>

#include "sandbox/sandbox.h"
#include "support/plain_socket.h"
#include "support/temp_folder.h"

namespace vantoro::sandbox {

using namespace testing;

/// The autumn square, where the tests meet unless they look at residents: the residents walk the spring square.
inline constexpr char SQUARE[] = "102-02-02";
/// The spring square's coffee shop.
inline constexpr char COFFEE[] = "101-03-03";

/// The barest client of the game server. Every call blocks.
class GameClient {
public:
    explicit GameClient(int port) : socket(PlainSocket::Connect(port)) {}

    std::unique_ptr<IMessage> NextOfAnyClass() {
        const auto frame = NextFrame();
        if (!frame) throw std::runtime_error("the connection has ended");
        std::unique_ptr<IMessage> message(Proto::GetProtoType(frame->id.value())->New());
        EXPECT_TRUE(message->ParseFromString(std::string(frame->body)));
        return message;
    }

    /// Throws when the next message is of another class.
    template <class T>
    T Next() {
        const auto message = NextOfAnyClass();
        if (const auto* wanted = dynamic_cast<const T*>(message.get())) return *wanted;
        throw std::runtime_error("got " + message->GetTypeName() + " in place of " + T().GetTypeName());
    }

    template <class Resp>
    Resp Ask(const IMessage& request) {
        socket.Write(EncodeFrame(request).value());
        return Next<Resp>();
    }

    /// The next message of that class, past any others.
    template <class T>
    T NextPast() {
        for (;;) {
            const auto message = NextOfAnyClass();
            if (const auto* wanted = dynamic_cast<const T*>(message.get())) return *wanted;
        }
    }

    /// The reply, past whatever pushes come before it.
    template <class Resp>
    Resp AskPast(const IMessage& request) {
        socket.Write(EncodeFrame(request).value());
        return NextPast<Resp>();
    }

    /// All that the sandbox had sent before it answers a harmless request: coming back to the foreground, which
    /// changes nothing for a user who never left it.
    std::vector<std::unique_ptr<IMessage>> Drain() {
        socket.Write(*EncodeFrame(msg::MsgChangeBGReq()));
        std::vector<std::unique_ptr<IMessage>> messages;
        for (auto message = NextOfAnyClass(); !dynamic_cast<msg::MsgChangeBGResp*>(message.get());
             message = NextOfAnyClass()) {
            messages.push_back(std::move(message));
        }
        return messages;
    }

    /// The connection ends with nothing more said.
    bool Ends() { return !NextFrame(); }

    PlainSocket socket;

private:
    std::optional<Frame> NextFrame() {
        for (;;) {
            std::string_view unread = std::string_view(_read).substr(_taken);
            const auto frame = _cutter.Next(unread);
            _taken = _read.size() - unread.size();
            if (frame) return frame;
            _read = socket.Read();
            _taken = 0;
            if (_read.empty()) return std::nullopt;
        }
    }

    FrameCutter _cutter;
    std::string _read;
    std::size_t _taken = 0;
};

/// A sandbox in this process.
class SandboxTest : public Test {
protected:
    std::string Passport(const std::string& uid) {
        msg::basePlayer profile;
        profile.set_uid(uid);
        return sandbox.IssuePassport(profile);
    }

    /// A ping or a connect request.
    template <class T>
    static T Signed(const std::string& passport) {
        T message;
        message.set_sign(passport);
        return message;
    }

    /// A client that has shaken hands and read all that comes with it.
    GameClient SignIn(const std::string& uid) {
        GameClient client(sandbox.GamePort());
        EXPECT_EQ(client.Ask<msg::MsgConnectResp>(Signed<msg::MsgConnectReq>(Passport(uid))).codemsg().code(), 200);
        client.Next<msg::MsgServerPush>();
        if (DynamicConfig().ByteSizeLong() > 0) client.Next<msg::MsgDynamicConfigPush>();
        return client;
    }

    /// Shown in the space, with what came of it read.
    GameClient In(const std::string& uid, const std::string& space) {
        GameClient client = SignIn(uid);
        msg::MsgEnterScenceReq enter;
        enter.set_forward(space);
        EXPECT_EQ(client.Ask<msg::MsgEnterScenceResp>(enter).codemsg().code(), 200);
        EXPECT_EQ(client.Ask<msg::MsgSceneReadyResp>(msg::MsgSceneReadyReq()).codemsg().code(), 200);
        Drain(client);
        return client;
    }

    /// The reply, past whatever pushes come before it.
    template <class Resp>
    static Resp Answer(GameClient& client, const IMessage& request) {
        return client.AskPast<Resp>(request);
    }

    /// The code of the reply to a harmless request. It also shows that no push was waiting.
    static int Probe(GameClient& client) {
        return client.Ask<msg::MsgChangeBGResp>(msg::MsgChangeBGReq()).codemsg().code();
    }

    static std::vector<std::unique_ptr<IMessage>> Drain(GameClient& client) { return client.Drain(); }

    template <class T>
    static std::vector<T> DrainOf(GameClient& client) {
        std::vector<T> wanted;
        for (const auto& message : Drain(client)) {
            const auto* push = dynamic_cast<const T*>(message.get());
            if (!push) throw std::runtime_error("got " + message->GetTypeName() + " in place of " + T().GetTypeName());
            wanted.push_back(*push);
        }
        return wanted;
    }

    TempFolder folder;
    /// Too long for the address of a Unix socket.
    const std::filesystem::path stateDir = folder / std::string(120, 's');
    Sandbox sandbox{{.stateDir = stateDir}};
};

}  // namespace vantoro::sandbox
