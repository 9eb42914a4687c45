#pragma once

#include <QString>

// The report kinds 0 to 32 and the template each is printed with; kind 8 has none.
constexpr int kFirstReportKind = 0;
constexpr int kLastReportKind = 32;

// The template name of a kind ("FrxBill" for 16), empty for 8 and outside 0..32.
QString reportTemplateName(int kind);
// The resource path of a kind's template file (":/reports/FrxBill.xml").
QString reportTemplatePath(int kind);
