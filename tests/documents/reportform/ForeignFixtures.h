#pragma once

#include "TemplateFixtures.h"

#include <memory>

// Fixtures of the EU, export and foreign-language invoices' templates: item rows with customs
// codes and countries, the captions in a printout language, realistic and long texts with
// Czech, Slovak, German and French letters.
std::unique_ptr<TemplateFixture> foreignTemplateFixture(const QString& templateName);
