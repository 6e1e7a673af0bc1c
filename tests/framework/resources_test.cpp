/*
 * Follows assets from encrypted bundle files to live instances and back. AssetLoad hands out
 * shared assets and TemplateLoad pooled instances, and both count on ResourcesManager, whose open
 * bundles and user counts are the main thing compared here. StartResources has to come before
 * loading, and a test that changes the configuration writes it before that call. Later tests cover
 * the load queue, the periodic sweep of parked instances, the data tables and XML records.
 */
#include "engine/core/time.h"
#include "engine/io/built_in.h"
#include "framework/resources/ab_encryption.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/binary_serialize_opt.h"
#include "framework/resources/bundle_config.h"
#include "framework/resources/scene_object_pool.h"
#include "framework/resources/table_data.h"
#include "support/client_test.h"
#include "support/sample_panels.h"

namespace vantoro {
namespace {

using enum LoadResPriority;

// In the sample content the ball lies in "common" and the lamp in "props", which depends on
// "common". Loading both therefore gives common 2 and props 1, the numbers that many tests expect.
constexpr char BALL[] = "world/ball.glb", LAMP[] = "world/lamp.glb", HOUSE[] = "world/house.glb";

class ResourcesTest : public ClientTest {
protected:
    ResourcesTest() : ClientTest(Content::Sample) { CopyBundles(); }

    static auto Open() { return ResourcesManager::Instance->OpenBundles(); }
    // Replaces the bundle of that name, then encrypts the file in place; the order matters, since
    // the encryption works on the written file.
    static void WriteBundle(const std::string& name, const std::map<std::string, Bytes>& assets) {
        files::Replace(paths::BundleFolder() / name, Archive::Pack(assets));
        ABEncryption::Instance().EncryptFile(paths::BundleFolder() / name);
    }
    // Collects instances as Refs, which turn false when the object is destroyed from elsewhere.
    Callback<SceneObject&> Keep() {
        return {&scope, [this](SceneObject& made) { instances.emplace_back(&made); }};
    }
    // Holding the pointer does not replace UnLoadAsset: the user counts change through the
    // loader's calls.
    Callback<const AssetPtr&> Hold() {
        return {&scope, [this](const AssetPtr& asset) { held.push_back(asset); }};
    }

