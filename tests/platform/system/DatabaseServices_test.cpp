/*
 * Checks which systemd unit names count as a database service: they contain "firebird" in small
 * letters, end in ".service" and are not a bare template.
 */
#include "platform/system/DatabaseServices.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabaseServiceUnits, OnlyServiceUnitsNamedFirebirdInSmallLettersCount) {
  // The word may stand anywhere in the name, as my-firebird.service shows.
  const struct {
    const char* unit;
    bool counts;
  } cases[] = {
      {"firebird3.0.service", true},
      {"firebird3.0-guardian.service", true},
      {"my-firebird.service", true},
      {"firebird@main.service", true},  // an instance of a template runs like any unit
      {"firebird@.service", false},     // the template itself cannot
      {"Firebird-caps.service", false},
      {"FirebirdServerDefaultInstance.service", false},
      {"cron.service", false},
      {"firebird3.0.socket", false},
      {"firebird3.0.timer", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::isDatabaseServiceUnit(QString::fromLatin1(c.unit)), c.counts) << c.unit;
  }
}

}  // namespace
