#pragma once

#include "workstation/settings.h"

#include <gtest/gtest.h>

namespace jaje {

// Points a start directory's settings at databases of its own on the test server, and drops them afterwards.
// jaje-setup makes them. For SQLite there is nothing to do.
class ThrowAwayDatabases
{
public:
    ThrowAwayDatabases(Engine engine, const QString &directory);
    ~ThrowAwayDatabases();

private:
    Settings m_settings;
};

} // namespace jaje

// Runs the TEST_Ps of a testing::TestWithParam<Engine> on SQLite and on PostgreSQL.
#define ON_BOTH_ENGINES(suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P(On, suite, testing::Values(jaje::Engine::Sqlite, jaje::Engine::PostgreSql),     \
                             [](const auto &info) { return info.index == 0 ? "Sqlite" : "PostgreSql"; })
