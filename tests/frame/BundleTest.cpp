/*
 * Packs small bundles and checks how assets and clones are loaded, counted, parked and dropped.
 * The fixture's constructor writes the bundles and their config, loads the config and then starts
 * the cache; this order matters, because paths are resolved through the config. Cache() counts
 * references to assets under the CRC of their path, and a clone from Pools() holds a reference to
 * its asset in Cache(). An asset with no references left can stay cached until it is washed out or
 * released with the flag that destroys it.
 */
#include <gmock/gmock.h>

#include "engine/core/Crc32.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "frame/resources/AssetBundleManager.h"
#include "frame/resources/ResLoader.h"
#include "frame/resources/ResourceManager.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

using enum LoadResPriority;

/// The bundles "texts" and "things" need each other, and "things" also "extra", which has no row.
class BundleTest : public EngineTest {
protected:
    BundleTest() {
        AssetBundleConfig config;
        AssetBundle::Files texts;
        // Makes 501 texts because the wash-out test holds t0 and parks 500 others. The rows say
        // "Texts" while the bundle is written as "texts", so loading them relies on bundle names
        // being matched without regard to case.
        for (int i = 0; i < 501; ++i) {
            const std::string path = Format("t{0}", i);
            texts[path + ".bytes"] = path;
            config.ABList.push_back({path, Crc32::GetCrc32(path), "Texts", path, {"things"}});
        }
        config.ABList.push_back(
            {"Spark", Crc32::GetCrc32("Spark"), "things", "Spark", {"Texts", "extra"}});
        // A second path to the asset t1, for the test of shared assets.
        config.ABList.push_back({"t1 again", Crc32::GetCrc32("t1 again"), "Texts", "t1", {}});
        const DataNode spark =
            DataNode::FromYaml("{name: Spark, ParticleSystem: {duration: 2}}", "");
        WriteAsset("AssetBundle/texts", AssetBundle::Pack(texts));
        WriteAsset("AssetBundle/things", AssetBundle::Pack({{"Spark.template", spark.ToBytes()}}));
        WriteAsset("AssetBundle/extra", AssetBundle::Pack({}));
        WriteConfig(config.Encode());
        EXPECT_TRUE(Bundles().LoadAssetBundleConfig());
        Cache().Init();
    }

    void WriteConfig(const std::string& bytes) {
        WriteAsset("AssetBundle/assetbundleconfig_bytes",
                   AssetBundle::Pack({{"assetbundleconfig_bytes.bytes", bytes}}));
    }

    static AssetBundleManager& Bundles() { return *AssetBundleManager::Instance(); }
    static ResourceManager& Cache() { return *ResourceManager::Instance(); }
    static ObjectManager& Pools() { return *ObjectManager::Instance(); }
    static bool IsCached(const std::string& path) {
        return Cache().AssetDic.contains(Crc32::GetCrc32(path));
    }
    static int References(const std::string& path) {
        // at() throws for a path that is not cached, so a result of 0 means parked and not gone.
        return Cache().AssetDic.at(Crc32::GetCrc32(path))->RefCount();
    }
};

TEST_F(BundleTest, DamageIsRefusedWhereverItLies) {
    EXPECT_EQ(Crc32::GetCrc32("123456789"), 0xCBF43926);
    const std::string whole = AssetBundle::Pack({{"a.bytes", "hello"}});
    // Flips one bit in each byte in turn, and cuts the data to each shorter length including 0.
    // Both kinds of damage must be refused at each position.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        flipped[i] ^= 0x40;
        EXPECT_FALSE(AssetBundle::FromBytes(flipped)) << i;
        EXPECT_FALSE(AssetBundle::FromBytes(whole.substr(0, i))) << i;
    }
    // This time the bundle itself is intact and the config inside it cannot be decoded, which must
    // be logged and reported as false.
    WriteConfig("\xFF\xFF\xFF\xFF");
    ExpectError("反序列化AssetBundleConfig失败");
    EXPECT_FALSE(Bundles().LoadAssetBundleConfig());
}