    AssetLoad& assets = AssetLoad::Instance();
    TemplateLoad& templates = TemplateLoad::Instance();
    std::vector<Ref<SceneObject>> instances;
    std::vector<AssetPtr> held;
    Scope scope;
};

TEST_F(ResourcesTest, APanelThatShowsAModelLeavesEveryBundleReleasedWhenItCloses) {
    StartResources();
    AddPanel<ShowroomPanel>();
    Root().UIRoot->Show<ShowroomPanel>();
    EXPECT_THAT(Open(), ElementsAre(Pair("common", 1), Pair("garden", 1), Pair("props", 1)));
    user.Tap("关闭");
    EXPECT_THAT(Open(), IsEmpty());
    // The model camera belongs to UIRoot and outlives the panel, so no model may stay attached to
    // it.
    EXPECT_THAT(Root().UIRoot->ModelCamera->Object().Children(), IsEmpty());
}

TEST_F(ResourcesTest, BundlesAreSharedAndCloseWithTheirLastUser) {
    StartResources();
    const auto lamp = assets.LoadAsset<Template>(LAMP), ball = assets.LoadAsset<Template>(BALL);
    // A repeated load returns the same asset and adds a user to the asset, not to its bundles.
    // That is why the first unload of the lamp leaves props at 1 and the second closes it.
    EXPECT_EQ(assets.LoadAsset<Template>(LAMP), lamp);
    EXPECT_THAT(Open(), ElementsAre(Pair("common", 2), Pair("props", 1)));
    assets.UnLoadAsset(lamp);
    assets.UnLoadAsset(ball);
    EXPECT_THAT(Open(), ElementsAre(Pair("common", 1), Pair("props", 1)));
    // The ball has no user left, so this release is refused with an error and must not lower the
    // count that the lamp holds on "common".
    ResourcesManager::Instance->ReleaseUnLoad(BALL);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("非法卸载资源,路径为:world/ball.glb")));
    assets.UnLoadAsset(lamp);
    // One unload more than there were loads; it is ignored and the counts do not go below zero.
    assets.UnLoadAsset(lamp);
    EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(ResourcesTest, ALoadThatGivesNothingTakesNothing) {
    EXPECT_EQ(assets.LoadAsset<Template>(BALL), nullptr) << "before the manager exists";
    StartResources();
    EXPECT_EQ(assets.LoadAsset<Template>("world/nothing.glb"), nullptr);
    // The asset exists but is of another type. The load gives null and has to close the bundle it
    // opened on the way.
    EXPECT_EQ(assets.LoadAsset<Texture>(BALL), nullptr);
    // The damage moves outward step by step: a bundle without the asset, an asset with unreadable
    // content, and last a file that is no bundle at all. None of them may leave a bundle open.
    WriteBundle("props", {});
    EXPECT_EQ(templates.Loads(LAMP), nullptr);
    WriteBundle("props", {{LAMP, "damaged"}});
    EXPECT_EQ(templates.Loads(LAMP), nullptr);
    files::Replace(paths::BundleFolder() / "props", "damaged");
    EXPECT_EQ(templates.Loads(LAMP), nullptr);
    EXPECT_THAT(log.TakeErrors(), IsSupersetOf({HasSubstr("不存在指定资源:world/nothing.glb"),
                                                HasSubstr("  world/lamp.glb: "), HasSubstr("  props: ")}));
    EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(ResourcesTest, ADependencyThatWasMissingIsNotReleasedUnderItsLaterUser) {
    StartResources();
    std::filesystem::rename(paths::BundleFolder() / "common", folder / "away");
    // The lamp loads even though its dependency is absent; the gap is only logged.
    const auto lamp = assets.LoadAsset<Template>(LAMP);
    EXPECT_THAT(log.TakeErrors(), Contains(AllOf(HasSubstr("当前加载资源:props"), EndsWith("common  为空!"))));
    std::filesystem::rename(folder / "away", paths::BundleFolder() / "common");
    assets.LoadAsset<Template>(BALL);
    // The lamp never took a hold on "common", so unloading it must not release the one that
    // belongs to the ball.
    assets.UnLoadAsset(lamp);
    EXPECT_THAT(Open(), ElementsAre(Pair("common", 1)));
}

TEST_F(ResourcesTest, NamesFromTheDownloadsCannotLeadOutOfTheFolder) {
    // A usable bundle lies outside the folder, so a refusal cannot be put down to a missing file.
    std::filesystem::copy(paths::BundleFolder() / "common", options.dataFolder / "outside");
    // The ball is listed twice. The first entry wins and the second is reported, so the ball leads
    // to the refused name although "common" would have served it.
    const BundleConfig config{.BaseABList = {{.Path = BALL, .ABName = "../outside"},
                                             {.Path = BALL, .ABName = "common"},
                                             {.Path = LAMP, .ABName = "props"}}};
    WriteBundle(CONFIG_BUNDLE, {{CONFIG_BUNDLE, config.ToBytes()}});
    // Here the outside name is a dependency: the lamp loads without it. Together with the ball
    // this makes the two refusals counted below.
    WriteBundle(MANIFEST_BUNDLE, {{MANIFEST_ASSET, R"({"props": ["../outside"]})"}});
    StartResources();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("BaseABList重复资源:common  path :world/ball.glb")));
    EXPECT_EQ(templates.Loads(BALL), nullptr);
    EXPECT_NE(templates.Loads(LAMP), nullptr);
    EXPECT_THAT(Open(), ElementsAre(Pair("props", 1)));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("../outside: not the name of a bundle")).Times(2));
}

