// The headless drawing with white as the transparent colour.

#include <gtest/gtest.h>

#include "framework/window_system.h"
#include "headless_fixture.h"
#include "tests/framework/masked_image_case.h"

namespace ardwyn::test {
namespace {

class HeadlessMaskedCopy : public ardwyn::testing::HeadlessFixture {
  protected:
    void SetUp() override { setWindowSystem(&system); }
    void TearDown() override { setWindowSystem(nullptr); }
};

TEST_F(HeadlessMaskedCopy, MaskedImageDrawsAsTheOneBitMaskDoes) {
    expectMaskedImageDrawsAsTheOneBitMaskDoes();
}

}  // namespace
}  // namespace ardwyn::test
