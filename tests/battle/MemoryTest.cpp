/*
 * Replaces the global allocation operators with counting ones and holds battles to two rules: a
 * frame update allocates nothing, and a battle that has been left leaves no block behind. The
 * difference of the two counters is the number of live blocks, so null deletes must not count.
 */
#include <atomic>
#include <cstdlib>

#include "Classes/battle/MainScene.h"
#include "tests/battle/BattleTest.h"

namespace {

std::atomic<std::int64_t> allocations;
std::atomic<std::int64_t> releases;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // A request for 0 bytes becomes 1, because malloc(0) may return null, which would be thrown
    // here as a failure.
    if (void* block = std::malloc(std::max<std::size_t>(size, 1))) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    if (block) ++releases;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace {

using Memory = BattleTest;

TEST_F(Memory, TheFrameUpdateAllocatesNothing) {
    enter(12);
    pressWhenReady(BattleTag::Buki2);
    wait(0.5);
    const std::int64_t before = allocations;
    for (int frame = 0; frame < 10'000; ++frame) MainScene::sharedScene()->update(1.0f / 60);
    EXPECT_EQ(allocations, before);
}

TEST_F(Memory, LeavingABattleFreesAllThatItMade) {
    sql("UPDATE STAGE SET CLEAR_FLG = 1");
    sql("UPDATE INFO SET LEVEL = 30");
    launch();
    engine::setCalendarClock([] { return startOfTime; });
    // Every round plays alike, so that only the first adds letters to the fonts' caches.
    const auto blocksAfterABattle = [this, progress = info()] {
        info() = progress;
        sql("UPDATE MOTIMONO SET LEVEL = 9");
        sql("UPDATE PLAYER SET EXP = 0");
        sql("DELETE FROM MOTIMONO WHERE ID > 5");
        engine::seedRandom(7);
        enter(12);
        EXPECT_TRUE(fightToTheEnd());
        leave();
        EXPECT_EQ(MainScene::sharedScene(), nullptr);
        return allocations - releases;
    };
    // The first round's count is dropped, the second gives the reference and the third must match
    // it.
    blocksAfterABattle();
    const std::int64_t warm = blocksAfterABattle();
    EXPECT_EQ(blocksAfterABattle(), warm);
}

}  // namespace
