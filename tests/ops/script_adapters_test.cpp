/*
 * Declares small Lua classes in a fresh interpreter and drives them through their host adapters,
 * checking what reaches the script and what the host gets where the script defines nothing. SetUp
 * registers the host types first and then loads the classes, since their declarations name those
 * types as globals. A test makes an instance by class name, passes it through Kept, calls the host
 * side, and compares return values or the notes in the script's global `calls`. That list grows
 * through a whole test, so later expectations repeat earlier entries.
 */
#include "ops/scripthost/script_adapters.h"

#include <gmock/gmock.h>
#include <lua.hpp>

namespace vantoro {
namespace {

using namespace testing;

/// An interpreter with the host types and these classes.
class ScriptAdaptersTest : public Test {
protected:
    /// The instance kept alive, as host code keeps the ones it holds: a proxy alone does not keep it from the
    /// collector.
    template <class T>
    static std::shared_ptr<T> Kept(std::shared_ptr<T> made) {
        // A null instance passes through: dynamic_cast of null gives null, so the caller can still
        // assert on the result.
        if (auto* proxy = dynamic_cast<ScriptProxy*>(made.get())) proxy->Keep();
        return made;
    }

    // Both steps report a failure as text and success as std::nullopt. ASSERT leaves this function
    // alone, not the calling test, so a test goes on after a failed Load.
    void Load(const std::string& source) {
        ASSERT_EQ(domain.Compile(source, "test"), std::nullopt);
        ASSERT_EQ(domain.Run(), std::nullopt);
    }

    /// The texts in the script's global `calls`, which the classes below add to.
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        auto* state = domain.State();
        lua_getglobal(state, "calls");
        // Each round pushes one entry and pops it again, but the entry that ends the loop stays on
        // the stack. With two texts, i = 3 pushes nil, so the final pop of two removes that nil
        // and the table and leaves the stack as it was.
        for (lua_Integer i = 1; lua_rawgeti(state, -1, i) == LUA_TSTRING; ++i) {
            calls.emplace_back(lua_tostring(state, -1));
            lua_pop(state, 1);
        }
        lua_pop(state, 2);
        return calls;
    }

    // Throws where Instantiate gives null, so tests can use the result without a check; a gtest
    // ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<ScriptUIBase> Panel(const std::string& name) {
        auto panel = Kept(script::Instantiate<ScriptUIBase>(domain, name));
        if (!panel) throw std::logic_error("no panel class " + name);
        return panel;
    }

