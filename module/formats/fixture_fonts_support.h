// A driver test with the fixture font catalogue in place of the installed
// fonts: font names are only normalised, no extra font entry is added.
#pragma once

#include <memory>

#include "module/driver/testing/driver_test_support.h"
#include "module/formats/font_choice.h"
#include "platform/fonts/font_catalogue.h"

namespace mireld::format_test {

class FixtureFontsDriverTest : public testing_driver::DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    previous_ = platform::SetFontCatalogue(std::make_shared<platform::FixtureFontCatalogue>());
    ScanFonts();
  }
  void TearDown() override {
    platform::SetFontCatalogue(previous_);
    DriverTest::TearDown();
  }

 private:
  std::shared_ptr<const platform::FontCatalogue> previous_;
};

}  // namespace mireld::format_test
