#include "documents/reportform/ReportPrintOptions.h"