TEST_F(ResourcesTest, ADamagedConfigurationIsRefusedAndTheManagerServesNothing) {
    const BundleConfig config{.DynamicABList = {{"a/b.glb", 0xF00DF00D, "ab", "b.glb", {"x", "y"}}}};
    const Bytes bytes = config.ToBytes();
    EXPECT_EQ(BundleConfig::FromBytes(bytes).DynamicABList, config.DynamicABList);
    // Every cut, from no bytes up to all but the last, must throw and never yield a partial
    // configuration.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_ANY_THROW(BundleConfig::FromBytes(bytes.substr(0, size)));

    WriteBundle(CONFIG_BUNDLE, {{CONFIG_BUNDLE, "VBC1\xFF\xFF\xFF\xFF"}});
    StartResources();
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("bundleconfig")));
    // No path is known without a configuration, and the request is turned down during the call,
    // before a frame has run.
    templates.LoadAsync(BALL, Keep(), 5, RES_HIGHT);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("当前要加载的bundle路径不存在!")));
}

TEST_F(ResourcesTest, TheQueueServesByPriorityAndEveryWaitingCallerThatIsLeft) {
    StartResources();
    templates.LoadAsync(BALL, Keep(), 5, RES_SLOW);
    templates.LoadAsync(BALL, Keep(), 5, RES_SLOW);
    templates.LoadAsync(LAMP, Keep(), 5, RES_HIGHT);
    {
        // The scope ends with this block, before any frame has run, so the callback has lost its
        // owner by the time its request could be served.
        const Scope gone;
        templates.LoadAsync(HOUSE, {&gone, [] { ADD_FAILURE(); }}, 5, RES_MIDDLE);
    }
    EXPECT_THAT(instances, IsEmpty());
    // ASSERT rather than EXPECT, because the lines below index into the three instances.
    ASSERT_TRUE(WaitFor([&] { return instances.size() == 3; }));
    EXPECT_EQ(instances[0]->Name(), "lamp");
    EXPECT_NE(instances[1], instances[2]);
    // Two balls exist, yet "common" counts 2 and not 3: one user is the ball's template, shared by
    // both, and the other is "props".
    EXPECT_THAT(Open(), ElementsAre(Pair("common", 2), Pair("props", 1)));
    templates.LoadAsync(BALL, Keep(), 5, RES_SLOW);
    EXPECT_THAT(instances, SizeIs(4)) << "a loaded template answers at once";
}

TEST_F(ResourcesTest, EachLoadTakesAFrameAndACallbackThatSpendsTheFramesShareGivesTheNextAway) {
    StartResources();
    WallClock::Set(WallClock::Now());  // from here on it moves only from frame to frame, or when a callback moves it
    int frame = 0;
    std::vector<std::pair<std::string, int>> served;
    const auto note = [&](
                          std::string name, std::function<void()> then = [] {}) -> Callback<const AssetPtr&> {
        // The name and the follow-up are copied because the callback outlives this call. The frame
        // is taken by reference, so each entry records the number current when the callback runs.
        return {&scope, [&served, &frame, name, then](const AssetPtr&) {
                    served.emplace_back(name, frame);
                    then();
                }};
    };
    assets.LoadAssetAsync(LAMP, note("slow lamp"), false, RES_SLOW);
    assets.LoadAssetAsync(HOUSE,
                          note("house",
                               [&] {
                                   assets.LoadAssetAsync(BALL, note("ball, asked by the house"), false, RES_HIGHT);
                                   // Moving the held clock by 30 milliseconds makes the callback
                                   // count as slow without any real waiting.
                                   WallClock::Set(WallClock::Now() + std::chrono::milliseconds(30));
                               }),
                          false, RES_HIGHT);
    for (frame = 1; frame <= 8; ++frame) Frames();
    // The house's load begins in frame 1 and ends in 2, where its slow callback gives frame 3 away; the ball's load
    // then begins in 3, and the lamp waits for the ball although it was asked for first.
    EXPECT_THAT(served, ElementsAre(Pair("house", 2), Pair("ball, asked by the house", 4), Pair("slow lamp", 5)));
}

