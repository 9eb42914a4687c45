#pragma once

#include "TemplateFixtures.h"

// The fixtures of the VAT RR invoice (FrxInvoiceRR) and of the receipt (Paragon).
std::unique_ptr<TemplateFixture> rrInvoiceTemplateFixture();
std::unique_ptr<TemplateFixture> receiptTemplateFixture();