TEST_F(BundleTest, TheLastReleaseUnloadsTheBundlesOfACycle) {
    EXPECT_EQ(Cache().LoadResource<TextAsset>("t1")->bytes, "t1");
    Cache().LoadResource<TextAsset>("t2");
    // The row of t1 names just "things", which in turn needs "extra", so the life of "extra" shows
    // whether the bundles of the cycle are still held. The matching unload leaves this test with a
    // weak pointer that keeps nothing open.
    const std::weak_ptr extra = Bundles().LoadAssetBundle("extra");
    Bundles().UnloadAssetBundle("extra");
    Cache().ReleaseResouce("t1", true);
    Cache().LoadResource<TextAsset>("t1");
    Cache().ReleaseResouce("t2", true);
    // t1 was destroyed and loaded anew, so it still needs the bundles after t2 is gone. Its own
    // release below is the last one and must free them, although "Texts" and "things" hold each
    // other.
    EXPECT_FALSE(extra.expired());
    Cache().ReleaseResouce("t1", true);
    EXPECT_TRUE(extra.expired());
    ExpectError("可能释放了多次");
    EXPECT_FALSE(Cache().ReleaseResouce("t1"));
}

TEST_F(BundleTest, ReleasingAnAssetThatTwoPathsShareTakesTheLastInKeyOrder) {
    const auto asset = Cache().LoadResource<TextAsset>("t1");
    EXPECT_EQ(Cache().LoadResource<TextAsset>("t1 again"), asset);
    // The items are ordered by CRC, not by name, so the test works out which of the two paths
    // comes last instead of assuming it.
    const bool againIsLast = Crc32::GetCrc32("t1 again") > Crc32::GetCrc32("t1");
    // The cast picks the overload that takes an asset instead of a path. Without the destroy flag
    // the item stays in the dictionary, which lets its count be read as 0.
    EXPECT_TRUE(Cache().ReleaseResouce(std::static_pointer_cast<Asset>(asset)));
    EXPECT_EQ(References(againIsLast ? "t1 again" : "t1"), 0);
    EXPECT_EQ(References(againIsLast ? "t1" : "t1 again"), 1);
}

TEST_F(BundleTest, TheWashOutTakesTheLongestParkedAndSparesWhatWasTakenAgain) {
    Cache().PreloadRes("t0");
    Cache().LoadResource<TextAsset>("t0");
    for (int i = 1; i <= 500; ++i) {
        Cache().PreloadRes(Format("t{0}", i));
    }
    Pools().InstantiateObject("Spark");
    EXPECT_TRUE(IsCached("t0"));
    // t0 was parked first but has been taken again, so it is spared. Of t1 to t500 the older half
    // goes: t250 is dropped and t251 stays, even through ClearCache().
    EXPECT_FALSE(IsCached("t250"));
    Cache().ClearCache();
    EXPECT_TRUE(IsCached("t251"));
}

TEST_F(BundleTest, QueuedLoadsGoByPriorityAndShareOneRequest) {
    std::vector<std::string> order;
    const auto note = [&](const std::string& path, std::shared_ptr<Asset> asset,
                          const LoadParams&) { order.push_back(asset ? path : "none"); };
    Cache().AsyncLoadResource("t1", note, RES_SLOW);
    Cache().AsyncLoadResource("unknown", note, RES_SLOW);
    Cache().AsyncLoadResource("t2", note, RES_MIDDLE);
    Cache().AsyncLoadResource("t3", note, RES_HIGHT);
    Cache().AsyncLoadResource("t1", note, RES_HIGHT);
    ExpectError("加载ab包失败");
    ExpectError("ResouceItem is null");
    RunSeconds(1);
    // The second request for t1 joins the slow one already queued and does not raise its priority,
    // so t2 goes ahead of it. Both callbacks of t1 are then served together, each with a reference
    // of its own, hence the count of 2.
    EXPECT_THAT(order, testing::ElementsAre("t3", "t2", "t1", "t1", "none"));
    EXPECT_EQ(References("t1"), 2);
}

