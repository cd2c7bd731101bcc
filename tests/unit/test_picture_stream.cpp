// The soak's property at CI size: twenty thousand pictures from the PTS reach
// the host's picture callback exactly once each and in the order sent, with
// a bounded number in flight, and every message is released afterwards.
#include "bench/picture_stream.h"
#include "unit_fixture.h"

namespace unittest {
namespace {

typedef UnitTest PictureStreamRoad;

TEST_F(PictureStreamRoad, TwentyThousandPicturesArriveOnceAndInOrder) {
    addOnline(*pts, 10);
    soak::PictureStream stream(*pts);
    ASSERT_TRUE(stream.run(20000, 1024)) << stream.error();
    EXPECT_EQ(stream.received(), 20000);
}

}  // namespace
}  // namespace unittest
