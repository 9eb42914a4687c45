#pragma once

#include <functional>

class IConfiguration;
class IIniFile;
class ILogging;

namespace platform {
class Connection;
}

// The version the program works with: a database at this version needs no step.
constexpr int kCurrentSchemaVersion = 137;

// Brings the schema of the business database from its stored version up to the current
// one: creates the edition's tables and the version table when missing, reads the stored
// version, drops the views and keys below version 133, runs the steps, and writes the
// version reached back. A chain that stops records start-up level 4 with the version
// reached; a database that cannot be opened level 3. True when the start-up error level
// is 7 afterwards.
bool updateDatabase(platform::Connection& database, ILogging* log, IConfiguration* configuration, IIniFile* iniFile);

// Drops every reporting view before the steps run on an old database (the views are made
// again by a later step). None until the views are part of the program.
void setDropAllViews(std::function<void()> dropAllViews);
