/*
 * Runs the client with its script runtime and drives it from both sides: through server messages,
 * taps and passing frames, and through Lua chunks compiled into the same interpreter.
 * SampleScriptTest starts the sample content on a scripted server, ScriptPanelsTest adds its own
 * panels to that, and ScriptLoadingTest writes a script into the packaged folder before it
 * launches the client. Results come back as visible text, logged errors, or lists that the script
 * keeps in globals. Many effects need frames or time to pass, so the order of Advance, Frames and
 * the checks matters.
 */
#include <lua.hpp>

#include "engine/io/files.h"
#include "ops/scripthost/script_runtime_manager.h"
#include "ops/scripthost/script_ui_manager.h"
#include "protocol/base.pb.h"
#include "support/connected_test.h"

namespace vantoro {
namespace {

constexpr char SCREEN[] = "ui/ScriptProbe.ui.json";

// Looks the interpreter up at each call rather than keeping a reference, so it follows
// ScriptRuntimeManager::Appdomain across the launches in ScriptLoadingTest. The pointer must be
// set by then.
ScriptDomain& Domain() {
    return *ScriptRuntimeManager::Appdomain;
}

/// Runs more script code in the client's interpreter.
void RunScript(const std::string& source) {
    ASSERT_EQ(Domain().Compile(source, "test"), std::nullopt);
    ASSERT_EQ(Domain().Run(), std::nullopt);
}

/// The sample's script, on a scripted server. It opens its screen when the server pushes a notice.
class SampleScriptTest : public ConnectedTest {
protected:
    // The client is brought up in the constructor, so the constructor of ScriptPanelsTest can
    // already run script in it.
    SampleScriptTest() : ConnectedTest(Content::Sample) {
        CopyBundles();
        StartResources();
        Frames();
    }

    void Notice(const std::string& text) {
        msg::MsgNoticePush notice;
        notice.set_triggerstring(text);
        Deliver(notice);
    }
};

TEST_F(SampleScriptTest, ItsScreenWaitsAsksTheServerAndShowsTheReply) {
    Notice("你好");
    EXPECT_FALSE(user.Sees("你好呀"));
    Notice("看看人数");
    EXPECT_TRUE(user.Sees("你好呀"));
    EXPECT_TRUE(user.Sees("点一下按钮"));

    user.Tap("ask");
    EXPECT_TRUE(user.Sees("稍等一下…"));
    Advance(1.1f);
    const auto request = NextRequest<msg::MsgIslandOnlineNumReq>();
    EXPECT_THAT(request.island(), ElementsAre("101"));
    EXPECT_EQ(request.req().uid(), UID);
    // The reply uses the island key that was asked for, "101", and its 7 is the number that the
    // screen then shows.
    msg::MsgIslandOnlineNumResp reply;
    (*reply.mutable_onlinenum())["101"] = 7;
    Reply(request, reply);
    Frames();
    EXPECT_TRUE(user.Sees("广场上有 7 人"));

    user.Tap("close");
    EXPECT_FALSE(user.Sees("你好呀"));
    EXPECT_FALSE(Root().ScriptUIManager->GetTargetPanelIsOpen("CountPanel"));
}

TEST_F(SampleScriptTest, AFailedReplyAndAScreenThatIsOpenAlready) {
    Notice("看看人数");
    Notice("看看人数");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("禁止加载重复的Panel:CountPanel")));
    EXPECT_THAT(Root().ScriptUIManager->LayerOf(UITypes::PopUp).Children(), SizeIs(1));

    user.Tap("ask");
    Advance(1.1f);
    Reply(NextRequest<msg::MsgIslandOnlineNumReq>(), msg::MsgIslandOnlineNumResp(), 500);
    Frames();
    EXPECT_TRUE(user.Sees("没问到"));
}