    ScriptDomain domain;

private:
    void SetUp() override {
        domain.Register([](lua_State* state) {
            script::RegisterAdapters(state);
            script::RegisterBuffers(state);
        });
        // Tests reach the classes by the name given to Class, not by the local variables. `calls`
        // and `failing` are globals because code outside this chunk reads or sets them. Classes
        // without methods, such as T.Plain and T.Empty, leave the adapter's defaults to be seen.
        Load(R"(
            calls = {}
            local function note(text) calls[#calls + 1] = text end

            local OnlyShow = Class("T.OnlyShow", ScriptUIBase)
            function OnlyShow:get_UITypes() return 101 end
            function OnlyShow:OnShow() note("show") end

            local CallsBase = Class("T.CallsBase", ScriptUIBase)
            function CallsBase:OnHide()
                note("hide")
                ScriptUIBase.OnHide(self)
                note("back")
            end

            local Deeper = Class("T.Deeper", CallsBase)
            function Deeper:OnInit() note("deeper init") end

            Class("T.Plain", ScriptUIBase)
            local Wrapped = Class("T.Wrapped", ScriptUIBase)
            function Wrapped:ToString() return "[" .. ScriptUIBase.ToString(self) .. "]" end
            failing = true
            local Failing = Class("T.Failing", ScriptUIBase)
            function Failing:ToString()
                if failing then error("no text yet") end
                return "a text at last"
            end

            local Letters = Class("T.Letters", Stream)
            function Letters:Read(buffer, offset, count)
                for i = 0, count - 1 do buffer:Set(offset + i, string.byte("A") + i) end
                return count
            end
            Class("T.Empty", Stream)
            Class("T.NotAPanel")

            local Note = Class("T.Note", IMessage)
            function Note:CalculateSize() return 3 end
            function Note:WriteTo(output) for i = 0, 2 do output:Set(i, string.byte("A") + i) end end
            function Note:MergeFrom(input)
                local text = ""
                for i = 0, input:Length() - 1 do text = text .. string.char(input:Get(i)) end
                note("merged " .. text)
            end
            Class("T.Blank", IMessage)

            local DiskFull = Class("T.DiskFull", IOException)
            function DiskFull:get_Message() return "磁盘已满" end
            function DiskFull:get_Source() return "[" .. IOException.get_Source(self) .. "]" end
            Class("T.PlainError", IOException)

            local function over(items)
                local i = 0
                return function()
                    i = i + 1
                    return items[i]
                end
            end
            local Bytes = Class("T.Bytes", ByteEnumerable)
            function Bytes:GetEnumerator() return over({0, 0x7F, 0xFF}) end
            local NotBytes = Class("T.NotBytes", ByteEnumerable)
            function NotBytes:GetEnumerator() return over({1, 256}) end
            local Values = Class("T.Values", IEnumerable)
            function Values:GetEnumerator() return over({1, "二", {x = 3}}) end
            Class("T.NoValues", IEnumerable)
        )");
    }
};

TEST_F(ScriptAdaptersTest, AHookRunsTheScriptsOverrideOrElseTheHostsDefault) {
    const auto onlyShow = Panel("T.OnlyShow");
    // Init accounts for the one note below, as it reaches OnShow; T.OnlyShow has no override for
    // OnUpdate or OnHide, so the next two calls add nothing.
    onlyShow->Init(nullptr, nullptr, {});
    onlyShow->OnUpdate();
    onlyShow->Hide({});
    EXPECT_THAT(Calls(), ElementsAre("show"));
    EXPECT_EQ(onlyShow->UITypes(), UITypes::Debug);

    // A base call reaches the host's body once and comes back, through a class that inherits the override too.
    const auto deeper = Panel("T.Deeper");
    deeper->Init(nullptr, nullptr, {});
    deeper->Hide({});
    // The "show" is left from the other panel. "hide" stands once, directly before "back": had
    // ScriptUIBase.OnHide led to the script's override again, more notes of "hide" would come
    // between them.
    EXPECT_THAT(Calls(), ElementsAre("show", "deeper init", "hide", "back"));
    EXPECT_EQ(deeper->UITypes(), UITypes::Panel);  // it does not say, so it gets the default

    EXPECT_EQ(script::Instantiate<ScriptUIBase>(domain, "T.NotAPanel"), nullptr);
    EXPECT_EQ(script::Instantiate<ScriptUIBase>(domain, "T.Letters"), nullptr);
}

TEST_F(ScriptAdaptersTest, TheTextFormIsTheScriptsOwnOrTheClassName) {
    EXPECT_EQ(Kept(script::Instantiate(domain, "T.Plain"))->ToString(), "T.Plain");
    EXPECT_EQ(Kept(script::Instantiate(domain, "T.Wrapped"))->ToString(), "[T.Wrapped]");

    // After a conversion that fails, the next one is the script's again.
    const auto failing = Kept(script::Instantiate(domain, "T.Failing"));
    EXPECT_THAT([&] { failing->ToString(); }, ThrowsMessage<ScriptError>(HasSubstr("no text yet")));
    Load("failing = false");
    EXPECT_EQ(failing->ToString(), "a text at last");
}

TEST_F(ScriptAdaptersTest, ReadingAScriptStreamFillsTheHostsBuffer) {
    std::string buffer(6, '.');
    const auto letters = Kept(script::Instantiate<StreamAdapter::Adapter>(domain, "T.Letters"));
    // Offset 2 and count 3 make the script set the zero-based indices 2, 3 and 4 to A, B and C;
    // the dots on either side show that the rest of the buffer is untouched.
    EXPECT_EQ(letters->Read(buffer.data(), 2, 3), 3);
    EXPECT_EQ(buffer, "..ABC.");
    // Without a Read in the script, zero bytes are reported and the buffer stays as it was.
    EXPECT_EQ(Kept(script::Instantiate<StreamAdapter::Adapter>(domain, "T.Empty"))->Read(buffer.data(), 0, 6), 0);
    EXPECT_EQ(buffer, "..ABC.");
}

TEST_F(ScriptAdaptersTest, TheHostSizesWritesAndFillsAScriptsMessage) {
    const auto note = Kept(script::Instantiate<IMessageAdapter::Adapter>(domain, "T.Note"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->CalculateSize(), 3);
    EXPECT_EQ(note->WriteTo(), "ABC");
    note->MergeFrom("xyz");
    EXPECT_THAT(Calls(), ElementsAre("merged xyz"));

    // Without the members a message is empty, and takes nothing in.
    const auto blank = Kept(script::Instantiate<IMessageAdapter::Adapter>(domain, "T.Blank"));
    EXPECT_EQ(blank->CalculateSize(), 0);
    EXPECT_EQ(blank->WriteTo(), "");
    blank->MergeFrom("xyz");
    EXPECT_THAT(Calls(), SizeIs(1));
}

TEST_F(ScriptAdaptersTest, AScriptsInputOutputErrorHasItsOwnMembersOrTheErrorsAndKeepsWhatIsSetOnIt) {
    const auto diskFull = Kept(script::Instantiate<IOExceptionAdapter::Adapter>(domain, "T.DiskFull"));
    ASSERT_TRUE(diskFull);
    EXPECT_EQ(diskFull->Message(), "磁盘已满");
    // No source is set yet, so the base gives an empty text and the override puts its brackets
    // around that.
    EXPECT_EQ(diskFull->Source(), "[]");
    diskFull->SetSource("存档");
    diskFull->SetHelpLink("help/disk");
    EXPECT_EQ(diskFull->Source(), "[存档]") << "the override reaches the stored source through its base";
    EXPECT_EQ(diskFull->HelpLink(), "help/disk");
    EXPECT_EQ(diskFull->StackTrace(), "");

    const auto plain = Kept(script::Instantiate<IOExceptionAdapter::Adapter>(domain, "T.PlainError"));
    EXPECT_EQ(plain->Message(), IOExceptionAdapter::Adapter::DEFAULT_MESSAGE);
    EXPECT_EQ(plain->HelpLink(), "") << "each error keeps its own";
    EXPECT_EQ(plain->ToString(), "T.PlainError");
}

TEST_F(ScriptAdaptersTest, AScriptsSequencesAreReadAsBytesOrAsValues) {
    const auto bytes = Kept(script::Instantiate<ByteEnumerableAdapter::Adapter>(domain, "T.Bytes"));
    ASSERT_TRUE(bytes);
    // The length is given because the first byte is zero: built from the literal alone, the string
    // would end there and be empty.
    EXPECT_EQ(bytes->Bytes(), std::string("\x00\x7F\xFF", 3));
    EXPECT_THROW(bytes->Values(), std::logic_error) << "only the bytes are forwarded";
    // T.NotBytes yields 1 and then 256, one past the largest byte, so the conversion throws part
    // way through the sequence.
    EXPECT_THAT([&] { Kept(script::Instantiate<ByteEnumerableAdapter::Adapter>(domain, "T.NotBytes"))->Bytes(); },
                ThrowsMessage<ScriptError>(HasSubstr("not a byte")));

    const auto values = Kept(script::Instantiate<IEnumerableAdapter::Adapter>(domain, "T.Values"));
    ASSERT_TRUE(values);
    EXPECT_THAT(values->Values(), ElementsAre(1, "二", nlohmann::ordered_json{{"x", 3}}));
    EXPECT_THAT(Kept(script::Instantiate<IEnumerableAdapter::Adapter>(domain, "T.NoValues"))->Values(), IsEmpty());
    // This comes after the T.NotBytes failure, so a conversion that throws must restore the stack
    // too.
    EXPECT_EQ(lua_gettop(domain.State()), 0) << "nothing is left on the stack";
}

TEST_F(ScriptAdaptersTest, AScriptRoutineTellsWhetherItGoesOnAndHowLongItWaits) {
    Load(R"(
        local Steps = Class("T.Steps", IEnumerator)
        function Steps:MoveNext()
            self.step = (self.step or 0) + 1
            return self.step < 3
        end
        function Steps:get_Current() return self.step == 1 and 2.5 or nil end
        Class("T.NoSteps", IEnumerator)
    )");
    const auto steps = Kept(script::Instantiate<RoutineAdapter::Adapter>(domain, "T.Steps"));
    ASSERT_TRUE(steps);
    // MoveNext counts the step up before it compares: 1 and 2 are below 3 and go on, and 3 ends
    // the routine. get_Current gives 2.5 at step 1 and nil afterwards, which the host reads as 0.
    EXPECT_TRUE(steps->MoveNext());
    EXPECT_EQ(steps->Current(), 2.5f);
    EXPECT_TRUE(steps->MoveNext());
    EXPECT_EQ(steps->Current(), 0);  // the next frame
    EXPECT_FALSE(steps->MoveNext());

    const auto none = Kept(script::Instantiate<RoutineAdapter::Adapter>(domain, "T.NoSteps"));
    EXPECT_FALSE(none->MoveNext());
    EXPECT_EQ(none->Current(), 0);
}

}  // namespace
}  // namespace vantoro
