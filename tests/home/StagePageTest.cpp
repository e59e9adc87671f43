#include "tests/home/HomeTest.h"

TEST_F(HomeTest, Starts) {
    startHome();
}