/// The texts in the script's global list `name`.
std::vector<std::string> ScriptList(const char* name) {
    std::vector<std::string> texts;
    auto* state = Domain().State();
    lua_getglobal(state, name);
    // `name` has to be a table, as lua_rawgeti does not check. The loop stops at the first entry
    // that is not a string and leaves it on the stack above the table, hence the pop of two below.
    for (lua_Integer i = 1; lua_rawgeti(state, -1, i) == LUA_TSTRING; ++i) {
        texts.emplace_back(lua_tostring(state, -1));
        lua_pop(state, 1);
    }
    lua_pop(state, 2);
    return texts;
}

TEST_F(SampleScriptTest, AScriptObjectRunsAsARoutineUntilItEndsFailsOrIsStopped) {
    // Three steps: a wait of a second after the first, of a frame after the second; the end after the third.
    RunScript(R"(
        steps = {}
        local Counter = Class("T.Counter", IEnumerator)
        function Counter:MoveNext()
            self.step = (self.step or 0) + 1
            steps[#steps + 1] = self.name .. self.step
            if self.fails and self.step == 2 then error("no step " .. self.step) end
            return self.step < 3
        end
        function Counter:get_Current() return self.step == 1 and WaitForSeconds(1) or nil end
        local routines = Vantoro.Init().ScriptRuntimeManager.ScriptRoutine
        function start(name, fails)
            local counter = Counter()
            counter.name, counter.fails = name, fails
            return routines:StartScriptRoutine(counter)
        end
        stopped = start("s")
        start("a")
        start("f", true)
        collectgarbage()
    )");
    // No frame has passed since the start: the first step runs within StartScriptRoutine itself.
    EXPECT_THAT(ScriptList("steps"), ElementsAre("s1", "a1", "f1"));
    RunScript("Vantoro.Init().ScriptRuntimeManager.ScriptRoutine:StopScriptRoutine(stopped)");
    // Half a second is short of the one-second wait, so no routine has moved on.
    Advance(0.5f);
    EXPECT_THAT(ScriptList("steps"), SizeIs(3));

    // With 1.1 seconds in total the wait is over. "a" takes steps 2 and 3, the third returning
    // false; "f" fails at 2 and takes no third; "s" was stopped after 1.
    Advance(0.6f);
    Frames(3);
    EXPECT_THAT(ScriptList("steps"), ElementsAre("s1", "a1", "f1", "a2", "f2", "a3"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("no step 2"), HasSubstr("stack traceback"))));

    // A plain table is neither a function nor an IEnumerator, so the call raises an error, which
    // Run returns as text.
    ASSERT_EQ(Domain().Compile("Vantoro.Init().ScriptRuntimeManager.ScriptRoutine:StartScriptRoutine({})", "test"),
              std::nullopt);
    EXPECT_THAT(Domain().Run(), Optional(HasSubstr("function or IEnumerator expected")));
}

/// The client with a script of the test's own in its packaged folder.
class ScriptLoadingTest : public ClientTest {
protected:
    ScriptLoadingTest() : ClientTest(Content::Sample, Mode::Headless, Start::ByTheTest) {}

    // std::nullopt leaves a file out, while an empty text writes an empty one. The folder is
    // removed first so that nothing of the previous case remains.
    void Package(const std::optional<std::string>& image, const std::optional<std::string>& symbols) {
        const auto folder = options.packagedFolder / "ScriptRuntimerDll";
        files::Remove(folder);
        if (image) files::Replace(folder / "HotFixs_Project.dll.bytes", *image);
        if (symbols) files::Replace(folder / "HotFixs_Project.pdb.bytes", *symbols);
    }

    // The assertion runs inside the interpreter: a missing global makes Run return an error, and
    // so gives false. Compile must succeed first, as Run executes what it compiled.
    static bool Registered() {
        return Domain().Compile("assert(ScriptUIBase and Vantoro and Net == nil)", "probe") == std::nullopt &&
               Domain().Run() == std::nullopt;
    }

