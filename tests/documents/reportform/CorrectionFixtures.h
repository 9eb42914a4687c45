#pragma once

#include "TemplateFixtures.h"

#include <memory>

// The fixtures of the correction templates (FrxInvoiceCorrection, FrxInvoiceRRCorrection,
// FrxInvoiceEUCorrection, FrxBillCorrection); null for any other name.
std::unique_ptr<TemplateFixture> correctionTemplateFixture(const QString& templateName);
