#pragma once

#include <QString>
#include <QStringList>

// The reporting views of the business database: the document summaries, the VAT sales and
// purchase registers and the tax ledger. They are not kept in the template: the version
// chain drops them before it changes tables and makes all of them again at its step 132.
// Every statement is a fixed text of the program (db/views/<name>.sql); no user input
// enters them.

// The 27 views in an order in which every view comes after the views it reads.
const QStringList& reportViewNames();
// The 42 names dropped before an upgrade: the 27 views, every reader before what it reads,
// among them and after them names of views that older versions made.
const QStringList& droppedViewNames();

// The CREATE VIEW statement of one of the 27 views (comment lines removed); empty for
// another name.
QString viewStatement(const QString& name);

// Runs the statement in the data module's dynamic query; a refusal is logged as an error
// and gives false. Neither commits nor reconnects.
bool execSql(const QString& sql);
// Creates one view; false when the server refused it.
bool createView(const QString& name);
// Creates the 27 views in order, stopping at the first refusal, then makes the work
// visible (commit or reconnect) whatever the outcome. True only when all were made.
bool createAllViews();
// Drops one view; a refusal (no such view, still in use) is logged at the debug level.
void dropView(const QString& name);
// Drops the 42 names, each whatever the others did, then refreshes the connection.
void dropAllViews();
