/*
 * Joins the launched client to the scripted peer, and turns a wait that runs out into an exception
 * that names what did not come.
 */
#include "support/connected_test.h"

#include "framework/core/app_const.h"

namespace vantoro {

ConnectedTest::ConnectedTest(Content content, Mode mode, Start start) : ClientTest(content, mode, start) {
    if (start == Start::Now) Connect();
}

void ConnectedTest::Connect() {
    Root().GetSignedInUser = [] { return Vantoro::SignedInUser{.uid = UID}; };
    AppConst::ChangeNetAddr(ScriptedPeer::HOST, peer.Port());
    Root().Net->Contect2Server(nullptr);
    Await("the connection", [&] { return Root().Net->IsConnect() && peer.IsConnected(); });
    engine->Frame(0);
}

std::vector<std::string> ConnectedTest::AwaitLoss() {
    Await("the loss of the connection", [] { return !Root().Net->IsConnect(); });
    // This frame comes before `TakeErrors`, so that errors logged in it are taken too; one left
    // behind would fail the test at its end.
    engine->Frame(0);
    return log.TakeErrors();
}

void ConnectedTest::Await(const std::string& what, const std::function<bool()>& done) {
    if (!WaitFor(done)) throw std::runtime_error("waited in vain for " + what);
}

}  // namespace vantoro