    void ExpectUsable() {
        Root().UIToast->Toast("还能用");
        Frames();
        EXPECT_THAT(Toasts(), Contains("还能用"));
    }
};

TEST_F(ScriptLoadingTest, AScriptThatCannotBeReadOrRunLeavesTheClientWithoutIt) {
    const std::string declares = "Class('HotFixs_Project.Net.ScriptNetManager').OnUpdate = function() end\n";
    const std::string missing =
        "  path:" + options.packagedFolder.string() + "/ScriptRuntimerDll/HotFixs_Project.dll.bytes";
    struct Case {
        const char* name;
        std::optional<std::string> image, symbols;
        std::vector<std::string> errors;
        bool registered;
    };
    // `registered` is false in the cases where a file is absent, and true where both files are
    // there but the script is refused or fails.
    const Case cases[] = {
        {"missing", std::nullopt, std::nullopt, {"UnPack Error:", missing}, false},
        {"without symbols", declares, std::nullopt, {"加载热更pdb文件失败 webRequestpdb UnPack Error:"}, false},
        {"compiled", "\x1bLua" + declares, "", {"加载热更DLL失败!", "binary chunk"}, true},
        {"of bad syntax", declares + "end", "", {"加载热更DLL失败!", "HotFixs_Project:2:"}, true},
        {"failing as it runs", declares + "error('no table')", "", {"加载热更DLL失败!", "stack traceback"}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Package(test.image, test.symbols);
        Launch();
        Frames(5);
        const auto errors = log.TakeErrors();
        ASSERT_THAT(errors, SizeIs(1));
        for (const auto& part : test.errors) EXPECT_THAT(errors[0], HasSubstr(part));
        // The last case runs the Class call before its error, yet the type must not be found there
        // either.
        EXPECT_FALSE(Domain().HasType(ScriptNet::NET_MANAGER));
        EXPECT_EQ(Registered(), test.registered);
        ExpectUsable();
        Quit();
    }
}

TEST_F(ScriptLoadingTest, AFrameThatFailsIsLoggedWithItsTracebackAndTheNextOneRuns) {
    // `frames` goes up before the check, so updates 1 and 2 fail and later ones pass. fail is a
    // local that OnUpdate captures, which is why the traceback calls it an upvalue.
    Package(R"(
        local frames = 0
        local function fail() error("frame " .. frames) end
        local ScriptNetManager = Class("HotFixs_Project.Net.ScriptNetManager")
        function ScriptNetManager.OnUpdate()
            frames = frames + 1
            if frames <= 2 then fail() end
        end
    )",
            "");
    Launch();
    EXPECT_THAT(log.TakeErrors(), IsEmpty());  // the script is read on later frames
    Frames(6);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("frame 1"), HasSubstr("in upvalue 'fail'")), HasSubstr("frame 2")));
    ExpectUsable();
}

