#pragma once

#include "core/config/Editions.h"

#include <QString>

// The schema tests run the version chain as the service edition's start-up runs it (edition
// 2, which also makes the edition's own tables). The database at the latest version that
// the build makes for them (make_latest_schema_db.cpp) is made with the same configuration.
inline ReleasePtr<IConfiguration> schemaTestConfiguration(const QString& programFolder) {
  return newConfiguration(2, QStringLiteral("2017.2"), programFolder + QStringLiteral("tocarra"));
}
