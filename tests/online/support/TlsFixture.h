#pragma once

#include "TestCertificates.h"

#include "core/log/Logging.h"
#include "platform/net/NetworkState.h"
#include "platform/net/TlsTrust.h"

#include <gtest/gtest.h>

#include <memory>

// A test against TLS stand-ins: the test certificates are made once for the suite, the
// test CA is the only one trusted while a test runs, and the machine counts as online.
class TlsFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { holder() = std::make_unique<TestCertificates>(); }
  static void TearDownTestSuite() { holder().reset(); }
  static TestCertificates& certificates() { return *holder(); }

  void SetUp() override {
    ASSERT_TRUE(holder() && holder()->ok()) << "openssl could not make the test certificates";
    platform::setTrustedCaFile(holder()->caFile());
    platform::setNetworkConnectionOverride(true);
  }
  void TearDown() override {
    platform::setTrustedCaFile(QString());
    platform::setNetworkConnectionOverride(std::nullopt);
    initLogging(QString(), 0, 0);
  }

 private:
  static std::unique_ptr<TestCertificates>& holder() {
    static std::unique_ptr<TestCertificates> certificates;
    return certificates;
  }
};