TEST_F(ResourcesTest, ASynchronousLoadDuringAnAsynchronousOneIsCountedOnce) {
    StartResources();
    assets.LoadAssetAsync(BALL, Hold(), false, RES_SLOW);
    assets.LoadAssetAsync(BALL, Hold(), false, RES_SLOW);
    templates.LoadAsync(LAMP, Keep(), 5, RES_SLOW);
    // The synchronous loads overtake the requests still in the queue. When those are served they
    // must join what is already loaded and not open the bundles a second time.
    held.push_back(assets.LoadAsset<Template>(BALL));
    instances.emplace_back(templates.Loads(LAMP));
    ASSERT_TRUE(WaitFor([&] { return held.size() == 3 && instances.size() == 2; }));
    // Passing true gives the instances up for good, which ends the lamp's hold on "props" and,
    // through it, on "common".
    for (const auto& instance : instances) templates.UnLoad(instance.Get(), true);
    // Three callers hold the ball, so "common" stays at 1 before each of the three unloads and
    // closes with the last.
    for (const auto& asset : held) {
        EXPECT_THAT(Open(), ElementsAre(Pair("common", 1)));
        assets.UnLoadAsset(asset);
    }
    EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(ResourcesTest, APathWhoseAsynchronousLoadFailedCanBeLoadedAgain) {
    StartResources();
    // The folder disappears after the start, so the paths are known and it is the reading of the
    // files that fails.
    std::filesystem::rename(paths::BundleFolder(), folder / "away");
    // The flag doubles as the expected number of results: 0 in the failing round and 1 in the
    // next. A request left over from the failure would block the second round or add to its count.
    for (const bool isThere : {false, true}) {
        assets.LoadAssetAsync(BALL, Hold(), false, RES_SLOW);
        templates.LoadAsync(LAMP, Keep(), 5, RES_SLOW);
        Frames(5);
        EXPECT_THAT(held, SizeIs(isThere));
        EXPECT_THAT(instances, SizeIs(isThere));
        EXPECT_EQ(log.TakeErrors().empty(), isThere);
        if (!isThere) std::filesystem::rename(folder / "away", paths::BundleFolder());
    }
}

TEST_F(ResourcesTest, TheOldestParkedInstanceComesBackAndOneDestroyedFromOutsideIsDropped) {
    StartResources();
    auto *first = templates.Loads(BALL), *second = templates.Loads(BALL), &stranger = SceneObject::Create("Stranger");
    // second is parked before first, yet first must come back; a pool that returned whichever was
    // parked earliest would fail here. The stranger was not made by this loader and must be left
    // untouched.
    for (auto* object : {second, first, &stranger}) templates.UnLoad(object, false);
    templates.UnLoad(&stranger, true);
    EXPECT_EQ(first->Parent()->Name(), "NewBundlePool");
    EXPECT_EQ(templates.Loads(BALL), first);
    EXPECT_TRUE(first->IsActive() && !second->IsActive() && stranger.IsActive() && !stranger.IsDying());

    // A parked instance destroyed behind the pool's back must not be handed out again.
    second->Destroy();
    auto* third = templates.Loads(BALL);
    EXPECT_NE(third, second);
    // Destroying the stranger takes both live instances with it. The loader gets no UnLoad for
    // them and still has to close the bundles.
    for (auto* object : {first, third}) object->SetParent(&stranger);
    stranger.Destroy();
    Frames();
    EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(ResourcesTest, AnInstanceParkedTwiceComesBackOnceAndIsSweptOnce) {
    WallClock::Set({});
    StartResources();
    auto* ball = templates.Loads(BALL, 1);
    const auto parkTwice = [&] {
        for (int time = 0; time < 2; ++time) templates.UnLoad(ball, false);
    };
    // Were the ball held twice by the pool, two callers would receive the same object; the second
    // load below must produce another one.
    parkTwice();
    EXPECT_EQ(templates.Loads(BALL, 1), ball);
    EXPECT_NE(templates.Loads(BALL), ball);

    parkTwice();
    WallClock::Set(WallClock::Now() + std::chrono::minutes(2));
    // The clock has passed the ball's stay of 1, and the returned count is 1 although it was
    // parked twice.
    EXPECT_EQ(templates.RegularlyCleaned(), 1);
    EXPECT_TRUE(ball->IsDying());
}

TEST_F(ResourcesTest, TheSweepDestroysWhatHasBeenParkedForItsStayPreloadsIncluded) {
    WallClock::Set({});
    // The entry with the empty path is passed over and does not stop the lamp behind it from being
    // preloaded.
    Root().TableData->PrestrainConfigs.PrestrainConfig = {{.BundlePath = ""}, {.BundlePath = LAMP}};
    StartResources();
    const Ref taken = templates.Loads(BALL), brief = templates.Loads(BALL, 1), lasting = templates.Loads(BALL);
    const auto nextSweep = [this] {
        // 1200 frames of 0.25 seconds are 300 seconds, long enough to reach one sweep.
        for (int frame = 0; frame < 1200; ++frame) engine->Frame(0.25f);
    };
    // Lets the preload finish before the check, and parks the two balls a little after the start.
    for (int frame = 0; frame < 8; ++frame) engine->Frame(0.25f);
    for (const auto& instance : {brief, lasting}) templates.UnLoad(instance.Get(), false);
    // Nothing in this test asks for the lamp, so "props" can only be open because of the preload.
    EXPECT_THAT(Open(), Contains(Key("props")));

    nextSweep();
    // brief was made with a stay of 1 and goes in the first sweep; lasting has the default stay
    // and goes in the second. taken was never parked and survives both.
    EXPECT_TRUE(lasting && !brief);
    nextSweep();
    EXPECT_TRUE(taken && !lasting);
    EXPECT_THAT(Open(), ElementsAre(Pair("common", 1)));
    EXPECT_TRUE(log.Has("清理对象池无用对象  Count:1"));
}

TEST_F(ResourcesTest, BuiltInTemplatesArePooledByIdentity) {
    auto& pool = AssetMgr::Instance();
    auto* box = pool.LoadAsset("fixtures/models/box.glb");
    // Parks the box instead of destroying it, and the second call adds nothing: the box comes back
    // once, after which a new instance is made.
    pool.DestroyObj(box);
    pool.DestroyObj(box);
    EXPECT_FALSE(box->IsActive());
    // A reused instance has to take the new position, not keep the one it was parked with.
    EXPECT_EQ(pool.LoadAsset("fixtures/models/box.glb", NO_ROTATION, nullptr, {1, 2, 3}), box);
    EXPECT_EQ(box->Position(), Vec3(1, 2, 3));
    EXPECT_NE(pool.LoadAsset("fixtures/models/box.glb"), box);
    EXPECT_EQ(pool.LoadAsset("nothing.glb"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("Asset load error! path: nothing.glb")));
}

TEST_F(ResourcesTest, TablesAnswerWithTheirFirstMatchAndAreReadOnceTheyCanBe) {
    auto& tables = *Root().TableData;
    // Asking too early gives null and one error, but the failure must not be remembered: the same
    // table answers once the resources have started.
    EXPECT_EQ(tables.CharacterModelConfigs().Get(100), nullptr);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    StartResources();
    EXPECT_EQ(tables.CharacterModelConfigs().Get(100)->assetName, "pip");
    // Equal addresses show that the table is kept and not read anew for each call.
    EXPECT_EQ(&tables.CharacterModelConfigs(), &tables.CharacterModelConfigs());
    EXPECT_EQ(tables.GetSceneStyleInfoByServerSceneForm("102-02-0")->Name, "春")
        << "an earlier row is part of the code";
    for (const auto* code : {"101-03-0", "101-09-0"})
        EXPECT_EQ(tables.GetSceneStyleInfoByServerSceneForm(code), nullptr);
    EXPECT_EQ(tables.ReedPropConfigPath(1, 1), LAMP);
    EXPECT_EQ(tables.ReedPropConfigPath(1, 2), std::nullopt);
}

TEST_F(ResourcesTest, APackagedTableThatIsMissingOrDamagedIsNamedAndStaysEmpty) {
    // The packaged tables are read at launch, so the client has to stop before the files change
    // and start again afterwards.
    Quit();
    files::Remove(options.packagedFolder / "Json/TextConfig.json");
    // One bad row empties the table: the valid row with IntID 1 is not kept either.
    files::Replace(options.packagedFolder / "Json/EntityConfig.json",
                   R"({"EntityConfig": [{"IntID": 1}, {"IntID": "x"}]})");
    Launch();
    EXPECT_THAT(Root().TableData->EntityConfigs.EntityConfig, IsEmpty());
    EXPECT_THAT(log.TakeErrors(), IsSupersetOf({HasSubstr("EntityConfig.json"), HasSubstr("Json/TextConfig.json")}));
}

// Supplies the two functions the XML store calls for a record. Its name is part of the logged
// message expected below, so renaming it breaks that check.
struct Note {
    void ToXml(pugi::xml_node root) const { root.append_attribute("text") = text.c_str(); }
    // pugixml gives an empty string for an absent attribute, so a record without "text" reads as
    // empty and not as an error.
    static Note FromXml(pugi::xml_node root) { return {root.attribute("text").value()}; }
    std::string text;
};

TEST_F(ResourcesTest, XmlRecordsRoundTripAndFailuresAreLogged) {
    const auto& store = BinarySerializeOpt::Instance();
    // The text mixes angle brackets, an ampersand, quotes and Chinese characters, which have to be
    // escaped on writing and restored on reading.
    EXPECT_TRUE(store.Xmlserialize(folder / "note.xml", Note{"<你好 & \"再见\">"}));
    EXPECT_EQ(store.XmlDeserialize<Note>(folder / "note.xml")->text, "<你好 & \"再见\">");
    // note.xml is a file and not a folder, so nothing can be written below it.
    EXPECT_FALSE(store.Xmlserialize(folder / "note.xml/below", Note{}));
    // Well-formed XML with a foreign root has to be refused just like a file that does not exist.
    files::Replace(folder / "page.xml", "<html/>");
    for (const auto* name : {"page.xml", "missing.xml"}) EXPECT_FALSE(store.XmlDeserialize<Note>(folder / name));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("此类无法转换成xml Note,"), HasSubstr("page.xml,"),
                                              StartsWith("此xml无法转成XML文件: ")));
}

using RealContentTest = ClientTest;

// Runs on ClientTest's default content and not on the sample that the tests above use.
TEST_F(RealContentTest, EveryTableCanBeRead) {
    CopyBundles();
    StartResources();
    auto& tables = *Root().TableData;
    EXPECT_EQ(tables.Examples.Get(1)->TestVector, Vec3(1, 2, 3));
    // A table that cannot be read logs an error, which fails the test.
    tables.CharacterModelConfigs();
    // The results are dropped; the calls are made so that the tables behind them get read.
    tables.GetSceneStyleInfo("", "");
    tables.GetSceneStyleInfoByServerSceneForm("");
    tables.ReedPropConfigPath(0, 0);
    tables.GetJsonInfoByAB<table::SquareMapInfo>("MapInfo");
}

}  // namespace
}  // namespace vantoro