TEST_F(BundleTest, ParkedClonesComeBackUnlessTheyWereDestroyed) {
    const Ref<SceneObject> clones[] = {Pools().InstantiateObject("Spark"),
                                       Pools().InstantiateObject("Spark"),
                                       Pools().InstantiateObject("Spark")};
    for (const Ref<SceneObject>& clone : clones) {
        // The 2 limits how many clones are parked. The third finds the pool full and is destroyed,
        // which is why clones[2] is empty below.
        Pools().ReleaseObject(clone, 2);
    }
    ExpectError("已经放回对象池");
    Pools().ReleaseObject(clones[1], 2);
    Destroy(clones[0]);
    RunFrames();
    EXPECT_FALSE(clones[2]);
    EXPECT_EQ(References("Spark"), 0);
    // clones[0] was destroyed while parked, so the pool must pass over it and hand out clones[1].
    EXPECT_TRUE(clones[1] && Pools().InstantiateObject("Spark") == clones[1]);
    EXPECT_EQ(References("Spark"), 1);
}

TEST_F(BundleTest, ACancelledRequestNoLongerLoadsWhileItsNeighbourDoes) {
    int served = 0;
    const auto count = [&](const std::string&, Ref<SceneObject> clone, const LoadParams&) {
        // Adds 1 for a clone that the pool manager recognizes as its own.
        served += Pools().IsObjectManagerCreat(clone);
    };
    const auto cancelled = Pools().InstantiateObjectAsync("Spark", count, RES_SLOW);
    const auto kept = Pools().InstantiateObjectAsync("Spark", count, RES_SLOW);
    EXPECT_NE(cancelled, 0);
    // Both requests are for the same path, so cancelling must go by the returned number and not by
    // the path.
    Pools().CancleLoad(cancelled);
    EXPECT_FALSE(Pools().IsingAsyncLoad(cancelled));
    EXPECT_TRUE(Pools().IsingAsyncLoad(kept));
    RunFrames(5);
    EXPECT_EQ(served, 1);
}

TEST_F(BundleTest, ATimedEffectIsParkedAfterItsDuration) {
    AddScene("[{name: Timers, TimersManager: }]");
    bool over = false;
    // No time is passed here; the 2 seconds come from the duration of Spark's particle system. The
    // effect must therefore be running at 1.9 and parked at 2.1.
    Pools().CreateFxDelayDelete("Spark", {}, {}, {}, [&] { over = true; });
    RunSeconds(1.9);
    EXPECT_FALSE(over);
    RunSeconds(0.2);
    EXPECT_TRUE(over);
    EXPECT_EQ(References("Spark"), 0);
}

TEST_F(BundleTest, TheLoadersSwitchChoosesBundlesByPath) {
    WriteAsset("Map.bytes", "plain");
    WriteAsset("AI/Plan.bytes", "plain");
    Files::Replace(TempFolder() + "/ui_res.asset",
                   AssetBundle::Pack({{"UI/Hint.bytes", "packed"}}));
    Files::Replace(TempFolder() + "/world_res.asset", AssetBundle::Pack({}));
    // Before Init the packed file is not looked at, so the text is not found.
    EXPECT_FALSE(ResLoader::Load<TextAsset>("UI/Hint"));
    ResLoader::Init(true, TempFolder());
    const auto request = ResLoader::LoadAsync<TextAsset>("UI/Hint");
    RunFrames();
    EXPECT_TRUE(ResLoader::GetAsyncAsset(*request));
    EXPECT_TRUE(ResLoader::Load<TextAsset>("AI/Plan"));
    // With bundles on, UI/Hint comes from its bundle and AI/Plan still from the plain assets. Map
    // is not found although its plain file exists, because the world bundle is empty.
    EXPECT_FALSE(ResLoader::Load<TextAsset>("Map"));
}

}  // namespace
}  // namespace dralm
