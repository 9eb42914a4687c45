#pragma once

#include "TemplateFixtures.h"

#include <memory>

// Fixtures of the list printouts' templates (their data as the lists hand it over): rows
// of realistic and, in the second variant, long Polish data.
std::unique_ptr<TemplateFixture> listTemplateFixture(const QString& templateName);

// The rows of a list template's dataset, as its statement gives them: `count` rows, every
// seventh with long names; for FrxChart twelve months whatever the count.
void fillListRows(const QString& templateName, platform::MemoryDataset& rows, int count, bool longTexts);
// The variables a list printout sets on its template.
void setListVariables(const QString& templateName, platform::Report& report, bool longTexts);
// The data module dataset a list template's rows are bound as ("reportSql", "Q_KP", "Wykresy").
QString listDataModuleDataset(const QString& templateName);