/// Script panels that note what happens to them in the script's global `trace`.
class ScriptPanelsTest : public SampleScriptTest {
protected:
    ScriptPanelsTest() {
        // `note` and `panel` are globals, so the chunks of later tests can use them. Panels note
        // in OnInit and OnHide whether the manager counts them as open at that moment. opener
        // defines OnUpdate again, which replaces the one from panel().
        RunScript(R"(
            trace = {}
            local manager = Vantoro.Init().ScriptUIManager
            function note(text) trace[#trace + 1] = text end
            function panel(name, layer)
                local class = Class("HotFixs_Project.UI." .. name, ScriptUIBase)
                function class:get_UITypes() return layer end
                function class:OnInit() note(name .. " init " .. tostring(manager:GetTargetPanelIsOpen(name))) end
                function class:OnUpdate() note(name .. " update") end
                function class:OnHide() note(name .. " hide " .. tostring(manager:GetTargetPanelIsOpen(name))) end
                return class
            end
            panel("A", UITypes.Panel)
            panel("B", UITypes.ChatPanel)
            panel("Special", UITypes.Special)
            local opener = panel("Opener", UITypes.Debug)
            function opener:OnUpdate()
                note("Opener update")
                manager:UnLoadPanel("A")
                manager:LoadPanel("B", "ui/ScriptProbe.ui.json")
            end
        )");
    }

    // Reads the trace and starts a new one, so an expectation covers what happened since the last
    // Take. Replacing the table works because note looks the global up at each call.
    std::vector<std::string> Take() {
        std::vector<std::string> trace;
        auto* state = Domain().State();
        lua_getglobal(state, "trace");
        for (lua_Integer i = 1; lua_rawgeti(state, -1, i) == LUA_TSTRING; ++i) {
            trace.emplace_back(lua_tostring(state, -1));
            lua_pop(state, 1);
        }
        lua_pop(state, 2);
        RunScript("trace = {}");
        return trace;
    }

    Action Note(std::string text) {
        return {&scope, [this, text = std::move(text)] { hostTrace.push_back(text); }};
    }

    ScriptUIManager& Manager() { return *Root().ScriptUIManager; }

    Scope scope;
    std::vector<std::string> hostTrace;
};

TEST_F(ScriptPanelsTest, APanelIsOpenFromAfterItsShowingToAfterItsHiding) {
    Manager().LoadPanel("A", SCREEN, nullptr, Note("shown"));
    EXPECT_THAT(Take(), ElementsAre("A init false"));
    EXPECT_THAT(hostTrace, ElementsAre("shown"));
    EXPECT_TRUE(Manager().GetTargetPanelIsOpen("A"));
    // Panels are known by class name, not by the path of their template.
    EXPECT_FALSE(Manager().GetTargetPanelIsOpen(SCREEN));

    // Fetched before the unloading, so the callback can ask whether the object is still active;
    // after the next frame the layer no longer has it.
    const auto object = Manager().LayerOf(UITypes::Panel).Children().at(0);
    Manager().UnLoadPanel(
        "A", {&scope, [&] { hostTrace.push_back(object.IsActive() ? "hiding, active" : "hiding, inactive"); }});
    EXPECT_THAT(Take(), ElementsAre("A hide true"));
    EXPECT_THAT(hostTrace, ElementsAre("shown", "hiding, active"));
    Frames();
    EXPECT_THAT(Manager().LayerOf(UITypes::Panel).Children(), IsEmpty());
    Manager().UnLoadPanel("A", Note("hidden twice"));
    EXPECT_THAT(hostTrace, Not(Contains("hidden twice")));
}

TEST_F(ScriptPanelsTest, LayersAndAnOrderOfUpdatesThatPanelsChangeAsItRuns) {
    // The order of opening is the order of updates expected below; Take drops the notes of the
    // three openings.
    Manager().LoadPanel("Special", SCREEN);
    Manager().LoadPanel("Opener", SCREEN);
    Manager().LoadPanel("A", SCREEN);
    Take();
    EXPECT_EQ(Manager().LayerOf(UITypes::Special).Children().size(), 1U);
    const auto layers = Manager().LayerOf(UITypes::Panel).Parent().Children();
    EXPECT_EQ(layers.back(), Manager().LayerOf(UITypes::ChatPanel));  // drawn over Debug and the rest

    Frames();  // Opener closes A, which is no longer visited, and opens B, which is first visited a frame later
    EXPECT_THAT(Take(), ElementsAre("Special update", "Opener update", "A hide true", "B init false"));
    // Opener tries the same again in this frame: A is closed already and adds no note, and B is
    // open already, which logs an error.
    Frames();
    EXPECT_THAT(Take(), ElementsAre("Special update", "Opener update", "B update"));
    log.TakeErrors();  // Opener's second B

    Manager().Clear();
    EXPECT_THAT(Take(), UnorderedElementsAre("Special hide true", "Opener hide true", "B hide true"));
    Frames();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(Manager().LayerOf(UITypes::Panel).Parent().Children(), SizeIs(6));
}

TEST_F(ScriptPanelsTest, APanelLivesThroughACollectionInTheCallbackOfItsOpening) {
    // Nothing of the script holds the instance: its methods do not capture it.
    RunScript(R"(panel("Quiet", UITypes.Panel))");
    RunScript(R"(
        Vantoro.Init().ScriptUIManager:LoadPanel("Quiet", "ui/ScriptProbe.ui.json", nil, function() collectgarbage() end)
    )");
    Frames();
    Manager().UnLoadPanel("Quiet");
    EXPECT_THAT(Take(), AllOf(Contains("Quiet update"), Contains("Quiet hide true")));
}

TEST_F(ScriptPanelsTest, APanelWithoutATemplateOrAClassLeavesNothingBehind) {
    Manager().LoadPanel("A", "ui/Missing.ui.json", nullptr, Note("shown"));
    Manager().LoadPanel("Unknown", SCREEN, nullptr, Note("shown"));
    RunScript(R"(
        local Failing = Class("HotFixs_Project.UI.Failing", ScriptUIBase)
        function Failing:OnInit() error("no data") end
    )");
    // pcall takes the bare function, so nil stands in the place of self. An error in OnInit goes
    // back to the script that called LoadPanel, whereas a missing template or class is logged.
    RunScript(R"(
        local ok, failure = pcall(Vantoro.Init().ScriptUIManager.LoadPanel, nil, "Failing", "ui/ScriptProbe.ui.json")
        note(tostring(ok) .. " " .. tostring(failure):match("no data"))
    )");
    EXPECT_THAT(Take(), ElementsAre("false no data"));
    const auto errors = log.TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("脚本界面的模板不存在:ui/Missing.ui.json")));
    EXPECT_THAT(errors, Contains(HasSubstr("没有这个脚本界面:HotFixs_Project.UI.Unknown")));
    Frames();
    EXPECT_THAT(hostTrace, IsEmpty());
    for (const auto type : {UITypes::Panel, UITypes::Special}) {
        EXPECT_THAT(Manager().LayerOf(type).Children(), IsEmpty());
    }
    EXPECT_FALSE(Manager().GetTargetPanelIsOpen("Failing"));
}

