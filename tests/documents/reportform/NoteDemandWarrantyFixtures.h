#pragma once

#include "TemplateFixtures.h"

// The fixtures of the correcting note, the payment demand and the warranty card; null for
// any other template.
std::unique_ptr<TemplateFixture> noteDemandWarrantyFixture(const QString& templateName);