TEST_F(ScriptPanelsTest, AScriptMovesSceneObjectsByValueAndReachesItsScreensObject) {
    RunScript(R"(
        local planet = SceneObject.Find("Planet")
        local place = Vector3(1, 2, 3)
        planet:SetPosition(place)
        place.x = 99  -- a copy was given
        planet:SetRotation(Quaternion(0, 90, 0))
        local at = planet:Position()
        note(string.format("%s %.0f %.0f %.0f %.0f", planet:Name(), at.x, at.y, at.z, planet:EulerAngles().y))
        note(tostring(planet:Item()) .. " " .. tostring(SceneObject.Find("nothing of that name")))
    )");
    EXPECT_THAT(Take(), ElementsAre("Planet 1 2 3 90", "nil nil"));
    const auto& planet = *SceneObject::FindInScene("Planet");
    EXPECT_EQ(planet.Position(), Vec3(1, 2, 3));
    // A turn of 90 degrees about y points the forward axis along x; the tolerance allows for
    // rounding.
    EXPECT_NEAR(planet.Forward().x, 1, 1e-5f);

    // This OnInit replaces the one that panel() defined, so the trace has no "Own init" entry.
    RunScript(R"(
        local Own = panel("Own", UITypes.Panel)
        function Own:OnInit()
            self.SceneObject:Item():Find("title"):SetText("从脚本来")
            note(self:FindChild("outside"):Name() .. " " .. tostring(self:FindChild("nowhere")))
        end
    )");
    Manager().LoadPanel("Own", SCREEN);
    Frames();
    EXPECT_TRUE(user.Sees("从脚本来"));
    EXPECT_THAT(Take(), ElementsAre("outside nil", "Own update"));
}

}  // namespace
}  // namespace vantoro
